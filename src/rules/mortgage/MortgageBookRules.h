#pragma once

#include "models/BookDetails.h"
#include "rules/kit/BookRuleContext.h"
#include "rules/kit/FindingSink.h"

#include <QCoroTask>

#include <memory>
#include <optional>

// The book-level rules of a mortgage book (SEQUENCE 0 unless said otherwise). A data gap of
// the detail gives its finding; none fails the run.

// Exactly one book record current, in the electronic-certificate process and electronic.
bool isElectronicCertificateMortgageBook(const MortgageBookDetail& detail);
bool isCurrentMortgageBookRecord(const MortgageBook& book);
bool isCurrentMortgageRight(const MortgageRight& right);
// Live, typed, URUTAN at least 1 and "HAPUSNYA HAK TANGGUNGAN" (with ROYA for the second).
bool isHapusnyaHakTanggunganEntry(const RegisterEntry& entry);
bool isMortgageEndingEntry(const RegisterEntry& entry);

// Index order (shared body), then the first entry with its deeds and officials.
void checkMortgageBookIndexOrder(const MortgageBookDetail& detail, FindingSink out);
void checkMortgageBookFirstEntry(MortgageBookDetail& detail, FindingSink out);
// Every right not deleted against the entries of its id (SEQUENCE -1).
void checkMortgageBookRightTransfers(const MortgageBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
// The number of current rights against the book's life.
void checkMortgageBookActiveRights(const MortgageBookDetail& detail, FindingSink out);
// DI 301, then DI 208 and DI 307 unless the book is electronic (shared body).
void checkMortgageBookRegistryForms(const MortgageBookDetail& detail, FindingSink out, const BookRuleContext& ctx);
// The book's life against its ending entries, then the repeated ending (shared body).
void checkMortgageBookLife(const MortgageBookDetail& detail, FindingSink out);
// After every entry routine: a repeated roya of one entry.
void checkMortgageBookRoyaLinks(const MortgageBookDetail& detail, FindingSink out);

// What the book-record rule learns besides its findings.
struct MortgageActiveBooksOutcome {
    qint64 electronicIssueCount = 0;
    std::optional<QString> approvalStatus;
};
// Signers, the electronic-certificate step (getesertipikatstep with the chosen record's
// BUKUTANAHHTID), the link of each live record and the number of current records.
QCoro::Task<MortgageActiveBooksOutcome> checkMortgageBookActiveBooks(std::shared_ptr<MortgageBookDetail> detail,
                                                                     FindingSink out, BookRuleContext ctx);
// The holders of one right, fetched with getrawpemilik and filed into the detail's right.
QCoro::Task<void> checkMortgageBookHolders(std::shared_ptr<MortgageBookDetail> detail, FindingSink out,
                                           BookRuleContext ctx, MortgageRight right);
