#include "search/SearchRowTile.h"

#include <QDateTime>
#include <QLocale>

QString indonesianDate(const QString& isoText)
{
    QDate date = QDateTime::fromString(isoText, Qt::ISODate).date();
    if (!date.isValid())
        date = QDate::fromString(isoText.left(10), Qt::ISODate);
    if (!date.isValid())
        return isoText;
    return QLocale(QLocale::Indonesian, QLocale::Indonesia).toString(date, QStringLiteral("dd MMMM yyyy"));
}

QString validityText(const std::optional<QString>& validUntil)
{
    if (!validUntil || validUntil->isEmpty())
        return QStringLiteral("Masih Berlaku");
    return QStringLiteral("Tidak Berlaku (") + indonesianDate(*validUntil) + u')';
}

TileMark validationMark(const std::optional<QString>& validatedOn, const std::optional<QString>& revalidatedOn)
{
    if (revalidatedOn)
        return {RowMark::Blue, MarkMeaning::revalidated};
    return validatedOn ? TileMark{RowMark::Green, MarkMeaning::validated}
                       : TileMark{RowMark::Red, MarkMeaning::neverValidated};
}

TileMark electronicMark(const std::optional<QString>& processStatus)
{
    return processStatus == QStringLiteral("Elektronik") ? TileMark{RowMark::Green, MarkMeaning::electronic}
                                                         : TileMark{RowMark::Red, MarkMeaning::notElectronic};
}
