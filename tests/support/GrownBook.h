#pragma once

#include <QString>

// A land book of the stand-in's sample data grown to the size of a large office's book, in a
// copy of the sample data the caller points the stand-in at (StandIn::Options::dataDir).
namespace GrownBook {

inline constexpr int kEntries = 3000;

// The id of the book's entry of that order.
QString entryId(const QString& book, int urutan);

// Copies the stand-in's sample data into `dir`.
bool copySampleData(const QString& dir);

// Grows the book in the copy of the sample data in `dir` to kEntries entries: entry i >= the
// sample's count is a copy of later entry 1 + (i - 1) % (count - 1), with its record under each
// operation (with rightsToo, of the later entries that opened no book record in turn, each with
// the land rights and agreements it opened).
bool growBookInto(const QString& dir, const QString& bookId, bool rightsToo = false);

} // namespace GrownBook
