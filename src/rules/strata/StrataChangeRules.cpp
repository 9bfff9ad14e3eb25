/*
 * Checks entries that change a strata title, one routine per kind of entry, and puts the findings
 * in that entry's EntryCheck. Most routines pass the raw record on to a shared rule and set the
 * options for a strata title. Renewal and extension of the right in the joint land use a common
 * template here, fed with their own wording and their own way of choosing the document to test.
 * Nothing is kept between calls.
 */
#include "rules/strata/StrataChangeRules.h"

#include "rules/kit/ChangeBlocks.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/landbook/LandBookChangeRules.h"

#include <algorithm>

namespace {

// The words of one joint-land change: renewal or extension.
struct JointLandChangeWords {
    // The stems end with an open bracket and the texts added after them start with the closing
    // one: "Pembaruan Hak (" goes with ") tidak memiliki Surat Keputusan". A new text must keep
    // its half of the pair.
    QString catatanStem;
    QString unbound;
    QString bound;
    QString decreeStem;
    QString deletedDecreeStem;
};

// Whether the document of the land book is tested for deletion, and which document it is.
enum class JointLandDocument { OnlyOne, OneStrataParent };

// Null means that no deletion test is made, not that the record is at fault. The pointer leads
// into the caller's list and lasts only as long as that list.
const RightsDocument* jointLandDocumentToTest(const QList<RightsDocument>& documents,
                                              JointLandDocument selection)
{
    if (documents.isEmpty())
        return nullptr;
    if (selection == JointLandDocument::OnlyOne)
        return documents.size() == 1 ? &documents.first() : nullptr;
    // A document without a parent entry type is not a strata-title one.
    const auto strata = std::count_if(documents.begin(), documents.end(), [](const RightsDocument& d) {
        return d.CATATANHAKINDUK
               && d.CATATANHAKINDUK->toUpper() == QLatin1String("HAK MILIK SATUAN RUMAH SUSUN");
    });
    return strata == 1 ? &documents.first() : nullptr;
}

// Works for any record with rawDaftarIsian, rawCatatanRelasi, rawDokumenHak and rawSuratKeputusan.
// A finding does not stop the later steps; the one early return, for absent decrees, comes when
// only the decree loop is left. One entry can thus gather findings on relation, document and
// decrees together.
template <class Record>
void checkJointLandChange(EntryCheck& check, const Record& record, const JointLandChangeWords& words,
                          JointLandDocument selection)
{
    EntryFindings& out = check.out();
    checkRegistryFormListPresent(out, record.rawDaftarIsian, out.head());
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    const QString catatan = out.stemHead(words.catatanStem);
    if (!record.rawCatatanRelasi)
        out.add(catatan + words.unbound, Category::Struktur);
    else
        out.addPassed(catatan + words.bound, Category::Struktur);
    // An absent document list gives the not-linked finding, while an empty one gives none, since
    // jointLandDocumentToTest then returns null.
    if (!record.rawDokumenHak) {
        out.add(catatan + QStringLiteral(") tidak terkait dengan Buku Tanah SHAT"), Category::Kelengkapan);
    } else if (const RightsDocument* d = jointLandDocumentToTest(*record.rawDokumenHak, selection);
               d && d->STATUSHAPUS == QLatin1String("1")) {
        out.add(catatan + QStringLiteral(") terkait dengan Buku Tanah SHAT yang telah dihapus"),
                Category::Kelengkapan);
    }
    if (!record.rawSuratKeputusan) {
        out.add(out.stemHead(words.decreeStem) + QStringLiteral(") tidak memiliki Surat Keputusan"),
                Category::Kelengkapan);
        return;
    }
    // One finding per deleted decree: three decrees marked "1", unmarked and "1" give two. A list
    // that is present but empty gives none.
    for (const Decree& decree : *record.rawSuratKeputusan)
        if (decree.STATUSHAPUS == QLatin1String("1"))
            out.add(out.stemHead(words.deletedDecreeStem) + QStringLiteral(") belum ada"),
                    Category::Kelengkapan);
}

} // namespace

// Starts from the live options and overrides two of them, so a change to the others in live()
// reaches strata titles too.
void checkStrataBookEntryGantiNama(EntryCheck& check, const GantiNamaRawRecord& record)
{
    // No joint-regulation step on a strata title.
    NameChangeOptions options = NameChangeOptions::live();
    options.changeNoneText = QStringLiteral(") tidak memiliki akta/penetapan pengadilan/surat keputusan/surat lainnya");
    options.jointRegulation = false;
    checkNameChange(check, record, options);
}

// Options not named in a designated list keep the defaults of their type; this holds for the
// similar lists below as well.
void checkStrataBookEntryPembatalanPeralihanHak(EntryCheck& check,
                                                const PembatalanPeralihanHakRawRecord& record)
{
    checkTransferCancellation(check, record, {.formsPresenceOnly = true, .doubledLetterHead = false});
}

void checkStrataBookEntryPenghapusanHak(EntryCheck& check, const PenghapusanHakRawRecord& record)
{
    checkRightDeletion(check, record,
                       {.firstForm = FormCode::DI301,
                        .noneText = QStringLiteral(") tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan/Peraturan")});
}

void checkStrataBookEntryPerubahanPenggunaanTanah(EntryCheck& check,
                                                  const IzinPerubahanPenggunaanTanahRawRecord& record)
{
    checkLandUsePermit(check, record, {.landUseFirstForm = FormCode::DI303, .secondFormExempt = false});
}

void checkStrataBookEntryGantiBlankoHakTanggungan(EntryCheck& check, const GantiBlankoHtRawRecord& record)
{
    checkMortgageBlankReplacement(check, record,
                                  {.secondFormExempt = false,
                                   .bookStem = QStringLiteral("Buku Tanah ("),
                                   .bookMissing = QStringLiteral(") tidak memiliki Buku Tanah HT")});
}

// Hands on only the forms list and the certificate drawn from rawBukuTanahHMSRS, not the record
// itself, so the shared rule does not depend on this record type.
void checkStrataBookEntryGantiBlanko(EntryCheck& check, const GantiBlankoHmsrsRawRecord& record)
{
    checkLandRightBlankReplacement(check, record.rawDaftarIsian,
                                   replacementCertificateOf(record.rawBukuTanahHMSRS), true);
}

void checkStrataBookEntryBlokir(EntryCheck& check, const BlokirRawRecord& record)
{
    checkBlokir(check, record, {.requestLetter = false});
}

void checkStrataBookEntryStatusQuo(EntryCheck& check, const BlokirRawRecord& record)
{
    checkStatusQuo(check, record, {.secondFormExempt = false});
}

void checkStrataBookEntryPenggantianSertipikat(EntryCheck& check,
                                               const PenggantianSertipikatRawRecord& record)
{
    checkCertificateReplacement(check, record, false);
}

// The five texts fill JointLandChangeWords in member order. All are QString, so two swapped ones
// would still compile and show up only as wrong wording in the findings.
void checkStrataBookEntryPembaruanHakTanahBersama(EntryCheck& check,
                                                  const PembaruanHakTanahBersamaHmsrsRawRecord& record)
{
    checkJointLandChange(check, record,
                         {QStringLiteral("Catatan Pembaruan Hak Rumah Susun ("),
                          QStringLiteral(") tidak terikat catatan pembaruan SHAT"),
                          QStringLiteral(") terikat dengan catatan pembaruan SHAT"),
                          QStringLiteral("Pembaruan Hak ("), QStringLiteral("Surat Keputusan Pembaruan Hak (")},
                         JointLandDocument::OnlyOne);
}

// Differs from renewal in the document choice too: with two documents, renewal skips the deletion
// test, while extension decides by how many have the strata-title parent type.
void checkStrataBookEntryPerpanjanganHakTanahBersama(EntryCheck& check,
                                                     const PerpanjanganHakTanahBersamaHmsrsRawRecord& record)
{
    checkJointLandChange(check, record,
                         {QStringLiteral("Catatan Perpanjangan Hak Rumah Susun ("),
                          QStringLiteral(") tidak terikat catatan perpanjangan SHAT"),
                          QStringLiteral(") terikat dengan catatan perpanjangan SHAT"),
                          QStringLiteral("Perpanjangan Hak ("), QStringLiteral("Surat Keputusan Perpanjangan Hak (")},
                         JointLandDocument::OneStrataParent);
}
