/*
 * Turns the entry selected in a mortgage book into the content of its record page. The entry is
 * looked up by id in the loaded detail, and its sequence then decides between the opening-page
 * builder and the type table. Each table row ties a set of upper-case type names to a raw record
 * type, a record list name, a page name and the builder of that page, so supporting a further type
 * means adding a row.
 */
#include "checks/mortgage/MortgageBookRecordPageChoice.h"

#include "recordpages/MortgageClaimPages.h"
#include "recordpages/MortgagePages.h"
#include "recordpages/MortgageRightPages.h"
#include "recordpages/OpeningPages.h"

namespace {

using M = MortgageBookDetail;

} // namespace

// "CESSIE ONLINE" and "SUBROGASI ONLINE" are fetched and filed like their plain names, so they
// open the same page.
const QList<RecordPageRow<MortgageBookDetail>>& mortgageBookRecordPageRows()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. CESSIE, SUBROGASI and MERGER share a record type and a page builder but name
    // different record lists, which is why they are three rows and not one with all the types.
    static const QList<RecordPageRow<MortgageBookDetail>> rows{
        byId<RoyaRawRecord, M>({QStringLiteral("ROYA"), QStringLiteral("ROYA ONLINE")}, "catatanRoya", "MortgageBookRoyaRecordPage", MortgageBookRoyaRecordPage),
        byId<HakTanggunganRawRecord, M>({QStringLiteral("PERUBAHAN DATA")}, "catatanPerubahanDataHakTanggungan", "MortgageBookPerubahanDataHakTanggunganRecordPage", MortgageBookPerubahanDataHakTanggunganRecordPage),
        byId<LelangRawRecord, M>({QStringLiteral("PEWARISAN HAK TANGGUNGAN"), QStringLiteral("PEWARISAN HAK TANGGUNGAN ONLINE")}, "catatanPewarisanHakTanggungan", "MortgageBookPewarisanHakTanggunganRecordPage", MortgageBookPewarisanHakTanggunganRecordPage),
        byId<CessieRawRecord, M>({QStringLiteral("CESSIE"), QStringLiteral("CESSIE ONLINE")}, "catatanCessie", "MortgageBookCessieSubrogasiMergerRecordPage", MortgageBookCessieSubrogasiMergerRecordPage),
        byId<CessieRawRecord, M>({QStringLiteral("SUBROGASI"), QStringLiteral("SUBROGASI ONLINE")}, "catatanSubrogasi", "MortgageBookCessieSubrogasiMergerRecordPage", MortgageBookCessieSubrogasiMergerRecordPage),
        byId<CessieRawRecord, M>({QStringLiteral("MERGER HAK TANGGUNGAN"), QStringLiteral("MERGER HAK TANGGUNGAN ONLINE")}, "catatanMergerHakTanggungan", "MortgageBookCessieSubrogasiMergerRecordPage", MortgageBookCessieSubrogasiMergerRecordPage),
        byId<CessieRawRecord, M>({QStringLiteral("GANTI NAMA PEMEGANG HAK TANGGUNGAN"), QStringLiteral("GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE")}, "catatanGantiNamaHakTanggungan", "MortgageBookGantiNamaPemegangHakTanggunganRecordPage", MortgageBookGantiNamaPemegangHakTanggunganRecordPage),
        byId<GantiBlankoHtRawRecord, M>({QStringLiteral("GANTI BLANKO HT"), QStringLiteral("SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA HILANG ONLINE"), QStringLiteral("SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA RUSAK ONLINE")}, "catatanPenggantianBlankoHakTanggungan", "MortgageBookGantiBlankoHakTanggunganRecordPage", MortgageBookGantiBlankoHakTanggunganRecordPage),
    };
    return rows;
}

std::optional<RecordPageContent> makeMortgageBookRecordPage(const MortgageBookDetail& detail,
                                                            const QString& selectedEntryId, const QDateTime& now)
{
    const RegisterEntry* entry = entryWithId(detail.rawCatatan, selectedEntryId);
    // An id that matches no entry ends here, before the entry is dereferenced below.
    if (!entry)
        return std::nullopt;
    // A missing sequence does not compare equal to 0, so such an entry goes on to the type table.
    if (entry->URUTAN == 0)
        return makeMortgageBookOpeningRecordPage(detail, now);
    return chooseRecordPage(mortgageBookRecordPageRows(), detail, *entry, now);
}
