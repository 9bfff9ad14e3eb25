/*
 * Checks stored removals, cancellations, restorations and name changes by choosing wordings and
 * options for shared rule blocks. The removals and cancellations meet in one template, which looks
 * at the registry forms first and the basis documents second. Three of them also take a
 * StoredRemovalFamily, so that the land book and the strata book can run the same code with
 * different settings; the land-book entry points merely pass landBook().
 */
#include "checks/stored/StoredRegisterNoteRules.h"

#include "rules/kit/ChangeBlocks.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/RegistryFormChecks.h"
#include "rules/landbook/LandBookChangeRules.h"

namespace {

// The stored removals and cancellations share one shape: the registry forms under the entry
// head (an empty list "Daftar " + head), unless a regulation stands in for them, then the
// basis documents.
template <class R>
void checkStoredRemoval(EntryCheck& check, const R& record, const BasisSettings& basis,
                        bool formsExempt, bool fullForms = true)
{
    EntryFindings& out = check.out();
    RegistryFormSection forms = storedEntryFormSection(out.head());
    // The section is a local copy, so cutting it down affects this call alone. With the codes
    // cleared and the empty check off, an absent list is all that is left to report.
    if (!fullForms) {
        forms.checkEmpty = false;
        forms.codes.clear();
    }
    // An exemption skips the whole form list, its absence included, but the basis documents below
    // are still checked.
    if (!formsExempt)
        checkRegistryFormList(out.sink(), record.rawDaftarIsian, forms);
    checkBasisDocuments(check, basisDocumentsOf(record), basis);
}

} // namespace

const StoredRemovalFamily& StoredRemovalFamily::landBook()
{
    // The values go by position: stem, partialReleaseForms, cancellationUnderEntryType,
    // deletionFormsExemptByRegulation. Three of them are bools, so reordering the fields would
    // still compile and quietly swap their meanings.
    static const StoredRemovalFamily family{QStringLiteral("Penghapusan Sebagian Hak ("), true, false, true};
    return family;
}

const StoredRemovalFamily& StoredRemovalFamily::strataBook()
{
    static const StoredRemovalFamily family{QStringLiteral("Pelepasan Sebagian Hak ("), false, true, false};
    return family;
}

void checkStoredPelepasanSebagianEntry(EntryCheck& check, const PelepasanSebagianHakRawRecord& record,
                                       const StoredRemovalFamily& family)
{
    checkStoredRemoval(check, record, rightDeletionBasis(check.out(), family.partialReleaseStem), false,
                       family.partialReleaseForms);
}

// The family decides only the stem of the basis findings; the form list is checked in full for
// both families.
void checkStoredPembatalanSertipikatEntry(EntryCheck& check, const PembatalanSertipikatRawRecord& record,
                                          const StoredRemovalFamily& family)
{
    // The land book words it as the removal of a right.
    const QString stem = family.cancellationUnderEntryType ? check.out().type() + QStringLiteral(" (")
                                                           : QStringLiteral("Penghapusan Hak (");
    checkStoredRemoval(check, record, transferCancellationBasis(check.out(), stem), false);
}

void checkStoredPenghapusanHakEntry(EntryCheck& check, const PenghapusanHakRawRecord& record,
                                    const StoredRemovalFamily& family)
{
    // The family flag is tested first, so the strata book never asks whether a regulation stands
    // in for the forms. In the land book a record that qualifies passes true as formsExempt, and
    // only its basis documents are then checked.
    checkStoredRemoval(check, record, rightDeletionBasis(check.out(), QStringLiteral("Penghapusan Hak (")),
                       family.deletionFormsExemptByRegulation
                           && formsExemptByRegulation(record.rawDaftarIsian, record.rawPeraturan));
}

void checkStoredLandBookEntryPelepasanSebagian(EntryCheck& check,
                                               const PelepasanSebagianHakRawRecord& record)
{
    checkStoredPelepasanSebagianEntry(check, record, StoredRemovalFamily::landBook());
}

void checkStoredLandBookEntryPembatalanSertipikat(EntryCheck& check,
                                                  const PembatalanSertipikatRawRecord& record)
{
    checkStoredPembatalanSertipikatEntry(check, record, StoredRemovalFamily::landBook());
}

void checkStoredLandBookEntryPenghapusanHak(EntryCheck& check, const PenghapusanHakRawRecord& record)
{
    checkStoredPenghapusanHakEntry(check, record, StoredRemovalFamily::landBook());
}

void checkStoredLandBookEntryPembatalanPeralihan(EntryCheck& check,
                                                 const PembatalanPeralihanHakRawRecord& record)
{
    checkStoredRemoval(
        check, record,
        transferCancellationBasis(check.out(), QStringLiteral("Pembatalan Peralihan Hak (")),
        false);
}

void checkStoredLandBookEntryPemulihanHak(EntryCheck& check, const PemulihanHakRawRecord& record)
{
    checkRestoration(check, record, QStringLiteral("Daftar "));
}

void checkStoredLandBookEntryRalatNama(EntryCheck& check, const RalatNamaRawRecord& record)
{
    checkNameCorrection(check, record, NameChangeOptions::stored());
}

void checkStoredLandBookEntryGantiNama(EntryCheck& check, const GantiNamaRawRecord& record)
{
    checkNameChange(check, record, NameChangeOptions::stored());
}

// The empty body gives the row something to run, so the type stays in the table without producing
// a finding here.
void checkStoredLandBookEntryBphtbTerhutang(EntryCheck&)
{
}
