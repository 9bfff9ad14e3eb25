#pragma once

// The live land-book bodies of name changes, strata registration, cancellations, restoration,
// deletions, land use, blocks, seizures, replacements, village change, changes of right and
// shared renewal. Each gets its entry's record from the dispatcher.

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/EntryCheck.h"

// Name changes (NameChanges.cpp).
void checkLandBookEntryGantiNama(EntryCheck& check, const GantiNamaRawRecord& record);
void checkLandBookEntryRalatNama(EntryCheck& check, const RalatNamaRawRecord& record);
// The name-change bodies both land-book families bind: whether the entry must have made
// exactly one land right, and the none text of a name correction's basis documents.
struct NameChangeOptions {
    bool landRightLink = true;
    QString correctionNoneText;
    static NameChangeOptions live();
    static NameChangeOptions stored();
};
void checkNameChange(EntryCheck& check, const GantiNamaRawRecord& record,
                     const NameChangeOptions& options);
void checkNameCorrection(EntryCheck& check, const RalatNamaRawRecord& record,
                         const NameChangeOptions& options);

// Cancellations, restoration and deletions (Cancellations.cpp).
void checkLandBookEntryPembatalanPeralihanHak(EntryCheck& check, const PembatalanPeralihanHakRawRecord& record);
void checkLandBookEntryPemulihanHak(EntryCheck& check, const PemulihanHakRawRecord& record);
void checkLandBookEntryPembatalanSertipikat(EntryCheck& check, const PembatalanSertipikatRawRecord& record);
void checkLandBookEntryPenghapusanHakDiatasHak(EntryCheck& check, const PenghapusanHakDiatasHakRawRecord& record);
void checkLandBookEntryPenghapusanHak(EntryCheck& check, const PenghapusanHakRawRecord& record);
void checkLandBookEntryPelepasanSebagianHak(EntryCheck& check, const PelepasanSebagianHakRawRecord& record);
// What the cancellation bodies share with the stored family: the basis documents of a
// cancellation of a transfer (letters, deeds, court rulings, decrees; the deed signed by its
// maker) and of a deletion (all five kinds; regulations never a second basis), each under a
// stem head, and the restoration with the prefix of its empty-forms finding.
BasisSettings transferCancellationBasis(const EntryFindings& out, const QString& stem);
BasisSettings rightDeletionBasis(const EntryFindings& out, const QString& stem);
void checkRestoration(EntryCheck& check, const PemulihanHakRawRecord& record,
                      const QString& emptyFormsPrefix);

// Land use, blocks, seizures and status quo (Restrictions.cpp).
void checkLandBookEntryPerubahanPenggunaanTanah(EntryCheck& check, const IzinPerubahanPenggunaanTanahRawRecord& record);
void checkLandBookEntryBlokir(EntryCheck& check, const BlokirRawRecord& record);
// The block body with its options: whether the letter that asked for the block is examined.
struct BlokirOptions {
    bool requestLetter = true;
};
void checkBlokir(EntryCheck& check, const BlokirRawRecord& record, const BlokirOptions& options);
void checkLandBookEntryBlokirKementerian(EntryCheck& check, const BlokirRawRecord& record);
void checkLandBookEntryPencabutanBlokir(EntryCheck& check, const PencabutanBlokirRawRecord& record);
void checkLandBookEntryPencabutanBlokirKementerian(EntryCheck& check, const PencabutanBlokirRawRecord& record);
void checkLandBookEntrySita(EntryCheck& check, const BlokirRawRecord& record);
void checkLandBookEntryPengangkatanSita(EntryCheck& check, const PencabutanBlokirRawRecord& record);
void checkLandBookEntryStatusQuo(EntryCheck& check, const BlokirRawRecord& record);

// Blank replacements and their cancellation (BlankReplacements.cpp).
void checkLandBookEntryGantiBlanko(EntryCheck& check, const GantiBlankoRawRecord& record);
// A blank replacement (and its cancellation) with the book record it issued (Book: LandBook or
// StrataBook): the land-right rule, the restriction form rule with DI 301 and DI 208 under
// "Ganti Blanko (", and the replacement certificate.
template <class Book>
void checkBlankReplacementOf(EntryCheck& check, const std::optional<QList<RegistryFormRef>>& forms,
                             const std::optional<Book>& replacement);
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
