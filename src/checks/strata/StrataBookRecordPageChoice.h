#pragma once

// The strata-title page's choice of record page: the entry with sequence 0 gets the book's
// opening page (built for the first such entry), every other entry the page of the first row
// of the choice table that holds its upper-cased type. No page (nullopt) means "Kosong" with
// "Kembali": a type no row knows or a record the run did not keep.

#include "models/BookDetails.h"
#include "recordpages/RecordPageChoice.h"

// The rows in the order they are tested.
const QList<RecordPageRow<StrataBookDetail>>& strataBookRecordPageRows();

std::optional<RecordPageContent> makeStrataBookRecordPage(const StrataBookDetail& detail,
                                                          const QString& selectedEntryId, const QDateTime& now);
