/*
 * Picks one list out of whichever book detail an EntryCheck holds, and returns it by reference, so
 * the result is usable only while that detail lives.
 */
#include "rules/kit/BookParts.h"

#include "models/BookDetails.h"

namespace {
template <class Part>
const Part& partOf(const EntryCheck& check, Part LandBookDetail::*land, Part StrataBookDetail::*strata)
{
    // Whatever is not a strata book is read as a LandBookDetail, so a third kind of detail would
    // need its own branch here.
    if (check.book.is<StrataBookDetail>())
        return check.book.as<StrataBookDetail>().*strata;
    return check.book.as<LandBookDetail>().*land;
}
} // namespace

const std::optional<QList<RegisterEntry>>& bookEntriesOf(const EntryCheck& check)
{
    return partOf(check, &LandBookDetail::rawCatatan, &StrataBookDetail::rawCatatan);
}

const std::optional<QList<LandRight>>& bookLandRightsOf(const EntryCheck& check)
{
    return partOf(check, &LandBookDetail::rawHakAtasTanah, &StrataBookDetail::rawHakAtasTanah);
}


const std::optional<QList<LandRightAgreement>>& bookLandRightAgreementsOf(const EntryCheck& check)
{
    return partOf(check, &LandBookDetail::rawPerjanjianHakAtasTanah,
                  &StrataBookDetail::rawPerjanjianHakAtasTanah);
}
