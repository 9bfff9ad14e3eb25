#pragma once

#include "models/LandRights.h"
#include "rules/kit/BookRuleContext.h"
#include "rules/kit/FindingSink.h"
#include "rules/kit/OwnerCompleteness.h"
#include "rules/kit/RecordPositions.h"

#include <QCoroTask>

#include <memory>

// The owner checks of the book's land rights and prospective-owner checks of its land-right
// agreements, shared by the land-book and the strata-title runs: one finding per record on its
// owners, fetched with getrawpemilik through ctx.service and filed in the record (replacing
// what it held). The record is found again by its id when the answer arrives, so a right is
// never reached through a reference into a list that another rule may have reordered. The
// sink's list must outlive the task.

// What the owner checks of one run look up by id, made once for all the run's rights and
// agreements: a scan per right would make the run grow with the square of the book.
struct BookOwnerLookups {
    RecordPositions<RegisterEntry> entries{&RegisterEntry::CATATANID};
    RecordPositions<LandRight> rights{&LandRight::HAKATASTANAHID};
    RecordPositions<LandRightAgreement> agreements{&LandRightAgreement::PERJANJIANHAKATASTANAHID};
};

struct BookOwnerOptions {
    // A right without owner ids: "Hak atas tanah tidak memiliki pemilik" (false), or the
    // request goes out with two empty ids (true).
    bool rightsWithoutIdsAsked = false;
    // The opening entry of a book issued without certificate (TANPAPENERBITAN 1) is judged by
    // whether it has owner ids at all.
    bool k2Case = false;

    static BookOwnerOptions landBook() { return {false, true}; }
    static BookOwnerOptions strataBook() { return {true, false}; }
};

template <class Detail>
QCoro::Task<void> checkBookRightOwners(std::shared_ptr<Detail> detail, FindingSink out,
                                       BookRuleContext ctx, LandRight right,
                                       std::shared_ptr<BookOwnerLookups> lookups,
                                       BookOwnerOptions options);
template <class Detail>
QCoro::Task<void> checkBookCandidateOwners(std::shared_ptr<Detail> detail, FindingSink out,
                                           BookRuleContext ctx, LandRightAgreement agreement,
                                           std::shared_ptr<BookOwnerLookups> lookups);

// The one finding on the owners of a record: validPrefix + label + " sudah valid", or the
// remarks of the invalid ones.
void addBookOwnerVerdict(FindingSink sink, const char* validPrefix, const QString& label,
                         const OwnerCompleteness& c);
