#pragma once

// The opening pages: the record pages of the entry with sequence 0, which show the book
// itself rather than one transaction. They have no title, no column boxes and no recording
// line; their checkbox reads "Isian buku tanah ini sudah sesuai".

#include "models/BookDetails.h"
#include "recordpages/RecordPageContent.h"

RecordPageContent LandBookOpeningRecordPage(const RecordPageInput<NoRecord, LandBookDetail>& in);
