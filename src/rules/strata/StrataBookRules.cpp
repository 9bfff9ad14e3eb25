#include "rules/strata/StrataBookRules.h"

#include "models/BookDetails.h"

QCoro::Task<StrataBookLevelOutcome> runStrataBookLevelRules(std::shared_ptr<StrataBookDetail> detail,
                                                            FindingSink out, BookRuleContext ctx,
                                                            qint64 startSliceMs)
{
    Q_UNUSED(detail);
    Q_UNUSED(out);
    Q_UNUSED(ctx);
    Q_UNUSED(startSliceMs);
    co_return StrataBookLevelOutcome{};
}
