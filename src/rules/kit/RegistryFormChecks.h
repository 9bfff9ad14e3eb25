#pragma once

#include "rules/kit/FindingSink.h"

#include <QStringList>

#include <functional>
#include <optional>

// The texts and codes of one registry-form code check.
struct FormCodeCheck {
    QStringList codes; // KODEDI values selected, exact
    QString numberMissing;
    QString yearMissing;
    QString dateMissing;
    QString none;
    QString several;
    Category severalCategory = Category::Kelengkapan;
    // When the count is not one, "none" only when no form carries codes.first() (a DI300 stands
    // in for a DI301 but never counts as one).
    bool noneUnlessFirstCodePresent = false;
};

inline QString formCodeOf(const QString& code) { return code; }
inline QString formCodeOf(const std::optional<QString>& code) { return code.value_or(QString()); }

// Exactly one selected form: its number, year and date; otherwise none or several.
template <class Form>
void checkRegistryFormCode(FindingSink sink, const QList<Form>& forms, const FormCodeCheck& check)
{
    QList<const Form*> selected;
    bool firstCodePresent = false;
    for (const Form& f : forms) {
        const QString code = formCodeOf(f.KODEDI);
        if (check.codes.contains(code))
            selected.append(&f);
        if (code == check.codes.first())
            firstCodePresent = true;
    }
    if (selected.size() == 1) {
        const Form& f = *selected.first();
        if (!f.NOMOR || f.NOMOR->isEmpty())
            sink.add(check.numberMissing, Category::Kelengkapan);
        if (!f.TAHUN)
            sink.add(check.yearMissing, Category::Kelengkapan);
        if (!f.TANGGAL || f.TANGGAL->isEmpty())
            sink.add(check.dateMissing, Category::Kelengkapan);
        return;
    }
    const bool none = check.noneUnlessFirstCodePresent ? !firstCodePresent : selected.isEmpty();
    if (none)
        sink.add(check.none, Category::Kelengkapan);
    else
        sink.add(check.several, check.severalCategory);
}

// The form codes of the entry rules with their texts; head is the entry head or a stem head.
// DI301OrDI300 selects both codes together, with the "DI 301/300" texts.
enum class FormCode { DI301, DI208, DI307, DI303, DI301OrDI300 };
FormCodeCheck entryFormCodeCheck(FormCode code, const QString& head,
                                 Category severalCategory = Category::Kelengkapan);

// The registry-form section of an entry rule.
struct RegistryFormSection {
    QString head;
    Category absentCategory = Category::Struktur;
    // Before head + ") harus terisi": "Daftar Isian ", "Daftar isian ", "Daftar " or nothing.
    QString emptyPrefix = QStringLiteral("Daftar Isian ");
    bool checkEmpty = true;  // false: an empty list gives no finding and no form check
    struct Code {
        FormCode code;
        Category severalCategory = Category::Kelengkapan;
        bool exempt = false; // skipped while the electronic exemption holds
    };
    QList<Code> codes;
    // Asked once, when the first exempt code is reached.
    std::function<bool()> exemption;
};

template <class Form>
void checkRegistryFormList(FindingSink sink, const std::optional<QList<Form>>& forms,
                           const RegistryFormSection& section)
{
    if (!forms) {
        sink.add(section.head + QStringLiteral(") tidak memiliki daftar isian"),
                 section.absentCategory);
        return;
    }
    if (forms->isEmpty()) {
        if (section.checkEmpty)
            sink.add(section.emptyPrefix + section.head + QStringLiteral(") harus terisi"),
                     Category::Kelengkapan);
        return;
    }
    if (!section.checkEmpty)
        return;
    std::optional<bool> exempt;
    for (const RegistryFormSection::Code& c : section.codes) {
        if (c.exempt) {
            if (!exempt)
                exempt = section.exemption ? section.exemption() : false;
            if (*exempt)
                continue;
        }
        checkRegistryFormCode(sink, *forms, entryFormCodeCheck(c.code, section.head,
                                                               c.severalCategory));
    }
}

// The stored entry rules' registry-form section: DI 301, then the second form, neither ever
// exempt; head is the subject's (the entry head or a stem head).
RegistryFormSection storedEntryFormSection(const QString& head, FormCode second = FormCode::DI208,
                                           const QString& emptyPrefix = QStringLiteral("Daftar "),
                                           Category absentCategory = Category::Struktur,
                                           Category firstSeveral = Category::Kelengkapan,
                                           Category secondSeveral = Category::Kelengkapan);

// The regulation exemption: an absent or empty registry-form list is not reported while the
// record carries regulations (an empty list of them too).
template <class Form, class Regulation>
bool formsExemptByRegulation(const std::optional<QList<Form>>& forms,
                             const std::optional<QList<Regulation>>& regulations)
{
    return regulations && (!forms || forms->isEmpty());
}
