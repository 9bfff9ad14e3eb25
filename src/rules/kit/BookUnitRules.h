#pragma once

#include "rules/kit/BookRuleContext.h"
#include "rules/kit/FindingSink.h"

#include <QList>

#include <functional>

struct StrataBookDetail;

// The one-unit rule of a book (the land book's parcel, the strata-title book's unit): exactly
// one unit not deleted, in force as the book is. The texts are the family's.
struct BookUnitTexts {
    const char* several;        // two or more units not deleted (Struktur)
    const char* none;           // none (Kelengkapan)
    const char* liveInForce;    // live book, unit in force (passed)
    const char* liveEnded;      // live book, unit ended (unless exempt)
    const char* deadInForce;    // ended book, unit in force
    const char* deadEnded;      // ended book, unit ended (passed)

    static const BookUnitTexts& parcels();
    static const BookUnitTexts& strataUnits();
};

struct BookUnitOptions {
    const BookUnitTexts* texts = nullptr;
    // Asked for the one unit before its life is compared (the parcel above another right).
    std::function<void(FindingSink)> single;
    // An ended book whose latest entry waives the comparison; unset: never waived.
    std::function<bool()> endedBookWaived;
};

// Unit is Parcel or StrataUnit.
template <class Unit>
void checkBookSingleUnit(const QList<Unit>& units, bool liveBook, FindingSink out,
                         const BookRuleContext& ctx, const BookUnitOptions& options);

// The texts of the floor-plan and measurement-document rule of a strata-title book; a stored
// check binds the body with texts of its own.
struct FloorPlanTexts {
    const char* noCurrentPlan;
    const char* severalCurrentPlans;
    const char* noPlanList;
    const char* planStartMissing;
    const char* noDocuments;
    const char* documentStartMissing;
    const char* oneDocumentInForce;
    const char* oneDocumentEnded;
    const char* onePlanInForce;
    const char* deadBookDocumentInForce;
    const char* deadBookDocumentsEnded;
    const char* oneOfSeveralInForce;
    const char* oneSurveyInForce;
    const char* noneOfSeveralInForce;
    const char* severalInForce;
    const char* deadBookOneInForce;
    const char* deadBookNoneInForce;
    const char* deadBookSeveralInForce;
    const char* signerMissing;
    const char* signerDateMissing;
    const char* certificatePositionMissing; // the position, where the book is in force
    const char* positionMissing;            // the position, where the book has ended

    static const FloorPlanTexts& live();
};

// Floor plans in force, their start dates, the measurement documents' start dates and number
// against the book's life, and the bookkeeping signer of the one live floor plan. Reads the
// latest entry type from the entry list in its order now (the run has sorted it).
void checkBookFloorPlans(const StrataBookDetail& detail, FindingSink out,
                         const BookRuleContext& ctx, const FloorPlanTexts& texts);
