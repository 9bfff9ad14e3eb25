#include "rules/landbook/LandBookChangeRules.h"

#include "models/BookDetails.h"
#include "rules/kit/BookParts.h"
#include "rules/kit/ChangeBlocks.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/RenewalBlocks.h"

namespace {

// The registry forms of a cancellation or deletion: the DI 301 block (or another), then DI 208
// unless the electronic exemption holds, under the entry head.
RegistryFormSection cancellationForms(EntryCheck& check, const QString& emptyPrefix,
                                      FormCode first = FormCode::DI301)
{
    RegistryFormSection s;
    s.head = check.out().head();
    s.emptyPrefix = emptyPrefix;
    s.codes = {{first}, {FormCode::DI208, Category::Kelengkapan, true}};
    s.exemption = check.exemption;
    return s;
}

} // namespace

BasisSettings transferCancellationBasis(const EntryFindings& out, const QString& stem)
{
    BasisSettings b;
    b.head = out.stemHead(stem);
    b.kinds = {BasisKind::Letters, BasisKind::Deeds, BasisKind::CourtRulings, BasisKind::Decrees};
    b.rivals = {
        {BasisKind::Letters, {BasisKind::Deeds, BasisKind::CourtRulings, BasisKind::Decrees}},
        {BasisKind::Deeds, {BasisKind::CourtRulings, BasisKind::Decrees}},
        {BasisKind::CourtRulings, {BasisKind::Decrees}},
    };
    b.deedSigner = DeedSigner::PembuatDokumenId;
    return b;
}

BasisSettings rightDeletionBasis(const EntryFindings& out, const QString& stem)
{
    BasisSettings b;
    b.head = out.stemHead(stem);
    b.kinds = {BasisKind::Letters, BasisKind::Deeds, BasisKind::CourtRulings, BasisKind::Decrees,
               BasisKind::Regulations};
    b.rivals = {
        {BasisKind::Letters, {BasisKind::Decrees, BasisKind::CourtRulings, BasisKind::Deeds}},
        {BasisKind::Deeds, {BasisKind::Decrees, BasisKind::CourtRulings}},
        {BasisKind::CourtRulings, {BasisKind::Decrees}},
    };
    return b;
}

namespace {

// The register entry that a restoration brings back: the first relation's, looked up in the
// book. One that the book does not hold has restored nothing.
void checkRestoredEntry(EntryCheck& check, const std::optional<QList<EntryRelation>>& relations)
{
    EntryFindings& out = check.out();
    const QString stem = out.stemHead(QStringLiteral("Catatan Pemulihan Hak ("));
    if (!relations || relations->isEmpty()) {
        out.add(stem + QStringLiteral(") tidak terikat catatan yang dipulihkan"), Category::Struktur);
        return;
    }
    out.addPassed(stem + QStringLiteral(") terikat catatan yang dipulihkan"), Category::Struktur);
    const QString restoredId = relations->first().REFERENSI;
    const RegisterEntry* restored =
        check.firstBookEntry(bookEntriesOf(check), restoredId);
    if (!restored || isNotDeletedRecord(restored->STATUSPEMULIHAN)) {
        // Absent or "0": the mark of an entry that was not restored.
        out.add(stem + QStringLiteral(") belum memulihkan catatan"), Category::Struktur);
        return;
    }
    const QString sequence = restored->URUTAN ? QString::number(*restored->URUTAN) : QStringLiteral("null");
    out.addPassed(stem + QStringLiteral(") memulihkan catatan ") + restored->TIPE.value_or(QString())
                      + QStringLiteral(" (") + sequence + QLatin1Char(')'),
                  Category::Struktur);
}

} // namespace

void checkTransferCancellation(EntryCheck& check, const PembatalanPeralihanHakRawRecord& record,
                               const TransferCancellationOptions& options)
{
    EntryFindings& out = check.out();
    checkEntryLandRightLink(check, bookLandRightsOf(check));
    if (options.formsPresenceOnly)
        checkRegistryFormListPresent(out, record.rawDaftarIsian, out.head());
    else
        checkRegistryFormList(out.sink(), record.rawDaftarIsian,
                              cancellationForms(check, QStringLiteral("Daftar isian ")));
    BasisSettings basis = transferCancellationBasis(out, QStringLiteral("Pembatalan Peralihan Hak ("));
    if (options.doubledLetterHead)
        basis.confirmationHeads = {
            {BasisKind::Letters, out.stemHead(QStringLiteral("Pembatalan Peralihan Hak Hak ("))}};
    checkBasisDocuments(check, basisDocumentsOf(record), basis);
}

void checkLandBookEntryPembatalanPeralihanHak(EntryCheck& check,
                                              const PembatalanPeralihanHakRawRecord& record)
{
    checkTransferCancellation(check, record, {});
}

void checkRestoration(EntryCheck& check, const PemulihanHakRawRecord& record,
                      const QString& emptyFormsPrefix)
{
    EntryFindings& out = check.out();
    checkEntryLandRightLink(check, bookLandRightsOf(check));
    checkRegistryFormList(out.sink(), record.rawDaftarIsian,
                          cancellationForms(check, emptyFormsPrefix));
    checkBasisDocuments(check, basisDocumentsOf(record),
                        transferCancellationBasis(out, QStringLiteral("Pemulihan Hak (")));
    checkRestoredEntry(check, record.rawCatatanRelasi);
}

void checkLandBookEntryPemulihanHak(EntryCheck& check, const PemulihanHakRawRecord& record)
{
    checkRestoration(check, record, QString());
}

void checkLandBookEntryPembatalanSertipikat(EntryCheck& check,
                                            const PembatalanSertipikatRawRecord& record)
{
    EntryFindings& out = check.out();
    checkRegistryFormList(out.sink(), record.rawDaftarIsian, cancellationForms(check, QString()));
    checkBasisDocuments(check, basisDocumentsOf(record),
                        transferCancellationBasis(out, QStringLiteral("Pembatalan Sertipikat (")));
}

void checkLandBookEntryPenghapusanHakDiatasHak(EntryCheck& check,
                                               const PenghapusanHakDiatasHakRawRecord& record)
{
    EntryFindings& out = check.out();
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    checkEntryResultDocuments(out, record.rawDokumenHak, out.head() + QStringLiteral(") tidak terikat dengan hak diatasnya"));
    checkBasisDocuments(check, basisDocumentsOf(record),
                        rightDeletionBasis(out, QStringLiteral("Penghapusan Hak Diatas Hak (")));
}

void checkRightDeletion(EntryCheck& check, const PenghapusanHakRawRecord& record,
                        const RightDeletionOptions& options)
{
    EntryFindings& out = check.out();
    // A regulation, even an empty list of them, stands in for missing forms.
    if (!formsExemptByRegulation(record.rawDaftarIsian, record.rawPeraturan))
        checkRegistryFormList(out.sink(), record.rawDaftarIsian,
                              cancellationForms(check, QStringLiteral("Daftar isian "),
                                                options.firstForm));
    BasisSettings basis = rightDeletionBasis(out, QStringLiteral("Penghapusan Hak ("));
    basis.noneText = options.noneText;
    checkBasisDocuments(check, basisDocumentsOf(record), basis);
}

void checkLandBookEntryPenghapusanHak(EntryCheck& check, const PenghapusanHakRawRecord& record)
{
    checkRightDeletion(check, record, {});
}

void checkLandBookEntryPelepasanSebagianHak(EntryCheck& check,
                                            const PelepasanSebagianHakRawRecord& record)
{
    EntryFindings& out = check.out();
    checkRegistryFormListPresent(out, record.rawDaftarIsian, out.head());
    checkBasisDocuments(check, basisDocumentsOf(record),
                        rightDeletionBasis(out, QStringLiteral("Pelepasan Sebagian Hak (")));
}
