#pragma once

// The record pages of restrictions on land books: blocks and ministry blocks, their lifting,
// seizures with their lifting, status quo and the acquisition-duty debt and its settlement.
// Each is a pure builder of its page's content; the block status reads the check page's clock.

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
