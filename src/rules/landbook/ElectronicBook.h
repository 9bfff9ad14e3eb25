#pragma once

#include "models/RegisterEntry.h"

struct LandBookDetail;

// Sorts the entries by URUTAN, highest first, keeping the order of equal sequences; throws
// when an entry has no URUTAN.
void sortEntriesBySequenceDescending(QList<RegisterEntry>& entries);

// Whether the loaded book is in electronic issue: exactly one current book record in electronic
// issue and the latest entry no PERBAIKAN DATA. Leaves the entries sorted, highest first.
bool isElectronicCertificateBook(LandBookDetail& detail);
// isElectronicCertificateBook and the chosen search row marked "Elektronik" (its STATUSPROSES,
// read only when the first holds).
bool electronicBookExemption(LandBookDetail& detail, const QString& selectedRowProcessStatus);

// TIPE upper-cased equals name (an absent TIPE equals nothing).
bool typeIs(const RegisterEntry& entry, const char* upperName);
