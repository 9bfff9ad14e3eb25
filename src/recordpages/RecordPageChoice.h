#pragma once

// The record-page choice of a book kind as one table: per row the entry types (upper case),
// the slot of the book's entry table that keeps the entry's raw record, how the record is
// found, and the page that is built. The first row holding the entry's upper-cased type
// decides; a type no row holds, a row whose page is not built yet and a record that the run
// did not keep all give no page ("Kosong" with "Kembali" on the screen).

#include "models/EntrySlots.h"
#include "recordpages/RecordPageContent.h"
#include "recordpages/RecordTexts.h"

#include <functional>

enum class RecordLookup {
    ById,     // a list slot: the record of the entry, by its CATATANID
    Single,   // a single-record slot: also the entry's own record, by its CATATANID, so that
              // two entries of one type never show one record
    MustHold, // the slot must keep the entry's record, but the page is built without it
    None,     // the page reads no record
};

template <class Detail>
struct RecordPageRow {
    QStringList types;
    const char* slot; // nullptr with RecordLookup::None
    RecordLookup lookup;
    const char* page; // the page's name, as the builder is named
    const RawRecordType* recordType;
    // Finds the record and builds the page; nullopt when the record is not kept. Empty while
    // the page is not built yet.
    std::function<std::optional<RecordPageContent>(const Detail&, const RegisterEntry&, const QDateTime&)> make;
};

template <class Record, class Detail>
using RecordPageBuilderFn = RecordPageContent (*)(const RecordPageInput<Record, Detail>&);

// A page that shows the entry's raw record (ById and Single).
template <RawRecordClass R, class Detail>
RecordPageRow<Detail> recordRow(QStringList types, const char* slot, RecordLookup lookup,
                                const char* page, RecordPageBuilderFn<R, Detail> build)
{
    RecordPageRow<Detail> row{std::move(types), slot, lookup, page, &rawRecordType<R>(), {}};
    if (build)
        row.make = [slot, build](const Detail& d, const RegisterEntry& e,
                                 const QDateTime& now) -> std::optional<RecordPageContent> {
            const R* record = d.entryRecords.template find<R>(slot, e.CATATANID);
            if (!record)
                return std::nullopt;
            return build(RecordPageInput<R, Detail>{e, record, &d, e.checked, now});
        };
    return row;
}

template <RawRecordClass R, class Detail>
RecordPageRow<Detail> byId(QStringList types, const char* slot, const char* page,
                           RecordPageBuilderFn<R, Detail> build)
{
    return recordRow<R, Detail>(std::move(types), slot, RecordLookup::ById, page, build);
}

template <RawRecordClass R, class Detail>
RecordPageRow<Detail> single(QStringList types, const char* slot, const char* page,
                             RecordPageBuilderFn<R, Detail> build)
{
    return recordRow<R, Detail>(std::move(types), slot, RecordLookup::Single, page, build);
}

// A page that shows the entry's record where the run kept one and is built without it otherwise.
template <RawRecordClass R, class Detail>
RecordPageRow<Detail> byIdOrWithout(QStringList types, const char* slot, const char* page,
                                    RecordPageBuilderFn<R, Detail> build)
{
    RecordPageRow<Detail> row{std::move(types), slot, RecordLookup::ById, page, &rawRecordType<R>(), {}};
    if (build)
        row.make = [slot, build](const Detail& d, const RegisterEntry& e,
                                 const QDateTime& now) -> std::optional<RecordPageContent> {
            return build(RecordPageInput<R, Detail>{e, d.entryRecords.template find<R>(slot, e.CATATANID), &d,
                                                    e.checked, now});
        };
    return row;
}

// A page built without the record that the slot must nevertheless keep for the entry.
template <RawRecordClass R, class Detail>
RecordPageRow<Detail> mustHold(QStringList types, const char* slot, const char* page,
                               RecordPageBuilderFn<NoRecord, Detail> build)
{
    RecordPageRow<Detail> row{std::move(types), slot, RecordLookup::MustHold, page, &rawRecordType<R>(), {}};
    if (build)
        row.make = [slot, build](const Detail& d, const RegisterEntry& e,
                                 const QDateTime& now) -> std::optional<RecordPageContent> {
            if (!d.entryRecords.template find<R>(slot, e.CATATANID))
                return std::nullopt;
            return build(RecordPageInput<NoRecord, Detail>{e, nullptr, &d, e.checked, now});
        };
    return row;
}

// A page that reads no record.
template <class Detail>
RecordPageRow<Detail> noRecord(QStringList types, const char* page, RecordPageBuilderFn<NoRecord, Detail> build)
{
    RecordPageRow<Detail> row{std::move(types), nullptr, RecordLookup::None, page, nullptr, {}};
    if (build)
        row.make = [build](const Detail& d, const RegisterEntry& e,
                           const QDateTime& now) -> std::optional<RecordPageContent> {
            return build(RecordPageInput<NoRecord, Detail>{e, nullptr, &d, e.checked, now});
        };
    return row;
}

// The first row that holds the entry's upper-cased type (not trimmed), or nullptr.
template <class Detail>
const RecordPageRow<Detail>* recordPageRowFor(const QList<RecordPageRow<Detail>>& rows, const RegisterEntry& entry)
{
    const QString type = upperType(entry.TIPE);
    for (const RecordPageRow<Detail>& row : rows)
        if (row.types.contains(type))
            return &row;
    return nullptr;
}

template <class Detail>
std::optional<RecordPageContent> chooseRecordPage(const QList<RecordPageRow<Detail>>& rows, const Detail& detail,
                                                  const RegisterEntry& entry, const QDateTime& now)
{
    const RecordPageRow<Detail>* row = recordPageRowFor(rows, entry);
    if (!row || !row->make)
        return std::nullopt;
    return row->make(detail, entry, now);
}

// The first entry of a list with the given id, or with sequence 0.
const RegisterEntry* entryWithId(const std::optional<QList<RegisterEntry>>& entries, const QString& catatanId);
const RegisterEntry* openingEntry(const std::optional<QList<RegisterEntry>>& entries);
