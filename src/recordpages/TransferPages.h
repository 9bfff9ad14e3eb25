#pragma once

// The record pages of the land book's transfers by deed: sale and the entries that share its
// record, and exchange. Each is a pure builder of its page's content.

#include "models/BookDetails.h"
#include "recordpages/RecordPageContent.h"

// "JUAL BELI", "JUAL BELI HGB BADAN HUKUM", "PEMASUKAN MODAL DALAM PERUSAHAAN",
// "PEMBAGIAN HAK BERSAMA" and the two tax-amnesty transfers by agreement.
RecordPageContent LandBookJualBeliRecordPage(const RecordPageInput<JualBeliRawRecord, LandBookDetail>& in);

// "TUKAR MENUKAR" and its tax-amnesty form.
RecordPageContent LandBookTukarMenukarRecordPage(const RecordPageInput<TukarMenukarRawRecord, LandBookDetail>& in);

// "HIBAH": every kind of document the gift rests on, then its recipients.
RecordPageContent LandBookHibahRecordPage(const RecordPageInput<HibahRawRecord, LandBookDetail>& in);

// "PEMINDAHAN/PERALIHAN HAK ATAS TANAH", "LELANG", "PERALIHAN PENGAMPUNAN PAJAK": forms, letters
// and the recipients of the right.
RecordPageContent LandBookPeralihanHakAtasTanahRecordPage(const RecordPageInput<LelangRawRecord, LandBookDetail>& in);
// "GANTI NADZIR": laid out as the transfer above, its letters without their kind.
RecordPageContent LandBookGantiNadzirRecordPage(const RecordPageInput<GantiNadzirRawRecord, LandBookDetail>& in);
// "PEWARISAN": court rulings, deeds and letters, each named by its kind.
RecordPageContent LandBookPewarisanRecordPage(const RecordPageInput<PewarisanRawRecord, LandBookDetail>& in);
// "PENETAPAN/PUTUSAN PENGADILAN": court rulings and decrees, then the recipients.
RecordPageContent LandBookPutusanPengadilanRecordPage(const RecordPageInput<PutusanPengadilanRawRecord, LandBookDetail>& in);

// "WAKAF": reads the book's one waqf record from the detail; administrators and donors of the
// entry's land right.
RecordPageContent LandBookWakafRecordPage(const RecordPageInput<NoRecord, LandBookDetail>& in);

// A deed's value as the exchange page shows it: the shortest round-trip form, ".0" on whole
// numbers, exponent notation below 1e-6 and from 1e21 on ("750.0", "1e+21", "1.5e-7").
QString formatDeedValue(double value);
