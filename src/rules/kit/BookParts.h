#pragma once

#include "rules/kit/EntryCheck.h"

// The parts of the book detail that bodies shared by the land book and the strata-title book
// read, whichever of the two the check works on.
const std::optional<QList<RegisterEntry>>& bookEntriesOf(const EntryCheck& check);
const std::optional<QList<LandRight>>& bookLandRightsOf(const EntryCheck& check);
const std::optional<QList<LandRightAgreement>>& bookLandRightAgreementsOf(const EntryCheck& check);
