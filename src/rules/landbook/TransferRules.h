#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"

// The transfer bodies of the live land-book family (tax amnesty, nadzir change, inheritance,
// court order, corporate split, auction, division of a joint right, capital contribution,
// fusion). Each runs the land-right count, then the registry forms and documents of its
// transfer; the dispatcher's guard has found a land right carrying the entry before.

void checkLandBookEntryPengampunanPajakAhliWaris(EntryCheck& check, const LelangRawRecord& record);
void checkLandBookEntryPengampunanPajakDibawahTangan(EntryCheck& check, const LelangRawRecord& record);
void checkLandBookEntryPengampunanPajakNominee(EntryCheck& check, const LelangRawRecord& record);
void checkLandBookEntryPengampunanPajak(EntryCheck& check, const LelangRawRecord& record);
void checkLandBookEntryPengampunanPajakTukarMenukar(EntryCheck& check, const TukarMenukarRawRecord& record);
void checkLandBookEntryPengampunanPajakJualBeli(EntryCheck& check, const JualBeliRawRecord& record);
void checkLandBookEntryPengampunanPajakHibah(EntryCheck& check, const JualBeliRawRecord& record);
void checkLandBookEntryGantiNadzir(EntryCheck& check, const GantiNadzirRawRecord& record);
void checkLandBookEntryPewarisan(EntryCheck& check, const PewarisanRawRecord& record);
void checkLandBookEntryPutusanPengadilan(EntryCheck& check, const PutusanPengadilanRawRecord& record);
void checkLandBookEntryPemisahanPersero(EntryCheck& check, const PemisahanPerseroAtauKoperasiRawRecord& record);
void checkLandBookEntryLelang(EntryCheck& check, const LelangRawRecord& record);
void checkLandBookEntryPembagianHakBersama(EntryCheck& check, const JualBeliRawRecord& record);
void checkLandBookEntryInbreng(EntryCheck& check, const JualBeliRawRecord& record);
void checkLandBookEntryPeleburan(EntryCheck& check, const PeleburanPerseroRawRecord& record);

// The land-right count every live transfer runs first (also the extension of a jointly held
// right runs it).
void checkTransferLandRights(EntryCheck& check);
// The registry forms and documents of each transfer, shared by the live routines above (after
// their land-right count) and the stored family (whose dispatcher's land-right link stands in
// for the count).
void checkTransferPengampunanPajakAhliWaris(EntryCheck& check, const LelangRawRecord& record);
void checkTransferPengampunanPajakDibawahTangan(EntryCheck& check, const LelangRawRecord& record);
void checkTransferPengampunanPajakNominee(EntryCheck& check, const LelangRawRecord& record);
void checkTransferPengampunanPajak(EntryCheck& check, const LelangRawRecord& record);
void checkTransferPengampunanPajakTukarMenukar(EntryCheck& check, const TukarMenukarRawRecord& record);
void checkTransferPengampunanPajakJualBeli(EntryCheck& check, const JualBeliRawRecord& record);
void checkTransferPengampunanPajakHibah(EntryCheck& check, const JualBeliRawRecord& record);
void checkTransferGantiNadzir(EntryCheck& check, const GantiNadzirRawRecord& record);
void checkTransferPewarisan(EntryCheck& check, const PewarisanRawRecord& record);
void checkTransferPutusanPengadilan(EntryCheck& check, const PutusanPengadilanRawRecord& record);
void checkTransferPemisahanPersero(EntryCheck& check, const PemisahanPerseroAtauKoperasiRawRecord& record);
void checkTransferLelang(EntryCheck& check, const LelangRawRecord& record);
void checkTransferPembagianHakBersama(EntryCheck& check, const JualBeliRawRecord& record);
void checkTransferInbreng(EntryCheck& check, const JualBeliRawRecord& record);
void checkTransferPeleburan(EntryCheck& check, const PeleburanPerseroRawRecord& record);

// What the strata-title book's transfers differ in: registry forms asked only to be present, and
// the heads of the tax-amnesty findings that the land book words after the auction and the sale.
struct TransferOptions {
    bool formsPresenceOnly = false;
    QString amnestyLetterHead = QStringLiteral("Lelang (");
    QString amnestyGiftDeedsHead = QStringLiteral("Peralihan Jual Beli (");
    QString amnestyGiftDeedListHead = QStringLiteral("Akta Peralihan Jual Beli (");
    // The consolidation's deed of another type (the stored strata-title check words it as a merger).
    QString consolidationMismatchStem = QStringLiteral("Tipe Akta Peleburan (");
};
enum class AmnestyKind { Plain, Letters, TukarMenukar, JualBeli, Hibah };
void checkAmnestyLetterTransfer(EntryCheck& check, const LelangRawRecord& record, AmnestyKind kind,
                                const TransferOptions& options);
void checkAmnestyDeedTransfer(EntryCheck& check, const TukarMenukarRawRecord& record,
                              const TransferOptions& options);
void checkAmnestyDeedTransfer(EntryCheck& check, const JualBeliRawRecord& record, AmnestyKind kind,
                              const TransferOptions& options);
void checkInheritanceTransfer(EntryCheck& check, const PewarisanRawRecord& record,
                              const TransferOptions& options);
void checkNadzirChangeTransfer(EntryCheck& check, const GantiNadzirRawRecord& record,
                               const TransferOptions& options);
void checkCourtOrderTransfer(EntryCheck& check, const PutusanPengadilanRawRecord& record,
                             const TransferOptions& options);
void checkAuctionTransfer(EntryCheck& check, const LelangRawRecord& record, const TransferOptions& options);
void checkJointDivisionTransfer(EntryCheck& check, const JualBeliRawRecord& record,
                                const TransferOptions& options);
void checkCapitalContributionTransfer(EntryCheck& check, const JualBeliRawRecord& record,
                                      const TransferOptions& options);
void checkConsolidationTransfer(EntryCheck& check, const PeleburanPerseroRawRecord& record,
                                const TransferOptions& options);
