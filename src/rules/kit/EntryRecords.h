#pragma once

#include "models/FieldTable.h"
#include "rules/kit/EntryFindings.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>

class DocumentService;

// How the entry id travels in the catatanid field: once (the request builder encodes the
// enciphered text) or twice (the text is percent-encoded before it goes into the query).
enum class IdEncoding { None, Once, Twice };

// Where one entry type's raw record comes from and where it is filed.
struct EntryRecordSpec {
    QString operation; // "getrawdata" + word; empty for the records that hold only the id
    IdEncoding encoding = IdEncoding::Once;
    QString slot;      // the detail's typed field ("catatanGantiNama")
    bool singleValue = false;
    QString failureWord; // what the fetch-failure text names; empty: the entry's TIPE
    Category failureCategory = Category::Sistem;
};

// "Gagal mengambil data " + what + " dari server. Cobalah beberapa saat lagi"
QString fetchFailureText(const QString& what);
// The fetch-failure text of a spec for one entry.
QString fetchFailureText(const EntryRecordSpec& spec, const EntryFindings& out);

// The catatanid value of an entry id as a spec sends it.
QString entryIdParameter(const QString& entryId, IdEncoding encoding);

// Where a routine takes its entry's raw record from: fetched from the service in a live check,
// looked up in the stored detail's typed field in a stored-version check.
struct RecordSource {
    DocumentService* service = nullptr; // null: stored

    static RecordSource live(DocumentService* s) { return {s}; }
    static RecordSource stored() { return {}; }
    bool isLive() const { return service != nullptr; }
};

// GET operation with catatanid; none for a status other than 200; throws ModelError when the
// body is no JSON object and RequestFailed when no answer came.
QCoro::Task<std::optional<QJsonObject>> fetchEntryRawRecord(DocumentService* service,
                                                           QString entryId, QString operation,
                                                           IdEncoding encoding);

namespace entryrecords_detail {
template <class R>
void setEntryId(R& r, const QString& id)
{
    if constexpr (requires { r.CATATANID; })
        r.CATATANID = id;
}
} // namespace entryrecords_detail

// The entry's raw record read as R. Live: fetched, read, then filed in the detail's slot (a
// failed fetch appends the spec's failure finding and gives none). Stored: the record filed
// for the entry id, none when there is none. A record that does not read throws ModelError.
template <class R, class Detail>
QCoro::Task<std::optional<R>> obtainEntryRecord(RecordSource source, std::shared_ptr<Detail> detail,
                                                std::shared_ptr<EntryFindings> out,
                                                EntryRecordSpec spec)
{
    const QString entryId = out->entry().CATATANID;
    std::optional<QJsonObject> object;
    if (source.isLive()) {
        auto fetch = fetchEntryRawRecord(source.service, entryId, spec.operation, spec.encoding);
        object = co_await std::move(fetch);
        if (!object) {
            out->add(fetchFailureText(spec, *out), spec.failureCategory);
            co_return std::nullopt;
        }
    } else {
        object = detail->filedRecord(spec.slot, entryId);
        if (!object)
            co_return std::nullopt;
    }
    R record = readRecord<R>(*object);
    entryrecords_detail::setEntryId(record, entryId);
    if (source.isLive()) {
        object->insert(QString::fromUtf8("CATATANID"), entryId);
        detail->fileEntryRecord(spec.slot, spec.singleValue, {entryId, *object});
    }
    co_return record;
}

// The record of a type that holds only the entry id: made, filed, no request.
template <class Detail>
void fileIdOnlyRecord(Detail& detail, const EntryRecordSpec& spec, const QString& entryId)
{
    QJsonObject object;
    object.insert(QString::fromUtf8("CATATANID"), entryId);
    detail.fileEntryRecord(spec.slot, spec.singleValue, {entryId, object});
}
