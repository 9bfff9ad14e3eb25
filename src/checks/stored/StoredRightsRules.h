#pragma once

// The stored land-book bodies of the restrictions, replacements, changes, renewals, rights on
// rights, waqf and strata units that differ from the live ones, and the runners of the rows
// whose record is not the entry's own.

#include "models/raw/RawRecords.h"
#include "rules/kit/EntryDispatch.h"

#include <QCoroTask>

// A row whose stored detail keeps one record of its type for the whole book: the body gets that
// record, whatever entry it was filed for. None kept: the source's missing-record policy.
template <RawRecordClass R>
QCoro::Task<void> runStoredBookRecordBody(EntryCheck check, AsyncEntryBody<R> body)
{
    const R* kept = check.records.entrySlots->template written<R>(check.record.row->slot);
    if (!kept) {
        reportMissingRecord(check.records, check.record, check.out());
        co_return;
    }
    auto checks = body(check, *kept);
    co_await std::move(checks);
}
template <RawRecordClass R>
EntryRunner storedBookRecordBody(void (*body)(EntryCheck&, const R&))
{
    AsyncEntryBody<R> wrapped = [body](EntryCheck check, R record) -> QCoro::Task<void> {
        body(check, record);
        co_return;
    };
    return [wrapped](EntryCheck check) { return runStoredBookRecordBody<R>(std::move(check), wrapped); };
}
template <RawRecordClass R>
EntryRunner asyncStoredBookRecordBody(QCoro::Task<void> (*body)(EntryCheck, R))
{
    AsyncEntryBody<R> wrapped(body);
    return [wrapped](EntryCheck check) { return runStoredBookRecordBody<R>(std::move(check), wrapped); };
}

// A row that reads no record at all: the body runs on the entry and the detail alone.
EntryRunner storedRecordlessBody(void (*body)(EntryCheck&));

// Ministry block: the land-right rule only.
void checkStoredLandBookEntryBlokirKementerian(EntryCheck& check);

// Downgrade, upgrade and change of right.
void checkStoredLandBookEntryPenurunanHak(EntryCheck& check, const PeningkatanHakRawRecord& record);
void checkStoredLandBookEntryPeningkatanHak(EntryCheck& check, const PeningkatanHakRawRecord& record);
void checkStoredLandBookEntryPerubahanHak(EntryCheck& check, const PeningkatanHakRawRecord& record);

// Strata units on the land.
void checkStoredLandBookEntryHakMilikRumahSusun(EntryCheck& check, const PemecahanRawRecord& record);

// Waqf: the land-right and link steps, then the wakif-owner step (its finding comes last).
QCoro::Task<void> checkStoredLandBookEntryWakaf(EntryCheck check, WakafRawRecord record);
