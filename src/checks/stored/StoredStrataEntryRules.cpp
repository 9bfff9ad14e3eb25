/*
 * Supplies the entry routines the strata-title table needs where the plain land-book ones do not
 * fit. The renewal and the extension of the joint land right share one template, which differs
 * only in its wording; the other routines pass their entry on to a shared body, mostly with a
 * strata family value that selects its variations. Findings go through the EntryCheck each routine
 * receives. A change to a shared body therefore reaches this check as well as the others that bind
 * it.
 */
#include "checks/stored/StoredStrataEntryRules.h"

#include "checks/stored/StoredMortgageTransferRules.h"
#include "checks/stored/StoredRegisterNoteRules.h"
#include "rules/kit/ChangeBlocks.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/landbook/AgreementsAndLetters.h"
#include "rules/landbook/TransferRules.h"
#include "rules/strata/StrataChangeRules.h"

namespace {

// The words of the joint-land renewal or extension.
struct JointLandTexts {
    // Both stems end with an open bracket, which the body closes after stemHead has built the
    // head; a new stem has to keep that form.
    const char* entryStem; // "Catatan Pembaruan Hak Rumah Susun ("
    const char* shatEntry; // "pembaruan SHAT"
    const char* decreeStem; // "Pembaruan Hak ("
};

// Works for any record with the members rawDaftarIsian, rawCatatanRelasi, rawDokumenHak and
// rawSuratKeputusan, which is how two unrelated record types share it. Each part is judged on its
// own, and the decrees come last because their absence ends the routine.
template <class R>
void checkStoredJointLandEntry(EntryCheck& check, const R& record, const JointLandTexts& t)
{
    EntryFindings& out = check.out();
    const auto S = Category::Struktur;
    const auto K = Category::Kelengkapan;
    checkRegistryFormListPresent(out, record.rawDaftarIsian, out.head());
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    const QString entryHead = out.stemHead(QString::fromUtf8(t.entryStem)) + QStringLiteral(") ");
    const QString shat = QString::fromUtf8(t.shatEntry);
    // Only the presence of the relation is asked, and this is the one step here that writes a
    // passed finding itself.
    if (!record.rawCatatanRelasi)
        out.add(entryHead + QStringLiteral("tidak terikat catatan ") + shat, S);
    else
        out.addPassed(entryHead + QStringLiteral("terikat dengan catatan ") + shat, S);
    // A deleted book is reported only when it is the sole one linked; an empty list, or one with
    // two or more books, adds nothing.
    if (!record.rawDokumenHak)
        out.add(entryHead + QStringLiteral("tidak terkait dengan Buku Tanah SHAT"), K);
    else if (record.rawDokumenHak->size() == 1 && record.rawDokumenHak->first().STATUSHAPUS == QLatin1String("1"))
        out.add(entryHead + QStringLiteral("terkait dengan Buku Tanah SHAT yang telah dihapus"), K);
    const QString decreeHead = out.stemHead(QString::fromUtf8(t.decreeStem)) + QStringLiteral(")");
    // The return guards the loop below, which dereferences the list.
    if (!record.rawSuratKeputusan) {
        out.add(decreeHead + QStringLiteral(" tidak memiliki Surat Keputusan"), K);
        return;
    }
    // One finding per deleted decree: three decrees with two deleted give the same text twice, and
    // an empty list gives none.
    for (const Decree& decree : *record.rawSuratKeputusan)
        if (decree.STATUSHAPUS == QLatin1String("1"))
            out.add(QStringLiteral("Surat Keputusan ") + decreeHead + QStringLiteral(" belum ada"), K);
}

} // namespace

void checkStoredStrataBookEntryPembaruanHakTanahBersama(EntryCheck& check,
                                                        const PembaruanHakTanahBersamaHmsrsRawRecord& record)
{
    checkStoredJointLandEntry(check, record,
                              {"Catatan Pembaruan Hak Rumah Susun (", "pembaruan SHAT", "Pembaruan Hak ("});
}

void checkStoredStrataBookEntryPerpanjanganHakTanahBersama(
    EntryCheck& check, const PerpanjanganHakTanahBersamaHmsrsRawRecord& record)
{
    checkStoredJointLandEntry(check, record,
                              {"Catatan Perpanjangan Hak Rumah Susun (", "perpanjangan SHAT", "Perpanjangan Hak ("});
}

// Uses the same body as checkStrataBookEntryGantiBlanko with no options, so the stored check
// cannot differ from it.
void checkStoredStrataBookEntryGantiBlanko(EntryCheck& check, const GantiBlankoHmsrsRawRecord& record)
{
    checkStrataBookEntryGantiBlanko(check, record);
}

// The body is the one the stored land book uses for its gifts; only the family value differs,
// storedStrata() here and stored() there.
void checkStoredStrataBookEntryHibah(EntryCheck& c, const HibahRawRecord& r)
{
    checkHibahEntry(c, r, LandBookTransferFamily::storedStrata());
}

void checkStoredStrataBookEntryPembatalanPerjanjianJualBeli(
    EntryCheck& c, const PembatalanPerjanjianPengikatanJualBeliRawRecord& r)
{
    checkPembatalanPerjanjianJualBeliEntry(c, r, LandBookTransferFamily::storedStrata());
}

void checkStoredStrataBookEntryMerger(EntryCheck& c, const MergerRawRecord& r)
{
    checkStoredMergerEntry(c, r, StoredMortgageFamily::strataBook());
}

// Takes the default transfer options except for the stem that opens the deed mismatch text.
void checkStoredStrataBookEntryPeleburanPersero(EntryCheck& c, const PeleburanPerseroRawRecord& r)
{
    TransferOptions options;
    options.consolidationMismatchStem = QStringLiteral("Tipe Akta Merger (");
    checkConsolidationTransfer(c, r, options);
}

// Check and record are taken by value and moved on, because a coroutine may outlive the caller's
// variables. Neither may be used here after the move. The other two coroutines below follow the
// same pattern.
QCoro::Task<void> checkStoredStrataBookEntryHipotik(EntryCheck check, HakTanggunganRawRecord record)
{
    auto body = checkStoredHipotikEntry(std::move(check), std::move(record), StoredMortgageFamily::strataBook());
    co_await std::move(body);
}

// Reads the same record type as the hipotik routine; the body called is what tells the two apart.
QCoro::Task<void> checkStoredStrataBookEntryCreditVerband(EntryCheck check, HakTanggunganRawRecord record)
{
    auto body = checkStoredCreditVerbandEntry(std::move(check), std::move(record), StoredMortgageFamily::strataBook());
    co_await std::move(body);
}

QCoro::Task<void> checkStoredStrataBookEntryCessie(EntryCheck check, CessieRawRecord record)
{
    auto body = checkStoredCessieEntry(std::move(check), std::move(record), StoredMortgageFamily::strataBook());
    co_await std::move(body);
}

// This and the two routines after it share one StoredRemovalFamily value, so a change to
// strataBook() touches all three.
void checkStoredStrataBookEntryPelepasanSebagian(EntryCheck& c, const PelepasanSebagianHakRawRecord& r)
{
    checkStoredPelepasanSebagianEntry(c, r, StoredRemovalFamily::strataBook());
}

void checkStoredStrataBookEntryPembatalanSertipikat(EntryCheck& c, const PembatalanSertipikatRawRecord& r)
{
    checkStoredPembatalanSertipikatEntry(c, r, StoredRemovalFamily::strataBook());
}

void checkStoredStrataBookEntryPenghapusanHak(EntryCheck& c, const PenghapusanHakRawRecord& r)
{
    checkStoredPenghapusanHakEntry(c, r, StoredRemovalFamily::strataBook());
}
