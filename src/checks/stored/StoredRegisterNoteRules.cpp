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
                        bool formsExempt)
{
    EntryFindings& out = check.out();
    if (!formsExempt)
        checkRegistryFormList(out.sink(), record.rawDaftarIsian,
                              storedEntryFormSection(out.head()));
    checkBasisDocuments(check, basisDocumentsOf(record), basis);
}

} // namespace

void checkStoredLandBookEntryPelepasanSebagian(EntryCheck& check,
                                               const PelepasanSebagianHakRawRecord& record)
{
    checkStoredRemoval(check, record,
                       rightDeletionBasis(check.out(), QStringLiteral("Penghapusan Sebagian Hak (")),
                       false);
}

void checkStoredLandBookEntryPembatalanSertipikat(EntryCheck& check,
                                                  const PembatalanSertipikatRawRecord& record)
{
    // Worded as the removal of a right.
    checkStoredRemoval(check, record,
                       transferCancellationBasis(check.out(), QStringLiteral("Penghapusan Hak (")),
                       false);
}

void checkStoredLandBookEntryPenghapusanHak(EntryCheck& check, const PenghapusanHakRawRecord& record)
{
    checkStoredRemoval(check, record,
                       rightDeletionBasis(check.out(), QStringLiteral("Penghapusan Hak (")),
                       formsExemptByRegulation(record.rawDaftarIsian, record.rawPeraturan));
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

void checkStoredLandBookEntryBphtbTerhutang(EntryCheck&)
{
}
