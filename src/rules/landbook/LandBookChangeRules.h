#pragma once

// The live land-book bodies of name changes, strata registration, cancellations, restoration,
// deletions, land use, blocks, seizures, replacements, village change, changes of right and
// shared renewal. Each gets its entry's record from the dispatcher.

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"

// Name changes (NameChanges.cpp).
void checkLandBookEntryGantiNama(EntryCheck& check, const GantiNamaRawRecord& record);
void checkLandBookEntryRalatNama(EntryCheck& check, const RalatNamaRawRecord& record);

// Cancellations, restoration and deletions (Cancellations.cpp).
void checkLandBookEntryPembatalanPeralihanHak(EntryCheck& check, const PembatalanPeralihanHakRawRecord& record);
void checkLandBookEntryPemulihanHak(EntryCheck& check, const PemulihanHakRawRecord& record);
void checkLandBookEntryPembatalanSertipikat(EntryCheck& check, const PembatalanSertipikatRawRecord& record);
void checkLandBookEntryPenghapusanHakDiatasHak(EntryCheck& check, const PenghapusanHakDiatasHakRawRecord& record);
void checkLandBookEntryPenghapusanHak(EntryCheck& check, const PenghapusanHakRawRecord& record);
void checkLandBookEntryPelepasanSebagianHak(EntryCheck& check, const PelepasanSebagianHakRawRecord& record);

// Land use, blocks, seizures and status quo (Restrictions.cpp).
void checkLandBookEntryPerubahanPenggunaanTanah(EntryCheck& check, const IzinPerubahanPenggunaanTanahRawRecord& record);
void checkLandBookEntryBlokir(EntryCheck& check, const BlokirRawRecord& record);
void checkLandBookEntryBlokirKementerian(EntryCheck& check, const BlokirRawRecord& record);
void checkLandBookEntryPencabutanBlokir(EntryCheck& check, const PencabutanBlokirRawRecord& record);
void checkLandBookEntryPencabutanBlokirKementerian(EntryCheck& check, const PencabutanBlokirRawRecord& record);
void checkLandBookEntrySita(EntryCheck& check, const BlokirRawRecord& record);
void checkLandBookEntryPengangkatanSita(EntryCheck& check, const PencabutanBlokirRawRecord& record);
void checkLandBookEntryStatusQuo(EntryCheck& check, const BlokirRawRecord& record);

// Blank replacements and their cancellation (BlankReplacements.cpp).
void checkLandBookEntryGantiBlanko(EntryCheck& check, const GantiBlankoRawRecord& record);
void checkLandBookEntryGantiBlankoHakTanggungan(EntryCheck& check, const GantiBlankoHtRawRecord& record);
void checkLandBookEntryPembatalanPenggantianSertipikat(EntryCheck& check, const PembatalanPenggantianSertipikatRawRecord& record);

// Strata registration, certificate replacement, village change, changes of right and shared
// renewal (RightsChanges.cpp).
void checkLandBookEntryPendaftaranHakMilikSatuanRumahSusun(EntryCheck& check, const PemecahanRawRecord& record);
void checkLandBookEntryPenggantianSertipikat(EntryCheck& check, const PenggantianSertipikatRawRecord& record);
void checkLandBookEntryGantiDesa(EntryCheck& check, const GantiDesaRawRecord& record);
void checkLandBookEntryPerubahanHak(EntryCheck& check, const PeningkatanHakRawRecord& record);
void checkLandBookEntryPeningkatanHak(EntryCheck& check, const PeningkatanHakRawRecord& record);
void checkLandBookEntryPenurunanHak(EntryCheck& check, const PeningkatanHakRawRecord& record);
void checkLandBookEntryPembaruanHakTanahBersama(EntryCheck& check, const PembaruanHakTanahBersamaRawRecord& record);
