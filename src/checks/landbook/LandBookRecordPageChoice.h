#pragma once

// The land-book page's choice of record page for its step 4: the entry with sequence 0 gets
// the opening page of its book kind, every other entry the page of the first row of the
// choice table that holds its upper-cased type. No page (nullopt) means "Kosong" with
// "Kembali": a type no row knows, a page not built yet, or a record the run did not keep.

#include "models/BookDetails.h"
#include "recordpages/RecordPageChoice.h"

// The rows in the order they are tested.
const QList<RecordPageRow<LandBookDetail>>& landBookRecordPageRows();

std::optional<RecordPageContent> makeLandBookRecordPage(const LandBookDetail& detail, const QString& selectedEntryId,
                                                        const QDateTime& now);
// The opening page of the book's kind: the waqf book's when its rights document is "BT8".
std::optional<RecordPageContent> makeLandBookOpeningRecordPageByKind(const LandBookDetail& detail, const QDateTime& now);
std::optional<RecordPageContent> makeLandBookOpeningRecordPage(const LandBookDetail& detail, const QDateTime& now);
std::optional<RecordPageContent> makeLandBookWakafOpeningRecordPage(const LandBookDetail& detail, const QDateTime& now);
