/*
 * Builds the settings that the form check templates run on. entryFormCodeCheck looks up a code's
 * row in a table and joins its text pieces with the caller's head, and storedEntryFormSection
 * prepares a section whose codes are later resolved through that same lookup.
 */
#include "rules/kit/RegistryFormChecks.h"

namespace {

struct CodeTexts {
    FormCode code;
    const char* kodedi;
    const char* number;
    const char* year;
    const char* date;
    const char* none;
    const char* several;
    const char* alsoKodedi = nullptr; // a second code selected together with the first
};

// Rows are found by code, so their order is free, but each FormCode needs one: the fallback result
// has an empty code list, and checkRegistryFormCode calls first() on that list.
const CodeTexts kCodeTexts[] = {
    {FormCode::DI301, "DI301", "Nomor DI 301 Catatan ", "Tahun DI 301 Catatan ",
     "Tanggal DI 301 Catatan ", ") tidak memiliki DI301", ") memiliki DI301 lebih dari satu"},
    {FormCode::DI208, "DI208", "Nomor DI 208 Catatan ", "Tahun DI 208 Catatan ",
     "Tanggal DI 208 Catatan ", ") tidak memiliki DI208", ") memiliki DI208 lebih dari satu"},
    {FormCode::DI307, "DI307", "Nomor DI 307 Catatan ", "Tahun DI 307 Catatan ",
     "Tanggal DI 307 Catatan ", ") tidak memiliki DI307", ") memiliki DI307 lebih dari satu"},
    {FormCode::DI303, "DI303", "Nomor DI 303 Catatan ", "Tahun DI 303 Catatan ",
     "Tanggal DI 303 Catatan ", ") tidak memiliki DI303", ") memiliki DI303 lebih dari satu"},
    {FormCode::DI301OrDI300, "DI301", "Nomor DI 301/300 Catatan ", "Tahun DI 301/300 Catatan ",
     "Tanggal DI 301/300 Catatan ", ") tidak memiliki DI 301/300",
     ") memiliki DI 301/300 lebih dari satu", "DI300"},
};

} // namespace

FormCodeCheck entryFormCodeCheck(FormCode code, const QString& head, Category severalCategory)
{
    for (const CodeTexts& t : kCodeTexts) {
        if (t.code != code)
            continue;
        // The head carries the opening bracket and this closes it: head "X (3" gives "Nomor DI 301
        // Catatan X (3) belum terisi".
        const QString tail = head + QStringLiteral(") belum terisi");
        FormCodeCheck c;
        c.codes = {QString::fromLatin1(t.kodedi)};
        // Both codes feed one selection, so a DI300 alone satisfies the check, while a DI301
        // beside a DI300 counts as two and gives the several finding.
        if (t.alsoKodedi)
            c.codes.append(QString::fromLatin1(t.alsoKodedi));
        c.numberMissing = QString::fromUtf8(t.number) + tail;
        c.yearMissing = QString::fromUtf8(t.year) + tail;
        c.dateMissing = QString::fromUtf8(t.date) + tail;
        c.none = head + QString::fromUtf8(t.none);
        c.several = head + QString::fromUtf8(t.several);
        c.severalCategory = severalCategory;
        return c;
    }
    return {};
}

RegistryFormSection storedEntryFormSection(const QString& head, FormCode second,
                                           const QString& emptyPrefix, Category absentCategory,
                                           Category firstSeveral, Category secondSeveral)
{
    RegistryFormSection s;
    s.head = head;
    s.absentCategory = absentCategory;
    s.emptyPrefix = emptyPrefix;
    // Findings come out in this order. As neither code is exempt, the section's exemption function
    // is not asked and can stay unset.
    s.codes = {{FormCode::DI301, firstSeveral, false}, {second, secondSeveral, false}};
    return s;
}
