#include "rules/strata/StrataTransferRules.h"

#include "rules/landbook/TransferRules.h"

namespace {

// Registry forms asked only to be present; the tax-amnesty findings name the tax-amnesty
// transfer, not an auction or a sale.
const TransferOptions& strataTransferOptions()
{
    static const TransferOptions options{true, QStringLiteral("Peralihan Pengampunan Pajak ("),
                                         QStringLiteral("Peralihan Hibah Pengampunan Pajak ("),
                                         QStringLiteral("Akta Peralihan Hibah Pengampunan Pajak (")};
    return options;
}

void amnestyLetters(EntryCheck& check, const LelangRawRecord& record, AmnestyKind kind)
{
    checkTransferLandRights(check);
    checkAmnestyLetterTransfer(check, record, kind, strataTransferOptions());
}

void amnestyDeeds(EntryCheck& check, const JualBeliRawRecord& record, AmnestyKind kind)
{
    checkTransferLandRights(check);
    checkAmnestyDeedTransfer(check, record, kind, strataTransferOptions());
}

} // namespace

void checkStrataBookEntryPengampunanPajak(EntryCheck& c, const LelangRawRecord& r) { amnestyLetters(c, r, AmnestyKind::Plain); }
void checkStrataBookEntryPengampunanPajakAhliWaris(EntryCheck& c, const LelangRawRecord& r) { amnestyLetters(c, r, AmnestyKind::Letters); }
void checkStrataBookEntryPengampunanPajakDibawahTangan(EntryCheck& c, const LelangRawRecord& r) { amnestyLetters(c, r, AmnestyKind::Letters); }
void checkStrataBookEntryPengampunanPajakNominee(EntryCheck& c, const LelangRawRecord& r) { amnestyLetters(c, r, AmnestyKind::Letters); }
void checkStrataBookEntryPengampunanPajakJualBeli(EntryCheck& c, const JualBeliRawRecord& r) { amnestyDeeds(c, r, AmnestyKind::JualBeli); }
void checkStrataBookEntryPengampunanPajakHibah(EntryCheck& c, const JualBeliRawRecord& r) { amnestyDeeds(c, r, AmnestyKind::Hibah); }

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
