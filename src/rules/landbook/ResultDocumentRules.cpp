#include "rules/landbook/RightsChangeRules.h"

#include "models/BookDetails.h"
#include "rules/kit/BookAccess.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/RenewalBlocks.h"
#include "session/IdCipher.h"

#include <algorithm>

namespace {

// Opening + URUTAN + ") belum terisi" ("Kelengkapan") when the field is missing.
void requireResultRuleField(EntryFindings& out, const std::optional<QString>& field,
                            const QString& opening)
{
    if (isMissingText(field))
        out.add(out.stemHead(opening) + QStringLiteral(") belum terisi"), Category::Kelengkapan);
}

// The rules whose transaction results in other rights documents: the entry made no live land
// right, and at least one live resulting document is bound to it.
void checkMadeNoRightAndBound(EntryCheck& check,
                              const std::optional<QList<RightsDocument>>& documents,
                              const QString& unbound)
{
    checkEntryHasNoRight(check, check.out().head(), LiveRecordRule::AbsentOrZero);
    checkEntryResultDocuments(check.out(), documents, unbound);
}

QString notBoundToRightAbove(const EntryFindings& out)
{
    return out.head() + QStringLiteral(") tidak terikat dengan hak diatasnya");
}

} // namespace

void checkLandBookEntryPemberianHakDiatasHak(EntryCheck& check,
                                             const PemberianHakDiatasHakRawRecord& record)
{
    EntryFindings& out = check.out();
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    // A present list passes, even an empty one; the text ends in a blank.
    if (!record.rawSuratKeputusan)
        out.add(out.head() + QStringLiteral(") tidak memiliki Surat Keputusan "), Category::Struktur);
    checkEntryResultDocuments(out, record.rawDokumenHak, notBoundToRightAbove(out));
}

void checkLandBookEntryPendaftaranHakDiatasHak(EntryCheck& check,
                                               const PendaftaranHakDiatasHakRawRecord& record)
{
    EntryFindings& out = check.out();
    if (!record.rawAkta) {
        out.add(out.head() + QStringLiteral(") tidak memiliki akta"), Category::Kelengkapan);
    } else if (record.rawAkta->size() > 1) {
        out.add(out.stemHead(QStringLiteral("Akta Hak Diatas Hak (")) + QStringLiteral(") lebih dari satu"),
                Category::Struktur);
    } else {
        if (record.rawAkta->isEmpty())
            out.add(out.stemHead(QStringLiteral("Akta Hak Diatas Hak (")) + QStringLiteral(") harus terisi"),
                    Category::Kelengkapan);
        if (!record.rawPPAT)
            out.add(out.head() + QStringLiteral(") belum dilengkapi nama PPAT"), Category::Kelengkapan);
        for (const Deed& d : *record.rawAkta) {
            requireResultRuleField(out, d.NOMOR, QStringLiteral("Nomor Akta Hak Diatas Hak ("));
            requireResultRuleField(out, d.TANGGAL, QStringLiteral("Tanggal Akta Hak Diatas Hak ("));
            requireResultRuleField(out, d.PEMBUATDOKUMENID, QStringLiteral("PPAT pembuat Akta Hak Diatas Hak ("));
            if (!d.TIPE)
                out.add(out.stemHead(QStringLiteral("Dokumen hak diatas hak (")) + QStringLiteral(") tidak memiliki tipe dokumen"),
                        Category::Struktur);
            else if (d.TIPE->toUpper() != QLatin1String("AKTA HAK DIATAS HAK"))
                out.add(out.stemHead(QStringLiteral("Tipe Akta Pendaftaran Hak Diatas Hak ("))
                            + QStringLiteral(") tidak sesuai, seharusnya Akta Hak Diatas Hak tetapi terdata ") + *d.TIPE,
                        Category::Struktur);
        }
    }
    checkMadeNoRightAndBound(check, record.rawDokumenHak, notBoundToRightAbove(out));
}

void checkLandBookEntryHakDiatasHak(EntryCheck& check, const HakDiatasHakRawRecord& record)
{
    checkMadeNoRightAndBound(check, record.rawDokumenHak, notBoundToRightAbove(check.out()));
}

void checkLandBookEntryPemecahan(EntryCheck& check, const PemecahanRawRecord& record)
{
    checkMadeNoRightAndBound(check, record.rawDokumenHak,
                             check.out().stemHead(QStringLiteral("Pemecahan (")) + QStringLiteral(") tidak terikat dengan hasil pemecahannya"));
}

void checkLandBookEntryPemisahan(EntryCheck& check, const PemecahanRawRecord& record)
{
    checkMadeNoRightAndBound(check, record.rawDokumenHak,
                             check.out().stemHead(QStringLiteral("Pemisahan (")) + QStringLiteral(") tidak terikat dengan hasil pemisahannya"));
}

void checkLandBookEntryPenggabungan(EntryCheck& check, const PemecahanRawRecord& record)
{
    checkMadeNoRightAndBound(check, record.rawDokumenHak,
                             check.out().stemHead(QStringLiteral("Penggabungan (")) + QStringLiteral(") tidak terikat dengan hasil penggabungannya"));
}

void checkLandBookEntryHakMilikSatuanRumahSusun(EntryCheck& check, const PemecahanRawRecord& record)
{
    checkMadeNoRightAndBound(check, record.rawDokumenHak,
                             check.out().stemHead(QStringLiteral("Pemberian Rumah Susun (")) + QStringLiteral(") tidak terikat dengan satuan rumah susunnya"));
}

namespace {

template <class Detail>
bool detailEntryOpenedBook(const Detail& d, const QString& id)
{
    const auto& books = bookRecordsOf(d);
    return books && std::any_of(books->begin(), books->end(),
                                [&](const auto& b) { return bookRecordId(b) == id; });
}

// The waqf rule reads the book records and the rights document of either family's detail.
bool wakafEntryOpenedBook(const EntryCheck& check, const QString& id)
{
    if (check.book.is<StrataBookDetail>())
        return detailEntryOpenedBook(check.book.as<StrataBookDetail>(), id);
    return detailEntryOpenedBook(check.book.as<LandBookDetail>(), id);
}

const RightsDocument& wakafBookRightsDocument(const EntryCheck& check)
{
    if (check.book.is<StrataBookDetail>())
        return bookRightsDocument(check.book.as<StrataBookDetail>());
    return bookRightsDocument(check.book.as<LandBookDetail>());
}

} // namespace

// An entry that opened a book record is the book's own waqf: it must have made a live land
// right and be bound to no other rights document. A book without book records has no opening
// entry.
void checkWakafLandRightAndLinks(EntryCheck& check, const WakafRawRecord& record)
{
    EntryFindings& out = check.out();
    const QString id = check.entry().CATATANID;
    const bool openedBook = wakafEntryOpenedBook(check, id);
    const QString stem = QStringLiteral("Wakaf (");
    if (!openedBook) {
        checkMadeNoRightAndBound(check, record.rawDokumenHak,
                                 out.stemHead(stem) + QStringLiteral(") tidak terikat dengan hasil perubahannya"));
    } else {
        if (check.rights.hasList() && !check.rights.liveRightOf(id, LiveRecordRule::AbsentOrZero))
            out.add(out.head() + QStringLiteral(") tidak memiliki Hak Atas Tanah"), Category::Struktur);
        const auto& docs = record.rawDokumenHak;
        if (docs && std::any_of(docs->begin(), docs->end(), [](const RightsDocument& r) {
                return isNotDeletedRecord(r.STATUSHAPUS);
            }))
            out.add(out.stemHead(stem) + QStringLiteral(") terikat dengan hak lain"), Category::Kelengkapan);
    }
}

namespace {

// Steps 2 to 4 of the waqf rule: the land right, the resulting documents, the pledge deeds or
// the official reports.
void checkWakafRecord(EntryCheck& check, const WakafRawRecord& record)
{
    checkWakafLandRightAndLinks(check, record);
    EntryFindings& out = check.out();
    const QString stem = QStringLiteral("Wakaf (");
    if (!record.rawAkta) {
        if (!record.rawBeritaAcara) {
            out.add(out.stemHead(stem) + QStringLiteral(") tidak memiliki Akta/Berita Acara"), Category::Kelengkapan);
            return;
        }
        out.addPassed(out.stemHead(stem) + QStringLiteral(") memiliki berita acara"), Category::Kelengkapan);
        for (const OfficialReport& r : *record.rawBeritaAcara) {
            requireResultRuleField(out, r.NOMOR, QStringLiteral("Nomor Berita Acara ("));
            requireResultRuleField(out, r.TANGGAL, QStringLiteral("Tanggal Berita Acara ("));
            requireResultRuleField(out, r.PEMBUATDOKUMEN, QStringLiteral("Penanda Tangan Berita Acara ("));
        }
        return;
    }
    if (record.rawBeritaAcara && !record.rawBeritaAcara->isEmpty())
        out.add(out.stemHead(stem) + QStringLiteral(") memiliki akta ikrar wakaf dan berita acara ganti rugi benda wakaf"),
                Category::Kelengkapan);
    out.addPassed(out.stemHead(stem) + QStringLiteral(") memiliki akta"), Category::Kelengkapan);
    for (const Deed& deed : *record.rawAkta) {
        requireResultRuleField(out, deed.NOMOR, QStringLiteral("Nomor Akta ("));
        requireResultRuleField(out, deed.TANGGAL, QStringLiteral("Tanggal Akta ("));
        requireResultRuleField(out, deed.NAMAPPAIW, QStringLiteral("Penanda Tangan akta ("));
    }
}

} // namespace

QCoro::Task<void> checkLandBookEntryWakaf(EntryCheck check, WakafRawRecord record)
{
    checkWakafRecord(check, record);
    // The entry's own findings stand before the wakif-data finding, which the step appends to
    // the run's list itself when its answer arrives.
    check.handOver();
    if (!check.wakifData)
        co_return;
    const QString documentId = IdCipher::reencipher(wakafBookRightsDocument(check).DOKUMENHAKID);
    auto wakifs = check.wakifData(documentId, check.entry().URUTAN.value_or(0));
    co_await std::move(wakifs);
}
