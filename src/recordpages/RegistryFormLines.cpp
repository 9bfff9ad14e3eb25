/*
 * Turns registry forms into one text line each and hands the lines to a record page. The list
 * function filters and formats, and the two add functions pass its result on, either as separate
 * page-text lines or as one screen block under a heading.
 */
#include "recordpages/RegistryFormLines.h"

#include "models/ListOf.h"

QString formatRegistryFormLine(const RegistryFormRef& form, const QString& prefix,
                               const QString& dateLabel, FormDate date)
{
    // AsStored passes TANGGAL through unread, so an absent date is empty there, while the
    // formatted form shows "-".
    const QString when = date == FormDate::AsStored ? form.TANGGAL.value_or(QString())
                                                    : formatRecordDate(form.TANGGAL);
    return prefix + form.KODEDI + QStringLiteral(" : ") + form.NOMOR.value_or(QStringLiteral("-")) + u'/'
        + QString::number(form.TAHUN.value_or(0)) + dateLabel + when;
}

QStringList registryFormLines(const std::optional<QList<RegistryFormRef>>& forms, const QString& prefix,
                              const QString& dateLabel, FormDate date, FormsListed listed)
{
    QStringList lines;
    for (const RegistryFormRef& f : listOf(forms))
        if (listed == FormsListed::All || isLive(f))
            lines.append(formatRegistryFormLine(f, prefix, dateLabel, date));
    return lines;
}

void addRegistryFormText(RecordPageBuilder& page, const std::optional<QList<RegistryFormRef>>& forms,
                         const QString& prefix, const QString& dateLabel, FormsListed listed)
{
    for (const QString& line : registryFormLines(forms, prefix, dateLabel, FormDate::Formatted, listed))
        page.text(line);
}

void addRegistryFormBlock(RecordPageBuilder& page, const std::optional<QList<RegistryFormRef>>& forms,
                          const QString& heading, FormDate date, FormsListed listed)
{
    // The block is added even when no form is left, so the heading is passed on with an empty
    // list.
    page.forms(heading, registryFormLines(forms, QString(), QStringLiteral(" Tanggal : "), date, listed));
}
