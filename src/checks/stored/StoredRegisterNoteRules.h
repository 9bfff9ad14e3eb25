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

// What the two stored families do otherwise in the removals and cancellations above: the land
// book's, or the strata-title book's (the partial release under its own name and with only an
// absent form list reported, the certificate cancellation under the entry's type, the deletion
// without the regulation that stands in for its forms).
struct StoredRemovalFamily {
    QString partialReleaseStem;
    bool partialReleaseForms = true; // false: only an absent form list is reported
    bool cancellationUnderEntryType = false;
    bool deletionFormsExemptByRegulation = true;

    static const StoredRemovalFamily& landBook();
    static const StoredRemovalFamily& strataBook();
};
void checkStoredPelepasanSebagianEntry(EntryCheck& check, const PelepasanSebagianHakRawRecord& record,
                                       const StoredRemovalFamily& family);
void checkStoredPembatalanSertipikatEntry(EntryCheck& check, const PembatalanSertipikatRawRecord& record,
                                          const StoredRemovalFamily& family);
void checkStoredPenghapusanHakEntry(EntryCheck& check, const PenghapusanHakRawRecord& record,
                                    const StoredRemovalFamily& family);

// Name changes.
void checkStoredLandBookEntryRalatNama(EntryCheck& check, const RalatNamaRawRecord& record);
void checkStoredLandBookEntryGantiNama(EntryCheck& check, const GantiNamaRawRecord& record);

// A tax debt: no rule.
void checkStoredLandBookEntryBphtbTerhutang(EntryCheck& check);
