#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"

// The land-book bodies of the transfers by merger, gift, exchange and transfer letter, the
// sale, the general and sale-binding agreements with their deletion or cancellation, the
// land-status letter and the certificate check. The live family's routines are declared here;
// the stored family and the strata-title book bind the same bodies (those below with their
// family value, the others as they are: with no electronic exemption they already do what the
// stored family asks, and the strata-title book asks nothing else of them).

void checkLandBookEntryMerger(EntryCheck& check, const MergerRawRecord& record);
void checkLandBookEntryHibah(EntryCheck& check, const HibahRawRecord& record);
void checkLandBookEntryTukarMenukar(EntryCheck& check, const TukarMenukarRawRecord& record);
void checkLandBookEntryPeralihanHakAtasTanah(EntryCheck& check, const LelangRawRecord& record);
void checkLandBookEntryJualBeli(EntryCheck& check, const JualBeliRawRecord& record);
void checkLandBookEntryPerjanjianUmum(EntryCheck& check, const PerjanjianUmumRawRecord& record);
void checkLandBookEntryPenghapusanPerjanjianUmum(EntryCheck& check,
                                                 const PenghapusanPerjanjianUmumRawRecord& record);
void checkLandBookEntryPerjanjianPengikatanJualBeli(
    EntryCheck& check, const PerjanjianPengikatanJualBeliRawRecord& record);
void checkLandBookEntryPembatalanPerjanjianPengikatanJualBeli(
    EntryCheck& check, const PembatalanPerjanjianPengikatanJualBeliRawRecord& record);
void checkLandBookEntryKeteranganStatusTanah(EntryCheck& check,
                                             const SuratKeteranganPendaftaranTanahRawRecord& record);
void checkLandBookEntryPengecekanSertipikat(EntryCheck& check,
                                            const PengecekanSertipikatRawRecord& record);

// What the live and the stored land-book families, and the live strata-title family, do
// differently in the bodies below; each family's routines bind them with its own value.
struct LandBookTransferFamily {
    // A transfer entry first counts the land rights carrying it (exactly one).
    bool countsLandRights = true;
    // A sale agreement or its cancellation first counts the land-right agreements carrying it.
    bool countsSaleAgreements = true;
    // A gift letter without TIPE is reported; two or more gift deeds are reported.
    bool giftLetterType = true;
    bool singleGiftDeed = true;
    // A sale-agreement cancellation follows its link only when it holds a deed.
    bool saleCancellationLinkNeedsDeed = false;
    // A general-agreement cancellation related to several entries.
    QString generalCancellationSeveral;
    // The merger, exchange and sale ask their registry forms only to be present.
    bool transferFormsPresenceOnly = false;
    // A sale without deeds is named after its entry type ("Peralihan " + TIPE); false: always
    // "Peralihan Jual Beli (".
    bool saleDeedsNamedByType = true;
    // The merger's empty deed list.
    QString mergerEmptyDeedsStem = QStringLiteral("Akta Penggabungan (");
    // A sale-agreement cancellation tests its relation to the agreement entry it cancels.
    bool saleCancellationLink = true;
    // The land-status letter and the certificate check leave DI 307 out on an exempt book.
    bool letterFormsExempt = true;

    static const LandBookTransferFamily& live();
    static const LandBookTransferFamily& stored();
    static const LandBookTransferFamily& strata();
    // The stored strata-title check: the stored family's, with one gift deed asked for and no
    // link of a sale-agreement cancellation followed.
    static const LandBookTransferFamily& storedStrata();
};

void checkMergerEntry(EntryCheck& check, const MergerRawRecord& record,
                      const LandBookTransferFamily& family);
void checkKeteranganStatusTanahEntry(EntryCheck& check,
                                     const SuratKeteranganPendaftaranTanahRawRecord& record,
                                     const LandBookTransferFamily& family);
void checkPengecekanSertipikatEntry(EntryCheck& check, const PengecekanSertipikatRawRecord& record,
                                    const LandBookTransferFamily& family);

void checkHibahEntry(EntryCheck& check, const HibahRawRecord& record,
                     const LandBookTransferFamily& family);
void checkTukarMenukarEntry(EntryCheck& check, const TukarMenukarRawRecord& record,
                            const LandBookTransferFamily& family);
void checkPemindahanHakEntry(EntryCheck& check, const LelangRawRecord& record,
                             const LandBookTransferFamily& family);
void checkJualBeliEntry(EntryCheck& check, const JualBeliRawRecord& record,
                        const LandBookTransferFamily& family);
void checkPembatalanPerjanjianUmumEntry(EntryCheck& check,
                                        const PenghapusanPerjanjianUmumRawRecord& record,
                                        const LandBookTransferFamily& family);
void checkPerjanjianJualBeliEntry(EntryCheck& check,
                                  const PerjanjianPengikatanJualBeliRawRecord& record,
                                  const LandBookTransferFamily& family);
void checkPembatalanPerjanjianJualBeliEntry(
    EntryCheck& check, const PembatalanPerjanjianPengikatanJualBeliRawRecord& record,
    const LandBookTransferFamily& family);
