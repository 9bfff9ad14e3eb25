/*
 * Gives the stored land-book table its transfer routines by forwarding each entry to a shared
 * body. Where the stored check differs from others, the difference travels in
 * LandBookTransferFamily::stored() and not in code here.
 */
#include "checks/stored/StoredTransferRules.h"

#include "rules/landbook/AgreementsAndLetters.h"

// These three are the live bodies as they are.
void checkStoredLandBookEntryPengecekan(EntryCheck& c, const PengecekanSertipikatRawRecord& r) { checkLandBookEntryPengecekanSertipikat(c, r); }
void checkStoredLandBookEntrySkpt(EntryCheck& c, const SuratKeteranganPendaftaranTanahRawRecord& r) { checkLandBookEntryKeteranganStatusTanah(c, r); }
void checkStoredLandBookEntryPerjanjianUmum(EntryCheck& c, const PerjanjianUmumRawRecord& r) { checkLandBookEntryPerjanjianUmum(c, r); }

// From here on each routine passes the stored family, so a variation for stored books belongs in
// that value, where it reaches all of these bodies.
void checkStoredLandBookEntryJualBeli(EntryCheck& c, const JualBeliRawRecord& r) { checkJualBeliEntry(c, r, LandBookTransferFamily::stored()); }
void checkStoredLandBookEntryPerjanjianJualBeli(EntryCheck& c, const PerjanjianPengikatanJualBeliRawRecord& r) { checkPerjanjianJualBeliEntry(c, r, LandBookTransferFamily::stored()); }
void checkStoredLandBookEntryPembatalanPerjanjianJualBeli(EntryCheck& c, const PembatalanPerjanjianPengikatanJualBeliRawRecord& r) { checkPembatalanPerjanjianJualBeliEntry(c, r, LandBookTransferFamily::stored()); }
void checkStoredLandBookEntryPembatalanPerjanjianUmum(EntryCheck& c, const PenghapusanPerjanjianUmumRawRecord& r) { checkPembatalanPerjanjianUmumEntry(c, r, LandBookTransferFamily::stored()); }
// Reads a LelangRawRecord, although the row's entry type is the general transfer of right.
void checkStoredLandBookEntryPemindahanHak(EntryCheck& c, const LelangRawRecord& r) { checkPemindahanHakEntry(c, r, LandBookTransferFamily::stored()); }
void checkStoredLandBookEntryTukarMenukar(EntryCheck& c, const TukarMenukarRawRecord& r) { checkTukarMenukarEntry(c, r, LandBookTransferFamily::stored()); }
// The strata-title gift calls this same body with storedStrata(), so a change to the body affects
// both books.
void checkStoredLandBookEntryHibah(EntryCheck& c, const HibahRawRecord& r) { checkHibahEntry(c, r, LandBookTransferFamily::stored()); }
