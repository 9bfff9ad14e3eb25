#pragma once

#include "models/MortgageRecords.h"
#include "models/raw/SupportingRecords.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/EntryCheck.h"
#include "rules/kit/OwnerCompleteness.h"

#include <QCoroTask>

#include <functional>

// The blocks of the entry rules that record something about a mortgage: the holders of each
// mortgage right, the links between the mortgage and the land rights it burdens, the entry as
// recorded on the mortgage book, its one deed, and the links to the mortgage document and
// book. Their texts are presets, since the families that share them word them each their own
// way.

// The holder check's texts: the owner pieces and the verdict.
struct MortgageHolderTexts {
    OwnerTexts owners;
    QString validPrefix;   // + type + " sudah valid"
    QString invalidPrefix; // + type + " yang tidak valid: " + the owners' pieces
    // type + this for a right without holders; unset: no holders are judged like any others
    // (a valid summary).
    std::optional<QString> noOwners;
    QString failureWord;   // what the failed-fetch text names
    static MortgageHolderTexts live();
    static MortgageHolderTexts stored();
};

// The endings of the land-right link block and of the per-mortgage tests (label + URUTAN +
// ending).
struct MortgageLinkTexts {
    QString noLinks;   // passed although it words an absence
    QString unbound;
    QString one;       // passed
    QString several;   // after the entry's type head, or after the label (severalAfterLabel)
    QString noRecord;  // passed although it words an absence
    QString currency;
    QString value;
    QString startDate;
    bool severalAfterLabel = false;
    static MortgageLinkTexts live();
    static MortgageLinkTexts stored();
};

// The signer endings of the entry as recorded on the mortgage book.
struct MortgageSignerTexts {
    QString position;
    QString signer;
    static MortgageSignerTexts live();
};

// The deed block's endings.
struct MortgageDeedTexts {
    QString absent;      // D + URUTAN + this
    QString empty;       // E + URUTAN + this
    QString several;     // "Akta " + W + " (" + URUTAN + this
    QString fieldMissing; // opening + URUTAN + this
    QString ppatMissing; // type head + this
    static MortgageDeedTexts live();
};

// The text set of the mortgage blocks of a family.
struct MortgageTexts {
    MortgageHolderTexts holders;
    MortgageLinkTexts links;
    MortgageSignerTexts signer;
    MortgageDeedTexts deed;
    static MortgageTexts live();
    static MortgageTexts stored();
};

// A stem that ends in " (" or, unset, the entry's type head; + URUTAN.
QString mortgageLabel(const EntryFindings& out, const std::optional<QString>& stem);

// Files fetched holders in the i-th mortgage right of the entry's kept record.
using HolderFiling = std::function<void(qsizetype index, const QList<Owner>& holders)>;

template <class R>
HolderFiling holderFilingOf(const EntryCheck& check)
{
    std::shared_ptr<EntrySlots> kept = check.records.entrySlots;
    const RegisterEntry entry = check.entry();
    return [kept, entry](qsizetype index, const QList<Owner>& holders) {
        // Found again after the wait: other entries may have grown the slot meanwhile.
        R* record = kept ? kept->template recordOf<R>(entry) : nullptr;
        if (!record || !record->rawHakTanggungan || index >= record->rawHakTanggungan->size())
            return;
        std::optional<QList<Owner>>& list = (*record->rawHakTanggungan)[index].RAWPEMILIK;
        if (list)
            list->append(holders);
        else
            list = holders;
    };
}

// One finding (SEQUENCE 0) on the holders of one mortgage right, fetched with getrawpemilik
// (or, for a stored family, read from the right), into `sink`; fetched holders are filed.
// `typeText` names the entry (absent: "Tanpa tipe"). A stored right that kept no holder list
// gets a finding that says so in place of the summary.
QCoro::Task<void> checkLandBookMortgageHolders(EntryCheck check, MortgageRight right,
                                               std::optional<QString> typeText,
                                               std::function<void(const QList<Owner>&)> file,
                                               std::shared_ptr<QList<Finding>> sink);
// The same, with a right without holders named by noHoldersText (absent: "Tanpa tipe ") in
// place of typeText.
QCoro::Task<void> checkMortgageRightHolders(EntryCheck check, MortgageRight right,
                                           std::optional<QString> typeText,
                                           std::optional<QString> noHoldersText,
                                           std::function<void(const QList<Owner>&)> file,
                                           std::shared_ptr<QList<Finding>> sink);

// The routine's own tests of one mortgage right after its holder check.
struct MortgageStepTests {
    QString label; // a stem that ends in " ("
    bool currency = false;
    bool value = false;
    bool startDate = false; // only off an electronic certificate book
};

// The mortgage book's link mode: every live link counts (label + URUTAN + ") terikat dengan "
// + n + " hak tanggungan"), the holders of every right are checked whatever n is, and an absent
// link list is a fault.
struct CountedLinkTexts {
    QString absent;  // ") tidak memiliki hak tanggungan"
    QString unbound; // ") tidak terikat hak tanggungan"
    QString bound;   // ") terikat dengan "
    QString boundEnd; // " hak tanggungan"
    static CountedLinkTexts mortgageRights();
};

struct MortgageLinkSettings {
    std::optional<QString> label;       // L; unset: the entry's type head
    std::optional<QString> recordLabel; // R: the record test (absent rights list)
    std::optional<MortgageStepTests> tests; // unset: the holder check alone
    std::optional<QString> holderTypeText;  // how the holder findings name the entry
    // Set: the counted link mode with these texts; unset: exactly one live land-right link.
    std::optional<CountedLinkTexts> counted;
    // Set: how the finding on a right without holders names it (by the right); unset: as
    // holderTypeText.
    std::function<std::optional<QString>(const MortgageRight&)> noHoldersTypeOf;
    // The several-links finding after L whatever the text set says.
    bool severalAfterLabel = false;
    // The one-link finding's own label (a stem that ends in " ("); unset: L.
    std::optional<QString> oneLabel;
    // With one live link and no rights list: the record finding (R) fails and the block goes on
    // to the one-link finding; off: it is passed and ends the block.
    bool missingRecordFails = false;
};

// The links between the mortgage and the land rights it burdens; with exactly one live link,
// one step per mortgage right, all started at once. The steps' findings stand in the order
// of the rights whatever order their answers come in. Holders read from the record are judged
// without a wait, so there every right's holder finding comes before the rights' own tests.
QCoro::Task<void> checkMortgageLandRightLinks(EntryCheck check,
                                             std::optional<QList<MortgagedLandRight>> links,
                                             std::optional<QList<MortgageRight>> rights,
                                             MortgageLinkSettings settings, HolderFiling filing);

struct MortgageSignerSettings {
    std::optional<QString> absentLabel; // A; unset: the type head
    QString absentEnding;               // ") tidak memiliki catatan (pertama) pada Buku Tanah HT"
    std::optional<QString> signerLabel; // S; unset: the type head
    QString dateEnding;                 // ") belum dilengkapi tanggal penerbitan pada Buku Tanah ..."
    bool positionAlwaysTested = false;  // the position test ignores the exemption
    bool neverExempt = false;           // no test is skipped under the electronic exemption
};

// The entry as recorded on the mortgage book: its presence, then issue date, position and
// signer (each on absence alone, each skipped under the electronic exemption).
void checkMortgageBookEntrySigner(EntryCheck& check, const std::optional<RegisterEntry>& bookEntry,
                                  const MortgageSignerSettings& settings);

enum class MortgageDeedMaker { Notary, Ppat };
// The labels of one routine's deed (each a stem that ends in " (").
struct MortgageDeedSettings {
    QString absentLabel;  // D
    QString emptyLabel;   // E
    QString severalLabel; // "Akta " + W + " ("
    QString numberLabel;  // "Nomor Akta " + W + " ("
    QString dateLabel;    // "Tanggal Akta " + W + " ("
    QString makerLabel;   // "Notaris pembuat Akta " / "PPAT pembuat Akta " + W + " ("
    MortgageDeedMaker maker = MortgageDeedMaker::Notary;
    QString expectedType; // upper case
    QString mismatch;     // + TIPE as stored
    bool ppatTested = false; // type head + ") belum dilengkapi nama PPAT" without a PPAT list
    // Set: where the maker is read whoever made the deed; unset: by `maker` (a notary's
    // NAMANOTARIS, a PPAT's PEMBUATDOKUMENID).
    std::optional<DeedSigner> makerField;
};

// The one deed of the entry. A deed without TIPE counts as a mismatch.
void checkMortgageEntryDeed(EntryCheck& check, const std::optional<QList<Deed>>& deeds,
                            const MortgageDeedSettings& settings, bool ppatListPresent = true);

// The link to the mortgage rights document: label + URUTAN + ") tidak terikat dengan hak
// tanggungannya" when there is none (label unset: the type head).
void checkMortgageDocumentLink(EntryCheck& check, bool documentsPresent,
                               const std::optional<QString>& label);

// The link to the mortgage book record: present is passed (presentLabel + URUTAN + ") telah
// terisi"), absent a fault (label + URUTAN + absentEnding).
struct MortgageBookRecordTexts {
    QString label;        // B
    QString absentEnding; // ") tidak memiliki Buku Tanah " + Y
    QString presentLabel; // "Buku Tanah " + Y + " ("
};
void checkMortgageBookRecordLink(EntryCheck& check, bool bookPresent,
                                 const MortgageBookRecordTexts& texts);
