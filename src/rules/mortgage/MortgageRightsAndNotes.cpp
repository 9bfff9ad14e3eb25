/*
 * Checks the mortgage-book entries that concern the land right, restrictions, register notes,
 * deletions and replaced blanks. Several functions hand the entry unchanged to the land-book rule,
 * so an edit to that rule changes the result here as well. The others call shared blocks after
 * adjusting their options or texts for the mortgage book. All of them run to the end without
 * suspending and leave their verdicts in the entry's findings.
 */
#include "rules/mortgage/MortgageBookEntryRules.h"

#include "rules/kit/ChangeBlocks.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/EntryTexts.h"
#include "rules/kit/RenewalBlocks.h"
#include "rules/landbook/LandBookChangeRules.h"
#include "rules/landbook/LandBookEntryRules.h"

namespace {

// The entry made no live mortgage right of the book.
void checkMadeNoMortgageRight(EntryCheck& check)
{
    checkEntryHasNoRight(check, check.out().head(), LiveRecordRule::AbsentOrZero);
}

// An upgrade or a downgrade: its forms are present, it made no mortgage right, and a live
// rights document is its result.
void checkMortgagedRightChange(EntryCheck& check, const PeningkatanHakRawRecord& record,
                               const QString& stem, const QString& unbound)
{
    EntryFindings& out = check.out();
    checkRegistryFormListPresent(out, record.rawDaftarIsian, out.head());
    checkMadeNoMortgageRight(check);
    // The text is the stem, the entry's number and the ending: "Peningkatan Hak (3) tidak terikat
    // dengan hasil peningkatannya" for entry 3.
    checkEntryResultDocuments(out, record.rawDokumenHak, out.stemHead(stem) + unbound);
}

// A deletion or a cancellation: the forms are present, then the first present list of basis
// documents (no regulations) with the family's texts.
void checkMortgagedRightEnd(EntryCheck& check, const std::optional<QList<RegistryFormRef>>& forms,
                            BasisDocuments docs, BasisSettings basis)
{
    EntryFindings& out = check.out();
    checkRegistryFormListPresent(out, forms, out.head());
    // Regulations are taken out of both the kinds and the documents before the shared check reads
    // either. docs and basis are this function's own copies, so the caller's record is left as it
    // was.
    basis.kinds.removeAll(BasisKind::Regulations);
    docs.regulations.reset();
    checkBasisDocuments(check, docs, basis);
}

} // namespace

// ---- rights changes ----

void checkMortgageBookEntryGantiDesa(EntryCheck& check, const GantiDesaRawRecord& record)
{
    checkLandBookEntryGantiDesa(check, record);
}

void checkMortgageBookEntryPeningkatanHak(EntryCheck& check, const PeningkatanHakRawRecord& record)
{
    checkMortgagedRightChange(check, record, QStringLiteral("Peningkatan Hak ("),
                              QStringLiteral(") tidak terikat dengan hasil peningkatannya"));
}

void checkMortgageBookEntryPenurunanHak(EntryCheck& check, const PeningkatanHakRawRecord& record)
{
    checkMortgagedRightChange(check, record, QStringLiteral("Penurunan Hak ("),
                              QStringLiteral(") tidak terikat dengan hasil penurunannya"));
}

// The record is unnamed because nothing in it is read; the one rule is that the entry made no
// mortgage right.
void checkMortgageBookEntryPemisahan(EntryCheck& check, const PemecahanRawRecord&)
{
    checkMadeNoMortgageRight(check);
}

void checkMortgageBookEntryPemecahan(EntryCheck& check, const PemecahanRawRecord&)
{
    checkMadeNoMortgageRight(check);
}

// ---- restrictions ----

void checkMortgageBookEntryBlokir(EntryCheck& check, const BlokirRawRecord& record)
{
    BlokirOptions options;
    // The one departure from the default BlokirOptions; a ministry block below goes through the
    // land-book rule instead and isn't touched by this.
    options.requestLetter = false;
    checkBlokir(check, record, options);
}

void checkMortgageBookEntryBlokirKementerian(EntryCheck& check, const BlokirRawRecord& record)
{
    checkLandBookEntryBlokirKementerian(check, record);
}

void checkMortgageBookEntryPencabutanBlokir(EntryCheck& check, const PencabutanBlokirRawRecord& record)
{
    checkLandBookEntryPencabutanBlokir(check, record);
}

void checkMortgageBookEntrySita(EntryCheck& check, const BlokirRawRecord& record)
{
    checkLandBookEntrySita(check, record);
}

void checkMortgageBookEntryPengangkatanSita(EntryCheck& check, const PencabutanBlokirRawRecord& record)
{
    checkLandBookEntryPengangkatanSita(check, record);
}

// ---- register notes and cancellations ----

void checkMortgageBookEntryPerkaraPertanahan(EntryCheck& check, const PerkaraPertanahanRawRecord& record)
{
    LandDisputeOptions options;
    // Changed before the call because the shared dispute check takes its variations from options;
    // the rest keep their defaults.
    options.caseLevel = false;
    checkLandDispute(check, record, options);
}

void checkMortgageBookEntryHakMilikRumahSusun(EntryCheck& check, const PemecahanRawRecord& record)
{
    checkLandBookEntryPendaftaranHakMilikSatuanRumahSusun(check, record);
}

void checkMortgageBookEntryPenghapusanHak(EntryCheck& check, const PenghapusanHakRawRecord& record)
{
    BasisSettings basis = rightDeletionBasis(check.out(), QStringLiteral("Penghapusan Hak ("));
    // Replaces the text that came with rightDeletionBasis, so it must follow that call. It opens
    // with the bracket that closes "Penghapusan Hak (".
    basis.noneText = QStringLiteral(
        ") tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan/Peraturan");
    checkMortgagedRightEnd(check, record.rawDaftarIsian, basisDocumentsOf(record), std::move(basis));
}

void checkMortgageBookEntryPembatalanSertipikat(EntryCheck& check,
                                                const PembatalanSertipikatRawRecord& record)
{
    BasisSettings basis = transferCancellationBasis(check.out(), QString());
    // Overrides the head given by transferCancellationBasis with the entry's own; it must come
    // after that call and before basis is moved on.
    basis.head = check.out().head();
    checkMortgagedRightEnd(check, record.rawDaftarIsian, basisDocumentsOf(record), std::move(basis));
}

void checkMortgageBookEntryGantiBlankoHakTanggungan(EntryCheck& check,
                                                    const GantiBlankoHtRawRecord& record)
{
    // The right check and the book-record check run for paper and electronic books alike; only the
    // forms depend on the book's kind. The callback may be unset, which counts as a paper book,
    // and it is asked here, when the entry is judged, not when the check is set up.
    EntryFindings& out = check.out();
    checkMadeNoMortgageRight(check);
    // An electronic-certificate book keeps no paper forms for its replacement.
    if (!(check.electronicCertificateBook && check.electronicCertificateBook()))
        checkRegistryFormList(out.sink(), record.rawDaftarIsian,
                              restrictionFormSection(out.head(), FormCode::DI301, Category::Struktur,
                                                     FormCode::DI208, Category::Struktur,
                                                     std::function<bool()>()));
    // A present record is noted as passed under the label "Buku Tanah (", while a missing one is
    // reported under the entry's own head.
    if (record.rawBukuTanahHT)
        out.addPassed(out.stemHead(QStringLiteral("Buku Tanah (")) + QStringLiteral(") telah terisi"),
                      Category::Struktur);
    else
        out.add(out.head() + QStringLiteral(") tidak memiliki Buku Tanah HT"), Category::Struktur);
}
