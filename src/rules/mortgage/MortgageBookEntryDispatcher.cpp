#include "rules/mortgage/MortgageBookEntryRules.h"

#include "models/BookDetails.h"
#include "models/BookEntryTable.h"
#include "rules/kit/EntryTexts.h"

namespace {

constexpr bool Guarded = true;
// The fetch-failure text names the entry's TIPE.
const QString kMortgageEntryType;

EntryDispatchRow mortgageBookRow(QStringList names, const char* routineName, EntryRunner run,
                                 bool guard, QString failureWord)
{
    return dispatchRow(mortgageBookEntryTable(), std::move(names), routineName, std::move(run),
                       guard, std::move(failureWord));
}

#define ROUTINE(name) #name, entryBody(name)
#define ASYNC_ROUTINE(name) #name, asyncEntryBody(name)

QList<EntryDispatchRow> makeMortgageBookTable()
{
    const QString blokir = QStringLiteral("blokir");
    return {
        mortgageBookRow({"PENETAPAN/PUTUSAN PENGADILAN"}, ROUTINE(checkMortgageBookEntryPutusanPengadilan), Guarded, QStringLiteral("putusan pengadilan")),
        mortgageBookRow({"PEWARISAN HAK TANGGUNGAN ONLINE"}, ROUTINE(checkMortgageBookEntryPewarisanHakTanggungan), Guarded, QStringLiteral("waris")),
        mortgageBookRow({"CESSIE", "CESSIE ONLINE"}, ASYNC_ROUTINE(checkMortgageBookEntryCessie), false, QStringLiteral("cessie")),
        mortgageBookRow({"SUBROGASI", "SUBROGASI ONLINE"}, ASYNC_ROUTINE(checkMortgageBookEntrySubrogasi), false, QStringLiteral("Subrogasi")),
        mortgageBookRow({"MERGER HAK TANGGUNGAN", "MERGER HAK TANGGUNGAN ONLINE"}, ASYNC_ROUTINE(checkMortgageBookEntryMergerHakTanggungan), false, QStringLiteral("merger")),
        mortgageBookRow({"GANTI NAMA PEMEGANG HAK TANGGUNGAN", "GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE"}, ASYNC_ROUTINE(checkMortgageBookEntryGantiNamaPemegangHakTanggungan), false, QStringLiteral("ganti nama")),
        mortgageBookRow({"ROYA", "ROYA ONLINE"}, ROUTINE(checkMortgageBookEntryRoya), false, QStringLiteral("roya")),
        mortgageBookRow({"PERUBAHAN DATA"}, ASYNC_ROUTINE(checkMortgageBookEntryPerubahanData), false, kMortgageEntryType),
        mortgageBookRow({"PEMECAHAN"}, ROUTINE(checkMortgageBookEntryPemecahan), false, QStringLiteral("pemecahan")),
        mortgageBookRow({"PEMISAHAN"}, ROUTINE(checkMortgageBookEntryPemisahan), false, QStringLiteral("pemisahan")),
        mortgageBookRow({"PENURUNAN HAK"}, ROUTINE(checkMortgageBookEntryPenurunanHak), false, QStringLiteral("penurunan hak")),
        mortgageBookRow({"PENINGKATAN HAK"}, ROUTINE(checkMortgageBookEntryPeningkatanHak), false, QStringLiteral("peningkatan hak")),
        mortgageBookRow({"GANTI DESA", "GANTI WILAYAH KABUPATEN/KOTA"}, ROUTINE(checkMortgageBookEntryGantiDesa), false, QStringLiteral("ganti desa")),
        mortgageBookRow({"BLOKIR"}, ROUTINE(checkMortgageBookEntryBlokir), false, blokir),
        mortgageBookRow({"BLOKIR KEMENTERIAN"}, ROUTINE(checkMortgageBookEntryBlokirKementerian), false, blokir),
        mortgageBookRow({"PENCABUTAN BLOKIR"}, ROUTINE(checkMortgageBookEntryPencabutanBlokir), false, QStringLiteral("pencabutan blokir")),
        mortgageBookRow({"SITA"}, ROUTINE(checkMortgageBookEntrySita), false, QStringLiteral("sita")),
        mortgageBookRow({"PENGANGKATAN SITA"}, ROUTINE(checkMortgageBookEntryPengangkatanSita), false, QStringLiteral("pencabutan sita")),
        mortgageBookRow({"GANTI BLANKO HT", "SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA HILANG ONLINE", "SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA RUSAK ONLINE"}, ROUTINE(checkMortgageBookEntryGantiBlankoHakTanggungan), false, kMortgageEntryType),
        mortgageBookRow({"PEMBATALAN SERTIPIKAT"}, ROUTINE(checkMortgageBookEntryPembatalanSertipikat), false, QStringLiteral("pembatalan sertipikat")),
        // The noun names the data of the deletion that failed to arrive.
        mortgageBookRow({"PENGHAPUSAN HAK"}, ROUTINE(checkMortgageBookEntryPenghapusanHak), false, QStringLiteral("penghapusan hak")),
        mortgageBookRow({"HAK MILIK RUMAH SUSUN"}, ROUTINE(checkMortgageBookEntryHakMilikRumahSusun), false, QStringLiteral("pemberian hak milik satuan rumah susun")),
        mortgageBookRow({"PERKARA PERTANAHAN"}, ROUTINE(checkMortgageBookEntryPerkaraPertanahan), false, QStringLiteral("perkara")),
    };
}

#undef ROUTINE
#undef ASYNC_ROUTINE

} // namespace

const QList<EntryDispatchRow>& mortgageBookDispatchTable()
{
    static const QList<EntryDispatchRow> table = makeMortgageBookTable();
    return table;
}

EntryDispatchPolicy mortgageBookDispatchPolicy(std::function<bool()> electronicCertificateBook)
{
    EntryDispatchPolicy policy;
    policy.signerChecked = [electronicCertificateBook](const QString&) {
        return !(electronicCertificateBook && electronicCertificateBook());
    };
    // No right list is no right that carries the entry: the guard's finding, not an abort.
    policy.rightListRequired = false;
    policy.guardMissing = QStringLiteral(" tidak ditemukan pada haktanggungan");
    return policy;
}

EntryCheck mortgageBookEntryCheck(const MortgageEntryRunContext& run, RegisterEntry entry)
{
    EntryCheck check;
    check.findings = std::make_shared<EntryFindings>(std::move(entry));
    check.runFindings = run.runFindings;
    check.records = RecordSource::live(run.service, RecordSource::slotsOf(run.detail));
    check.rights = run.rights;
    check.bookEntries = run.entryPositions;
    check.texts = &EntryTexts::mortgageBook();
    check.owners = OwnerSource::fetched(run.service);
    check.now = run.now;
    // No rule of this family takes the live electronic-book exemption.
    check.electronicCertificateBook = run.electronicCertificateBook;
    check.book = BookHandle::of(run.detail);
    return check;
}

QCoro::Task<void> checkMortgageBookEntry(EntryCheck check)
{
    EntryDispatchPolicy policy = mortgageBookDispatchPolicy(check.electronicCertificateBook);
    auto dispatched = dispatchEntry(std::move(check), &mortgageBookDispatchTable(), std::move(policy));
    co_await std::move(dispatched);
}
