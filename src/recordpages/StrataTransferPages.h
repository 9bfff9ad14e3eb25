#pragma once

// The record pages of the strata-title book's transfers: inheritance, auction and the
// tax-amnesty transfer, change of nadzir, gift, court order, exchange and waqf. Each is a pure
// builder of its page's content. The sale page shares the corporate-deed template and is
// declared with it (AgreementPages.h).

#include "models/BookDetails.h"
#include "recordpages/RecordPageContent.h"

// "PEWARISAN".
RecordPageContent StrataBookPewarisanRecordPage(const RecordPageInput<PewarisanRawRecord, StrataBookDetail>& in);

// "LELANG" and "PERALIHAN PENGAMPUNAN PAJAK"; "GANTI NADZIR".
RecordPageContent StrataBookLelangRecordPage(const RecordPageInput<LelangRawRecord, StrataBookDetail>& in);
RecordPageContent StrataBookGantiNadzirRecordPage(const RecordPageInput<GantiNadzirRawRecord, StrataBookDetail>& in);

// "HIBAH" and "PENETAPAN/PUTUSAN PENGADILAN".
RecordPageContent StrataBookHibahRecordPage(const RecordPageInput<HibahRawRecord, StrataBookDetail>& in);
RecordPageContent StrataBookPutusanPengadilanRecordPage(
    const RecordPageInput<PutusanPengadilanRawRecord, StrataBookDetail>& in);

// "TUKAR MENUKAR" and its tax-amnesty form.
RecordPageContent StrataBookTukarMenukarRecordPage(const RecordPageInput<TukarMenukarRawRecord, StrataBookDetail>& in);

// "WAKAF": the entry's own waqf record, so that two waqf entries of one book never show one
// record; the wakif enter the page text on a waqf land book (rights document type "BT8") only.
RecordPageContent StrataBookWakafRecordPage(const RecordPageInput<WakafRawRecord, StrataBookDetail>& in);
