#pragma once

#include "models/BookEntryTable.h"
#include "models/raw/RawRecord.h"
#include "rules/kit/EntryFindings.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>

class DocumentService;

// Where one entry type's raw record comes from (its row of the book's entry table: slot,
// record class, operation and query encoding) and what a failed fetch reports.
struct EntryRecordSpec {
    const EntryTypeRow* row = nullptr;
    QString failureWord; // what the fetch-failure text names; empty: the entry's TIPE
    Category failureCategory = Category::Sistem;
};

// "Gagal mengambil data " + what + " dari server. Cobalah beberapa saat lagi"
QString fetchFailureText(const QString& what);
// The fetch-failure text of an entry record for one entry.
QString fetchFailureText(const EntryRecordSpec& recordSpec, const EntryFindings& out);

// Where a routine takes its entry's raw record from: fetched from the service in a live check,
// looked up in the stored detail's slot in a stored-version check.
struct RecordSource {
    DocumentService* service = nullptr; // null: stored

    static RecordSource live(DocumentService* s) { return {s}; }
    static RecordSource stored() { return {}; }
    bool isLive() const { return service != nullptr; }
};

// GET the row's operation with the entry's catatanid; none for a status other than 200;
// throws ModelError when the body is no JSON object and RequestFailed when no answer came.
QCoro::Task<std::optional<QJsonObject>> fetchEntryRawRecord(DocumentService* service,
                                                           QString entryId, EntryTypeRow row);

// The entry's raw record read as R. Live: fetched, read, then kept in the detail's slot (a
// failed fetch appends its failure finding and gives none). Stored: the record kept for
// the entry, none when there is none. A record that does not read throws ModelError and keeps
// nothing.
template <RawRecordClass R, class Detail>
QCoro::Task<std::optional<R>> obtainEntryRecord(RecordSource source, std::shared_ptr<Detail> detail,
                                                std::shared_ptr<EntryFindings> out,
                                                EntryRecordSpec recordSpec)
{
    const RegisterEntry entry = out->entry();
    if (!source.isLive()) {
        const R* kept = detail->entryRecords.template recordOf<R>(entry);
        co_return kept ? std::optional<R>(*kept) : std::nullopt;
    }
    auto fetch = fetchEntryRawRecord(source.service, entry.CATATANID, *recordSpec.row);
    const std::optional<QJsonObject> object = co_await std::move(fetch);
    if (!object) {
        out->add(fetchFailureText(recordSpec, *out), recordSpec.failureCategory);
        co_return std::nullopt;
    }
    R record = parseRawRecord<R>(*object);
    record.CATATANID = entry.CATATANID;
    detail->entryRecords.store(entry, record);
    co_return record;
}

// The same for a routine whose record class is only the table's: read with the row's reader
// and kept; nothing is handed back.
template <class Detail>
QCoro::Task<bool> obtainEntryRecordAnyClass(RecordSource source, std::shared_ptr<Detail> detail,
                                            std::shared_ptr<EntryFindings> out,
                                            EntryRecordSpec recordSpec)
{
    if (!source.isLive())
        co_return true;
    const RegisterEntry entry = out->entry();
    auto fetch = fetchEntryRawRecord(source.service, entry.CATATANID, *recordSpec.row);
    const std::optional<QJsonObject> object = co_await std::move(fetch);
    if (!object) {
        out->add(fetchFailureText(recordSpec, *out), recordSpec.failureCategory);
        co_return false;
    }
    detail->entryRecords.storeAnswer(entry, *object);
    co_return true;
}
