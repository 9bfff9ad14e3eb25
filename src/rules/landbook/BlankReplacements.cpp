#include "rules/landbook/LandBookChangeRules.h"

#include "rules/kit/ChangeBlocks.h"
#include "rules/kit/EntryBlocks.h"

void checkLandRightBlankReplacement(EntryCheck& check,
                                    const std::optional<QList<RegistryFormRef>>& forms,
                                    ReplacementCertificate replacement, bool formsFirst)
{
    EntryFindings& out = check.out();
    if (!formsFirst)
        checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    checkRegistryFormList(out.sink(), forms,
                          restrictionFormSection(out.stemHead(QStringLiteral("Ganti Blanko (")),
                                                 FormCode::DI301, Category::Kelengkapan,
                                                 FormCode::DI208, Category::Struktur,
                                                 check.exemption));
    if (formsFirst)
        checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    if (!replacement.present) {
        out.add(out.stemHead(QStringLiteral("Ganti Blanko (")) + QStringLiteral(") tidak memiliki Sertipikat Pengganti"),
                Category::Kelengkapan);
    } else if (replacement.dated) {
        out.addPassed(out.stemHead(QStringLiteral("Sertipikat Pengganti (")) + QStringLiteral(") telah terisi"),
                      Category::Kelengkapan);
    } else if (!check.exempt()) {
        out.add(out.stemHead(QStringLiteral("Sertipikat Pengganti ("))
                    + QStringLiteral(") tidak memiliki tanggal penerbitan"),
                Category::Kelengkapan);
    }
}

void checkLandBookEntryGantiBlanko(EntryCheck& check, const GantiBlankoRawRecord& record)
{
    checkLandRightBlankReplacement(check, record.rawDaftarIsian,
                                   replacementCertificateOf(record.rawBukuTanahHAT), false);
}

void checkMortgageBlankReplacement(EntryCheck& check, const GantiBlankoHtRawRecord& record,
                                   const MortgageBlankOptions& options)
{
    EntryFindings& out = check.out();
    checkRegistryFormListPresent(out, record.rawDaftarIsian, out.head());
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    RegistryFormSection forms = restrictionFormSection(out.head(), FormCode::DI301, Category::Struktur,
                                                       FormCode::DI208, Category::Struktur,
                                                       check.exemption);
    forms.codes[1].exempt = options.secondFormExempt;
    checkRegistryFormList(out.sink(), record.rawDaftarIsian, forms);
    if (record.rawBukuTanahHT)
        out.addPassed(out.stemHead(options.bookStem) + QStringLiteral(") telah terisi"), Category::Struktur);
    else
        out.add(out.head() + options.bookMissing, Category::Struktur);
}

void checkLandBookEntryGantiBlankoHakTanggungan(EntryCheck& check,
                                                const GantiBlankoHtRawRecord& record)
{
    checkMortgageBlankReplacement(check, record, {});
}

void checkLandBookEntryPembatalanPenggantianSertipikat(
    EntryCheck& check, const PembatalanPenggantianSertipikatRawRecord& record)
{
    checkLandRightBlankReplacement(check, record.rawDaftarIsian,
                                   replacementCertificateOf(record.rawBukuTanahHAT), false);
    // The replacement entry it cancels; not looked up.
    EntryFindings& out = check.out();
    if (record.rawCatatanRelasi)
        out.addPassed(QStringLiteral("Pembatalan Penggantian Blanko terikat dengan Catatan Penggantian Blanko"),
                      Category::Struktur);
    else
        out.add(QStringLiteral("Catatan Penggantian Blanko yang dibatalkan belum terisi"),
                Category::Kelengkapan);
}
