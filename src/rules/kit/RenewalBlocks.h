#pragma once

#include "models/RightsDocuments.h"
#include "models/raw/SupportingRecords.h"
#include "rules/kit/EntryFindings.h"
#include "rules/kit/RecordPositions.h"

// The blocks of the renewal, extension and rights-change entry rules, with their texts as
// presets: a stored-version family passes its own.

// The decrees of a renewal or an extension. Rows 0 and 1 carry the entry's URUTAN; every
// other row speaks of the decree alone and carries 0.
struct RenewalDecreeTexts {
    QString expectedType;     // TIPE of a fitting decree, compared exactly
    QString noneStem;         // + URUTAN + ") tidak memiliki Surat Keputusan"
    QString deletedStem;      // + URUTAN + ") belum ada"
    QString typeMissing;      // row 2a
    QString typeMismatch;     // row 2b
    QString complete;         // row 3, passed
    QString numberMissing;    // row 4
    QString dateMissing;      // row 5
    QString signerMissing;    // row 6
    QString rightTypeMissing; // row 7a
    QString termMissing;      // row 7b
    QString typeNotFilled;    // row 8
    // Whether a term below one counts as missing (live); otherwise only an absent one does.
    bool termBelowOneMissing = true;

    static RenewalDecreeTexts pembaruanHak();
    static RenewalDecreeTexts perpanjanganHak();
    static RenewalDecreeTexts pembaruanHakLanjutan();
    static RenewalDecreeTexts perpanjanganHakLanjutan();
    // The stored check's sets: only an absent term is missing; its continued renewal speaks of
    // "Pembaruan Hak" like the plain one.
    static RenewalDecreeTexts storedPembaruanHak();
    static RenewalDecreeTexts storedPerpanjanganHak();
    static RenewalDecreeTexts storedPerpanjanganHakLanjutan();
};

// Absent or empty: the one "no decree" finding. Otherwise every decree in list order, deleted
// ones included, each through every row.
void checkRenewalDecrees(EntryFindings& out, const std::optional<QList<Decree>>& decrees,
                         const RenewalDecreeTexts& texts);

// A renewal that issued a rights document under another number ends the book, which must then
// carry an end of validity (SEQUENCE 0). Throws when the record has documents and the book
// has no rights document of its own.
void checkRenewalBookRelation(EntryFindings& out,
                              const std::optional<QList<RightsDocument>>& produced,
                              const std::optional<RightsDocument>& bookDocument);

// The transaction is bound to at least one live rights document (absent or "0"): else one
// "Kelengkapan" finding with the given message.
void checkEntryResultDocuments(EntryFindings& out,
                               const std::optional<QList<RightsDocument>>& documents,
                               const QString& message);

// The relations of a continued renewal or extension to the entry it continues.
struct ContinuedRelationTexts {
    QString continuedType; // upper case: "PEMBARUAN HAK"
    QString secondType;    // accepted beside it among several relations: "HAK DIATAS HAK"
    QString relationsAbsent;  // R2
    QString noRelation;       // R3
    QString wrongTypePrefix;  // R4: + the related entry's type upper-cased + wrongTypeSuffix
    QString wrongTypeSuffix;
    QString notOneContinued;  // R5
    QString unneeded;         // R6

    static ContinuedRelationTexts pembaruanHakLanjutan();
    static ContinuedRelationTexts perpanjanganHakLanjutan();
    static ContinuedRelationTexts storedPerpanjanganHakLanjutan();
};

// The renewal presets of a family (EntryTexts).
struct RenewalTexts {
    RenewalDecreeTexts pembaruan;
    RenewalDecreeTexts pembaruanLanjutan;
    RenewalDecreeTexts perpanjangan;
    RenewalDecreeTexts perpanjanganLanjutan;
    ContinuedRelationTexts pembaruanLanjutanRelations;
    ContinuedRelationTexts perpanjanganLanjutanRelations;

    static RenewalTexts live();
    static RenewalTexts stored();
};

// The book's entry that the i-th relation refers to (its CATATANID is the relation's
// REFERENSI); null when there is none or the book has no entry list. With the run's entry
// index the entry is looked up there rather than scanned for.
const RegisterEntry* relatedEntryAt(const std::optional<QList<RegisterEntry>>& bookEntries,
                                    const QList<EntryRelation>& relations, qsizetype i,
                                    RecordPositions<RegisterEntry>* entryIndex = nullptr);
// The same for the first relation.
const RegisterEntry* firstRelatedEntry(const std::optional<QList<RegisterEntry>>& bookEntries,
                                       const QList<EntryRelation>& relations,
                                       RecordPositions<RegisterEntry>* entryIndex = nullptr);

// Every finding "Struktur" but the absent list ("Kelengkapan"), all with the entry's URUTAN.
// A relation to no entry of the book, or to one without a type, throws ModelError.
void checkContinuedRelations(EntryFindings& out,
                             const std::optional<QList<EntryRelation>>& relations,
                             const std::optional<QList<RegisterEntry>>& bookEntries,
                             const ContinuedRelationTexts& texts,
                             RecordPositions<RegisterEntry>* entryIndex = nullptr);
