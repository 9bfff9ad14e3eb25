/*
 * Passes the land book's rules on rights and agreements to the checks in the rules kit; no rule
 * logic lives here.
 */
#include "rules/landbook/BookRules.h"

#include "models/BookDetails.h"
#include "rules/kit/BookLevelRules.h"

void checkLandBookLandRights(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    // Land-book differences enter through BookRightsOptions::landBook(), used here and for the
    // agreements. The other three checks take no options.
    checkBookLandRights(detail, out, ctx, BookRightsOptions::landBook());
}

void checkLandBookRightDocumentStart(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    checkBookRightDocumentStart(detail, out, ctx);
}

void checkLandBookRightAgreements(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    checkBookRightAgreements(detail, out, ctx, BookRightsOptions::landBook());
}

void checkLandBookActiveRights(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    checkBookActiveRights(detail, out, ctx);
}

void checkLandBookActiveAgreements(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    checkBookActiveAgreements(detail, out, ctx);
}
