#pragma once

#include "models/BookDetails.h"
#include "rules/kit/EntryCheck.h"

// The lists a land-book and a strata-title detail both hold under one name, reached from an
// entry check's book whatever its family: a shared body that asked for the land-book detail
// would fail on every strata-title entry.
inline const std::optional<QList<RegisterEntry>>& bookEntriesOf(const BookHandle& book)
{
    if (book.is<StrataBookDetail>())
        return book.as<StrataBookDetail>().rawCatatan;
    return book.as<LandBookDetail>().rawCatatan;
}

inline const std::optional<QList<LandRight>>& bookLandRightsOf(const BookHandle& book)
{
    if (book.is<StrataBookDetail>())
        return book.as<StrataBookDetail>().rawHakAtasTanah;
    return book.as<LandBookDetail>().rawHakAtasTanah;
}
