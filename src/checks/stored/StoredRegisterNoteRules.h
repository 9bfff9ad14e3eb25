#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"

// The stored land-book bodies of removals, cancellations, restoration and name changes that
// differ from the live ones (or bind them with the stored options), and the tax-debt note.

// Removals and cancellations: the registry forms (DI 301, DI 208), then the basis documents.
void checkStoredLandBookEntryPelepasanSebagian(EntryCheck& check,
                                               const PelepasanSebagianHakRawRecord& record);
void checkStoredLandBookEntryPembatalanSertipikat(EntryCheck& check,
                                                  const PembatalanSertipikatRawRecord& record);
void checkStoredLandBookEntryPenghapusanHak(EntryCheck& check,
                                            const PenghapusanHakRawRecord& record);
void checkStoredLandBookEntryPembatalanPeralihan(EntryCheck& check,
                                                 const PembatalanPeralihanHakRawRecord& record);
void checkStoredLandBookEntryPemulihanHak(EntryCheck& check, const PemulihanHakRawRecord& record);

// Name changes.
void checkStoredLandBookEntryRalatNama(EntryCheck& check, const RalatNamaRawRecord& record);
void checkStoredLandBookEntryGantiNama(EntryCheck& check, const GantiNamaRawRecord& record);

// A tax debt: no rule.
void checkStoredLandBookEntryBphtbTerhutang(EntryCheck& check);
