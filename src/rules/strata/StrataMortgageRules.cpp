#include "rules/strata/StrataMortgageRules.h"

#include "rules/kit/BookParts.h"
#include "rules/landbook/MortgageEntryRules.h"

namespace {

// The strata-title holder check names a right without holders by the entry whose id is the
// right's; the several-links finding follows the rule's own label.
void strataMortgageLinks(const EntryCheck& check, MortgageLinkSettings& links)
{
    links.severalAfterLabel = true;
    const EntryCheck lookup = check;
    links.noHoldersTypeOf = [lookup](const MortgageRight& right) -> std::optional<QString> {
        const RegisterEntry* e = lookup.firstBookEntry(bookEntriesOf(lookup), right.HAKTANGGUNGANID);
        return e ? e->TIPE : std::nullopt;
    };
}

// One live link but no mortgage rights: a fault named by `label`, and the rule goes on.
void missingMortgageRecordFails(MortgageLinkSettings& links, const QString& label)
{
    links.recordLabel = label;
    links.missingRecordFails = true;
}

// Registration in its present and older forms: the book word N in the first entry's absence,
// the deed list's emptiness and every land-right link text; the mortgage-book entry is tested
// whatever the electronic exemption says.
QCoro::Task<void> checkStrataMortgageRegistration(EntryCheck check, HakTanggunganRawRecord record,
                                                  MortgageRegistration plan,
                                                  std::optional<MortgageStepTests> tests,
                                                  QString noFirstEntry, QString emptyDeedLabel)
{
    strataMortgageLinks(check, plan.links);
    plan.links.tests = std::move(tests);
    plan.links.missingRecordFails = true;
    plan.signer.absentEnding = std::move(noFirstEntry);
    plan.signer.neverExempt = true;
    plan.deed.emptyLabel = std::move(emptyDeedLabel);
    auto body = checkMortgageRegistration(std::move(check), std::move(record), std::move(plan));
    co_await std::move(body);
}

// The creditor changes and claim transfers with the strata-title links; the missing mortgage
// rights named by `recordLabel` (unset: the entry's type head).
QCoro::Task<void> checkStrataCreditorChange(EntryCheck check, CessieRawRecord record, CreditorChange plan,
                                            std::optional<QString> recordLabel)
{
    strataMortgageLinks(check, plan.links);
    missingMortgageRecordFails(plan.links, recordLabel.value_or(check.out().type() + QStringLiteral(" (")));
    auto body = checkCreditorChange(std::move(check), std::move(record), std::move(plan));
    co_await std::move(body);
}

// Cessie and subrogation: forms for presence only, no electronic exemption anywhere.
CreditorChange strataClaimTransfer(CreditorChange plan)
{
    plan.formsPresenceOnly = true;
    plan.signer.neverExempt = true;
    return plan;
}

} // namespace

QCoro::Task<void> checkStrataBookEntryHakTanggungan(EntryCheck check, HakTanggunganRawRecord record)
{
    return checkStrataMortgageRegistration(
        std::move(check), std::move(record), hakTanggunganRegistration(false, false),
        MortgageStepTests{QStringLiteral("Hak Tanggungan ("), true, false, false},
        QStringLiteral(") tidak memiliki catatan pertama pada Buku Tanah HT"), QStringLiteral("Akta Hak Tanggungan ("));
}

QCoro::Task<void> checkStrataBookEntryHipotik(EntryCheck check, HakTanggunganRawRecord record)
{
    return checkStrataMortgageRegistration(std::move(check), std::move(record), hipotikRegistration(), std::nullopt,
                                           QStringLiteral(") tidak memiliki catatan pertama pada Buku Tanah Hipotik"),
                                           QStringLiteral("Akta Hipotik ("));
}

QCoro::Task<void> checkStrataBookEntryCreditVerband(EntryCheck check, HakTanggunganRawRecord record)
{
    return checkStrataMortgageRegistration(
        std::move(check), std::move(record), creditVerbandRegistration(), std::nullopt,
        QStringLiteral(") tidak memiliki catatan pertama pada Buku Tanah Credit Verband"),
        QStringLiteral("Akta Credit Verband ("));
}

QCoro::Task<void> checkStrataBookEntryPerubahanDataHakTanggungan(EntryCheck check, HakTanggunganRawRecord record)
{
    // The land book's data change; the missing mortgage rights stay a passed finding that ends the
    // link block, and the several-links finding starts with the entry's type.
    MortgageRegistration plan = hakTanggunganRegistration(true, false);
    strataMortgageLinks(check, plan.links);
    plan.links.severalAfterLabel = false;
    auto body = checkMortgageRegistration(std::move(check), std::move(record), std::move(plan));
    co_await std::move(body);
}

QCoro::Task<void> checkStrataBookEntryPewarisanHakTanggungan(EntryCheck check, PewarisanHakTanggunganRawRecord record)
{
    MortgageInheritance plan = pewarisanHakTanggunganInheritance();
    strataMortgageLinks(check, plan.links);
    plan.links.tests->label = QStringLiteral("Pewarisan Hak Tanggungan (");
    missingMortgageRecordFails(plan.links, QStringLiteral("Catatan Pewarisan HT ("));
    auto body = checkMortgageInheritance(std::move(check), std::move(record), std::move(plan));
    co_await std::move(body);
}

QCoro::Task<void> checkStrataBookEntryGantiNamaPemegangHakTanggungan(EntryCheck check, CessieRawRecord record)
{
    CreditorChange plan = gantiNamaPemegangChange();
    plan.formsPresenceOnly = true;
    plan.links.tests = MortgageStepTests{QStringLiteral("Ganti Nama Hak Tanggungan ("), true, false, false};
    return checkStrataCreditorChange(std::move(check), std::move(record), std::move(plan),
                                     QStringLiteral("Catatan Ganti Nama Pemegang Hak Tanggungan ("));
}

QCoro::Task<void> checkStrataBookEntryPemisahanKreditor(EntryCheck check, CessieRawRecord record)
{
    return checkStrataCreditorChange(std::move(check), std::move(record), creditorFamilyChange(std::nullopt),
                                     std::nullopt);
}

QCoro::Task<void> checkStrataBookEntryPeleburanKreditor(EntryCheck check, CessieRawRecord record)
{
    return checkStrataCreditorChange(std::move(check), std::move(record), creditorFamilyChange(std::nullopt),
                                     std::nullopt);
}

QCoro::Task<void> checkStrataBookEntryMergerHakTanggungan(EntryCheck check, CessieRawRecord record)
{
    // Fixed heads whatever the type name: "Merger (", its one-link finding "Merger Kreditor (".
    CreditorChange plan = creditorFamilyChange(std::nullopt);
    plan.formsPresenceOnly = true;
    plan.links.label = QStringLiteral("Merger (");
    plan.links.oneLabel = QStringLiteral("Merger Kreditor (");
    plan.signer.absentLabel = QStringLiteral("Merger (");
    plan.signer.signerLabel = QStringLiteral("Catatan Merger (");
    plan.basisLabel = QStringLiteral("Merger Kreditor (");
    plan.documentLabel = QStringLiteral("Catatan Merger Kreditor (");
    return checkStrataCreditorChange(std::move(check), std::move(record), std::move(plan),
                                     QStringLiteral("Catatan Merger ("));
}

QCoro::Task<void> checkStrataBookEntryCessie(EntryCheck check, CessieRawRecord record)
{
    return checkStrataCreditorChange(std::move(check), std::move(record), strataClaimTransfer(cessieChange()),
                                     QStringLiteral("Catatan Cessie ("));
}

QCoro::Task<void> checkStrataBookEntrySubrogasi(EntryCheck check, CessieRawRecord record)
{
    return checkStrataCreditorChange(std::move(check), std::move(record), strataClaimTransfer(subrogasiChange()),
                                     QStringLiteral("Catatan Subrogasi ("));
}
