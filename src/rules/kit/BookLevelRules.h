#pragma once

#include "models/RegisterEntry.h"
#include "models/RightsDocuments.h"
#include "rules/kit/BookRuleContext.h"
#include "rules/kit/FindingSink.h"

#include <QCoroTask>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

struct RegistryForm;

// The book-level bodies the land-book and the strata-title families share, each bound by the
// family under its own rule name with its options. A body that reads the book is a template
// over the detail (instantiated for LandBookDetail and StrataBookDetail) and reaches the book
// through the accessors of BookAccess.h. A defect of the detail that no option turns into a
// finding throws and fails the run.

// Index order: the sum of 0 .. n-1 against the sum of the entries' URUTAN (absent counts 0).
void checkBookIndexOrder(const QList<RegisterEntry>& entries, FindingSink out);

// What a family does where a right or agreement lacks what a text needs.
enum class RightGap {
    Fails,   // the rule throws, failing the run
    Finding, // the finding is made all the same
};
struct BookRightsOptions {
    // A right without TIPE: throw, or the type finding with "-" for the type.
    RightGap absentType = RightGap::Fails;
    // A right or agreement without start date that no entry records: throw, or the start-date
    // finding with the empty text for the entry type.
    RightGap unlinkedStart = RightGap::Fails;

    static BookRightsOptions landBook() { return {}; }
    static BookRightsOptions strataBook() { return {RightGap::Finding, RightGap::Finding}; }
};

// Type, start date and link of every land right (SEQUENCE -1).
template <class Detail>
void checkBookLandRights(Detail& detail, FindingSink out, const BookRuleContext& ctx,
                         const BookRightsOptions& options);
// The rights document's start date, unless exempt (SEQUENCE -1).
template <class Detail>
void checkBookRightDocumentStart(Detail& detail, FindingSink out, const BookRuleContext& ctx);
// Start date and link of every land-right agreement not deleted (SEQUENCE -1).
template <class Detail>
void checkBookRightAgreements(Detail& detail, FindingSink out, const BookRuleContext& ctx,
                              const BookRightsOptions& options);
// The number of current rights / agreements against the book's life.
template <class Detail>
void checkBookActiveRights(Detail& detail, FindingSink out, const BookRuleContext& ctx);
template <class Detail>
void checkBookActiveAgreements(Detail& detail, FindingSink out, const BookRuleContext& ctx);

// What the active-book rule learns besides its findings.
struct ActiveBooksOutcome {
    // Entries that issued an electronic book record (sent as the major version number).
    qint64 electronicIssueCount = 0;
    // The approval step of the book as the service last answered it (getesertipikatstep).
    std::optional<QString> approvalStatus;
};
struct ActiveBooksOptions {
    // Each record's NILAIBANDING is checked first (strata-title books).
    bool proportionalValue = false;
    // Without entries the signer checks are skipped; otherwise an empty entry list throws.
    bool signersSkippedWithoutEntries = false;

    static ActiveBooksOptions landBook() { return {}; }
    static ActiveBooksOptions strataBook() { return {true, true}; }
};
// Sends getesertipikatstep through ctx.service once per book record not deleted.
template <class Detail>
QCoro::Task<ActiveBooksOutcome> checkBookActiveBooks(std::shared_ptr<Detail> detail,
                                                     FindingSink out, BookRuleContext ctx,
                                                     ActiveBooksOptions options);
// A NILAIBANDING that reads as a decimal number with a point (blanks around allowed).
bool isProportionalValue(const std::optional<QString>& value);

// DI 301 (or DI 300), then DI 208 and DI 307 unless exempt.
void checkBookRegistryForms(const std::optional<QList<RegistryForm>>& forms, FindingSink out,
                            const BookRuleContext& ctx);

// The right type of the book, for the end-of-right rule: the first right in force of a live
// book with a current right, else the right of the latest entry that has exactly one (sorts
// the entries); the empty text when none.
template <class Detail>
QString bookRightType(Detail& detail);

// One finding per parent right without CATATANHAKINDUK; an absent list throws or is empty.
enum class AbsentParents { Fail, None };
void checkBookParentRights(const std::optional<QList<RightsDocument>>& parents, FindingSink out,
                           AbsentParents absent);

struct EndOfRightOptions {
    // Right types whose book has no end of right.
    QStringList noEndTypes;
    // The electronic exemption waives the other types' checks.
    bool exemption = true;
    // An end beyond 100 years from now is reported.
    bool hundredYears = true;

    static EndOfRightOptions landBook();
    static EndOfRightOptions strataBook();
};
void checkBookEndOfRight(const RightsDocument& document, FindingSink out,
                         const BookRuleContext& ctx, const QString& rightType,
                         const EndOfRightOptions& options);

// More than one counted entry and more than one entry that ends the right.
void checkBookRepeatedEnding(const QList<RegisterEntry>& entries, FindingSink out,
                             const std::function<bool(const RegisterEntry&)>& ends);

// Whether the book is in electronic issue: exactly one current book record in electronic
// issue and the latest entry no PERBAIKAN DATA. Sorts the entries, highest first, and throws
// on an entry without URUTAN; an empty entry list throws or answers false.
enum class NoEntries { Fail, NotElectronic };
template <class Detail>
bool isElectronicCertificateBookOf(Detail& detail, NoEntries noEntries);

// Which entry of sequence 0 the book-record test reads: the counted first entry, or the first
// of sequence 0 in the list's order, deleted or not.
enum class OpeningEntry { Counted, FirstInList };

// The first entry of sequence 0 in the list's order, deleted or not; nullptr when none.
const RegisterEntry* firstZeroEntry(const QList<RegisterEntry>& entries);

// The head of the first-entry rule: one first entry (URUTAN 0, STATUSHAPUS not "1"), the book
// record it made, and whether it names its origin. Gives the first entry when there is
// exactly one (its TIPE may be absent: "Asal hak belum terisi" is then made), else none.
template <class Detail>
std::optional<RegisterEntry> checkBookFirstEntryHead(Detail& detail, FindingSink out,
                                                     OpeningEntry opening = OpeningEntry::Counted);
