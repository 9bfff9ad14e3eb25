#pragma once

#include "rules/kit/BookLevelRules.h"
#include "rules/kit/BookOwnerChecks.h"
#include "rules/kit/BookRuleContext.h"
#include "rules/kit/FindingSink.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

struct StrataBookDetail;

// What the book-level steps of a strata-title run report back to the run besides findings.
struct StrataBookLevelOutcome {
    // Entries that issued an electronic book record (the major version of a saved draft).
    qint64 electronicIssueCount = 0;
    // The approval step the service answered for the book, when the run asked for it.
    std::optional<QString> approvalStatus;
};

// The book-level steps of a strata-title check run, in the run's order, from the index order to
// the first entry (the per-entry dispatch is the run's own), appending to `out`. The owner fan-outs
// start in slices of startSliceMs so that the UI loop keeps turning. Without ctx.exemption the
// electronic exemption is the book's test and ctx.selectedRowProcessStatus "Elektronik".
QCoro::Task<StrataBookLevelOutcome> runStrataBookLevelRules(std::shared_ptr<StrataBookDetail> detail,
                                                            FindingSink out, BookRuleContext ctx,
                                                            qint64 startSliceMs);

// The book-level rules of the strata-title check, each appending to the sink (SEQUENCE 0, the
// rights and agreements rules' -1 as they mark them); a defect of the detail throws.
void checkStrataBookIndexOrder(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkStrataBookLandRights(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
// Sorts the entries, highest URUTAN first, whether or not the exemption is asked.
void checkStrataBookRightDocumentStart(StrataBookDetail& detail, FindingSink out,
                                       const BookRuleContext& ctx);
void checkStrataBookRightAgreements(StrataBookDetail& detail, FindingSink out,
                                    const BookRuleContext& ctx);
void checkStrataBookActiveRights(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkStrataBookActiveAgreements(StrataBookDetail& detail, FindingSink out,
                                     const BookRuleContext& ctx);
// Sends getesertipikatstep through ctx.service.
QCoro::Task<ActiveBooksOutcome> checkStrataBookActiveBooks(std::shared_ptr<StrataBookDetail> detail,
                                                           FindingSink out, BookRuleContext ctx);
void checkStrataBookFloorPlans(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkStrataBookUnits(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkStrataBookRegistryForms(StrataBookDetail& detail, FindingSink out,
                                  const BookRuleContext& ctx);

// The right type of the book, for the end-of-right rule (sorts the entries).
QString strataBookRightType(StrataBookDetail& detail);
void checkStrataBookParentRights(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkStrataBookEndOfRight(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx,
                               const QString& rightType);
void checkStrataBookSeparationDeeds(StrataBookDetail& detail, FindingSink out,
                                    const BookRuleContext& ctx);
void checkStrataBookLifeCycle(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkStrataBookRepeatedEnding(StrataBookDetail& detail, FindingSink out,
                                   const BookRuleContext& ctx);

// One finding per right / agreement on its owners, fetched with getrawpemilik through
// ctx.service and filed in it. The run's checks share one set of look-ups.
QCoro::Task<void> runStrataBookRightOwnersCheck(std::shared_ptr<StrataBookDetail> detail,
                                                FindingSink out, BookRuleContext ctx, LandRight right,
                                                std::shared_ptr<BookOwnerLookups> lookups);
QCoro::Task<void> runStrataBookCandidateOwnersCheck(std::shared_ptr<StrataBookDetail> detail,
                                                    FindingSink out, BookRuleContext ctx,
                                                    LandRightAgreement agreement,
                                                    std::shared_ptr<BookOwnerLookups> lookups);

void checkStrataBookFirstEntry(StrataBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
