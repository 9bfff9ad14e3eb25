#pragma once

#include "rules/kit/BookRuleContext.h"
#include "rules/kit/FindingSink.h"

struct StrataBookDetail;

// The book-level rules of the stored strata-title check that are its own; the others bind the
// stored land-book bodies or the shared kit bodies (see the validator's run). Each appends to
// the sink with SEQUENCE 0 and reads the lists the run has made sure of.

// Floor plans and measurement documents against the book's life (rawCatatan may be absent:
// then no entry gives the lead type).
void checkStoredStrataBookMeasurementDocs(const StrataBookDetail& detail, FindingSink out);
// Exactly one strata unit, in force as the book is (needs rawUnitRumahSusun).
void checkStoredStrataBookUnits(const StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
// Entries highest URUTAN first (absent counts 0), when the book has ended or has no active
// land right.
void sortStoredStrataBookEntries(StrataBookDetail& detail);
// Any BERAKHIRHAK is wrong on a strata-title book, whatever its right.
void checkStoredStrataBookEndOfRight(const StrataBookDetail& detail, FindingSink out);
// More than one current entry and more than one ending entry of any of the ten ending types.
void checkStoredStrataBookRepeatedEnding(const StrataBookDetail& detail, FindingSink out);
// The opening entry, its book record and the origin of the right (needs rawCatatan).
void checkStoredStrataBookFirstEntry(const StrataBookDetail& detail, FindingSink out);
