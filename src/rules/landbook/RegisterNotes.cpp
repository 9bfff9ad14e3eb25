#include "rules/landbook/LandBookEntryRules.h"

#include "rules/kit/EntryBlocks.h"

void checkNoteMadeNoLandRight(EntryCheck& check)
{
    checkEntryHasNoRight(check, check.out().head(), LiveRecordRule::AbsentOrZero);
}

void checkLandBookEntryPeningkatanKualitasData(EntryCheck& c, const PeningkatanKualitasDataRawRecord&) { checkNoteMadeNoLandRight(c); }
void checkLandBookEntryPerbaikanData(EntryCheck& c, const PerbaikanDataRawRecord&) { checkNoteMadeNoLandRight(c); }
void checkLandBookEntryTanahTerindikasiTerlantar(EntryCheck& c, const TanahTerindikasiTerlantarRawRecord&) { checkNoteMadeNoLandRight(c); }

void checkLandBookEntryPenetapanTanahTerlantar(EntryCheck& check, const PenetapanTanahTerlantarRawRecord& record)
{
    EntryFindings& out = check.out();
    if (!record.rawDaftarIsian)
        out.add(out.head() + QString::fromUtf8(") tidak memiliki daftar isian"), Category::Struktur);
    if (!record.rawSuratKeputusan) {
        out.add(out.stemHead(QString::fromUtf8("Penetapan Tanah Terlantar ("))
                    + QString::fromUtf8(") tidak memiliki surat keputusan"),
                Category::Kelengkapan);
        return;
    }
    for (const Decree& d : *record.rawSuratKeputusan) {
        if (isMissingText(d.NOMOR))
            out.add(out.stemHead(QString::fromUtf8("Nomor Dasar Surat Pembatalan Peralihan ("))
                        + QString::fromUtf8(") belum terisi"),
                    Category::Kelengkapan);
        if (isMissingText(d.TANGGAL))
            out.add(out.stemHead(QString::fromUtf8("Tanggal Dasar Surat (")) + QString::fromUtf8(") belum terisi"),
                    Category::Kelengkapan);
        if (isMissingText(d.NAMAPEGAWAI))
            out.add(out.stemHead(QString::fromUtf8("Pembuat Surat penghapusan hak ("))
                        + QString::fromUtf8(") belum terisi"),
                    Category::Kelengkapan);
    }
}

void checkLandBookEntryPelunasanDokumen(EntryCheck& check, const DokumenTerhutangRawRecord& record)
{
    EntryFindings& out = check.out();
    if (relationState(record.rawCatatanRelasi) == RelationState::Absent)
        out.add(out.head() + QString::fromUtf8(") tidak terikat dengan catatan BPHTB terhutang"),
                Category::Struktur);
    else
        out.addPassed(out.head() + QString::fromUtf8(") terikat dengan catatan BPHTB terhutang"),
                      Category::Struktur);
}

void checkLandBookEntryDokumenTerhutang(EntryCheck&, const DokumenTerhutangRawRecord&)
{
    // Filed for the record page, which shows whether the debt was settled; no finding.
}

void checkLandBookEntryPerkaraPertanahan(EntryCheck& check, const PerkaraPertanahanRawRecord& record)
{
    checkLandDispute(check, record, LandDisputeOptions{});
}

void checkLandDispute(EntryCheck& check, const PerkaraPertanahanRawRecord& record,
                      const LandDisputeOptions& options)
{
    EntryFindings& out = check.out();
    if (!record.NOMORPERKARA || record.NOMORPERKARA->trimmed().isEmpty())
        out.add(out.head() + QString::fromUtf8(") tidak memiliki nomor perkara"), Category::Struktur);
    else
        out.addPassed(out.head() + QString::fromUtf8(") memiliki catatan perkara"), Category::Struktur);
    if (!options.caseLevel)
        return;
    const QString stem = out.stemHead(QString::fromUtf8("Catatan Perkara ("));
    if (!record.STATUS) {
        out.add(stem + QString::fromUtf8(") tidak memiliki tingkatan perkara"), Category::Struktur);
    } else if (record.STATUS->toUpper() != QLatin1String("PERTAMA")) {
        if (relationState(record.rawCatatanRelasi) == RelationState::Absent)
            out.add(stem + QString::fromUtf8(") tidak terikat catatan sebelumnya"), Category::Struktur);
        else
            out.addPassed(stem + QString::fromUtf8(") terikat dengan catatan sebelumnya"),
                          Category::Struktur);
    }
}
