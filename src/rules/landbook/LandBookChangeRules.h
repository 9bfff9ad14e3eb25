#pragma once

// The live land-book bodies of name changes, strata registration, cancellations, restoration,
// deletions, land use, blocks, seizures, replacements, village change, changes of right and
// shared renewal. Each gets its entry's record from the dispatcher.

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/EntryCheck.h"
#include "rules/kit/RegistryFormChecks.h"

// Name changes (NameChanges.cpp).
void checkLandBookEntryGantiNama(EntryCheck& check, const GantiNamaRawRecord& record);
void checkLandBookEntryRalatNama(EntryCheck& check, const RalatNamaRawRecord& record);
// The name-change bodies both land-book families bind: whether the entry must have made
// exactly one land right, and the none text of a name correction's basis documents.
struct NameChangeOptions {
    bool landRightLink = true;
    QString correctionNoneText;
    // The none text of a name change's basis documents; unset: the land book's.
    std::optional<QString> changeNoneText;
    // Whether a name change from 2010 on of a right held by owner type 2 needs a joint regulation.
    bool jointRegulation = true;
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
// The cancellation of a transfer: whether its registry forms are only asked to be present, and
// whether a letter basis is confirmed under the land book's "Pembatalan Peralihan Hak Hak (".
struct TransferCancellationOptions {
    bool formsPresenceOnly = false;
    bool doubledLetterHead = true;
};
void checkTransferCancellation(EntryCheck& check, const PembatalanPeralihanHakRawRecord& record,
                               const TransferCancellationOptions& options);
// The deletion of a right: the first form code (the land book's DI 301/300), and the none text
// of its basis documents (unset: the family's).
struct RightDeletionOptions {
    FormCode firstForm = FormCode::DI301OrDI300;
    std::optional<QString> noneText;
};
void checkRightDeletion(EntryCheck& check, const PenghapusanHakRawRecord& record,
                        const RightDeletionOptions& options);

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
// What the land-use permit and status-quo bodies of the two live families differ in: the first
// form code of a land-use permit (the land book's DI 301), and whether their second form code is
// waived while the electronic exemption holds.
struct RestrictionOptions {
    FormCode landUseFirstForm = FormCode::DI301;
    bool secondFormExempt = true;
};
void checkStatusQuo(EntryCheck& check, const BlokirRawRecord& record, const RestrictionOptions& options);
void checkLandUsePermit(EntryCheck& check, const IzinPerubahanPenggunaanTanahRawRecord& record,
                        const RestrictionOptions& options);

// Blank replacements and their cancellation (BlankReplacements.cpp).
void checkLandBookEntryGantiBlanko(EntryCheck& check, const GantiBlankoRawRecord& record);
void checkLandBookEntryGantiBlankoHakTanggungan(EntryCheck& check, const GantiBlankoHtRawRecord& record);
void checkLandBookEntryPembatalanPenggantianSertipikat(EntryCheck& check, const PembatalanPenggantianSertipikatRawRecord& record);
// A land-right blank replacement: its registry forms under "Ganti Blanko (" and its land-right
// rule (in the land book's order, or the forms first), then its replacement certificate, told
// by whether the answer carries one and whether it has a date of issue.
struct ReplacementCertificate {
    bool present = false;
    bool dated = false;
};
// The replacement certificate of a book record an answer carries (dated by its VALIDSEJAK).
template <class Book>
ReplacementCertificate replacementCertificateOf(const std::optional<Book>& book)
{
    return {book.has_value(), book && book->VALIDSEJAK};
}
void checkLandRightBlankReplacement(EntryCheck& check,
                                    const std::optional<QList<RegistryFormRef>>& forms,
                                    ReplacementCertificate replacement, bool formsFirst);
// A mortgage blank replacement: whether its DI 208 is waived under the electronic exemption,
// and the texts of its mortgage book record.
struct MortgageBlankOptions {
    bool secondFormExempt = true;
    QString bookStem = QStringLiteral("Buku Tanah Hak Tanggungan (");
    QString bookMissing = QStringLiteral(") tidak memiliki Buku Tanah Hak Tanggungan");
};
void checkMortgageBlankReplacement(EntryCheck& check, const GantiBlankoHtRawRecord& record,
                                   const MortgageBlankOptions& options);

// Strata registration, certificate replacement, village change, changes of right and shared
// renewal (RightsChanges.cpp).
void checkLandBookEntryPendaftaranHakMilikSatuanRumahSusun(EntryCheck& check, const PemecahanRawRecord& record);
void checkLandBookEntryPenggantianSertipikat(EntryCheck& check, const PenggantianSertipikatRawRecord& record);
void checkLandBookEntryGantiDesa(EntryCheck& check, const GantiDesaRawRecord& record);
// A certificate replacement, with or without its registry forms.
void checkCertificateReplacement(EntryCheck& check, const PenggantianSertipikatRawRecord& record,
                                 bool registryForms);
void checkLandBookEntryPerubahanHak(EntryCheck& check, const PeningkatanHakRawRecord& record);
void checkLandBookEntryPeningkatanHak(EntryCheck& check, const PeningkatanHakRawRecord& record);
void checkLandBookEntryPenurunanHak(EntryCheck& check, const PeningkatanHakRawRecord& record);
void checkLandBookEntryPembaruanHakTanahBersama(EntryCheck& check, const PembaruanHakTanahBersamaRawRecord& record);
