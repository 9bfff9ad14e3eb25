#include "rules/landbook/BookRules.h"

#include "models/BookDetails.h"

void checkLandBookRegistryForms(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    checkBookRegistryForms(detail.rawDIDokumen, out, ctx);
}
