#pragma once

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryCheck.h"
#include "rules/kit/MortgageBlocks.h"

#include <QCoroTask>

// The live land-book bodies of the entries that record something about a mortgage on the
// book's land right. All but the release wait a second time: with exactly one live land-right
// link, for the holders of each mortgage right.

// Registration in its present and older forms, and the change of a mortgage's data.
QCoro::Task<void> checkLandBookEntryHakTanggungan(EntryCheck check, HakTanggunganRawRecord record);
QCoro::Task<void> checkLandBookEntryCreditVerband(EntryCheck check, HakTanggunganRawRecord record);
QCoro::Task<void> checkLandBookEntryHipotik(EntryCheck check, HakTanggunganRawRecord record);
QCoro::Task<void> checkLandBookEntryPerubahanDataHakTanggungan(EntryCheck check,
                                                               HakTanggunganRawRecord record);

// Inheritance of a mortgage.
QCoro::Task<void> checkLandBookEntryPewarisanHakTanggungan(EntryCheck check,
                                                           PewarisanHakTanggunganRawRecord record);

// Release: no holders, no mortgage-book entry, no deed.
void checkLandBookEntryRoya(EntryCheck& check, const RoyaRawRecord& record);

// Holder name change, creditor split and merger, mortgage merger, claim transfers.
QCoro::Task<void> checkLandBookEntryGantiNamaPemegangHakTanggungan(EntryCheck check,
                                                                   CessieRawRecord record);
QCoro::Task<void> checkLandBookEntryPemisahanKreditor(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkLandBookEntryPeleburanKreditor(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkLandBookEntryMergerHakTanggungan(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkLandBookEntryCessie(EntryCheck check, CessieRawRecord record);
QCoro::Task<void> checkLandBookEntrySubrogasi(EntryCheck check, CessieRawRecord record);

// The bodies the live and the stored family share, bound with a plan of texts and settings.

// Registration of a mortgage in its present and older forms, and the change of its data: forms,
// no land right made, the land-right links with one step per mortgage right, the entry on the
// mortgage book, the one deed and the mortgage book record.
struct MortgageRegistration {
    MortgageLinkSettings links;
    MortgageSignerSettings signer;
    MortgageDeedSettings deed;
    MortgageBookRecordTexts book;
};
MortgageRegistration hakTanggunganRegistration(bool dataChange, bool storedFamily);
MortgageRegistration creditVerbandRegistration();
MortgageRegistration hipotikRegistration();
QCoro::Task<void> checkMortgageRegistration(EntryCheck check, HakTanggunganRawRecord record,
                                            MortgageRegistration plan);

// Holder name change, creditor changes and claim transfers: forms, no land right made, the
// land-right links with one step per mortgage right, the entry on the mortgage book, then one
// deed of a fixed type or the creditor family's deeds or decrees, then the link to the mortgage
// document.
struct CreditorChange {
    MortgageLinkSettings links;
    MortgageSignerSettings signer;
    std::optional<MortgageDeedSettings> deed; // unset: the creditor family's deeds or decrees
    std::optional<QString> documentLabel;     // unset: the type head
    std::optional<QString> basisLabel;        // the deeds or decrees; unset: the type head
    bool documentLinkTested = true;
    // An absent form list is reported once more after the form findings.
    bool absentFormsTwice = false;
    // Only an absent form list is a finding: no form code is tested.
    bool formsPresenceOnly = false;
};
QCoro::Task<void> checkCreditorChange(EntryCheck check, CessieRawRecord record, CreditorChange plan);

// The land book's plans of these changes, which other families bind with their own settings.
CreditorChange gantiNamaPemegangChange();
CreditorChange creditorFamilyChange(std::optional<MortgageStepTests> tests);
CreditorChange cessieChange();
CreditorChange subrogasiChange();

// Inheritance of a mortgage: forms, no land right made, the land-right links with one step per
// mortgage right, the entry on the mortgage book, the basis of the inheritance, then the link to
// the mortgage document.
struct MortgageInheritance {
    MortgageLinkSettings links;
    MortgageSignerSettings signer;
    std::optional<QString> documentLabel;
};
MortgageInheritance pewarisanHakTanggunganInheritance();
QCoro::Task<void> checkMortgageInheritance(EntryCheck check, PewarisanHakTanggunganRawRecord record,
                                           MortgageInheritance plan);
