#pragma once

// The record pages of agreements on land books: corporate deeds (merger, consolidation,
// separation), binding sale agreements and their cancellation, general agreements and their
// deletion. Each is a pure builder of its page's content.

#include "models/BookDetails.h"
#include "recordpages/RecordPageContent.h"

// "MERGER", "PELEBURAN", "PEMISAHAN PERSERO ATAU KOPERASI".
RecordPageContent LandBookMergerRecordPage(const RecordPageInput<MergerRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPeleburanRecordPage(const RecordPageInput<PeleburanPerseroRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPemisahanPerseroRecordPage(
    const RecordPageInput<PemisahanPerseroAtauKoperasiRawRecord, LandBookDetail>& in);

// "PERJANJIAN PENGIKATAN JUAL BELI" and its cancellation.
RecordPageContent LandBookPerjanjianPengikatanJualBeliRecordPage(
    const RecordPageInput<PerjanjianPengikatanJualBeliRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPembatalanPerjanjianPengikatanJualBeliRecordPage(
    const RecordPageInput<PembatalanPerjanjianPengikatanJualBeliRawRecord, LandBookDetail>& in);

// "PERJANJIAN UMUM" and "PENGHAPUSAN PERJANJIAN UMUM".
RecordPageContent LandBookPerjanjianUmumRecordPage(const RecordPageInput<PerjanjianUmumRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPenghapusanPerjanjianUmumRecordPage(
    const RecordPageInput<PenghapusanPerjanjianUmumRawRecord, LandBookDetail>& in);
