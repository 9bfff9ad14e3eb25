#pragma once

#include "documents/StoredVersions.h"
#include "models/StoredVersion.h"
#include "session/BodyReading.h"
#include "session/DocumentService.h"
#include "session/FailureReason.h"

#include <QCoroTask>

#include <optional>

// What fetching the last stored version of a document gave: its block, or why there is none.
template <class Detail>
struct StoredBlockFetch {
    // The version list failed (its status or reason); empty while it did not.
    QString listFailure;
    // The version itself failed; empty while it did not.
    QString versionFailure;
    // The service keeps no version of the document.
    bool noStoredVersion = false;
    std::optional<StoredDataBlock<Detail>> block;

    bool failed() const { return !listFailure.isEmpty() || !versionFailure.isEmpty() || !block; }
};

// The version list of the group under `tipe`, its last version by text order, and that version
// read as a block over Detail. Never throws; the caller checks that it still exists afterwards.
template <class Detail>
QCoro::Task<StoredBlockFetch<Detail>> fetchLastStoredBlock(QString groupId, QString kindName)
{
    StoredBlockFetch<Detail> out;
    std::optional<QString> version;
    try {
        const QueryParams listQuery{{QStringLiteral("groupid"), groupId}, {QStringLiteral("tipe"), kindName}};
        auto listRequest = DocumentService::current().get(QStringLiteral("getversidokumenmongo"), listQuery);
        const ApiResponse list = co_await std::move(listRequest);
        if (!list.ok()) {
            out.listFailure = QString::number(list.status);
        } else {
            try {
                version = lastStoredVersion(list.body);
                out.noStoredVersion = !version;
            } catch (const std::exception&) {
                out.listFailure = FailureReason::unreadableAnswer;
            }
        }
    } catch (...) {
        out.listFailure = FailureReason::of(std::current_exception());
    }
    if (!version)
        co_return out;
    try {
        const QueryParams query{{QStringLiteral("groupid"), groupId},
                                {QStringLiteral("tipe"), kindName},
                                {QStringLiteral("versi"), *version}};
        auto versionRequest = DocumentService::current().get(QStringLiteral("getdetaildokumenmongo"), query);
        const ApiResponse answer = co_await std::move(versionRequest);
        if (!answer.ok()) {
            out.versionFailure = QString::number(answer.status);
        } else {
            // Text that is no object, or a version of the wrong shape, throws. The worker first
            // gives back what an earlier check left in the heap.
            auto read = readBody<StoredDocumentDetail<Detail>>(answer.body, parseStoredDetail<Detail>,
                                                               largeBodyBytes, FreedMemory::GivenBackFirst);
            StoredDocumentDetail<Detail> stored = co_await std::move(read);
            out.block = std::move(stored.data);
        }
    } catch (const RequestFailed&) {
        out.versionFailure = FailureReason::noResponse;
    } catch (const std::exception&) {
        out.versionFailure = FailureReason::unreadableAnswer;
    }
    co_return out;
}
