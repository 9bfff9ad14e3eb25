#pragma once

#include "rules/kit/EntryDispatch.h"

// The stored strata-title check's per-entry table: the rows in test order (first match wins),
// each binding the stored body it shares with the land book under the strata routine's name.
const QList<EntryDispatchRow>& storedStrataBookDispatchTable();
const EntryDispatchRow* storedStrataBookDispatchRow(const QString& upperType);
// The stored land-book policy: signer checks of certificate checks only, a routine failing on
// stored data names its entry and the run goes on.
EntryDispatchPolicy storedStrataBookDispatchPolicy();

// One entry of a stored strata-title version through the table.
QCoro::Task<void> checkStoredStrataBookEntry(EntryCheck check);
