/*
 * Binds strata-title entries for transfers, agreements and letters to rule bodies shared with the
 * land book, passing settings instead of repeating the rules. The amnesty, inheritance, court,
 * auction and similar transfers first run the land-right test on the entry's check, then the body
 * for their kind, with one shared TransferOptions object. The entries from merger onward make a
 * single call and pass LandBookTransferFamily::strata(), except the general agreement, which takes
 * no setting. Nothing is returned, so the caller's check carries the outcome.
 */
#include "rules/strata/StrataTransferRules.h"

#include "rules/landbook/AgreementsAndLetters.h"
#include "rules/landbook/TransferRules.h"

namespace {

// Registry forms asked only to be present; the tax-amnesty findings name the tax-amnesty
// transfer, not an auction or a sale.
const TransferOptions& strataTransferOptions()
{
    // The initialiser is positional: the flag, then three texts of the same type, so swapping two
    // of them still compiles and puts the wrong head on a finding. The object is built on the
    // first call and lives until the program ends, which keeps the returned reference valid.
    static const TransferOptions options{true, QStringLiteral("Peralihan Pengampunan Pajak ("),
                                         QStringLiteral("Peralihan Hibah Pengampunan Pajak ("),
                                         QStringLiteral("Akta Peralihan Hibah Pengampunan Pajak (")};
    return options;
}

// Shared by the four amnesty entries that arrive as a LelangRawRecord; kind picks the variant. The
// land-right test goes first, so whatever it records in check comes before the findings on the
// letter.
void amnestyLetters(EntryCheck& check, const LelangRawRecord& record, AmnestyKind kind)
{
    checkTransferLandRights(check);
    checkAmnestyLetterTransfer(check, record, kind, strataTransferOptions());
}

// The counterpart for amnesty entries that arrive as a JualBeliRawRecord; the sale and the gift
// differ only in the kind they pass.
void amnestyDeeds(EntryCheck& check, const JualBeliRawRecord& record, AmnestyKind kind)
{
    checkTransferLandRights(check);
    checkAmnestyDeedTransfer(check, record, kind, strataTransferOptions());
}

} // namespace

void checkStrataBookEntryPengampunanPajak(EntryCheck& c, const LelangRawRecord& r) { amnestyLetters(c, r, AmnestyKind::Plain); }
// This entry and the next two pass the same kind, so a difference between them can come only from
// what check and the record hold. A rule meant for one of them needs a kind of its own.
void checkStrataBookEntryPengampunanPajakAhliWaris(EntryCheck& c, const LelangRawRecord& r) { amnestyLetters(c, r, AmnestyKind::Letters); }
void checkStrataBookEntryPengampunanPajakDibawahTangan(EntryCheck& c, const LelangRawRecord& r) { amnestyLetters(c, r, AmnestyKind::Letters); }
void checkStrataBookEntryPengampunanPajakNominee(EntryCheck& c, const LelangRawRecord& r) { amnestyLetters(c, r, AmnestyKind::Letters); }
void checkStrataBookEntryPengampunanPajakJualBeli(EntryCheck& c, const JualBeliRawRecord& r) { amnestyDeeds(c, r, AmnestyKind::JualBeli); }
void checkStrataBookEntryPengampunanPajakHibah(EntryCheck& c, const JualBeliRawRecord& r) { amnestyDeeds(c, r, AmnestyKind::Hibah); }

// The exchange record type selects the checkAmnestyDeedTransfer overload that takes no
// AmnestyKind, so this entry cannot go through amnestyDeeds.
void checkStrataBookEntryPengampunanPajakTukarMenukar(EntryCheck& check, const TukarMenukarRawRecord& record)
{
    checkTransferLandRights(check);
    checkAmnestyDeedTransfer(check, record, strataTransferOptions());
}

void checkStrataBookEntryPewarisan(EntryCheck& check, const PewarisanRawRecord& record)
{
    checkTransferLandRights(check);
    checkInheritanceTransfer(check, record, strataTransferOptions());
}

void checkStrataBookEntryGantiNadzir(EntryCheck& check, const GantiNadzirRawRecord& record)
{
    checkTransferLandRights(check);
    checkNadzirChangeTransfer(check, record, strataTransferOptions());
}

void checkStrataBookEntryPutusanPengadilan(EntryCheck& check, const PutusanPengadilanRawRecord& record)
{
    checkTransferLandRights(check);
    checkCourtOrderTransfer(check, record, strataTransferOptions());
}

void checkStrataBookEntryLelang(EntryCheck& check, const LelangRawRecord& record)
{
    checkTransferLandRights(check);
    checkAuctionTransfer(check, record, strataTransferOptions());
}

void checkStrataBookEntryPembagianHakBersama(EntryCheck& check, const JualBeliRawRecord& record)
{
    checkTransferLandRights(check);
    checkJointDivisionTransfer(check, record, strataTransferOptions());
}

void checkStrataBookEntryInbreng(EntryCheck& check, const JualBeliRawRecord& record)
{
    checkTransferLandRights(check);
    checkCapitalContributionTransfer(check, record, strataTransferOptions());
}

// Merger, exchange and sale ask their forms only to be present; the letters always ask for DI 307;
// a cancelled sale agreement is not followed to the agreement it cancels.
void checkStrataBookEntryMerger(EntryCheck& c, const MergerRawRecord& r) { checkMergerEntry(c, r, LandBookTransferFamily::strata()); }
void checkStrataBookEntryHibah(EntryCheck& c, const HibahRawRecord& r) { checkHibahEntry(c, r, LandBookTransferFamily::strata()); }
void checkStrataBookEntryTukarMenukar(EntryCheck& c, const TukarMenukarRawRecord& r) { checkTukarMenukarEntry(c, r, LandBookTransferFamily::strata()); }
void checkStrataBookEntryJualBeli(EntryCheck& c, const JualBeliRawRecord& r) { checkJualBeliEntry(c, r, LandBookTransferFamily::strata()); }
void checkStrataBookEntryPerjanjianPengikatanJualBeli(EntryCheck& c, const PerjanjianPengikatanJualBeliRawRecord& r) { checkPerjanjianJualBeliEntry(c, r, LandBookTransferFamily::strata()); }
void checkStrataBookEntryPembatalanPerjanjianPengikatanJualBeli(EntryCheck& c, const PembatalanPerjanjianPengikatanJualBeliRawRecord& r) { checkPembatalanPerjanjianJualBeliEntry(c, r, LandBookTransferFamily::strata()); }
// Calls the land book's own function without the strata family: an edit to
// LandBookTransferFamily::strata() does not reach this entry, while an edit to that function
// changes both books.
void checkStrataBookEntryPerjanjianUmum(EntryCheck& c, const PerjanjianUmumRawRecord& r) { checkLandBookEntryPerjanjianUmum(c, r); }
void checkStrataBookEntryPenghapusanPerjanjianUmum(EntryCheck& c, const PenghapusanPerjanjianUmumRawRecord& r) { checkPembatalanPerjanjianUmumEntry(c, r, LandBookTransferFamily::strata()); }
void checkStrataBookEntryKeteranganStatusTanah(EntryCheck& c, const SuratKeteranganPendaftaranTanahRawRecord& r) { checkKeteranganStatusTanahEntry(c, r, LandBookTransferFamily::strata()); }
void checkStrataBookEntryPengecekanSertipikat(EntryCheck& c, const PengecekanSertipikatRawRecord& r) { checkPengecekanSertipikatEntry(c, r, LandBookTransferFamily::strata()); }
