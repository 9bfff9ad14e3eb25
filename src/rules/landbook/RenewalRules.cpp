#include "rules/landbook/RightsChangeRules.h"

#include "models/BookDetails.h"
#include "rules/kit/ChangeBlocks.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/EntryTexts.h"
#include "rules/kit/RegistryFormChecks.h"
#include "rules/kit/RenewalBlocks.h"
#include "rules/landbook/TransferRules.h"

namespace {

// The registry forms of the renewal family: DI 301, then DI 208 and DI 307 unless the
// electronic exemption holds; an absent list is "Kelengkapan" here.
void checkRenewalRegistryForms(EntryCheck& check,
                               const std::optional<QList<RegistryFormRef>>& forms)
{
    checkRegistryFormList(check.out().sink(), forms,
                          rightsChangeFormSection(check.out().head(), check.exemption));
}

enum class RenewalLandRight { MadeNone, CarriedOnce };

template <class Record>
void checkRenewalEntry(EntryCheck& check, const Record& record, RenewalLandRight landRight,
                       const RenewalDecreeTexts& decrees)
{
    if (landRight == RenewalLandRight::MadeNone)
        checkEntryHasNoRight(check, check.out().head(), LiveRecordRule::AbsentOrZero);
    else
        checkTransferLandRights(check);
    checkRenewalRegistryForms(check, record.rawDaftarIsian);
    checkRenewalDecrees(check.out(), record.rawSuratKeputusan, decrees);
}

template <class Record>
void checkContinuedRenewalEntry(EntryCheck& check, const Record& record,
                                const RenewalDecreeTexts& decrees, const QString& unbound,
                                const ContinuedRelationTexts& relations)
{
    checkRenewalEntry(check, record, RenewalLandRight::MadeNone, decrees);
    checkEntryResultDocuments(check.out(), record.rawDokumenHak, unbound);
    checkContinuedRelations(check.out(), record.rawCatatanRelasi,
                            check.book.as<LandBookDetail>().rawCatatan, relations, check.bookEntries.get());
}

} // namespace

void checkLandBookEntryPembaruanHak(EntryCheck& check, const PembaruanHakRawRecord& record)
{
    checkRenewalBookRelation(check.out(), record.rawDokumenHak,
                             check.book.as<LandBookDetail>().rawDokumenHak);
    checkRenewalEntry(check, record, RenewalLandRight::MadeNone, check.textSet().renewal.pembaruan);
}

void checkLandBookEntryPerpanjanganHak(EntryCheck& check, const PerpanjanganHakRawRecord& record)
{
    checkRenewalEntry(check, record, RenewalLandRight::MadeNone, check.textSet().renewal.perpanjangan);
}

void checkLandBookEntryPerpanjanganHakTanahBersama(EntryCheck& check,
                                                   const PerpanjanganHakTanahBersamaRawRecord& record)
{
    checkRenewalEntry(check, record, RenewalLandRight::CarriedOnce, check.textSet().renewal.perpanjangan);
}

void checkLandBookEntryPembaruanHakLanjutan(EntryCheck& check, const PembaruanHakRawRecord& record)
{
    checkContinuedRenewalEntry(
        check, record, check.textSet().renewal.pembaruanLanjutan,
        check.out().stemHead(QStringLiteral("Pembaruan Lanjutan (")) + QStringLiteral(") tidak terikat dengan hasil pembaruannya"),
        check.textSet().renewal.pembaruanLanjutanRelations);
}

void checkLandBookEntryPerpanjanganHakLanjutan(EntryCheck& check, const PerpanjanganHakRawRecord& record)
{
    checkContinuedRenewalEntry(
        check, record, check.textSet().renewal.perpanjanganLanjutan,
        check.out().stemHead(QStringLiteral("Perpanjangan Lanjutan (")) + QStringLiteral(") tidak terikat dengan hasil perpanjangannya"),
        check.textSet().renewal.perpanjanganLanjutanRelations);
}
