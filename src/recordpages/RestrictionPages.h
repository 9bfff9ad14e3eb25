#pragma once

// The record pages of restrictions on land books and strata-title books: blocks and ministry
// blocks, their lifting, seizures with their lifting, status quo, land cases, and on land books
// the acquisition-duty debt with its settlement and abandoned land. Each is a pure builder of
// its page's content; the block status reads the check page's clock.

#include "models/BookDetails.h"
#include "recordpages/RecordPageContent.h"

// "aktif" or "tidak aktif": a block is lifted by any related item that is not deleted; one
// with a term runs out 61 days after `start` (its recording time, `now` when absent or unreadable).
template <class Item>
QString blockStatusWord(const std::optional<QList<Item>>& items, bool withTerm, const std::optional<QString>& start,
                        const QDateTime& now);

RecordPageContent LandBookBlokirRecordPage(const RecordPageInput<BlokirRawRecord, LandBookDetail>& in);
RecordPageContent LandBookBlokirKementerianRecordPage(const RecordPageInput<BlokirRawRecord, LandBookDetail>& in);

// "DOKUMEN TERHUTANG" and "PELUNASAN DOKUMEN".
RecordPageContent LandBookDokumenTerhutangRecordPage(const RecordPageInput<DokumenTerhutangRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPelunasanDokumenRecordPage(const RecordPageInput<DokumenTerhutangRawRecord, LandBookDetail>& in);

// "PENCABUTAN BLOKIR", "PENCABUTAN BLOKIR KEMENTERIAN", "PENGANGKATAN SITA".
RecordPageContent LandBookPencabutanBlokirRecordPage(const RecordPageInput<PencabutanBlokirRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPencabutanBlokirKementerianRecordPage(
    const RecordPageInput<PencabutanBlokirRawRecord, LandBookDetail>& in);
RecordPageContent LandBookPengangkatanSitaRecordPage(const RecordPageInput<PencabutanBlokirRawRecord, LandBookDetail>& in);

// "SITA" and "STATUS QUO".
RecordPageContent LandBookSitaRecordPage(const RecordPageInput<BlokirRawRecord, LandBookDetail>& in);
RecordPageContent LandBookStatusQuoRecordPage(const RecordPageInput<BlokirRawRecord, LandBookDetail>& in);

// "PENETAPAN TANAH TERLANTAR" and "TANAH TERINDIKASI TERLANTAR" (the latter reads no record).
RecordPageContent LandBookPenetapanTanahTerlantarRecordPage(
    const RecordPageInput<PenetapanTanahTerlantarRawRecord, LandBookDetail>& in);
RecordPageContent LandBookTanahTerindikasiTerlantarRecordPage(const RecordPageInput<NoRecord, LandBookDetail>& in);

// "PERKARA PERTANAHAN": the case and the numbers of the earlier cases it follows from.
RecordPageContent LandBookPerkaraPertanahanRecordPage(
    const RecordPageInput<PerkaraPertanahanRawRecord, LandBookDetail>& in);
RecordPageContent StrataBookPerkaraPertanahanRecordPage(
    const RecordPageInput<PerkaraPertanahanRawRecord, StrataBookDetail>& in);

// The strata-title book's pages. "BLOKIR" and "BLOKIR KEMENTERIAN" share one page with the term.
RecordPageContent StrataBookBlokirRecordPage(const RecordPageInput<BlokirRawRecord, StrataBookDetail>& in);
RecordPageContent StrataBookPencabutanBlokirRecordPage(
    const RecordPageInput<PencabutanBlokirRawRecord, StrataBookDetail>& in);
RecordPageContent StrataBookPencabutanBlokirKementerianRecordPage(
    const RecordPageInput<PencabutanBlokirRawRecord, StrataBookDetail>& in);
RecordPageContent StrataBookPengangkatanSitaRecordPage(
    const RecordPageInput<PencabutanBlokirRawRecord, StrataBookDetail>& in);
RecordPageContent StrataBookSitaRecordPage(const RecordPageInput<BlokirRawRecord, StrataBookDetail>& in);
RecordPageContent StrataBookStatusQuoRecordPage(const RecordPageInput<BlokirRawRecord, StrataBookDetail>& in);
