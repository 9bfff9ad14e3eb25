#include "rules/landbook/LandBookEntryRules.h"

#include "checks/landbook/LandBookRun.h"
#include "models/raw/RawRecords.h"
#include "models/BookDetails.h"
#include "rules/kit/EntryBlocks.h"

namespace {

// The three note types whose record holds only the entry id: filed without a request, and
// the entry must have created no land right.
template <RawRecordClass R>
void checkIdOnlyNote(const LandBookEntryCall& call)
{
    EntryFindings& out = *call.out;
    if (call.source.isLive())
        call.run->detail->entryRecords.store(out.entry(), R{});
    checkEntryHasNoLandRight(out, call.run->detail->rawHakAtasTanah, out.head());
}

} // namespace

QCoro::Task<void> checkLandBookEntryPeningkatanKualitasData(LandBookEntryCall call)
{
    checkIdOnlyNote<PeningkatanKualitasDataRawRecord>(call);
    co_return;
}

QCoro::Task<void> checkLandBookEntryPerbaikanData(LandBookEntryCall call)
{
    checkIdOnlyNote<PerbaikanDataRawRecord>(call);
    co_return;
}

QCoro::Task<void> checkLandBookEntryTanahTerindikasiTerlantar(LandBookEntryCall call)
{
    checkIdOnlyNote<TanahTerindikasiTerlantarRawRecord>(call);
    co_return;
}

QCoro::Task<void> checkLandBookEntryPenetapanTanahTerlantar(LandBookEntryCall call)
{
    auto obtain = obtainEntryRecord<PenetapanTanahTerlantarRawRecord>(call.source, call.run->detail, call.out, call.record);
    const auto record = co_await std::move(obtain);
    if (!record)
        co_return;
    EntryFindings& out = *call.out;
    if (!record->rawDaftarIsian)
        out.add(out.head() + QString::fromUtf8(") tidak memiliki daftar isian"), Category::Struktur);
    if (!record->rawSuratKeputusan) {
        out.add(out.stemHead(QString::fromUtf8("Penetapan Tanah Terlantar ("))
                    + QString::fromUtf8(") tidak memiliki surat keputusan"),
                Category::Kelengkapan);
        co_return;
    }
    for (const Decree& d : *record->rawSuratKeputusan) {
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

QCoro::Task<void> checkLandBookEntryPelunasanDokumen(LandBookEntryCall call)
{
    auto obtain = obtainEntryRecord<DokumenTerhutangRawRecord>(call.source, call.run->detail, call.out, call.record);
    const auto record = co_await std::move(obtain);
    if (!record)
        co_return;
    EntryFindings& out = *call.out;
    if (relationState(record->rawCatatanRelasi) == RelationState::Absent)
        out.add(out.head() + QString::fromUtf8(") tidak terikat dengan catatan BPHTB terhutang"),
                Category::Struktur);
    else
        out.addPassed(out.head() + QString::fromUtf8(") terikat dengan catatan BPHTB terhutang"),
                      Category::Struktur);
}

QCoro::Task<void> checkLandBookEntryDokumenTerhutang(LandBookEntryCall call)
{
    // Filed for the record page, which shows whether the debt was settled; no finding.
    auto obtain = obtainEntryRecord<DokumenTerhutangRawRecord>(call.source, call.run->detail,
                                                               call.out, call.record);
    co_await std::move(obtain);
}

QCoro::Task<void> checkLandBookEntryPerkaraPertanahan(LandBookEntryCall call)
{
    auto obtain = obtainEntryRecord<PerkaraPertanahanRawRecord>(call.source, call.run->detail, call.out, call.record);
    const auto record = co_await std::move(obtain);
    if (!record)
        co_return;
    EntryFindings& out = *call.out;
    if (!record->NOMORPERKARA || record->NOMORPERKARA->trimmed().isEmpty())
        out.add(out.head() + QString::fromUtf8(") tidak memiliki nomor perkara"), Category::Struktur);
    else
        out.addPassed(out.head() + QString::fromUtf8(") memiliki catatan perkara"), Category::Struktur);
    const QString stem = out.stemHead(QString::fromUtf8("Catatan Perkara ("));
    if (!record->STATUS) {
        out.add(stem + QString::fromUtf8(") tidak memiliki tingkatan perkara"), Category::Struktur);
    } else if (record->STATUS->toUpper() != QLatin1String("PERTAMA")) {
        if (relationState(record->rawCatatanRelasi) == RelationState::Absent)
            out.add(stem + QString::fromUtf8(") tidak terikat catatan sebelumnya"), Category::Struktur);
        else
            out.addPassed(stem + QString::fromUtf8(") terikat dengan catatan sebelumnya"),
                          Category::Struktur);
    }
}
