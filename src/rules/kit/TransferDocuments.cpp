/*
 * Checks the supporting letters or deeds of a transfer entry through one routine. The
 * transferDocumentFields overloads reduce either kind to a set of pointers, and
 * checkTransferDocumentList tests the list as a whole before looking at single documents. The
 * pointers refer into the source records, which must outlive the check.
 */
#include "rules/kit/TransferDocuments.h"

TransferDocumentFields transferDocumentFields(const Letter& letter)
{
    return {&letter.NOMOR, &letter.TANGGAL, &letter.PEMBUATDOKUMEN, &letter.SELAKU, &letter.TIPE};
}

TransferDocumentFields transferDocumentFields(const Deed& deed, DocumentMaker maker)
{
    const std::optional<QString>* who =
        maker == DocumentMaker::NamaNotaris ? &deed.NAMANOTARIS : &deed.PEMBUATDOKUMENID;
    return {&deed.NOMOR, &deed.TANGGAL, who, nullptr, &deed.TIPE};
}

void checkTransferDocumentList(EntryFindings& out,
                               const std::optional<QList<TransferDocumentFields>>& documents,
                               bool officialsPresent, const TransferDocumentSettings& s)
{
    if (!documents) {
        out.add(s.missingList, Category::Kelengkapan);
        return;
    }
    if (documents->isEmpty()) {
        out.add(s.emptyList, Category::Kelengkapan);
        return;
    }
    // An empty singleDocument text switches this rule off. When it applies, the return means no
    // document is examined field by field.
    if (!s.singleDocument.isEmpty() && documents->size() > 1) {
        out.add(s.singleDocument, Category::Struktur);
        return;
    }
    if (s.officialListRule && !officialsPresent)
        out.add(out.head() + QStringLiteral(") belum dilengkapi nama PPAT"), Category::Kelengkapan);
    const QString filledTail = QStringLiteral(") belum terisi");
    for (const TransferDocumentFields& d : *documents) {
        if (isMissingText(*d.nomor))
            out.add(out.stemHead(s.numberLabel) + filledTail, Category::Kelengkapan);
        if (isMissingText(*d.tanggal))
            out.add(out.stemHead(s.dateLabel) + filledTail, Category::Kelengkapan);
        const bool makerMissing = s.trimMaker ? (!*d.maker || (*d.maker)->trimmed().isEmpty())
                                              : isMissingText(*d.maker);
        if (makerMissing)
            out.add(out.stemHead(s.makerLabel) + filledTail, Category::Kelengkapan);
        // Deeds carry a null selaku pointer, so the rule cannot fire for them even if the setting
        // is on.
        if (s.capacityRule && d.selaku && isMissingText(*d.selaku))
            out.add(QStringLiteral("Surat belum memiliki selaku (") + out.sequenceText()
                        + QLatin1Char(')'),
                    Category::Kelengkapan);
        // expectedTypes must hold upper-case entries, since TIPE is upper-cased before the lookup;
        // the message still shows it as stored.
        if (!*d.tipe)
            out.add(s.typeMissing, Category::Struktur);
        else if (!s.expectedTypes.isEmpty() && !s.expectedTypes.contains((*d.tipe)->toUpper()))
            out.add(out.stemHead(s.mismatchStem) + s.mismatchText + **d.tipe, Category::Struktur);
    }
}
