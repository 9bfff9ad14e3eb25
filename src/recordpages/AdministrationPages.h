#pragma once

// The record pages of register administration on land books and strata-title books: data
// repair, blank change, village change, certificate replacement and its cancellation, name
// change and correction, certificate check and land-status letter. Each is a pure builder of
// its page's content.

#include "models/BookDetails.h"
#include "recordpages/RecordPageContent.h"

template <class R>
using LandBookPageInput = RecordPageInput<R, LandBookDetail>;
template <class R>
using StrataBookPageInput = RecordPageInput<R, StrataBookDetail>;

// "PERBAIKAN DATA": the frame alone.
RecordPageContent LandBookPerbaikanDataRecordPage(const LandBookPageInput<NoRecord>& in);
RecordPageContent StrataBookPerbaikanDataRecordPage(const StrataBookPageInput<NoRecord>& in);

// "GANTI BLANKO", "PENATAAN BATAS".
RecordPageContent LandBookGantiBlankoRecordPage(const LandBookPageInput<GantiBlankoRawRecord>& in);
RecordPageContent StrataBookGantiBlankoRecordPage(const StrataBookPageInput<GantiBlankoHmsrsRawRecord>& in);

// "PEMBATALAN PENGGANTIAN SERTIPIKAT" (land books only).
RecordPageContent LandBookPembatalanPenggantianSertipikatRecordPage(
    const LandBookPageInput<PembatalanPenggantianSertipikatRawRecord>& in);

// "GANTI DESA".
RecordPageContent LandBookGantiDesaRecordPage(const LandBookPageInput<GantiDesaRawRecord>& in);
RecordPageContent StrataBookGantiDesaRecordPage(const StrataBookPageInput<GantiDesaRawRecord>& in);

// "PENGGANTIAN SERTIPIKAT".
RecordPageContent LandBookPenggantianSertipikatRecordPage(const LandBookPageInput<PenggantianSertipikatRawRecord>& in);
RecordPageContent StrataBookPenggantianSertipikatRecordPage(const StrataBookPageInput<PenggantianSertipikatRawRecord>& in);

// "GANTI NAMA".
RecordPageContent LandBookGantiNamaRecordPage(const LandBookPageInput<GantiNamaRawRecord>& in);
RecordPageContent StrataBookGantiNamaRecordPage(const StrataBookPageInput<GantiNamaRawRecord>& in);

// "RALAT NAMA".
RecordPageContent LandBookRalatNamaRecordPage(const LandBookPageInput<RalatNamaRawRecord>& in);
RecordPageContent StrataBookRalatNamaRecordPage(const StrataBookPageInput<RalatNamaRawRecord>& in);

// "PENGECEKAN SERTIPIKAT", "PENGECEKAN SERTIPIKAT ONLINE".
RecordPageContent LandBookPengecekanSertipikatRecordPage(const LandBookPageInput<PengecekanSertipikatRawRecord>& in);
RecordPageContent StrataBookPengecekanSertipikatRecordPage(const StrataBookPageInput<PengecekanSertipikatRawRecord>& in);

// "KETERANGAN STATUS TANAH", "SURAT KETERANGAN PENDAFTARAN TANAH".
RecordPageContent LandBookKeteranganStatusTanahRecordPage(
    const LandBookPageInput<SuratKeteranganPendaftaranTanahRawRecord>& in);
RecordPageContent StrataBookKeteranganStatusTanahRecordPage(
    const StrataBookPageInput<SuratKeteranganPendaftaranTanahRawRecord>& in);
