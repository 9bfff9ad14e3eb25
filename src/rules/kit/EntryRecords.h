#pragma once

#include "models/BookEntryTable.h"
#include "models/raw/RawRecord.h"
#include "rules/kit/EntryFindings.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>
#include <utility>

class DocumentService;

// Where one entry type's raw record comes from (its row of the book's entry table: slot,
// record class, operation and query encoding) and what a failed fetch reports.
struct EntryRecordSpec {
    const EntryTypeRow* row = nullptr;
    QString failureWord; // what the fetch-failure text names; empty: the entry's TIPE
    Category failureCategory = Category::Sistem;
    // A stored version may rightly lack this row's record: its absence there gives no finding.
    bool storedRecordOptional = false;
};

// "Gagal mengambil data " + what + " dari server. Cobalah beberapa saat lagi"
QString fetchFailureText(const QString& what);
// The fetch-failure text of an entry record for one entry.
QString fetchFailureText(const EntryRecordSpec& recordSpec, const EntryFindings& out);

// What a family does when an entry has no record to check.
enum class MissingRecord {
    FailureFinding, // live: a fetch answered with another status than 200 gives the row's failure finding
    NothingFurther, // the entry gets no further finding
    // stored: one "Kelengkapan" finding that names the entry (storedRecordMissingText); the
    // entry's routine ends there and the run goes on
    EntryNamedFinding,
};

// "Data catatan " + TIPE + " (" + URUTAN + ") tidak ditemukan pada blok data"
QString storedRecordMissingText(const EntryFindings& out);

// Where a family's entry checks take their entries' raw records from: fetched from the service
// and kept in the detail's slots (live), or looked up in the slots of a stored detail. A record
// that does not read throws ModelError in both; the dispatcher turns that into the entry's
// failure finding.
struct RecordSource {
    DocumentService* service = nullptr; // null: stored
    std::shared_ptr<EntrySlots> entrySlots; // the detail's slots (shares the detail's lifetime)
    MissingRecord missing = MissingRecord::FailureFinding;

    static RecordSource live(DocumentService* s, std::shared_ptr<EntrySlots> entrySlots)
    {
        return {s, std::move(entrySlots), MissingRecord::FailureFinding};
    }
    static RecordSource stored(std::shared_ptr<EntrySlots> entrySlots,
                               MissingRecord missing = MissingRecord::NothingFurther)
    {
        return {nullptr, std::move(entrySlots), missing};
    }
    // The slots of a detail, sharing its lifetime.
    template <class Detail>
    static std::shared_ptr<EntrySlots> slotsOf(const std::shared_ptr<Detail>& detail)
    {
        return std::shared_ptr<EntrySlots>(detail, &detail->entryRecords);
    }
    bool isLive() const { return service != nullptr; }
};

// GET the row's operation with the entry's catatanid; none for a status other than 200;
// throws ModelError when the body is no JSON object and RequestFailed when no answer came.
QCoro::Task<std::optional<QJsonObject>> fetchEntryRawRecord(DocumentService* service,
                                                           QString entryId, EntryTypeRow row);

// Appends the failure finding when the source's policy asks for one.
void reportMissingRecord(const RecordSource& source, const EntryRecordSpec& recordSpec,
                         EntryFindings& out);

// The entry's raw record read as R; the dispatcher's step, never a routine's. Live: fetched,
// read and kept in the slot of the entry's type (a row without an operation makes the record
// that holds only the entry id, without a request). Stored: the record kept for the entry. None
// when there is no record (with the source's missing-record finding).
template <RawRecordClass R>
QCoro::Task<std::optional<R>> obtainEntryRecord(RecordSource source,
                                                std::shared_ptr<EntryFindings> out,
                                                EntryRecordSpec recordSpec)
{
    // The check's entry never changes, and `out` keeps it alive across the wait.
    const RegisterEntry& entry = out->entry();
    if (!source.isLive()) {
        // The row's slot: a type name the book's table does not know reads its row's list.
        const R* kept = recordSpec.row && recordSpec.row->slot
                            ? source.entrySlots->template find<R>(recordSpec.row->slot,
                                                                  entry.CATATANID)
                            : source.entrySlots->template recordOf<R>(entry);
        if (!kept)
            reportMissingRecord(source, recordSpec, *out);
        co_return kept ? std::optional<R>(*kept) : std::nullopt;
    }
    if (!recordSpec.row->operation) {
        R made;
        made.CATATANID = entry.CATATANID;
        source.entrySlots->store(entry, made);
        co_return std::move(made);
    }
    auto fetch = fetchEntryRawRecord(source.service, entry.CATATANID, *recordSpec.row);
    const std::optional<QJsonObject> object = co_await std::move(fetch);
    if (!object) {
        reportMissingRecord(source, recordSpec, *out);
        co_return std::nullopt;
    }
    R record = parseRawRecord<R>(*object);
    record.CATATANID = entry.CATATANID;
    source.entrySlots->store(entry, record);
    co_return std::move(record);
}

// The same for a row whose record class is only the table's: read with the row's reader and
// kept; nothing is handed back. True when a record is there.
QCoro::Task<bool> fileEntryRecord(RecordSource source, std::shared_ptr<EntryFindings> out,
                                  EntryRecordSpec recordSpec);
