/*
 * Checks the decrees, rights documents and relations of renewal and extension entries, and
 * supplies the message sets those checks use. RenewalTexts::live() and stored() each bundle one
 * family of presets; a check receives its set as a parameter, so the control flow is shared and
 * only texts, the expected type and the term flag vary. Findings go to the EntryFindings passed
 * in, either under the entry's own sequence or through a sink set to sequence 0. Bad record data
 * becomes a finding, while a book structure that cannot be judged throws ModelError.
 */
#include "rules/kit/RenewalBlocks.h"

#include "models/ModelError.h"

RenewalDecreeTexts RenewalDecreeTexts::pembaruanHak()
{
    // The strings fill the members by position, in the order the header declares them. All are
    // QString, so swapping two lines or reordering the struct still compiles and attaches texts to
    // the wrong rows. The list stops before termBelowOneMissing, which therefore keeps its default
    // of true.
    return {
        QStringLiteral("Surat Keputusan Pembaruan"),
        QStringLiteral("Pembaruan Hak ("),
        QStringLiteral("Surat Keputusan Pembaruan Hak ("),
        QStringLiteral("Tipe Surat Keputusan Pembaruan Hak belum terisi"),
        QStringLiteral("Tipe Surat Keputusan Pembaruan Hak tidak sesuai"),
        QStringLiteral("Nomor Surat Keputusan Pembaruan Hak dan tanggalnya sudah diisi lengkap"),
        QStringLiteral("Nomor Surat Keputusan Pembaruan Hak belum diisi"),
        QStringLiteral("Tanggal Surat Keputusan Pembaruan Hak belum diisi"),
        QStringLiteral("Penandatangan Surat Keputusan Pembaruan Hak belum diisi"),
        QStringLiteral("Tipe Hak dalam Surat Keputusan Pembaruan Hak belum diisi"),
        QStringLiteral("Jangka waktu Surat Keputusan Pembaruan Hak belum diisi"),
        QStringLiteral("Tipe Surat Keputusan Pembaruan Hak belum diisi"),
    };
}

RenewalDecreeTexts RenewalDecreeTexts::perpanjanganHak()
{
    return {
        QStringLiteral("Surat Keputusan Perpanjangan"),
        QStringLiteral("Perpanjangan Hak ("),
        QStringLiteral("Surat Keputusan Perpanjangan Hak ("),
        QStringLiteral("Tipe Surat Keputusan Perpanjangan Hak belum terisi"),
        QStringLiteral("Tipe Surat Keputusan Perpanjangan Hak tidak sesuai"),
        QStringLiteral("Nomor Surat Keputusan Perpanjangan Hak dan tanggalnya sudah diisi lengkap"),
        QStringLiteral("Nomor Surat Keputusan Perpanjangan Hak belum diisi"),
        QStringLiteral("Tanggal Surat Keputusan Perpanjangan Hak belum diisi"),
        QStringLiteral("Penandatangan Surat Keputusan Perpanjangan Hak belum diisi"),
        QStringLiteral("Tipe Hak dalam Surat Keputusan Perpanjangan Hak belum diisi"),
        QStringLiteral("Jangka waktu Surat Keputusan Perpanjangan Hak belum diisi"),
        QStringLiteral("Tipe Surat Keputusan Perpanjangan Hak belum diisi"),
    };
}

// The expected type is the same as for a plain renewal, so the same decree TIPE fits both; only
// the messages tell the continuation apart.
RenewalDecreeTexts RenewalDecreeTexts::pembaruanHakLanjutan()
{
    return {
        QStringLiteral("Surat Keputusan Pembaruan"),
        QStringLiteral("Pembaruan Hak Lanjutan ("),
        QStringLiteral("Surat Keputusan Pembaruan Hak Lanjutan ("),
        QStringLiteral("Tipe Surat Keputusan Pembaruan Hak (Lanjutan) belum terisi"),
        QStringLiteral("Tipe Surat Keputusan Pembaruan Hak (Lanjutan) tidak sesuai"),
        QStringLiteral("Nomor Surat Keputusan Pembaruan Hak (Lanjutan) dan tanggalnya sudah diisi lengkap"),
        QStringLiteral("Nomor Surat Keputusan Pembaruan Hak (Lanjutan) belum diisi"),
        QStringLiteral("Tanggal Surat Keputusan Pembaruan Hak (Lanjutan) belum diisi"),
        QStringLiteral("Penandatangan Surat Keputusan Pembaruan Hak (Lanjutan) belum diisi"),
        QStringLiteral("Tipe Hak dalam Surat Keputusan Pembaruan Hak (Lanjutan) belum diisi"),
        QStringLiteral("Jangka waktu Surat Keputusan Pembaruan Hak (Lanjutan) belum diisi"),
        QStringLiteral("Tipe Surat Keputusan Pembaruan Hak (Lanjutan) belum diisi"),
    };
}

RenewalDecreeTexts RenewalDecreeTexts::perpanjanganHakLanjutan()
{
    return {
        QStringLiteral("Surat Keputusan Perpanjangan"),
        QStringLiteral("Perpanjangan Hak Lanjutan ("),
        QStringLiteral("Surat Keputusan Perpanjangan Hak Lanjutan ("),
        QStringLiteral("Tipe Surat Keputusan Perpanjangan Hak (Lanjutan) belum terisi"),
        QStringLiteral("Tipe Surat Keputusan Perpanjangan Hak (Lanjutan) tidak sesuai"),
        QStringLiteral("Nomor Surat Keputusan Perpanjangan Hak (Lanjutan) dan tanggalnya sudah diisi lengkap"),
        QStringLiteral("Nomor Surat Keputusan Perpanjangan Hak (Lanjutan) belum diisi"),
        QStringLiteral("Tanggal Surat Keputusan Perpanjangan Hak (Lajutan) belum diisi"),
        QStringLiteral("Penandatangan Surat Keputusan Perpanjangan Hak (Lanjutan) belum diisi"),
        QStringLiteral("Tipe Hak dalam Surat Keputusan Perpanjangan Hak (Lanjutan) belum diisi"),
        QStringLiteral("Jangka waktu Surat Keputusan Perpanjangan Hak (Lanjutan) belum diisi"),
        QStringLiteral("Tipe Surat Keputusan Perpanjangan Hak (Lanjutan) belum diisi"),
    };
}

RenewalDecreeTexts RenewalDecreeTexts::storedPembaruanHak()
{
    // Starts from the live set, so a change to a live text also reaches the stored family unless
    // it is overridden here.
    RenewalDecreeTexts t = pembaruanHak();
    t.termBelowOneMissing = false;
    return t;
}

RenewalDecreeTexts RenewalDecreeTexts::storedPerpanjanganHak()
{
    RenewalDecreeTexts t = perpanjanganHak();
    t.termBelowOneMissing = false;
    return t;
}

RenewalDecreeTexts RenewalDecreeTexts::storedPerpanjanganHakLanjutan()
{
    RenewalDecreeTexts t = perpanjanganHakLanjutan();
    // The stored family sets its own date text, so editing the live one does not change this
    // message.
    t.dateMissing = QStringLiteral("Tanggal Surat Keputusan Perpanjangan Hak (Lanjutan) belum diisi");
    t.termBelowOneMissing = false;
    return t;
}

// Adds findings row by row for each decree, so their order follows the list first and the row
// order second. The tests are mostly independent: one decree can produce several findings.
void checkRenewalDecrees(EntryFindings& out, const std::optional<QList<Decree>>& decrees,
                         const RenewalDecreeTexts& texts)
{
    if (!decrees || decrees->isEmpty()) {
        out.add(out.stemHead(texts.noneStem) + QStringLiteral(") tidak memiliki Surat Keputusan"),
                Category::Kelengkapan);
        return;
    }
    // Decree rows carry sequence 0, whereas the two messages built with stemHead go straight to
    // out and name the entry.
    const FindingSink decreeSink = out.sink().withSequence(0);
    for (const Decree& d : *decrees) {
        // There is no skip after this finding: a deleted decree still runs through the rows below
        // and can even earn the passed "complete" one.
        if (d.STATUSHAPUS == QLatin1String("1"))
            out.add(out.stemHead(texts.deletedStem) + QStringLiteral(") belum ada"),
                    Category::Kelengkapan);
        // An absent type gives two findings, this one and the last row's typeNotFilled. A present
        // but different type gives only typeMismatch, and the comparison is case-sensitive.
        if (!d.TIPE)
            decreeSink.add(texts.typeMissing, Category::Kelengkapan);
        else if (*d.TIPE != texts.expectedType)
            decreeSink.add(texts.typeMismatch, Category::Kelengkapan);
        // Presence only: an empty number or date counts as filled here.
        if (d.NOMOR && d.TANGGAL)
            decreeSink.add(texts.complete, Category::Kelengkapan, true);
        // The number and date are tested separately, so a decree lacking both gets two findings,
        // and one lacking either never gets the passed row above.
        if (!d.NOMOR)
            decreeSink.add(texts.numberMissing, Category::Kelengkapan);
        if (!d.TANGGAL)
            decreeSink.add(texts.dateMissing, Category::Kelengkapan);
        if (!d.NAMAPEGAWAI)
            decreeSink.add(texts.signerMissing, Category::Kelengkapan);
        // The term is examined only for right types 2 and 3; another type passes without a
        // PERIODE. With type 2 and PERIODE 0, the live set reports a missing term because 0 < 1,
        // while a stored set accepts it. The absence test comes first so that PERIODE is never
        // dereferenced when empty.
        if (!d.TIPEHAKID)
            decreeSink.add(texts.rightTypeMissing, Category::Kelengkapan);
        else if ((*d.TIPEHAKID == 2 || *d.TIPEHAKID == 3)
                 && (!d.PERIODE || (texts.termBelowOneMissing && *d.PERIODE < 1)))
            decreeSink.add(texts.termMissing, Category::Kelengkapan);
        if (!d.TIPE)
            decreeSink.add(texts.typeNotFilled, Category::Kelengkapan);
    }
}

void checkRenewalBookRelation(EntryFindings& out,
                              const std::optional<QList<RightsDocument>>& produced,
                              const std::optional<RightsDocument>& bookDocument)
{
    const FindingSink bookSink = out.sink().withSequence(0);
    // This returns before the book's own document is needed, so a record that produced nothing
    // gets a finding even when bookDocument is absent, not an exception.
    if (!produced || produced->isEmpty()) {
        bookSink.add(QStringLiteral("Relasi buku tanah tidak ditemukan"), Category::Struktur);
        return;
    }
    if (!bookDocument)
        throw ModelError(QStringLiteral("the book has no rights document of its own"));
    // Only the first produced document is compared. If it has the book's own number, nothing is
    // reported whatever VALIDSAMPAI holds; if the numbers differ, the finding appears only while
    // VALIDSAMPAI is absent.
    if (produced->first().NOMOR != bookDocument->NOMOR && !bookDocument->VALIDSAMPAI)
        bookSink.add(QStringLiteral("Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu Pembaruan Hak"),
                     Category::Struktur);
}

void checkEntryResultDocuments(EntryFindings& out,
                               const std::optional<QList<RightsDocument>>& documents,
                               const QString& message)
{
    // An absent list, an empty one and one holding only deleted documents all leave bound false
    // and lead to the same single finding. The optional is tested first because the iterators need
    // a list.
    const bool bound = documents
                       && std::any_of(documents->begin(), documents->end(),
                                      [](const RightsDocument& d) {
                                          return isNotDeletedRecord(d.STATUSHAPUS);
                                      });
    if (!bound)
        out.add(message, Category::Kelengkapan);
}

ContinuedRelationTexts ContinuedRelationTexts::pembaruanHakLanjutan()
{
    // Filled by position like the decree texts. The first two strings must stay upper case,
    // because they are compared with a type that has been through toUpper().
    return {
        QStringLiteral("PEMBARUAN HAK"),
        QStringLiteral("HAK DIATAS HAK"),
        QStringLiteral("Pembaruan yang dilanjutkan oleh perpanjangan lanjutan belum terisi"),
        QStringLiteral("Pembaruan lanjutan tidak terikat dengan Catatan Pembaruan"),
        QStringLiteral("Pembaruan Lanjutan berelasi dengan "),
        QStringLiteral(" seharusnya Pembaruan Hak"),
        QStringLiteral("Pembaruan Lanjutan harus berelasi dengan sebuah catatan Pembaruan Hak"),
        QStringLiteral("Pembaruan Lanjutan berelasi dengan catatan yang tidak diperlukan"),
    };
}

ContinuedRelationTexts ContinuedRelationTexts::perpanjanganHakLanjutan()
{
    return {
        QStringLiteral("PERPANJANGAN HAK"),
        QStringLiteral("HAK DIATAS HAK"),
        QStringLiteral("Perpanjangan yang dilanjutkan oleh perpanjangan lanjutan belum terisi"),
        QStringLiteral("Penpanjangan lanjutan tidak terikat dengan Catatan Perpanjangan"),
        QStringLiteral("Perpanjangan Lanjutan berelasi dengan "),
        QStringLiteral(" seharusnya Perpanjangan Hak"),
        QStringLiteral("Perpanjangan Lanjutan harus berelasi dengan sebuah catatan Perpanjangan Hak"),
        QStringLiteral("Perpanjangan Lanjutan berelasi dengan catatan yang tidak diperlukan"),
    };
}

ContinuedRelationTexts ContinuedRelationTexts::storedPerpanjanganHakLanjutan()
{
    ContinuedRelationTexts t = perpanjanganHakLanjutan();
    t.noRelation = QStringLiteral("Perpanjangan lanjutan tidak terikat dengan Catatan Perpanjangan");
    t.unneeded = QStringLiteral("Perpanjangan Hak Lanjutan berelasi dengan catatan yang tidak diperlukan");
    return t;
}

RenewalTexts RenewalTexts::live()
{
    // The six sets follow the member order of RenewalTexts: renewal, continued renewal, extension,
    // continued extension, then the two relation sets. Neighbours share a type, so a swap would go
    // unnoticed by the compiler.
    return {RenewalDecreeTexts::pembaruanHak(),
            RenewalDecreeTexts::pembaruanHakLanjutan(),
            RenewalDecreeTexts::perpanjanganHak(),
            RenewalDecreeTexts::perpanjanganHakLanjutan(),
            ContinuedRelationTexts::pembaruanHakLanjutan(),
            ContinuedRelationTexts::perpanjanganHakLanjutan()};
}

RenewalTexts RenewalTexts::stored()
{
    // The plain stored renewal set fills both the first and second slots, and the continued
    // renewal's relation texts are shared with the live family.
    return {RenewalDecreeTexts::storedPembaruanHak(),
            RenewalDecreeTexts::storedPembaruanHak(),
            RenewalDecreeTexts::storedPerpanjanganHak(),
            RenewalDecreeTexts::storedPerpanjanganHakLanjutan(),
            ContinuedRelationTexts::pembaruanHakLanjutan(),
            ContinuedRelationTexts::storedPerpanjanganHakLanjutan()};
}

// Returns a pointer into bookEntries, not a copy, so it is usable only while that list stays alive
// and unmodified.
const RegisterEntry* relatedEntryAt(const std::optional<QList<RegisterEntry>>& bookEntries,
                                    const QList<EntryRelation>& relations, qsizetype i,
                                    RecordPositions<RegisterEntry>* entryIndex)
{
    // The bounds test lets callers ask for position 0 of an empty relation list and get null.
    if (!bookEntries || i < 0 || i >= relations.size())
        return nullptr;
    if (entryIndex)
        return entryIndex->first(*bookEntries, relations[i].REFERENSI);
    // Without an index the scan stops at the first match, so the earliest of several entries with
    // the same CATATANID wins.
    for (const RegisterEntry& e : *bookEntries)
        if (e.CATATANID == relations[i].REFERENSI)
            return &e;
    return nullptr;
}

const RegisterEntry* firstRelatedEntry(const std::optional<QList<RegisterEntry>>& bookEntries,
                                       const QList<EntryRelation>& relations,
                                       RecordPositions<RegisterEntry>* entryIndex)
{
    return relatedEntryAt(bookEntries, relations, 0, entryIndex);
}

namespace {

// The upper-cased type of a related entry; a relation that names no typed entry of the book
// cannot be judged.
QString relatedEntryType(const RegisterEntry* related)
{
    if (!related)
        throw ModelError(QStringLiteral("a relation refers to no entry of the book"));
    if (!related->TIPE)
        throw ModelError(QStringLiteral("a related entry has no type"));
    // Upper-casing makes the comparison ignore how the type was typed: "Pembaruan Hak" matches
    // "PEMBARUAN HAK". The wrong-type message consequently shows the upper-cased form.
    return related->TIPE->toUpper();
}

} // namespace

void checkContinuedRelations(EntryFindings& out,
                             const std::optional<QList<EntryRelation>>& relations,
                             const std::optional<QList<RegisterEntry>>& bookEntries,
                             const ContinuedRelationTexts& texts,
                             RecordPositions<RegisterEntry>* entryIndex)
{
    if (!relations) {
        out.add(texts.relationsAbsent, Category::Kelengkapan);
        return;
    }
    if (relations->isEmpty()) {
        out.add(texts.noRelation, Category::Struktur);
        return;
    }
    // Tested only once there are relations to resolve, so an entry with an absent or empty
    // relation list gets its finding even if the book has no entries.
    if (!bookEntries)
        throw ModelError(QStringLiteral("the book has no entry list"));
    // A lone relation must be of the continued type. The second type is accepted only beside it,
    // so a single "HAK DIATAS HAK" is reported as a wrong type.
    if (relations->size() == 1) {
        const QString type = relatedEntryType(firstRelatedEntry(bookEntries, *relations, entryIndex));
        if (type != texts.continuedType)
            out.add(texts.wrongTypePrefix + type + texts.wrongTypeSuffix, Category::Struktur);
        return;
    }
    // Types that match neither text are left uncounted, which is how the last test below detects
    // them.
    qsizetype continued = 0;
    qsizetype second = 0;
    for (qsizetype i = 0; i < relations->size(); ++i) {
        const QString type = relatedEntryType(relatedEntryAt(bookEntries, *relations, i, entryIndex));
        if (type == texts.continuedType)
            ++continued;
        else if (type == texts.secondType)
            ++second;
    }
    // One continued and two second-type relations pass: 1 + 2 equals the size 3. Adding an
    // unrelated fourth makes 3 differ from 4 and gives only the unneeded finding.
    if (continued != 1)
        out.add(texts.notOneContinued, Category::Struktur);
    if (second < 1)
        out.add(texts.notOneContinued, Category::Struktur);
    if (continued + second != relations->size())
        out.add(texts.unneeded, Category::Struktur);
}
