#pragma once

// The record pages of agreements on land books and strata-title books: corporate deeds (merger, consolidation,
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

// The strata-title book's pages: the same content, except that the general-agreement pages
// show no deed lines on the screen.
RecordPageContent StrataBookMergerRecordPage(const RecordPageInput<MergerRawRecord, StrataBookDetail>& in);
RecordPageContent StrataBookPeleburanRecordPage(const RecordPageInput<PeleburanPerseroRawRecord, StrataBookDetail>& in);
RecordPageContent StrataBookPemisahanPerseroRecordPage(
    const RecordPageInput<PemisahanPerseroAtauKoperasiRawRecord, StrataBookDetail>& in);
RecordPageContent StrataBookPerjanjianPengikatanJualBeliRecordPage(
    const RecordPageInput<PerjanjianPengikatanJualBeliRawRecord, StrataBookDetail>& in);
RecordPageContent StrataBookPembatalanPerjanjianPengikatanJualBeliRecordPage(
    const RecordPageInput<PembatalanPerjanjianPengikatanJualBeliRawRecord, StrataBookDetail>& in);
RecordPageContent StrataBookPerjanjianUmumRecordPage(const RecordPageInput<PerjanjianUmumRawRecord, StrataBookDetail>& in);
RecordPageContent StrataBookPenghapusanPerjanjianUmumRecordPage(
    const RecordPageInput<PenghapusanPerjanjianUmumRawRecord, StrataBookDetail>& in);

// The strata-title sale page, on the corporate-deed template with each deed's land deed
// official as its maker: "JUAL BELI", "JUAL BELI HGB BADAN HUKUM", "PEMASUKAN MODAL DALAM
// PERUSAHAAN", "PEMBAGIAN HAK BERSAMA" and the two tax-amnesty transfers by agreement.
RecordPageContent StrataBookJualBeliRecordPage(const RecordPageInput<JualBeliRawRecord, StrataBookDetail>& in);
