#pragma once

#include "rules/kit/EntryDispatch.h"

// The rows that hand an entry to its routine only when a land right carries its id.
inline constexpr bool LandRightLink = true;

// The stored dispatcher's rows, one list per rule file, each in the table's order:
// certificate checks, letters, agreements, sales, gifts, exchanges and transfers of right;
EntryDispatchRow storedLandBookRow(QStringList names, const char* routineName, EntryRunner run,
                                   bool landRightLink);
QList<EntryDispatchRow> storedLandBookTransferRows();
// the other transfers (tax amnesty, nadzir, inheritance, court orders, company deeds, auction,
// division) and the mortgage entries;
QList<EntryDispatchRow> storedLandBookMortgageAndTransferRows();
// splits, strata units, waqf, rights on rights, renewals, extensions, changes of right,
// certificate replacement, restrictions and blank changes;
QList<EntryDispatchRow> storedLandBookRightsRows();
// replacements, land-use permits, removals, cancellations, name changes and register notes.
QList<EntryDispatchRow> storedLandBookRegisterNoteRows();

#define STORED_ROUTINE(name) #name, entryBody(name)
#define STORED_ASYNC_ROUTINE(name) #name, asyncEntryBody(name)
// A row whose rule is not built yet: its record is looked up, nothing is checked.
#define STORED_PENDING(name) #name, fileRecordOnly()
