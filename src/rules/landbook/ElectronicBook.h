#pragma once

#include "models/RegisterEntry.h"
#include "rules/kit/RegisterEntries.h"

struct LandBookDetail;

// Whether the loaded book is in electronic issue: exactly one current book record in electronic
// issue and the latest entry no PERBAIKAN DATA. Leaves the entries sorted, highest first.
bool isElectronicCertificateBook(LandBookDetail& detail);
// isElectronicCertificateBook and the chosen search row marked "Elektronik" (its STATUSPROSES,
// read only when the first holds).
bool electronicBookExemption(LandBookDetail& detail, const QString& selectedRowProcessStatus);
