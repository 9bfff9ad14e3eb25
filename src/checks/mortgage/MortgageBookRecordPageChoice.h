#pragma once

// The mortgage page's choice of record page: the entry with sequence 0 gets the book's opening
// page whatever its type, every other entry the page of the first row of the choice table that
// holds its upper-cased type. No page (nullopt) means "Kosong" with "Kembali": a type no row
// knows or a record the run did not keep.

#include "models/BookDetails.h"
#include "recordpages/RecordPageChoice.h"

// The rows in the order they are tested.
const QList<RecordPageRow<MortgageBookDetail>>& mortgageBookRecordPageRows();

std::optional<RecordPageContent> makeMortgageBookRecordPage(const MortgageBookDetail& detail,
                                                            const QString& selectedEntryId, const QDateTime& now);
