#pragma once

#include "models/BookEntryTable.h"
#include "session/DocumentService.h"

// The query of an entry's raw-data request: "catatanid" with the entry id enciphered for the
// service, percent-encoded once more where the entry table says so.
QueryParams rawDataQuery(const EntryTypeRow& row, const QString& entryId);
