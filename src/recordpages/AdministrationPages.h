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
