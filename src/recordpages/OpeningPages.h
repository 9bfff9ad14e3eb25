#pragma once

// The opening pages: the record pages of the entry with sequence 0, which show the book
// itself rather than one transaction. They have no title, no column boxes and no recording
// line; their checkbox reads "Isian buku tanah ini sudah sesuai".

#include "models/BookDetails.h"
#include "recordpages/RecordPageContent.h"

RecordPageContent LandBookOpeningRecordPage(const RecordPageInput<NoRecord, LandBookDetail>& in);
// The opening page of a land book whose rights document is "BT8" (waqf land).
RecordPageContent LandBookWakafOpeningRecordPage(const RecordPageInput<NoRecord, LandBookDetail>& in);
RecordPageContent StrataBookOpeningRecordPage(const RecordPageInput<NoRecord, StrataBookDetail>& in);
RecordPageContent MortgageBookOpeningRecordPage(const RecordPageInput<NoRecord, MortgageBookDetail>& in);

// The factories of the strata-title and mortgage-book pages' step 4 for the entry with
// sequence 0: the first such entry, with its own ticked flag.
std::optional<RecordPageContent> makeStrataBookOpeningRecordPage(const StrataBookDetail& detail, const QDateTime& now);
std::optional<RecordPageContent> makeMortgageBookOpeningRecordPage(const MortgageBookDetail& detail, const QDateTime& now);
