#pragma once

#include "models/BookDetails.h"
#include "rules/kit/EntryCheck.h"

#include <functional>
#include <memory>

// The context of one entry of a stored land-book version: records come from the stored
// detail's slots (nothing is fetched), the stored texts, no electronic-book exemption, owners
// read from the stored records. Findings are handed to `runFindings`, the run's working list.
EntryCheck storedLandBookEntryCheck(std::shared_ptr<LandBookDetail> detail, RegisterEntry entry,
                                    std::shared_ptr<QList<Finding>> runFindings,
                                    std::function<QDateTime()> now);
// The same with the rights view the run's entries share (landRightsOf the detail).
EntryCheck storedLandBookEntryCheck(std::shared_ptr<LandBookDetail> detail, RegisterEntry entry,
                                    std::shared_ptr<QList<Finding>> runFindings,
                                    std::function<QDateTime()> now, RightsView rights);
// The same over a stored strata-title version.
EntryCheck storedStrataBookEntryCheck(std::shared_ptr<StrataBookDetail> detail, RegisterEntry entry,
                                      std::shared_ptr<QList<Finding>> runFindings,
                                      std::function<QDateTime()> now, RightsView rights);
