#pragma once

#include "models/RegisterEntry.h"

// Sorts the entries by URUTAN, highest first, keeping the order of equal sequences; throws
// when an entry has no URUTAN.
void sortEntriesBySequenceDescending(QList<RegisterEntry>& entries);

// TIPE upper-cased equals name (an absent TIPE equals nothing).
bool typeIs(const RegisterEntry& entry, const char* upperName);
