#pragma once

#include "models/LandRights.h"
#include "models/RightsDocuments.h"
#include "models/raw/RawRecords.h"
#include "rules/kit/EntryFindings.h"

#include <QMap>

// The blocks that recur across the entry rules of every family, parameterised by their head
// and texts.

struct EntryCheck;

// Entry types that create no land right: a land right in force carries the entry's id.
void checkEntryHasNoLandRight(EntryFindings& out, const std::optional<QList<LandRight>>& rights,
                              const QString& head);

// The same on the family's rights (land or mortgage rights, live by the Part's meaning): head +
// the rights' held text ("Struktur").
void checkEntryHasNoRight(EntryCheck& check, const QString& head, LiveRecordRule live);

// Entry types that make a new state of the land right: exactly one land right (deleted ones
// included) carries the entry's id. No land-right list counts as none.
void checkEntryLandRightLink(EntryFindings& out, const std::optional<QList<LandRight>>& rights);
// The same for a check: the rights its view reads are counted by the view's index.
void checkEntryLandRightLink(EntryCheck& check, const std::optional<QList<LandRight>>& rights);

// The number of land rights (deleted ones included) whose id is the entry's.
qsizetype landRightsOfEntry(const std::optional<QList<LandRight>>& rights, const QString& entryId);

// The three signer fields of a record: label + " belum dilengkapi nama penandatangan", ...
// each "Kelengkapan".
void checkSignerFields(FindingSink sink, const QString& label, const std::optional<QString>& name,
                       const std::optional<QString>& position, const std::optional<QString>& date);

// What a relation list of a raw record holds, for the relation checks (each rule says which
// states count as tied).
enum class RelationState { Absent, Empty, NoneInForce, InForce };
template <class Relation>
RelationState relationState(const std::optional<QList<Relation>>& relations)
{
    if (!relations)
        return RelationState::Absent;
    if (relations->isEmpty())
        return RelationState::Empty;
    for (const Relation& r : *relations)
        if (isNotDeletedRecord(r.STATUSHAPUS))
            return RelationState::InForce;
    return RelationState::NoneInForce;
}

// The field checks of the supporting documents, each finding "Kelengkapan": an opening text
// + URUTAN + ") belum terisi" per missing field, in the order of the preset's fields. The
// texts are the family's preset (EntryTexts); a preset is named after its family.
struct LetterTexts {
    QString type; // empty: the letter's TIPE is not checked
    QString number;
    QString date;
    QString signer;
    QString capacity; // capacity + URUTAN + ")"
    // Set: the letter's own TIPE follows each opening, then "(" (the capacity: then
    // capacityAfterType), as in "Nomor Surat " + TIPE + "(" + URUTAN + ") belum terisi".
    bool namedByLetterType = false;
    QString capacityAfterType;
    static LetterTexts live();
    static LetterTexts stored(); // the stored check does not test the letter's TIPE
};
enum class DeedSigner { NamaNotaris, PembuatDokumenId };
struct DeedTexts {
    QString number;
    QString date;
    QString signer;
    DeedSigner signerField = DeedSigner::NamaNotaris; // where the signer is read
    static DeedTexts live();
    static DeedTexts stored(); // the stored check reads the signer from PEMBUATDOKUMENID
};
struct CourtRulingTexts {
    QString number;
    QString date;
    QString signer;
    // The ruling's own TIPE + " (" follows each opening ("Nomor " + TIPE + " ("); a ruling
    // without a type is named "Amar Pengadilan".
    bool namedByRulingType = false;
    static CourtRulingTexts live();
    static CourtRulingTexts namedByRulingTypeTexts();
};
struct DecreeTexts {
    QString number;
    QString date;
    QString signer;
    static DecreeTexts live();
};
struct RegulationTexts {
    QString number;
    QString date;
    QString subject;
    QString name;
    static RegulationTexts live();
};

void checkLetterFields(EntryFindings& out, const Letter& letter, const LetterTexts& texts);
void checkDeedFields(EntryFindings& out, const Deed& deed, const DeedTexts& texts);
void checkCourtRulingFields(EntryFindings& out, const CourtRuling& ruling,
                            const CourtRulingTexts& texts);
void checkDecreeFields(EntryFindings& out, const Decree& decree, const DecreeTexts& texts);
void checkRegulationFields(EntryFindings& out, const Regulation& regulation,
                           const RegulationTexts& texts);

// The basis documents (alas hak) of a raw record, in the order they are tested.
enum class BasisKind { Letters, Deeds, CourtRulings, Decrees, Regulations };
struct BasisDocuments {
    std::optional<QList<Letter>> letters;
    std::optional<QList<Deed>> deeds;
    std::optional<QList<CourtRuling>> courtRulings;
    std::optional<QList<Decree>> decrees;
    std::optional<QList<Regulation>> regulations;
};
// The texts of the basis-document block of a family: the field texts of each kind, the
// finding on a second basis and the none text most routines use.
struct BasisTexts {
    LetterTexts letters;
    DeedTexts deeds;
    CourtRulingTexts courtRulings;
    DecreeTexts decrees;
    RegulationTexts regulations;
    QString severalBases; // head + ") memiliki alas hak lebih dari satu"
    QString none;         // head + the none text
    LetterTexts inheritanceLetters; // the letters of an inheritance basis
    static BasisTexts live();
    static BasisTexts stored();
};
// What one routine asks of the block.
struct BasisSettings {
    QString head;                                  // a stem head
    QList<BasisKind> kinds;                        // the routine's kinds, tested in kind order
    QMap<BasisKind, QList<BasisKind>> rivals;      // per first kind: the kinds that make "lebih dari satu"
    std::optional<QString> noneText;               // unset: the preset's none text
    std::optional<DeedSigner> deedSigner;          // unset: the preset's signer field
    QMap<BasisKind, QString> confirmations;        // per kind: in place of the preset's
                                                   // ") memiliki ..." confirmation
    QMap<BasisKind, QString> severalTexts;         // a kind's own text after the head for a second basis
    QMap<BasisKind, QString> confirmationHeads;    // a kind whose confirmation has another head
};
void checkBasisDocuments(EntryFindings& out, const BasisDocuments& docs,
                         const BasisSettings& settings, const BasisTexts& texts);
// The block with the family's texts.
void checkBasisDocuments(EntryCheck& check, const BasisDocuments& docs,
                         const BasisSettings& settings);

// The basis of an inheritance under "Waris (": letters, deeds, court rulings (named by their
// type), the first list present deciding, the letters tested with `letters`.
void checkInheritanceBasis(EntryCheck& check, const BasisDocuments& docs,
                           const LetterTexts& letters);
// The same with the family's inheritance letter texts.
void checkInheritanceBasis(EntryCheck& check, const BasisDocuments& docs);
