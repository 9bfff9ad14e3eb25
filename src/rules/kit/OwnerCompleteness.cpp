/*
 * Judges a list of owners and gathers the result in one verdict and one remark text.
 * checkOwnerCompleteness first sorts an owner by type code into persons, name-only owners, legal
 * bodies or an invalid type, then runs field tests that apply across those groups. The presets
 * supply the wording, the name-only codes and whether gaps in a record throw, while the person and
 * legal body codes are fixed here for all presets.
 */
#include "rules/kit/OwnerCompleteness.h"

#include <stdexcept>

OwnerTexts OwnerTexts::rightOwners()
{
    return {QStringLiteral("Pemilik "), QStringLiteral("Pemilik "), QStringLiteral("Pemilik "),
            QStringLiteral("Tipe pemilik "), QStringLiteral("Nama pemilik belum terisi"),
            QStringLiteral("Pemilik "), {2, 21, 22, 36}};
}

// Code 36 is not among the name-only codes here, so such an owner falls through to the invalid
// type piece and fails the check.
OwnerTexts OwnerTexts::candidateOwners()
{
    return {QStringLiteral("Pemilik "), QStringLiteral("Calon pemilik "),
            QStringLiteral("Calon pemilik "), QStringLiteral("Tipe calon pemilik "),
            QStringLiteral("Nama calon pemilik belum terisi"), QStringLiteral("Calon pemilik "),
            {2, 21, 22}};
}

OwnerTexts OwnerTexts::wakifs()
{
    return {QStringLiteral("Wakif "), QStringLiteral("Pemilik "), QStringLiteral("Wakif "),
            QStringLiteral("Tipe wakif "), QStringLiteral("Nama wakif belum terisi"),
            QStringLiteral("Wakif "), {2, 21, 22, 36}};
}

OwnerTexts OwnerTexts::mortgageHolders()
{
    // The values follow the member order of OwnerTexts; the last one replaces the default date
    // prefix "Kepemilikan ".
    return {QStringLiteral("Pemilik hak tanggungan "), QStringLiteral("Pemilik hak tanggungan "),
            QStringLiteral("Pemilik hak tanggungan "), QStringLiteral("Tipe pemilik hak tanggungan "),
            QStringLiteral("Nama pemilik hak tanggungan belum terisi"),
            QStringLiteral("Pemilik hak tanggungan "), {2, 21, 22},
            QStringLiteral("Kepemilikan hak tanggungan ")};
}

OwnerTexts OwnerTexts::mortgageBookHolders()
{
    OwnerTexts texts = rightOwners();
    texts.nameOnlyCodes = {2, 21, 22};
    texts.gapsAsRemarks = true;
    return texts;
}

namespace {
const QList<qint64> kPersonCodes{1, 11, 12};
const QList<qint64> kLegalBodyCodes{3, 31, 32, 33, 34, 35};
} // namespace

OwnerCompleteness checkOwnerCompleteness(const QList<Owner>& owners, const OwnerTexts& texts)
{
    // An empty owner list returns this unchanged: valid, with no remarks.
    OwnerCompleteness result;
    QString& r = result.remarks;
    for (const Owner& o : owners) {
        if (!o.TIPEPEMILIKID && !texts.gapsAsRemarks)
            throw std::runtime_error("owner without owner type");
        // No code is in no group.
        const qint64 code = o.TIPEPEMILIKID.value_or(-1);
        // Presence alone counts, so a NAMA that holds an empty string passes as a name.
        const bool hasName = o.NAMA.has_value();
        const QString name = o.NAMA.value_or(QString());
        if (kPersonCodes.contains(code)) {
            // An incomplete owner merely gets no piece here; the verdict is left to the tests
            // after the branches. Those ask for place and date under codes 1 and 3 only, so a
            // named owner with code 11 and no TEMPATLAHIR stays valid without a remark.
            if (hasName && o.TEMPATLAHIR && o.TANGGALLAHIR)
                r += texts.personPrefix + name + QStringLiteral(" sudah terisi lengkap ");
        } else if (texts.nameOnlyCodes.contains(code)) {
            if (hasName)
                r += texts.nameOnlyPrefix + name + QStringLiteral(" sudah terisi lengkap");
        } else if (kLegalBodyCodes.contains(code)) {
            if (hasName && o.KOTA && o.TANGGALLAHIR)
                r += texts.legalBodyPrefix + name + QStringLiteral(" sudah terisi lengkap ");
        } else {
            if (!hasName && !texts.gapsAsRemarks)
                throw std::runtime_error("owner of no kind without a name");
            r += texts.invalidTypePrefix + name + QStringLiteral(" (")
                 + (o.TIPEPEMILIKID ? QString::number(code) : QString())
                 + QStringLiteral(") tidak valid");
            result.valid = false;
        }
        // Runs for every group, so an owner of an invalid type without a name gets both pieces
        // when gaps are remarks.
        if (!hasName) {
            r += texts.noName;
            result.valid = false;
        }
        if (code == 1 && !o.TEMPATLAHIR) {
            r += texts.fieldPrefix + (hasName ? name : QStringLiteral("-"))
                 + QStringLiteral(": tempat lahir belum diisi");
            result.valid = false;
        }
        const QString orAnonim = hasName ? name : QStringLiteral("Anonim");
        if (code == 3 && !o.KOTA) {
            r += texts.fieldPrefix + orAnonim + QStringLiteral(": tempat kedudukan belum diisi");
            result.valid = false;
        }
        if ((code == 1 || code == 3) && !o.TANGGALLAHIR) {
            r += texts.datePrefix + orAnonim
                 + (code == 1 ? QStringLiteral(": tanggal lahir belum diisi")
                              : QStringLiteral(": tanggal pendirian belum diisi"));
            result.valid = false;
        }
    }
    return result;
}
