#pragma once

// The record pages of mortgage entries on land books, strata-title books and mortgage books.
// Each is a pure builder of its page's content.

#include "models/BookDetails.h"
#include "recordpages/RecordPageContent.h"

// The numbers of the mortgages that a roya record's relations point to, joined with ", " in
// relation order; an unmatched type adds nothing, a missing record or number adds "-".
QString listCancelledMortgages(const RoyaRawRecord& record, const LandBookDetail& detail);
QString listCancelledMortgages(const RoyaRawRecord& record, const StrataBookDetail& detail);

// "ROYA", "ROYA ONLINE".
RecordPageContent LandBookRoyaRecordPage(const RecordPageInput<RoyaRawRecord, LandBookDetail>& in);
RecordPageContent StrataBookRoyaRecordPage(const RecordPageInput<RoyaRawRecord, StrataBookDetail>& in);
RecordPageContent MortgageBookRoyaRecordPage(const RecordPageInput<RoyaRawRecord, MortgageBookDetail>& in);
