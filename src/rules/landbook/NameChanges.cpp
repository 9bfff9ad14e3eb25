/*
 * Checks two entry types, a name change and a name correction, and adds the findings to the sink
 * of the EntryCheck. Both take the same path: the land-right link if the options ask for it, then
 * the registry forms, then the documents the entry rests on. The name change can go on to the
 * joint-regulation rule, which reads the owners of the entry's land right. NameChangeOptions
 * carries what differs between the live and the stored family, and the two land-book functions at
 * the end bind the live set.
 */
#include "rules/landbook/LandBookChangeRules.h"

#include "models/BookDetails.h"
#include "rules/kit/BookParts.h"
#include "rules/kit/ChangeBlocks.h"
#include "rules/kit/EntryBlocks.h"

#include <QDateTime>

#include <algorithm>
#include <stdexcept>

namespace {

// DI 301, then DI 208 unless the electronic exemption holds, under the entry head.
RegistryFormSection nameChangeForms(EntryCheck& check)
{
    RegistryFormSection s;
    s.head = check.out().head();
    s.codes = {{FormCode::DI301}, {FormCode::DI208, Category::Kelengkapan, true}};
    s.exemption = check.exemption;
    return s;
}

// From 2010 on, a name change of a right whose only owner is of owner type 2 rests on a joint
// regulation. An issue date that is no date-time ends the entry's check.
void checkJointRegulation(EntryCheck& check, const GantiNamaRawRecord& record)
{
    EntryFindings& out = check.out();
    // An absent date falls back to a day in 2010, so the rule applies to it; a date of 2009-12-31
    // ends the check below, 2010-01-01 goes on. A date that is present but empty gets no fallback
    // and throws.
    const QString issued = out.entry().TANGGALPENERBITAN.value_or(QStringLiteral("2010-01-01T12:00:00"));
    const QDateTime when = QDateTime::fromString(issued, Qt::ISODate);
    if (!when.isValid())
        throw std::runtime_error("issue date of a name change is no date-time");
    if (when.date().year() <= 2009)
        return;
    const auto& rights = bookLandRightsOf(check);
    if (!rights)
        return;
    // The first right of the entry: through the run's index when its view reads these rights.
    const LandRight* r = nullptr;
    // Addresses are compared, not contents: the index may answer only if it was built over this
    // very list. Otherwise the scan below finds the first right whose id is the entry's.
    if (check.rights.landRights() == &rights) {
        r = check.rights.firstLandRight(out.entry().CATATANID);
    } else {
        const auto found = std::find_if(rights->cbegin(), rights->cend(), [&](const LandRight& l) {
            return l.HAKATASTANAHID == out.entry().CATATANID;
        });
        r = found == rights->cend() ? nullptr : &*found;
    }
    if (!r)
        return;
    // Exactly one owner is needed, so a right with two owners of type 2 passes without a finding.
    // Only the absence of rawPeraturan counts; a list that is set but empty raises nothing here.
    if (r->RAWPEMILIK && r->RAWPEMILIK->size() == 1 && r->RAWPEMILIK->first().TIPEPEMILIKID
        && QString::number(*r->RAWPEMILIK->first().TIPEPEMILIKID) == QLatin1String("2")
        && !record.rawPeraturan)
        out.add(out.stemHead(QStringLiteral("Ganti Nama (")) + QStringLiteral(") tidak berdasarkan peraturan bersama"),
                Category::Kelengkapan);
}

} // namespace

NameChangeOptions NameChangeOptions::live()
{
    // The values are positional and must follow the order in which NameChangeOptions declares its
    // members.
    return {true, QStringLiteral(") tidak memiliki Surat Pernyataan/Surat Keterangan/Peraturan")};
}

NameChangeOptions NameChangeOptions::stored()
{
    // Differs from the live set in the flag and in a text that also names court rulings.
    return {false, QStringLiteral(
                       ") tidak memiliki Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan/Peraturan")};
}

void checkNameChange(EntryCheck& check, const GantiNamaRawRecord& record,
                     const NameChangeOptions& options)
{
    EntryFindings& out = check.out();
    if (options.landRightLink)
        checkEntryLandRightLink(check, bookLandRightsOf(check));
    checkRegistryFormList(out.sink(), record.rawDaftarIsian, nameChangeForms(check));
    BasisSettings basis;
    // The head opens a bracket, which is why the texts set below start with the closing one;
    // change them together.
    basis.head = out.stemHead(QStringLiteral("Ganti Nama ("));
    basis.kinds = {BasisKind::Letters, BasisKind::Deeds, BasisKind::CourtRulings,
                   BasisKind::Decrees, BasisKind::Regulations};
    // Each pair of kinds is named once, under one of its two members: 4 + 3 + 2 + 1 gives the 10
    // pairs of five kinds. A new kind needs a pair with each of the others.
    basis.rivals = {
        {BasisKind::Letters, {BasisKind::Decrees, BasisKind::CourtRulings, BasisKind::Deeds, BasisKind::Regulations}},
        {BasisKind::Deeds, {BasisKind::Decrees, BasisKind::CourtRulings, BasisKind::Regulations}},
        {BasisKind::CourtRulings, {BasisKind::Decrees, BasisKind::Regulations}},
        {BasisKind::Decrees, {BasisKind::Regulations}},
    };
    basis.severalTexts = {{BasisKind::Decrees, QStringLiteral(") memiliki alas hak lebih dari satu. ")}};
    // A family's own text wins; the literal is used only when changeNoneText is unset.
    basis.noneText = options.changeNoneText.value_or(QStringLiteral(
        ") tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan/Peraturan"));
    // Signed by the notary in every family.
    basis.deedSigner = DeedSigner::NamaNotaris;
    checkBasisDocuments(check, basisDocumentsOf(record), basis);
    // Runs last because it can throw, and whatever stood after it would then be skipped.
    if (options.jointRegulation)
        checkJointRegulation(check, record);
}

void checkNameCorrection(EntryCheck& check, const RalatNamaRawRecord& record,
                         const NameChangeOptions& options)
{
    EntryFindings& out = check.out();
    if (options.landRightLink)
        checkEntryLandRightLink(check, bookLandRightsOf(check));
    // A regulation, even an empty list of them, stands in for missing forms.
    if (!formsExemptByRegulation(record.rawDaftarIsian, record.rawPeraturan))
        checkRegistryFormList(out.sink(), record.rawDaftarIsian, nameChangeForms(check));
    BasisSettings basis;
    basis.head = out.stemHead(QStringLiteral("Ralat Nama ("));
    basis.kinds = {BasisKind::Letters, BasisKind::Regulations};
    basis.rivals = {{BasisKind::Letters, {BasisKind::Regulations}}};
    // Unlike the name change, there is no fallback text here, so the options must bring one.
    basis.noneText = options.correctionNoneText;
    checkBasisDocuments(check, basisDocumentsOf(record), basis);
}

void checkLandBookEntryGantiNama(EntryCheck& check, const GantiNamaRawRecord& record)
{
    checkNameChange(check, record, NameChangeOptions::live());
}

void checkLandBookEntryRalatNama(EntryCheck& check, const RalatNamaRawRecord& record)
{
    checkNameCorrection(check, record, NameChangeOptions::live());
}
