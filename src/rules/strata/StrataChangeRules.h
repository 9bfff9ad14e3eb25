#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"

// The strata-title bodies of rights changes, restrictions and register notes whose logic is the
// land book's with other settings: one-line bindings of the shared bodies.
void checkStrataBookEntryGantiNama(EntryCheck& check, const GantiNamaRawRecord& record);
void checkStrataBookEntryPembatalanPeralihanHak(EntryCheck& check, const PembatalanPeralihanHakRawRecord& record);
void checkStrataBookEntryPenghapusanHak(EntryCheck& check, const PenghapusanHakRawRecord& record);
void checkStrataBookEntryPerubahanPenggunaanTanah(EntryCheck& check, const IzinPerubahanPenggunaanTanahRawRecord& record);
void checkStrataBookEntryGantiBlankoHakTanggungan(EntryCheck& check, const GantiBlankoHtRawRecord& record);
void checkStrataBookEntryGantiBlanko(EntryCheck& check, const GantiBlankoHmsrsRawRecord& record);
void checkStrataBookEntryBlokir(EntryCheck& check, const BlokirRawRecord& record);
void checkStrataBookEntryStatusQuo(EntryCheck& check, const BlokirRawRecord& record);
void checkStrataBookEntryPenggantianSertipikat(EntryCheck& check, const PenggantianSertipikatRawRecord& record);

// The renewal and extension of the joint land right: the strata entry mirrors the land book's
// entry of the joint land right, so it is tested for its tie and pointer to that book.
void checkStrataBookEntryPembaruanHakTanahBersama(EntryCheck& check,
                                                  const PembaruanHakTanahBersamaHmsrsRawRecord& record);
void checkStrataBookEntryPerpanjanganHakTanahBersama(EntryCheck& check,
                                                     const PerpanjanganHakTanahBersamaHmsrsRawRecord& record);
