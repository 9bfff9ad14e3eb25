#pragma once

#include "models/LandRights.h"
#include "rules/kit/BookOwnerChecks.h"
#include "rules/kit/BookRuleContext.h"
#include "rules/kit/FindingSink.h"

#include <QCoroTask>

#include <memory>

struct LandBookDetail;
struct StrataBookDetail;

// One finding per right / agreement on its owners, fetched with getrawpemilik through
// ctx.service and filed in it. The record is found again by its id when the answer arrives, so
// a right is never reached through a reference into a list that another rule may have
// reordered. The sink's list must outlive the task.
// The checks of one run share one set of look-ups by id (the book's entries, rights and
// agreements): a scan per right would make the run grow with the square of the book.
using LandBookOwnerLookups = BookOwnerLookups;
std::shared_ptr<LandBookOwnerLookups> landBookOwnerLookups();

QCoro::Task<void> checkLandBookRightOwners(
    std::shared_ptr<LandBookDetail> detail, FindingSink out, BookRuleContext ctx, LandRight right,
    std::shared_ptr<LandBookOwnerLookups> lookups = landBookOwnerLookups());
QCoro::Task<void> checkLandBookCandidateOwners(
    std::shared_ptr<LandBookDetail> detail, FindingSink out, BookRuleContext ctx,
    LandRightAgreement agreement, std::shared_ptr<LandBookOwnerLookups> lookups = landBookOwnerLookups());

// Whether the entry of the wakif check must have made a land right (the book's own check) or
// may have made none (a waqf entry that opened no book record: its wakifs are judged all the
// same, with nothing to file them in).
enum class WakifLandRight { Required, Optional };

// The wakifs of the book's rights document, filed once in the land right of the entry with
// sequence `sequence`, and one finding on their completeness. `documentId` is the prepared
// request parameter.
QCoro::Task<void> checkLandBookWakifData(std::shared_ptr<LandBookDetail> detail, FindingSink out,
                                         BookRuleContext ctx, QString documentId, qint64 sequence,
                                         WakifLandRight landRight = WakifLandRight::Required);
// The same on a strata-title book.
QCoro::Task<void> checkStrataBookWakifData(std::shared_ptr<StrataBookDetail> detail, FindingSink out,
                                           BookRuleContext ctx, QString documentId, qint64 sequence,
                                           WakifLandRight landRight = WakifLandRight::Required);
