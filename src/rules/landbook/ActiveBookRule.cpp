/*
 * Runs the shared active-books check with the land-book options, moving the detail and context
 * into the returned task.
 */
#include "rules/landbook/BookRules.h"

#include "models/BookDetails.h"

QCoro::Task<ActiveBooksOutcome> checkLandBookActiveBooks(std::shared_ptr<LandBookDetail> detail,
                                                         FindingSink sink, BookRuleContext ctx)
{
    return checkBookActiveBooks(std::move(detail), sink, std::move(ctx),
                                ActiveBooksOptions::landBook());
}
