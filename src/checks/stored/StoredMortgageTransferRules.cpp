/*
 * Checks stored mortgage entries and company mergers by choosing settings for shared bodies rather
 * than by testing the records itself. A mortgage routine fills a registration or creditor-change
 * plan with labels, message endings and switches, hands it on with the check and the record, and
 * awaits the body. Where the land book and the strata-title book differ, a routine that takes a
 * StoredMortgageFamily does the work, and the land-book routine calls it with landBook(). The
 * merger follows the same pattern without a coroutine, through the form-list and deed checks.
 */
#include "checks/stored/StoredMortgageTransferRules.h"

#include "rules/kit/MortgageBlocks.h"
#include "rules/kit/RegistryFormChecks.h"
#include "rules/kit/TransferDocuments.h"
#include "rules/landbook/MortgageEntryRules.h"

namespace {

// Labels here end in an open bracket, such as "Cessie (", and these endings begin with the closing
// one. Changing one side alone leaves a finding with an unmatched bracket.
const QString kStoredNoBookEntry = QStringLiteral(") tidak memiliki catatan pada Buku Tanah HT");
const QString kStoredIssueDate =
    QStringLiteral(") belum dilengkapi tanggal penerbitan pada Buku Tanah Hak Tanggungannya");

// One deed of a fixed type made by a notary, named after `word`, with the fixed labels the
// stored holder name change, subrogation and cessie share.
MortgageDeedSettings storedNotaryDeed(const QString& absentLabel, const QString& word,
                                      const QString& expectedType)
{
    // Filled by position, so the order has to follow the fields of MortgageDeedSettings;
    // neighbouring strings that trade places would still compile. With the word Cessie the number
    // label is "Nomor Akta Cessie (" and the type message ends in "seharusnya Akta Cessie tetapi
    // terdata ", with a trailing space for the type that was found.
    return {absentLabel,
            QStringLiteral("Akta ") + word + QStringLiteral(" ("),
            QStringLiteral("Akta ") + word + QStringLiteral(" ("),
            QStringLiteral("Nomor Akta ") + word + QStringLiteral(" ("),
            QStringLiteral("Tanggal Akta ") + word + QStringLiteral(" ("),
            QStringLiteral("Notaris pembuat Akta ") + word + QStringLiteral(" ("),
            MortgageDeedMaker::Notary,
            expectedType,
            QStringLiteral("Tipe Akta ") + word + QStringLiteral(" tidak sesuai, seharusnya Akta ")
                + word + QStringLiteral(" tetapi terdata ")};
}

// A stored claim transfer or name change: the holders only, its fixed labels, no link to the
// mortgage document.
CreditorChange storedClaimChange(const QString& label, const QString& noted,
                                 MortgageDeedSettings deed)
{
    CreditorChange plan;
    plan.links = {label, std::nullopt, std::nullopt, {}};
    plan.signer = {label, kStoredNoBookEntry, noted, kStoredIssueDate};
    plan.deed = std::move(deed);
    // The link test is on unless a plan clears it; storedCreditorFamilyChange relies on that
    // default.
    plan.documentLinkTested = false;
    return plan;
}

// The creditor split and fusion: every label the type head, the holders only, then the link to
// the mortgage document.
CreditorChange storedCreditorFamilyChange()
{
    CreditorChange plan;
    plan.signer = {std::nullopt, kStoredNoBookEntry, std::nullopt, kStoredIssueDate};
    return plan;
}

// The older mortgage forms as a family asks: with or without each right's currency and value,
// an empty deed list and a missing first mortgage-book entry worded with the form's own word.
MortgageRegistration storedOlderRegistration(MortgageRegistration plan, const StoredMortgageFamily& family)
{
    // A family can only take tests away here: a plan that came without tests is left as it is.
    if (!family.olderFormsCurrencyAndValue && plan.links.tests) {
        plan.links.tests->currency = false;
        plan.links.tests->value = false;
    }
    if (family.olderFormsOwnWord && plan.links.label) {
        // The label has to end in a space and an open bracket, because chopped(2) cuts off exactly
        // those two characters. "Hipotik (" gives the empty-list label "Akta Hipotik (" and an
        // ending that closes with "Buku Tanah Hipotik".
        const QString stem = *plan.links.label; // "Hipotik ("
        plan.deed.emptyLabel = QStringLiteral("Akta ") + stem;
        plan.signer.absentEnding =
            QStringLiteral(") tidak memiliki catatan pertama pada Buku Tanah ") + stem.chopped(2);
    }
    return plan;
}

} // namespace

const StoredMortgageFamily& StoredMortgageFamily::landBook()
{
    // The values follow the order of the struct's fields. The static is built once, on first use,
    // and lives until the program ends, so callers may keep the reference.
    static const StoredMortgageFamily family{true, true, false, QStringLiteral("Pembuat Akta Merger (")};
    return family;
}

const StoredMortgageFamily& StoredMortgageFamily::strataBook()
{
    // Each switch is the opposite of landBook()'s. A field added to the struct needs a value in
    // both lists, since one left off the end takes its default without an error.
    static const StoredMortgageFamily family{false, false, true, QStringLiteral("Pembuat Akta Penggabungan (")};
    return family;
}

// Check and record come by value so that the coroutine's frame owns them while it is suspended; a
// reference could outlive what the caller passed. The same holds for the other task routines here
// and for the family some of them take.
QCoro::Task<void> checkStoredLandBookEntryHakTanggungan(EntryCheck check, HakTanggunganRawRecord record)
{
    // A QCoro task starts when it is called, so the body may already be under way here; the await
    // below waits for its end and passes on what it throws.
    auto body = checkMortgageRegistration(std::move(check), std::move(record),
                                          hakTanggunganRegistration(false, true));
    co_await std::move(body);
}

// With landBook() the plan from hipotikRegistration() goes through unchanged; with strataBook() it
// loses the currency and value tests and gets the form's own wording.
QCoro::Task<void> checkStoredHipotikEntry(EntryCheck check, HakTanggunganRawRecord record,
                                          StoredMortgageFamily family)
{
    auto body = checkMortgageRegistration(std::move(check), std::move(record),
                                          storedOlderRegistration(hipotikRegistration(), family));
    co_await std::move(body);
}

QCoro::Task<void> checkStoredCreditVerbandEntry(EntryCheck check, HakTanggunganRawRecord record,
                                                StoredMortgageFamily family)
{
    auto body = checkMortgageRegistration(std::move(check), std::move(record),
                                          storedOlderRegistration(creditVerbandRegistration(), family));
    co_await std::move(body);
}

QCoro::Task<void> checkStoredLandBookEntryHipotik(EntryCheck check, HakTanggunganRawRecord record)
{
    auto body = checkStoredHipotikEntry(std::move(check), std::move(record), StoredMortgageFamily::landBook());
    co_await std::move(body);
}

QCoro::Task<void> checkStoredLandBookEntryCreditVerband(EntryCheck check, HakTanggunganRawRecord record)
{
    auto body = checkStoredCreditVerbandEntry(std::move(check), std::move(record), StoredMortgageFamily::landBook());
    co_await std::move(body);
}

// Runs the same body as checkStoredLandBookEntryHakTanggungan; only the first argument of
// hakTanggunganRegistration differs, true here and false there.
QCoro::Task<void> checkStoredLandBookEntryPerubahanDataHakTanggungan(EntryCheck check,
                                                                     HakTanggunganRawRecord record)
{
    auto body = checkMortgageRegistration(std::move(check), std::move(record),
                                          hakTanggunganRegistration(true, true));
    co_await std::move(body);
}

QCoro::Task<void> checkStoredCessieEntry(EntryCheck check, CessieRawRecord record, StoredMortgageFamily family)
{
    // Used twice, as the signer's noted label and as the label for an absent deed. Subrogation
    // uses two different texts for these.
    const QString noted = QStringLiteral("Catatan Cessie (");
    CreditorChange plan = storedClaimChange(
        QStringLiteral("Cessie ("), noted,
        storedNotaryDeed(noted, QStringLiteral("Cessie"), QStringLiteral("AKTA CESSIE")));
    // Set after the plan is built, as storedClaimChange knows no family; subrogation and the
    // holder name change keep the default.
    plan.absentFormsTwice = family.cessieAbsentFormsTwice;
    auto body = checkCreditorChange(std::move(check), std::move(record), std::move(plan));
    co_await std::move(body);
}

QCoro::Task<void> checkStoredLandBookEntryCessie(EntryCheck check, CessieRawRecord record)
{
    auto body = checkStoredCessieEntry(std::move(check), std::move(record), StoredMortgageFamily::landBook());
    co_await std::move(body);
}

QCoro::Task<void> checkStoredLandBookEntrySubrogasi(EntryCheck check, CessieRawRecord record)
{
    const QString label = QStringLiteral("Subrogasi (");
    CreditorChange plan = storedClaimChange(
        label, QStringLiteral("Catatan Subrogasi ("),
        storedNotaryDeed(label, QStringLiteral("Subrogasi"), QStringLiteral("AKTA SUBROGASI")));
    auto body = checkCreditorChange(std::move(check), std::move(record), std::move(plan));
    co_await std::move(body);
}

QCoro::Task<void> checkStoredLandBookEntryGantiNamaHakTanggungan(EntryCheck check, CessieRawRecord record)
{
    // The deed goes by the short "Ganti Nama", so its number label reads "Nomor Akta Ganti Nama
    // (", while the holder labels carry the full entry name.
    CreditorChange plan = storedClaimChange(
        QStringLiteral("Ganti Nama Pemegang Hak Tanggungan ("),
        QStringLiteral("Catatan Ganti Nama Pemegang Hak Tanggungan ("),
        storedNotaryDeed(QStringLiteral("Ganti Nama ("), QStringLiteral("Ganti Nama"),
                         QStringLiteral("AKTA GANTI NAMA")));
    auto body = checkCreditorChange(std::move(check), std::move(record), std::move(plan));
    co_await std::move(body);
}

QCoro::Task<void> checkStoredLandBookEntryMergerHakTanggungan(EntryCheck check, CessieRawRecord record)
{
    // Fixed labels whatever the type name; no link to the mortgage document is tested.
    CreditorChange plan;
    plan.links = {QStringLiteral("Merger ("), std::nullopt, std::nullopt, {}};
    plan.signer = {QStringLiteral("Merger ("), kStoredNoBookEntry, QStringLiteral("Catatan Merger ("),
                   kStoredIssueDate};
    // No deed settings are given, unlike in the claim changes: plan.deed keeps its default and the
    // plan carries a basis label.
    plan.basisLabel = QStringLiteral("Merger Kreditor (");
    plan.documentLinkTested = false;
    auto body = checkCreditorChange(std::move(check), std::move(record), std::move(plan));
    co_await std::move(body);
}

// Fusion and split send the same plan. It names no type of its own, so only the entry's type head
// tells the two apart in the findings.
QCoro::Task<void> checkStoredLandBookEntryPeleburanKreditor(EntryCheck check, CessieRawRecord record)
{
    auto body = checkCreditorChange(std::move(check), std::move(record), storedCreditorFamilyChange());
    co_await std::move(body);
}

QCoro::Task<void> checkStoredLandBookEntryPemisahanKreditor(EntryCheck check, CessieRawRecord record)
{
    auto body = checkCreditorChange(std::move(check), std::move(record), storedCreditorFamilyChange());
    co_await std::move(body);
}

void checkStoredLandBookEntryMerger(EntryCheck& check, const MergerRawRecord& record)
{
    checkStoredMergerEntry(check, record, StoredMortgageFamily::landBook());
}

// Runs to its end without suspending, so references are enough here. The form list is judged
// first, and its result does not hold back the deeds: a record without forms still has its deeds
// checked.
void checkStoredMergerEntry(EntryCheck& check, const MergerRawRecord& record, const StoredMortgageFamily& family)
{
    EntryFindings& out = check.out();
    RegistryFormSection forms;
    forms.head = out.head();
    // An absent list is filed under Struktur, while the two form codes below are filed under
    // Kelengkapan.
    forms.absentCategory = Category::Struktur;
    forms.emptyPrefix = QStringLiteral("Daftar ");
    forms.codes = {{FormCode::DI301, Category::Kelengkapan}, {FormCode::DI208, Category::Kelengkapan}};
    checkRegistryFormList(out.sink(), record.rawDaftarIsian, forms);

    TransferDocumentSettings s;
    // The texts for a missing list, an empty list and a missing type are whole messages, head
    // included. The number, date and maker labels stay open at the bracket for
    // checkTransferDocuments to complete.
    s.missingList = out.stemHead(QStringLiteral("Penggabungan Perseroan (")) + QStringLiteral(") tidak memiliki akta");
    s.emptyList = out.stemHead(QStringLiteral("Akta Penggabungan (")) + QStringLiteral(") harus terisi");
    s.numberLabel = QStringLiteral("Nomor Akta Penggabungan (");
    s.dateLabel = QStringLiteral("Tanggal Akta Penggabungan (");
    s.makerLabel = family.mergerMakerLabel;
    s.typeMissing = out.stemHead(QStringLiteral("Akta Penggabungan (")) + QStringLiteral(") tidak memiliki tipe dokumen");
    s.expectedTypes = {QStringLiteral("AKTA PENGGABUNGAN")};
    s.mismatchStem = QStringLiteral("Tipe Akta Penggabungan (");
    s.mismatchText = QStringLiteral(") tidak sesuai, seharusnya AKTA PENGGABUNGAN tetapi terdata ");
    checkTransferDocuments(out, record.rawAkta, DocumentMaker::PembuatDokumenId, true, s);
}
