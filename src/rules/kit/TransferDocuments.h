#pragma once

#include "models/raw/SupportingRecords.h"
#include "rules/kit/EntryFindings.h"

#include <QStringList>

// The supporting documents (letters or deeds) of a transfer entry. Every text comes from the
// routine's settings; the per-document messages name the entry's sequence only.
struct TransferDocumentSettings {
    QString missingList;   // the list is absent (whole message)
    QString emptyList;     // the list holds no document (whole message)
    // Stems that end in " (": + URUTAN + ") belum terisi".
    QString numberLabel;
    QString dateLabel;
    QString makerLabel;
    bool trimMaker = false; // the maker is missing also when it is only white space
    bool capacityRule = false; // letters: SELAKU
    bool officialListRule = false; // deeds: the record's land-deed officials
    QString singleDocument; // deeds: several documents give this ("Struktur"); empty: rule off
    QString typeMissing;    // TIPE absent ("Struktur", whole message)
    // Empty: presence only. Else TIPE upper-cased must be one of these, or the mismatch
    // stem + URUTAN + mismatch text + TIPE as stored.
    QStringList expectedTypes;
    QString mismatchStem;
    QString mismatchText;
};

// The maker field of a document kind.
enum class DocumentMaker { PembuatDokumen, PembuatDokumenId, NamaNotaris };

// The fields the block reads, whatever the kind of document.
struct TransferDocumentFields {
    const std::optional<QString>* nomor;
    const std::optional<QString>* tanggal;
    const std::optional<QString>* maker;
    const std::optional<QString>* selaku; // nullptr for deeds
    const std::optional<QString>* tipe;
};
TransferDocumentFields transferDocumentFields(const Letter& letter);
TransferDocumentFields transferDocumentFields(const Deed& deed, DocumentMaker maker);

// officialsPresent: whether the record's land-deed official list is present (read only under
// the official-list rule).
void checkTransferDocumentList(EntryFindings& out,
                               const std::optional<QList<TransferDocumentFields>>& documents,
                               bool officialsPresent, const TransferDocumentSettings& settings);

inline void checkTransferDocuments(EntryFindings& out, const std::optional<QList<Letter>>& letters,
                                   const TransferDocumentSettings& settings)
{
    std::optional<QList<TransferDocumentFields>> fields;
    if (letters) {
        fields.emplace();
        for (const Letter& l : *letters)
            fields->append(transferDocumentFields(l));
    }
    checkTransferDocumentList(out, fields, false, settings);
}

inline void checkTransferDocuments(EntryFindings& out, const std::optional<QList<Deed>>& deeds,
                                   DocumentMaker maker, bool officialsPresent,
                                   const TransferDocumentSettings& settings)
{
    std::optional<QList<TransferDocumentFields>> fields;
    if (deeds) {
        fields.emplace();
        for (const Deed& d : *deeds)
            fields->append(transferDocumentFields(d, maker));
    }
    checkTransferDocumentList(out, fields, officialsPresent, settings);
}
