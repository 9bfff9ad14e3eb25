#pragma once

#include "rules/kit/EntryCheck.h"

#include <QCoroTask>
#include <QStringList>

#include <functional>
#include <utility>

// What a dispatcher row runs for an entry: obtain the entry's record through the family's
// record source, then hand it to the row's body. Made by the binders below.
using EntryRunner = std::function<QCoro::Task<void>(EntryCheck)>;

// One row of a family's per-entry dispatcher: the upper-cased type names it takes, the name the
// routine is known by, what it runs, the transfer guard, and its record (the row of
// the book's entry table with the operation, encoding, record class and slot, and the word and
// category of a failed fetch).
struct EntryDispatchRow {
    QStringList typeNames;
    const char* routineName = nullptr;
    EntryRunner run;
    bool guard = false;
    EntryRecordSpec record;
};

// A body checks one entry's record: it never fetches it (the dispatcher did) and appends to
// check.out(). Most bodies wait for nothing; those that fetch owners or holders are
// coroutines (take both arguments by value).
template <RawRecordClass R>
using EntryBody = std::function<void(EntryCheck&, const R&)>;
template <RawRecordClass R>
using AsyncEntryBody = std::function<QCoro::Task<void>(EntryCheck, R)>;

// A body that throws on the record it was given (a data gap it cannot judge), as opposed to a
// fetch that failed: thrown on by the binders below, in place of what the body threw.
struct EntryBodyFailed : std::exception {
    const char* what() const noexcept override { return "entry body failed on its record"; }
};
// Inside a handler: a request of the body that got no answer, or whose answer does not read,
// stays what it is (a failed fetch); anything else the body threw becomes EntryBodyFailed.
[[noreturn]] void rethrowAsBodyFailure();

// "Data catatan " + TIPE + " (" + URUTAN + ") tidak dapat diperiksa"
QString bodyFailureText(const EntryFindings& out);

template <RawRecordClass R>
QCoro::Task<void> runEntryBody(EntryCheck check, EntryBody<R> body)
{
    auto obtain = obtainEntryRecord<R>(check.records, check.findings, check.record);
    const std::optional<R> record = co_await std::move(obtain);
    if (!record)
        co_return;
    try {
        body(check, *record);
    } catch (...) {
        rethrowAsBodyFailure();
    }
}

template <RawRecordClass R>
QCoro::Task<void> runAsyncEntryBody(EntryCheck check, AsyncEntryBody<R> body)
{
    auto obtain = obtainEntryRecord<R>(check.records, check.findings, check.record);
    std::optional<R> record = co_await std::move(obtain);
    if (!record)
        co_return;
    try {
        auto checks = body(std::move(check), std::move(*record));
        co_await std::move(checks);
    } catch (...) {
        rethrowAsBodyFailure();
    }
}

// Binds a body (a function, or a lambda holding a family's options) as a row's runner.
template <RawRecordClass R>
EntryRunner entryBody(void (*body)(EntryCheck&, const R&))
{
    return entryBody<R>(EntryBody<R>(body));
}
template <RawRecordClass R>
EntryRunner entryBody(EntryBody<R> body)
{
    return [body](EntryCheck check) { return runEntryBody<R>(std::move(check), body); };
}
template <RawRecordClass R>
EntryRunner asyncEntryBody(QCoro::Task<void> (*body)(EntryCheck, R))
{
    return asyncEntryBody<R>(AsyncEntryBody<R>(body));
}
template <RawRecordClass R>
EntryRunner asyncEntryBody(AsyncEntryBody<R> body)
{
    return [body](EntryCheck check) { return runAsyncEntryBody<R>(std::move(check), body); };
}

// Binds a body that reads no record of its entry: the dispatcher looks none up.
EntryRunner recordlessEntryBody(void (*body)(EntryCheck&));

// A row whose rules are not built yet: its record is obtained and kept (read with the table's
// class), nothing is checked.
struct FileRecordOnly {
    QCoro::Task<void> operator()(EntryCheck check) const;
};
EntryRunner fileRecordOnly();

// A row of a family's table; its record settings come from the family's entry table (the
// names of a row share operation, encoding and slot; a call takes the row of its own name).
EntryDispatchRow dispatchRow(const BookEntryTable& table, QStringList names,
                             const char* routineName, EntryRunner run, bool guard,
                             QString failureWord, Category failureCategory = Category::Sistem);

// Whether the row only files its entry's record (a fileRecordOnly runner) and checks nothing.
bool filesRecordOnly(const EntryDispatchRow& row);

// The first row naming the upper-cased type; none when no row does.
const EntryDispatchRow* findDispatchRow(const QList<EntryDispatchRow>& table,
                                        const QString& upperType);

// What differs between the families' dispatchers.
struct EntryDispatchPolicy {
    // Whether the entry's own signer fields are checked, given its upper-cased TIPE.
    std::function<bool(const QString& upperType)> signerChecked;
    // Live: a fetch that throws (an answer that does not read, no answer) leaves one finding
    // with the row's failure word and category, and a body that throws on its record keeps what it
    // found and adds the "tidak dapat diperiksa" finding ("Struktur"); the run goes on. Off: the
    // failure reaches the run.
    bool failureFinding = true;
    // Set: the finding a routine that throws leaves in place of both (a family that fetches
    // nothing names the entry's data instead).
    std::function<void(EntryFindings& out)> failureFindingOf;
    // Live: a book without a right list cannot pass the transfer guard (the routine fails).
    // Off: no list means no right carries the entry, which the guard reports.
    bool rightListRequired = true;
    // What follows "Catatan " + TIPE + " ke " + URUTAN when no right carries a guarded entry.
    QString guardMissing = QStringLiteral(" tidak ditemukan pada hakatastanah");
};

// One entry through a family's table: signer checks, the type test, the transfer guard, then
// the row's runner. What the entry finds before the runner's first wait (signer, type and guard
// findings) reaches the run's list at once, in dispatch order; the rest when the runner ends.
QCoro::Task<void> dispatchEntry(EntryCheck check, const QList<EntryDispatchRow>* table,
                                EntryDispatchPolicy policy);
