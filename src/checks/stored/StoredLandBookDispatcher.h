#pragma once

#include "rules/kit/EntryDispatch.h"

// The stored land-book check's per-entry table: the rows in test order (first match wins),
// gathered from the row lists of its rule files.
const QList<EntryDispatchRow>& storedLandBookDispatchTable();
const EntryDispatchRow* storedLandBookDispatchRow(const QString& upperType);
EntryDispatchPolicy storedLandBookDispatchPolicy();

// One entry of the stored version through the table (signer checks of certificate checks only,
// the type test, the land-right link, the row's routine).
QCoro::Task<void> checkStoredLandBookEntry(EntryCheck check);
