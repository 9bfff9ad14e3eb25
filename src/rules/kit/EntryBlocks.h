#pragma once

#include "models/LandRights.h"
#include "models/RightsDocuments.h"
#include "models/raw/RawRecords.h"
#include "rules/kit/EntryFindings.h"

#include <QMap>

// The blocks that recur across the entry rules of every family, parameterised by their head
// and texts.

// Entry types that create no land right: a land right in force carries the entry's id.
void checkEntryHasNoLandRight(EntryFindings& out, const std::optional<QList<LandRight>>& rights,
                              const QString& head);

// Entry types that make a new state of the land right: exactly one land right (deleted ones
// included) carries the entry's id. No land-right list counts as none.
void checkEntryLandRightLink(EntryFindings& out, const std::optional<QList<LandRight>>& rights);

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

// The field checks of the supporting documents; each finding "Kelengkapan".
void checkLetterFields(EntryFindings& out, const Letter& letter);
enum class DeedSigner { NamaNotaris, PembuatDokumenId };
void checkDeedFields(EntryFindings& out, const Deed& deed, DeedSigner signer);
void checkCourtRulingFields(EntryFindings& out, const CourtRuling& ruling);
void checkDecreeFields(EntryFindings& out, const Decree& decree);
void checkRegulationFields(EntryFindings& out, const Regulation& regulation);

// The basis documents (alas hak) of a raw record, in the order they are tested.
enum class BasisKind { Letters, Deeds, CourtRulings, Decrees, Regulations };
struct BasisDocuments {
    std::optional<QList<Letter>> letters;
    std::optional<QList<Deed>> deeds;
    std::optional<QList<CourtRuling>> courtRulings;
    std::optional<QList<Decree>> decrees;
    std::optional<QList<Regulation>> regulations;
};
struct BasisSettings {
    QString head;                                  // a stem head
    QList<BasisKind> kinds;                        // the routine's kinds, tested in kind order
    QMap<BasisKind, QList<BasisKind>> rivals;      // per first kind: the kinds that make "lebih dari satu"
    QString noneText = QStringLiteral(
        ") tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan");
    DeedSigner deedSigner = DeedSigner::NamaNotaris;
};
void checkBasisDocuments(EntryFindings& out, const BasisDocuments& docs,
                         const BasisSettings& settings);
