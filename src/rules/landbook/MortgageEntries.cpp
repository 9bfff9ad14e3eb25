/*
 * Checks the mortgage entries of the land book: registration and its older forms, creditor
 * changes, claim transfers, inheritance and discharge. Apart from the discharge, each entry type
 * is a small plan of texts and flags, handed to one of three coroutines that do the work. All
 * three begin with checkMortgageEntryLinks, which tests the registry forms, the absence of a
 * created land right and the mortgage links, and they await it before testing the signer, the
 * basis and the book or document link. That fixes the order in which findings are made. The
 * discharge runs synchronously and has its own rules.
 */
#include "rules/landbook/MortgageEntryRules.h"

#include "models/BookDetails.h"
#include "rules/kit/BookParts.h"
#include "rules/kit/ChangeBlocks.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/EntryTexts.h"
#include "rules/kit/MortgageBlocks.h"
#include "rules/kit/RegistryFormChecks.h"

namespace {

// The holder findings name the entry by the type of the book's first entry with its id.
std::optional<QString> mortgageEntryTypeInBook(const EntryCheck& check)
{
    // Gives no type both when the book has no entry with this CATATANID and when the entry found
    // has no TIPE.
    const RegisterEntry* e = check.firstBookEntry(bookEntriesOf(check), check.entry().CATATANID);
    return e ? e->TIPE : std::nullopt;
}

// The registry forms of the mortgage family (DI 301, then DI 208 unless the electronic
// exemption holds), then the entry must have made no land right.
void checkMortgageEntryForms(EntryCheck& check, const std::optional<QList<RegistryFormRef>>& forms,
                             const QString& emptyPrefix = QStringLiteral("Daftar Isian "))
{
    // Only the forms are tested in here; each caller runs checkEntryHasNoRight itself right
    // afterwards.
    RegistryFormSection section;
    section.head = check.out().head();
    section.absentCategory = Category::Struktur;
    section.emptyPrefix = emptyPrefix;
    // The third value marks DI 208 as the code the exemption below can waive; DI 301 is demanded
    // regardless.
    section.codes = {{FormCode::DI301, Category::Kelengkapan},
                     {FormCode::DI208, Category::Kelengkapan, true}};
    // Captures the check by reference, which holds because the section is used up before this
    // function returns.
    section.exemption = [&check] { return check.exempt(); };
    checkRegistryFormList(check.out().sink(), forms, section);
}

// Forms, the land-right test, then the mortgage's land-right links with their per-mortgage
// steps.
QCoro::Task<void> checkMortgageEntryLinks(EntryCheck check,
                                          std::optional<QList<RegistryFormRef>> forms,
                                          std::optional<QList<MortgagedLandRight>> links,
                                          std::optional<QList<MortgageRight>> rights,
                                          MortgageLinkSettings settings, HolderFiling filing,
                                          bool absentFormsTwice = false,
                                          bool formsPresenceOnly = false)
{
    // With formsPresenceOnly the list only has to be there, and neither DI 301 nor DI 208 is
    // looked for.
    if (formsPresenceOnly)
        checkRegistryFormListPresent(check.out(), forms, check.out().head());
    else
        checkMortgageEntryForms(check, forms);
    // Adds a further finding on top of what the test above reports for a missing list. A list that
    // is present but empty does not trigger it.
    if (absentFormsTwice && !forms)
        check.out().add(check.out().head() + QStringLiteral(") tidak memiliki daftar isian"),
                        Category::Struktur);
    checkEntryHasNoRight(check, check.out().head(), LiveRecordRule::AbsentOrZero);
    // The plans hold fixed texts and cannot know the entry, so the holder type is filled in here.
    // It has to happen before settings is moved into the call below.
    settings.holderTypeText = mortgageEntryTypeInBook(check);
    auto linked = checkMortgageLandRightLinks(check, std::move(links), std::move(rights),
                                              std::move(settings), std::move(filing));
    co_await std::move(linked);
}

// These tails start with a closing bracket because the heads they follow end inside an open one,
// as in "Hak Tanggungan (". Registrations ask for a first entry in the mortgage book; creditor
// changes and inheritance use the plain wording.
const QString kNoBookEntry = QStringLiteral(") tidak memiliki catatan pada Buku Tanah HT");
const QString kNoFirstBookEntry = QStringLiteral(") tidak memiliki catatan pertama pada Buku Tanah HT");
const QString kIssueDateHt = QStringLiteral(") belum dilengkapi tanggal penerbitan pada Buku Tanah Hak Tanggungannya");

// ---- registration, older forms and data change ----

} // namespace

// Builds the plan for a registration or a data change, for the live or the stored family. The
// texts are the same in all cases; the two parameters only switch tests.
MortgageRegistration hakTanggunganRegistration(bool dataChange, bool storedFamily)
{
    const QString stem = QStringLiteral("Hak Tanggungan (");
    // The stored family tests the value in place of the start date.
    MortgageStepTests tests{stem, true, dataChange || storedFamily, !dataChange && !storedFamily};
    // The settings are positional and nearly all are strings, so two swapped labels would still
    // compile. The last flag is off for a data change; the Credit Verband and Hipotik plans leave
    // it at its default.
    MortgageDeedSettings deed{stem,
                              QStringLiteral("Akta Hak Tanggungan ("),
                              QStringLiteral("Akta Hak Tanggungan ("),
                              QStringLiteral("Nomor Akta Hak Tanggungan ("),
                              QStringLiteral("Tanggal Akta Hak Tanggungan ("),
                              QStringLiteral("PPAT pembuat Akta Hak Tanggungan ("),
                              MortgageDeedMaker::Ppat,
                              QStringLiteral("AKTA HAK TANGGUNGAN"),
                              QStringLiteral("Tipe Akta Hak Tanggungan tidak sesuai, seharusnya Akta Hak Tanggungan tetapi terdata "),
                              !dataChange};
    // The groups stand in the order links, signer, deed, book, the same order in which
    // checkMortgageRegistration uses them.
    return {{stem, QStringLiteral("Catatan hak Tanggungan ("), tests, {}},
            {stem, kNoFirstBookEntry, QStringLiteral("Buku Tanah Hak Tanggungan ("), kIssueDateHt},
            deed,
            {stem, QStringLiteral(") tidak memiliki Buku Tanah Hak Tanggungan"), QStringLiteral("Buku Tanah Hak Tanggungan (")}};
}

// The labels speak of Credit Verband, but the expected deed type is still "AKTA HAK TANGGUNGAN",
// and the mismatch text says so as well. The step flags are those of a data change: true, true,
// false.
MortgageRegistration creditVerbandRegistration()
{
    const QString stem = QStringLiteral("Credit Verband (");
    MortgageDeedSettings deed{stem,
                              stem,
                              QStringLiteral("Akta Credit Verband ("),
                              QStringLiteral("Nomor Akta Credit Verband ("),
                              QStringLiteral("Tanggal Akta Credit Verband ("),
                              QStringLiteral("PPAT pembuat Akta Credit Verband ("),
                              MortgageDeedMaker::Ppat,
                              QStringLiteral("AKTA HAK TANGGUNGAN"),
                              QStringLiteral("Tipe Akta Credit Verband tidak sesuai, seharusnya Akta Hak Tanggungan tetapi terdata ")};
    return {{stem, QStringLiteral("Catatan Credit Verband ("), MortgageStepTests{stem, true, true, false}, {}},
            {stem, kNoFirstBookEntry, QStringLiteral("Buku Tanah Credit Verband ("),
             QStringLiteral(") belum dilengkapi tanggal penerbitan pada Buku Tanah Credit Verbandnya")},
            deed,
            {stem, QStringLiteral(") tidak memiliki Buku Tanah Credit Verband"), QStringLiteral("Buku Tanah Credit Verband (")}};
}

// Has the same shape as creditVerbandRegistration, with only the word in the texts changed, so a
// change to the rules of one probably concerns the other.
MortgageRegistration hipotikRegistration()
{
    const QString stem = QStringLiteral("Hipotik (");
    MortgageDeedSettings deed{stem,
                              stem,
                              QStringLiteral("Akta Hipotik ("),
                              QStringLiteral("Nomor Akta Hipotik ("),
                              QStringLiteral("Tanggal Akta Hipotik ("),
                              QStringLiteral("PPAT pembuat Akta Hipotik ("),
                              MortgageDeedMaker::Ppat,
                              QStringLiteral("AKTA HAK TANGGUNGAN"),
                              QStringLiteral("Tipe Akta Hipotik tidak sesuai, seharusnya Akta Hak Tanggungan tetapi terdata ")};
    return {{stem, QStringLiteral("Catatan Hipotik ("), MortgageStepTests{stem, true, true, false}, {}},
            {stem, kNoFirstBookEntry, QStringLiteral("Buku Tanah Hipotik ("),
             QStringLiteral(") belum dilengkapi tanggal penerbitan pada Buku Tanah Hipotiknya")},
            deed,
            {stem, QStringLiteral(") tidak memiliki Buku Tanah Hipotik"), QStringLiteral("Buku Tanah Hipotik (")}};
}

// Check, record and plan are taken by value so that they live in the coroutine frame; a reference
// to a caller's local could dangle while the task is suspended.
QCoro::Task<void> checkMortgageRegistration(EntryCheck check, HakTanggunganRawRecord record,
                                            MortgageRegistration plan)
{
    // The record's lists and plan.links are copied into this step, not moved, so the record stays
    // whole for the tests after the await.
    auto head = checkMortgageEntryLinks(check, record.rawDaftarIsian, record.rawHTHat,
                                        record.rawHakTanggungan, plan.links,
                                        holderFilingOf<HakTanggunganRawRecord>(check));
    co_await std::move(head);
    checkMortgageBookEntrySigner(check, record.rawCatatanHT, plan.signer);
    // Besides the deed itself, the deed test is told whether the answer carries a PPAT record. The
    // creditor changes call it without that argument.
    checkMortgageEntryDeed(check, record.rawAkta, plan.deed, record.rawPPAT.has_value());
    checkMortgageBookRecordLink(check, record.rawBukuTanahHT.has_value(), plan.book);
}

// ---- name change, creditor changes and claim transfers (one record class) ----

namespace {

// Deeds or decrees of a creditor split or merger, all named by one head (unset: the type head).
void checkCreditorChangeBasis(EntryCheck& check, const CessieRawRecord& record,
                              const std::optional<QString>& label)
{
    // Deeds take precedence over decrees, and presence of the list decides, not its length. With
    // neither list there is one finding and nothing more is tested; with decrees alone their
    // fields are checked; with a deed list the decrees count at most as a surplus basis and their
    // fields are not read.
    EntryFindings& out = check.out();
    const BasisTexts& texts = check.textSet().basis;
    const QString head = mortgageLabel(out, label);
    if (!record.rawAkta && !record.rawSuratKeputusan) {
        out.add(head + QStringLiteral(") tidak memiliki akta/surat keputusan"), Category::Kelengkapan);
        return;
    }
    if (!record.rawAkta) {
        out.addPassed(head + QStringLiteral(") memiliki surat keputusan"), Category::Kelengkapan);
        for (const Decree& d : *record.rawSuratKeputusan)
            checkDecreeFields(out, d, texts.decrees);
        return;
    }
    // An empty decree list beside the deeds is not a second basis, hence the test on its content.
    if (record.rawSuratKeputusan && !record.rawSuratKeputusan->isEmpty())
        out.add(head + QStringLiteral(") memiliki alas hak lebih dari satu"), Category::Kelengkapan);
    // Too many deeds do not stop the check. Two deeds and one decree give both findings, then the
    // passed note, and then the fields of both deeds are tested.
    if (record.rawAkta->size() > 1)
        out.add(head + QStringLiteral(") lebih dari satu"), Category::Struktur);
    out.addPassed(head + QStringLiteral(") memiliki akta"), Category::Kelengkapan);
    // Works on a copy, because the text set is shared and only this check wants the signer taken
    // from NamaNotaris.
    DeedTexts deeds = texts.deeds;
    deeds.signerField = DeedSigner::NamaNotaris;
    for (const Deed& d : *record.rawAkta)
        checkDeedFields(out, d, deeds);
}

} // namespace

// Runs every entry type whose record is a CessieRawRecord. The plan's optional parts steer it: a
// deed plan asks for one fixed type of deed, and without one the basis may be deeds or decrees.
QCoro::Task<void> checkCreditorChange(EntryCheck check, CessieRawRecord record, CreditorChange plan)
{
    auto head = checkMortgageEntryLinks(check, record.rawDaftarIsian, record.rawHTHat,
                                        record.rawHakTanggungan, plan.links,
                                        holderFilingOf<CessieRawRecord>(check),
                                        plan.absentFormsTwice, plan.formsPresenceOnly);
    co_await std::move(head);
    checkMortgageBookEntrySigner(check, record.rawCatatan, plan.signer);
    // basisLabel matters only in the second branch, and an unset label there means the type head.
    if (plan.deed)
        checkMortgageEntryDeed(check, record.rawAkta, *plan.deed);
    else
        checkCreditorChangeBasis(check, record, plan.basisLabel);
    // Tests only whether the answer carries a mortgage document, not what the document says.
    if (plan.documentLinkTested)
        checkMortgageDocumentLink(check, record.rawDokumenHT.has_value(), plan.documentLabel);
}

// The creditor split and merger: every text after the type head.
CreditorChange creditorFamilyChange(std::optional<MortgageStepTests> tests)
{
    // The unset labels make the texts fall back to the type head. The third value, the deed plan,
    // is unset too, and that is what sends these entries to checkCreditorChangeBasis.
    return {{std::nullopt, std::nullopt, std::move(tests), {}},
            {std::nullopt, kNoBookEntry, std::nullopt, kIssueDateHt},
            std::nullopt,
            std::nullopt};
}

namespace {

// Cessie and subrogation: one deed of a fixed type made by a notary, most texts after a label
// of the member's word.
struct ClaimTransferTexts {
    QString stem;  // word + " ("
    QString noted; // "Catatan " + word + " ("
    MortgageDeedSettings deed;
    // Handed on as the last signer setting; only subrogation sets it.
    bool positionAlways = false;
};

// The noted text serves twice, as the signer label and as the document label. A type that needs
// two different texts there cannot be built with this helper.
CreditorChange claimTransfer(const ClaimTransferTexts& t)
{
    return {{t.stem, std::nullopt, MortgageStepTests{t.stem, true, false, false}, {}},
            {t.stem, kNoBookEntry, t.noted, kIssueDateHt, t.positionAlways},
            t.deed,
            t.noted};
}

} // namespace

// Written out in full because it does not fit claimTransfer: it has no step tests, its deed labels
// use the shorter "Ganti Nama (", and its document label names the Kreditor while the signer label
// names the Pemegang Hak Tanggungan.
CreditorChange gantiNamaPemegangChange()
{
    const QString stem = QStringLiteral("Ganti Nama Pemegang Hak Tanggungan (");
    MortgageDeedSettings deed{QStringLiteral("Ganti Nama ("),
                              QStringLiteral("Akta Ganti Nama ("),
                              QStringLiteral("Akta Ganti Nama ("),
                              QStringLiteral("Nomor Akta Ganti Nama ("),
                              QStringLiteral("Tanggal Akta Ganti Nama ("),
                              QStringLiteral("Notaris pembuat Akta Ganti Nama ("),
                              MortgageDeedMaker::Notary,
                              QStringLiteral("AKTA GANTI NAMA"),
                              QStringLiteral("Tipe Akta Ganti Nama tidak sesuai, seharusnya Akta Ganti Nama tetapi terdata ")};
    return {{stem, std::nullopt, std::nullopt, {}},
            {stem, kNoBookEntry, QStringLiteral("Catatan Ganti Nama Pemegang Hak Tanggungan ("), kIssueDateHt},
            deed,
            QStringLiteral("Catatan Ganti Nama Kreditor (")};
}

// The first deed label is the noted text "Catatan Cessie (", whereas subrogation puts its stem
// there. The deed texts therefore cannot be derived from the word alone.
CreditorChange cessieChange()
{
    return claimTransfer({
        QStringLiteral("Cessie ("), QStringLiteral("Catatan Cessie ("),
        {QStringLiteral("Catatan Cessie ("), QStringLiteral("Akta Cessie ("), QStringLiteral("Akta Cessie ("),
         QStringLiteral("Nomor Akta Cessie ("), QStringLiteral("Tanggal Akta Cessie ("),
         QStringLiteral("Notaris pembuat Akta Cessie ("), MortgageDeedMaker::Notary, QStringLiteral("AKTA CESSIE"),
         QStringLiteral("Tipe Akta Cessie tidak sesuai, seharusnya Akta Cessie tetapi terdata ")},
        false});
}

CreditorChange subrogasiChange()
{
    // The position test is made whatever the electronic exemption says.
    return claimTransfer({
        QStringLiteral("Subrogasi ("), QStringLiteral("Catatan Subrogasi ("),
        {QStringLiteral("Subrogasi ("), QStringLiteral("Akta Subrogasi ("), QStringLiteral("Akta Subrogasi ("),
         QStringLiteral("Nomor Akta Subrogasi ("), QStringLiteral("Tanggal Akta Subrogasi ("),
         QStringLiteral("Notaris pembuat Akta Subrogasi ("), MortgageDeedMaker::Notary, QStringLiteral("AKTA SUBROGASI"),
         QStringLiteral("Tipe Akta Subrogasi tidak sesuai, seharusnya Akta Subrogasi tetapi terdata ")},
        true});
}

QCoro::Task<void> checkLandBookEntryHakTanggungan(EntryCheck check, HakTanggunganRawRecord record)
{
    // Check and record are moved into the inner coroutine, which owns them from here on, so
    // neither may be used after this line. The other entry bodies follow the same pattern.
    auto body = checkMortgageRegistration(std::move(check), std::move(record), hakTanggunganRegistration(false, false));
    co_await std::move(body);
}

QCoro::Task<void> checkLandBookEntryPerubahanDataHakTanggungan(EntryCheck check,
                                                               HakTanggunganRawRecord record)
{
    // The first flag selects the data change: same texts and record class as a registration, but
    // with the step flags and the last deed flag switched.
    auto body = checkMortgageRegistration(std::move(check), std::move(record), hakTanggunganRegistration(true, false));
    co_await std::move(body);
}

QCoro::Task<void> checkLandBookEntryCreditVerband(EntryCheck check, HakTanggunganRawRecord record)
{
    auto body = checkMortgageRegistration(std::move(check), std::move(record), creditVerbandRegistration());
    co_await std::move(body);
}

QCoro::Task<void> checkLandBookEntryHipotik(EntryCheck check, HakTanggunganRawRecord record)
{
    auto body = checkMortgageRegistration(std::move(check), std::move(record), hipotikRegistration());
    co_await std::move(body);
}

QCoro::Task<void> checkLandBookEntryGantiNamaPemegangHakTanggungan(EntryCheck check,
                                                                   CessieRawRecord record)
{
    auto body = checkCreditorChange(std::move(check), std::move(record), gantiNamaPemegangChange());
    co_await std::move(body);
}

QCoro::Task<void> checkLandBookEntryPemisahanKreditor(EntryCheck check, CessieRawRecord record)
{
    // Passing no step tests leaves out the per-mortgage tests that the merger of mortgages below
    // asks for.
    auto body = checkCreditorChange(std::move(check), std::move(record), creditorFamilyChange(std::nullopt));
    co_await std::move(body);
}

QCoro::Task<void> checkLandBookEntryPeleburanKreditor(EntryCheck check, CessieRawRecord record)
{
    auto body = checkCreditorChange(std::move(check), std::move(record), creditorFamilyChange(std::nullopt));
    co_await std::move(body);
}

QCoro::Task<void> checkLandBookEntryMergerHakTanggungan(EntryCheck check, CessieRawRecord record)
{
    // The only fixed label in this plan's link part: the step tests report under "Merger Kreditor
    // (", while the link texts around them use the type head.
    const MortgageStepTests currency{QStringLiteral("Merger Kreditor ("), true, false, false};
    auto body = checkCreditorChange(std::move(check), std::move(record), creditorFamilyChange(currency));
    co_await std::move(body);
}

QCoro::Task<void> checkLandBookEntryCessie(EntryCheck check, CessieRawRecord record)
{
    auto body = checkCreditorChange(std::move(check), std::move(record), cessieChange());
    co_await std::move(body);
}

QCoro::Task<void> checkLandBookEntrySubrogasi(EntryCheck check, CessieRawRecord record)
{
    auto body = checkCreditorChange(std::move(check), std::move(record), subrogasiChange());
    co_await std::move(body);
}

// Three labels are in play: the links use "Pewarisan HT (", the step tests spell the name out, and
// the signer and document tests share the "Catatan" text.
MortgageInheritance pewarisanHakTanggunganInheritance()
{
    const QString stem = QStringLiteral("Pewarisan HT (");
    const QString noted = QStringLiteral("Catatan Pewarisan HT (");
    return {{stem, std::nullopt, MortgageStepTests{QStringLiteral("Pewarisan Hak tanggungan ("), true, false, false}, {}},
            {stem, kNoBookEntry, noted, kIssueDateHt},
            noted};
}

// Differs from the creditor changes in its basis, which may also be letters or court rulings, and
// in testing the document link unconditionally.
QCoro::Task<void> checkMortgageInheritance(EntryCheck check, PewarisanHakTanggunganRawRecord record,
                                           MortgageInheritance plan)
{
    auto head = checkMortgageEntryLinks(check, record.rawDaftarIsian, record.rawHTHat,
                                        record.rawHakTanggungan, plan.links,
                                        holderFilingOf<PewarisanHakTanggunganRawRecord>(check));
    co_await std::move(head);
    checkMortgageBookEntrySigner(check, record.rawCatatan, plan.signer);

    // The basis: letters, deeds or court rulings, the first list present deciding.
    BasisDocuments docs;
    // Only these three kinds are filled in; any other kind of basis document stays at its default.
    docs.letters = record.rawSurat;
    docs.deeds = record.rawAkta;
    docs.courtRulings = record.rawAmarPengadilan;
    // Copied so that the capacity text can be replaced for mortgage inheritance without touching
    // the shared text set.
    LetterTexts letters = check.textSet().basis.inheritanceLetters;
    letters.capacity = QStringLiteral("Surat belum memiliki kedudukan pembuat surat / selaku ");
    checkInheritanceBasis(check, docs, letters);

    checkMortgageDocumentLink(check, record.rawDokumenHT.has_value(), plan.documentLabel);
}

QCoro::Task<void> checkLandBookEntryPewarisanHakTanggungan(EntryCheck check,
                                                           PewarisanHakTanggunganRawRecord record)
{
    auto body = checkMortgageInheritance(std::move(check), std::move(record), pewarisanHakTanggunganInheritance());
    co_await std::move(body);
}

// Checks a discharge in one synchronous pass. It does not go through checkMortgageEntryLinks: the
// links are tested here for having been ended, and neither signer nor deed is examined.
void checkLandBookEntryRoya(EntryCheck& check, const RoyaRawRecord& record)
{
    EntryFindings& out = check.out();
    // Presence alone counts, so even an empty regulation list stands in for the letter.
    const bool regulations = record.rawPeraturan.has_value();
    if (!record.rawSurat && !regulations)
        out.add(out.head() + QStringLiteral(") tidak memiliki surat roya"), Category::Struktur);
    // A regulation list waives only the findings on a missing or empty form list.
    const bool noForms = !record.rawDaftarIsian || record.rawDaftarIsian->isEmpty();
    // With regulations, a missing or empty form list is passed over, but a list holding even one
    // form is still tested for DI 301 and DI 208. Without regulations the test is always made.
    if (!(noForms && regulations))
        checkMortgageEntryForms(check, record.rawDaftarIsian, QStringLiteral("Daftar isian "));
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);

    const QString stem = QStringLiteral("Roya (");
    // A missing link list ends the check, so the test of the entry relation at the end is not made
    // either. An empty list goes on and gives no finding in the next test.
    if (!record.rawHTHat) {
        out.add(out.stemHead(stem) + QStringLiteral(") tidak terikat ke hak tanggungan"), Category::Struktur);
        return;
    }
    // A discharge must give each live link an end date. One undeleted link without VALIDSAMPAI is
    // enough, and the finding is made once however many there are. Under the electronic exemption
    // the links are not looked at.
    if (!check.exempt()
        && std::any_of(record.rawHTHat->begin(), record.rawHTHat->end(), [](const MortgagedLandRight& l) {
               return isNotDeletedRecord(l.STATUSHAPUS) && !l.VALIDSAMPAI;
           }))
        out.add(out.stemHead(stem) + QStringLiteral(") belum mematikan relasi hak atas tanah - hak tanggungan"),
                Category::Struktur);
    const QString noted = QStringLiteral("Catatan Roya (");
    // Only the presence of the relation is tested, and it is reported either way, as passed or as
    // a finding.
    if (record.rawCatatanRelasi)
        out.addPassed(out.stemHead(noted) + QStringLiteral(") terikat catatan hak tanggungan"), Category::Struktur);
    else
        out.add(out.stemHead(noted) + QStringLiteral(") tidak terikat catatan hak tanggungan"), Category::Struktur);
}
