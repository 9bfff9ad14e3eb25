#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"

// The stored strata-title routines whose body is their own: the renewal and the extension of
// the joint land right (the SHAT ties), and the blank replacement over the strata book record.
void checkStoredStrataBookEntryPembaruanHakTanahBersama(EntryCheck& check,
                                                        const PembaruanHakTanahBersamaHmsrsRawRecord& record);
void checkStoredStrataBookEntryPerpanjanganHakTanahBersama(
    EntryCheck& check, const PerpanjanganHakTanahBersamaHmsrsRawRecord& record);
void checkStoredStrataBookEntryGantiBlanko(EntryCheck& check, const GantiBlankoHmsrsRawRecord& record);
