#pragma once

#include "rules/kit/BookLevelRules.h"
#include "rules/kit/BookRuleContext.h"
#include "rules/kit/FindingSink.h"

#include <QCoroTask>

#include <memory>
#include <optional>

struct LandBookDetail;

// The book-level rules of the land-book check, in the order the live run applies them. Each
// reads the detail and appends to the sink (SEQUENCE 0; the rules that mark theirs -1 do so
// themselves); a defect of the detail throws and fails the run. The context says whether the
// electronic-book exemption applies (never outside live checks) and gives the clock.
void checkLandBookIndexOrder(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkLandBookLandRights(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkLandBookRightDocumentStart(LandBookDetail& detail, FindingSink out,
                                     const BookRuleContext& ctx);
void checkLandBookRightAgreements(LandBookDetail& detail, FindingSink out,
                                  const BookRuleContext& ctx);
void checkLandBookActiveRights(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkLandBookActiveAgreements(LandBookDetail& detail, FindingSink out,
                                   const BookRuleContext& ctx);

// Sends getesertipikatstep through ctx.service.
QCoro::Task<ActiveBooksOutcome> checkLandBookActiveBooks(std::shared_ptr<LandBookDetail> detail,
                                                         FindingSink out, BookRuleContext ctx);

void checkLandBookMeasurementDocs(LandBookDetail& detail, FindingSink out,
                                  const BookRuleContext& ctx);
void checkLandBookParcels(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkLandBookRegistryForms(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx);

// The right type of the book, for the end-of-right rule (sorts the entries).
QString landBookRightType(LandBookDetail& detail);
void checkLandBookParentRights(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkLandBookEndOfRight(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx,
                             const QString& rightType);
void checkLandBookLiveOrDead(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkLandBookRepeatedEnding(LandBookDetail& detail, FindingSink out,
                                 const BookRuleContext& ctx);

void checkLandBookFirstEntry(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkLandBookGrantDecrees(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkLandBookDi202(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
void checkLandBookWakafTitle(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
