#include "rules/landbook/LandBookChangeRules.h"

#include "rules/kit/ChangeBlocks.h"
#include "rules/kit/EntryBlocks.h"

template <class Book>
void checkBlankReplacementOf(EntryCheck& check, const std::optional<QList<RegistryFormRef>>& forms,
                             const std::optional<Book>& replacement)
{
    EntryFindings& out = check.out();
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    checkRegistryFormList(out.sink(), forms,
                          restrictionFormSection(out.stemHead(QStringLiteral("Ganti Blanko (")),
                                                 FormCode::DI301, Category::Kelengkapan,
                                                 FormCode::DI208, Category::Struktur,
                                                 check.exemption));
    if (!replacement) {
        out.add(out.stemHead(QStringLiteral("Ganti Blanko (")) + QStringLiteral(") tidak memiliki Sertipikat Pengganti"),
                Category::Kelengkapan);
    } else if (replacement->VALIDSEJAK) {
        out.addPassed(out.stemHead(QStringLiteral("Sertipikat Pengganti (")) + QStringLiteral(") telah terisi"),
                      Category::Kelengkapan);
    } else if (!check.exempt()) {
        out.add(out.stemHead(QStringLiteral("Sertipikat Pengganti ("))
                    + QStringLiteral(") tidak memiliki tanggal penerbitan"),
                Category::Kelengkapan);
    }
}

template void checkBlankReplacementOf<LandBook>(EntryCheck&, const std::optional<QList<RegistryFormRef>>&,
                                                const std::optional<LandBook>&);
template void checkBlankReplacementOf<StrataBook>(EntryCheck&, const std::optional<QList<RegistryFormRef>>&,
                                                  const std::optional<StrataBook>&);

void checkLandBookEntryGantiBlanko(EntryCheck& check, const GantiBlankoRawRecord& record)
{
    checkBlankReplacementOf(check, record.rawDaftarIsian, record.rawBukuTanahHAT);
}

void checkLandBookEntryGantiBlankoHakTanggungan(EntryCheck& check,
                                                const GantiBlankoHtRawRecord& record)
{
    EntryFindings& out = check.out();
    checkRegistryFormListPresent(out, record.rawDaftarIsian, out.head());
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    checkRegistryFormList(out.sink(), record.rawDaftarIsian,
                          restrictionFormSection(out.head(), FormCode::DI301, Category::Struktur,
                                                 FormCode::DI208, Category::Struktur,
                                                 check.exemption));
    if (record.rawBukuTanahHT)
        out.addPassed(out.stemHead(QStringLiteral("Buku Tanah Hak Tanggungan (")) + QStringLiteral(") telah terisi"),
                      Category::Struktur);
    else
        out.add(out.head() + QStringLiteral(") tidak memiliki Buku Tanah Hak Tanggungan"),
                Category::Struktur);
}

void checkLandBookEntryPembatalanPenggantianSertipikat(
    EntryCheck& check, const PembatalanPenggantianSertipikatRawRecord& record)
{
    checkBlankReplacementOf(check, record.rawDaftarIsian, record.rawBukuTanahHAT);
    // The replacement entry it cancels; not looked up.
    EntryFindings& out = check.out();
    if (record.rawCatatanRelasi)
        out.addPassed(QStringLiteral("Pembatalan Penggantian Blanko terikat dengan Catatan Penggantian Blanko"),
                      Category::Struktur);
    else
        out.add(QStringLiteral("Catatan Penggantian Blanko yang dibatalkan belum terisi"),
                Category::Kelengkapan);
}
