#pragma once

// The record pages of the land book's rights changes: splits, changes of right, rights on
// rights, land-use changes, renewals and extensions, releases, certificate cancellations, deletions,
// cancellations of transfer and restorations.
// Each is a pure builder of its page's content.

#include "models/BookDetails.h"
#include "recordpages/RecordPageContent.h"

// "IZIN PERUBAHAN PENGGUNAAN TANAH", "PERUBAHAN PENGGUNAAN TANAH".
RecordPageContent LandBookPerubahanPenggunaanTanahRecordPage(
    const RecordPageInput<IzinPerubahanPenggunaanTanahRawRecord, LandBookDetail>& in);

// "PERUBAHAN HAK", "PENINGKATAN HAK", "PENURUNAN HAK".
RecordPageContent LandBookPerubahanHakRecordPage(const RecordPageInput<PeningkatanHakRawRecord, LandBookDetail>& in);

// "PEMECAHAN", "PENGGABUNGAN", "PEMISAHAN" and the strata-unit registrations on a land book.
RecordPageContent LandBookPemecahanRecordPage(const RecordPageInput<PemecahanRawRecord, LandBookDetail>& in);
// "PEMECAHAN", "PENGGABUNGAN", "PEMISAHAN" on a strata-title book: the products one per line.
RecordPageContent StrataBookPemecahanRecordPage(const RecordPageInput<PemecahanRawRecord, StrataBookDetail>& in);

// The rights on rights: "HAK DIATAS HAK", its grant, registration and deletion.
RecordPageContent LandBookHakDiatasHakRecordPage(const RecordPageInput<HakDiatasHakRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPemberianHakDiatasHakRecordPage(
    const RecordPageInput<PemberianHakDiatasHakRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPendaftaranHakDiatasHakRecordPage(
    const RecordPageInput<PendaftaranHakDiatasHakRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPenghapusanHakDiatasHakRecordPage(
    const RecordPageInput<PenghapusanHakDiatasHakRawRecord, LandBookDetail>& in);

// "PEMBARUAN HAK", "PERPANJANGAN HAK" and their continuations ("... LANJUTAN").
RecordPageContent LandBookPembaruanHakRecordPage(const RecordPageInput<PembaruanHakRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPembaruanHakLanjutanRecordPage(const RecordPageInput<PembaruanHakRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPerpanjanganHakRecordPage(const RecordPageInput<PerpanjanganHakRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPerpanjanganHakLanjutanRecordPage(
    const RecordPageInput<PerpanjanganHakRawRecord, LandBookDetail>& in);

// "PEMBARUAN HAK TANAH BERSAMA", "PERPANJANGAN HAK TANAH BERSAMA": on a land book with the
// holders of the entry's land right, on a strata-title book without them.
RecordPageContent LandBookPembaruanHakTanahBersamaRecordPage(
    const RecordPageInput<PembaruanHakTanahBersamaRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPerpanjanganHakTanahBersamaRecordPage(
    const RecordPageInput<PerpanjanganHakTanahBersamaRawRecord, LandBookDetail>& in);
RecordPageContent StrataBookPembaruanHakTanahBersamaRecordPage(
    const RecordPageInput<PembaruanHakTanahBersamaHmsrsRawRecord, StrataBookDetail>& in);
RecordPageContent StrataBookPerpanjanganHakTanahBersamaRecordPage(
    const RecordPageInput<PerpanjanganHakTanahBersamaHmsrsRawRecord, StrataBookDetail>& in);

// "PELEPASAN SEBAGIAN HAK", "PEMBATALAN SERTIPIKAT", "PENGHAPUSAN HAK".
RecordPageContent LandBookPelepasanSebagianHakRecordPage(
    const RecordPageInput<PelepasanSebagianHakRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPembatalanSertipikatRecordPage(
    const RecordPageInput<PembatalanSertipikatRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPenghapusanHakRecordPage(const RecordPageInput<PenghapusanHakRawRecord, LandBookDetail>& in);
RecordPageContent StrataBookPembatalanSertipikatRecordPage(
    const RecordPageInput<PembatalanSertipikatRawRecord, StrataBookDetail>& in);
RecordPageContent StrataBookPenghapusanHakRecordPage(const RecordPageInput<PenghapusanHakRawRecord, StrataBookDetail>& in);

// "PEMBATALAN PERALIHAN HAK", "PEMULIHAN HAK": the documents, then the holders of the entry's
// land right and its status.
RecordPageContent LandBookPembatalanPeralihanHakRecordPage(
    const RecordPageInput<PembatalanPeralihanHakRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPemulihanHakRecordPage(const RecordPageInput<PemulihanHakRawRecord, LandBookDetail>& in);
RecordPageContent StrataBookPemulihanHakRecordPage(const RecordPageInput<PemulihanHakRawRecord, StrataBookDetail>& in);
// The strata-title cancellation of a transfer shows no holders.
RecordPageContent StrataBookPembatalanPeralihanHakRecordPage(
    const RecordPageInput<PembatalanPeralihanHakRawRecord, StrataBookDetail>& in);

// The name of the deed's official: the first of the officials whose id is the deed's maker,
// or "Tidak tercatat" when none is known.
QString deedMakerName(const Deed& deed, const std::optional<QList<DeedOfficial>>& officials);
