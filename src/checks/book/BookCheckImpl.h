/*
 * Takes a chosen search row through the repair gate, the detail and electronic-status requests,
 * the rules and the picture, then answers the page's questions from what was loaded. startCheck
 * hands over to runCheck, which fills a BookRun and copies it to the page only when the rules are
 * through. The page may be gone or on another row when a co_await resumes, so the code looks at a
 * QPointer first and then at the run or generation before it goes on. The stored-version load has
 * its own busy flag and needs a loaded detail.
 */
#pragma once

// The members of BookCheck<Detail>; included only where a detail type's state makes them.

#include "checks/book/BookCheck.h"
#include "checks/book/BookCheckDetails.h"
#include "checks/book/BookCheckEntries.h"
#include "checks/book/StoredBlockFetch.h"
#include "documents/CheckResults.h"
#include "documents/StoredVersions.h"
#include "maps/ImageBytes.h"
#include "models/StoredVersion.h"
#include "recordpages/RecordTexts.h"
#include "rules/kit/LiveRecords.h"
#include "session/BodyReading.h"
#include "session/DocumentService.h"
#include "session/FailureReason.h"
#include "session/IdCipher.h"

#include <QPointer>

#include <algorithm>
#include <stdexcept>

// "Cek Peta" over the book's parcels or units: red while the picture is missing and the first
// record not deleted is in force; the date of the only record, else "Tanggal tidak tersedia".
template <class Record>
VerificationTile mapCheckTileOf(const std::optional<QList<Record>>& list, bool hasPicture)
{
    VerificationTile tile;
    tile.title = QStringLiteral("Cek Peta");
    const QList<Record> records = list.value_or(QList<Record>());
    const auto live = std::find_if(records.begin(), records.end(),
                                   [](const Record& r) { return isNotDeletedRecord(r.STATUSHAPUS); });
    // Not done only when three things meet: no picture, a record that is not deleted, and no
    // VALIDSAMPAI on the first such record. Without a picture, the list [deleted, live with an end
    // date, live without one] gives a done tile, since the second record decides and the third is
    // not looked at.
    tile.done = !(!hasPicture && live != records.end() && !live->VALIDSAMPAI);
    // Deleted records count here too: one live and one deleted record make two, so no date is
    // shown.
    tile.subtitle = records.size() == 1 && records.first().VALIDSEJAK ? indonesianDate(*records.first().VALIDSEJAK)
                                                                       : QStringLiteral("Tanggal tidak tersedia");
    return tile;
}

template <class Detail>
BookCheck<Detail>::BookCheck(const BookCheckKind& kind, RunRules rules, StoredValidation stored,
                             RecordPageMaker pages, QObject* parent)
    : BookCheckState(kind, parent)
    , m_rules(std::move(rules))
    , m_stored(std::move(stored))
    , m_pages(std::move(pages))
{
    // The result source holds the addresses of detail, findings and entryRemarks, not their
    // values, so it follows each newly loaded book without being attached again. The page is the
    // parent of the results object and deletes it.
    attachResults(new CheckResults(*kind.results, &m_resultSource, this));
}

template <class Detail>
QList<RegisterEntry>* BookCheck<Detail>::entries() const
{
    // The pointer leads into the current detail and is good only until that detail is replaced; it
    // is null before a book is loaded or when the book came without entries.
    return detail && detail->rawCatatan ? &*detail->rawCatatan : nullptr;
}

template <class Detail>
QCoro::Task<void> BookCheck<Detail>::startCheck(int index)
{
    // A choice made while another row loads is ignored, as is an index outside the rows.
    if (loading || index < 0 || index >= searchRows().size())
        co_return;
    QPointer<BookCheck<Detail>> self(this);
    // A copy, since the row is still needed after the awaits, when the search list may have
    // changed.
    const LandBookSearchRow row = searchRows().at(index);
    // The number marks this choice. After each await it is compared with the current one, so an
    // answer for a row since left is dropped without touching the page.
    const int generation = beginRow(row.documentId);
    // A run still fetching its picture belongs to the earlier book from here on.
    m_run.reset();
    // The earlier book's evaluation is not drawn again while this one loads.
    step = BookStep::Help;
    Q_EMIT changed();

    DocumentService& service = DocumentService::current();
    ApiResponse gate;
    QString documentId;
    try {
        // Inside the try because an id that cannot be deciphered must end the loading state just
        // as a failed request does.
        documentId = IdCipher::decryptValue(row.documentId);
        const QueryParams query{{QString::fromLatin1("dokumenid"), IdCipher::encryptParam(documentId)}};
        gate = co_await service.get(QString::fromLatin1("getstatusperbaikandokumen"), query);
    } catch (...) {
        if (!self || !isCurrentGeneration(generation))
            co_return;
        // No answer at all: end the spinner rather than wait for ever.
        endWithServerFault(FailureReason::of(std::current_exception()));
        co_return;
    }
    if (!self || !isCurrentGeneration(generation))
        co_return;
    if (!gate.ok()) {
        endWithServerFault(QString::number(gate.status));
        co_return;
    }
    // Only a plain JSON true or false counts as an answer; anything else ends the row instead of
    // being taken for "not under repair".
    const QJsonValue underRepair = gate.json();
    if (!underRepair.isBool()) {
        endWithServerFault(FailureReason::unreadableAnswer);
        co_return;
    }
    // A book under repair stops here, before the detail is let go and the row is chosen.
    if (underRepair.toBool()) {
        endRow(BookStep::Help);
        notify(NoticeKind::Warning, QStringLiteral("Perhatian"), QStringLiteral("Buku tanah sedang diperbaiki"));
        co_return;
    }

    // The earlier book is let go before this one is read.
    detail.reset();
    chooseRow(index, row);
    // A fresh object for each check: isCurrent compares pointers, so replacing or resetting m_run
    // is enough to make a suspended earlier run stop at its next test.
    auto run = std::make_shared<Run>();
    run->service = &service;
    run->selectedRowProcessStatus = row.processStatus.value_or(QString());
    m_run = run;
    co_await runCheck(run, documentId);
}

template <class Detail>
QCoro::Task<void> BookCheck<Detail>::runCheck(std::shared_ptr<Run> run, QString documentId)
{
    QPointer<BookCheck<Detail>> self(this);
    DocumentService& service = *run->service;
    try {
        // The service reads this id encoded twice.
        const QueryParams query{
            {QString::fromLatin1("dokumenid"), IdCipher::percentEncoded(IdCipher::encryptParam(documentId))}};
        const ApiResponse raw = co_await service.get(kind().detailOperation, query);
        if (!self || !isCurrent(run))
            co_return;
        // Cleared once the detail request has answered and before its status is read, so a refused
        // book does not stand beside the findings of the one before.
        findings.clear();
        entryRemarks.clear();
        if (!raw.ok()) {
            // Not an evaluation of nothing: say so and stay with the search.
            endWithServerFault(QString::number(raw.status));
            co_return;
        }
        // The status request takes the same twice-encoded id with "tipe" added.
        QueryParams flagQuery = query;
        flagQuery.append({QString::fromLatin1("tipe"), QString::fromLatin1("BT")});
        const ApiResponse flag = co_await service.get(QString::fromLatin1("getstatusdokumenelektronik"), flagQuery);
        if (!self || !isCurrent(run))
            co_return;
        if (!flag.ok()) {
            endWithServerFault(QString::number(flag.status));
            co_return;
        }
        // The throw lands in the catch below, which ends the run through failRun().
        const QJsonValue electronic = flag.json();
        if (!electronic.isBool())
            throw std::runtime_error("unreadable answer");
        // A large detail is read on a worker, so the loop keeps turning meanwhile; the worker
        // first gives back what the earlier book, let go at the choice, left in the heap.
        auto read = readBody<Detail>(raw.body, &BookDetailText<Detail>::read, largeBodyBytes,
                                     FreedMemory::GivenBackFirst);
        Detail readDetail = co_await std::move(read);
        if (!self || !isCurrent(run))
            co_return;
        // The rules read and write the run alone, so the run needs its detail and flag before they
        // start. A run overtaken while they work leaves nothing on the page.
        run->electronicDocument = electronic.toBool();
        run->detail = std::make_shared<Detail>(std::move(readDetail));

        co_await m_rules(run);
        if (!self || !isCurrent(run))
            co_return;
        // Ordered before the page takes the detail, so the entries are first shown in their final
        // order.
        if (kind().sortsEntries && run->detail->rawCatatan)
            orderEntriesHighestFirst(*run->detail->rawCatatan);
        // Page and run share one detail object from here on; the findings are copied.
        detail = run->detail;
        findings = run->findings;
        electronicDocument = run->electronicDocument;
        approvalStatus = run->approvalStatus;
        results().bookVersionCount = run->electronicIssueCount;

        // Awaited before the run is let go, since isCurrent(run) must still hold while the picture
        // is fetched. The evaluation is already on screen by then.
        co_await loadMeasurementImage(run);
        if (!self || !isCurrent(run))
            co_return;
        // The page has what it shows; the ended run lets go of its book and its indexes
        // rather than hold them until the next row is chosen.
        m_run.reset();
        finishRun();
    } catch (...) {
        if (!self || !isCurrent(run))
            co_return;
        m_run.reset();
        failRun();
    }
}

template <class Detail>
QCoro::Task<void> BookCheck<Detail>::loadMeasurementImage(std::shared_ptr<Run> run)
{
    QPointer<BookCheck<Detail>> self(this);
    // Chosen at compile time, so a detail type without the field never has to compile the other
    // branch.
    if constexpr (!requires { run->detail->rawDokumenPengukuran; }) {
        // A book without measurement documents has no picture to wait for or to gate approval.
        loading = false;
        step = BookStep::Evaluation;
        measurementHasImage = true;
        Q_EMIT changed();
        co_return;
    } else {
    const auto isCurrentDocument = [](const MeasurementDocument& d) {
        return isNotDeletedRecord(d.STATUSHAPUS) && !d.VALIDSAMPAI;
    };
    const QList<MeasurementDocument> documents = run->detail->rawDokumenPengukuran.value_or(QList<MeasurementDocument>());
    // The document in force is the first one not deleted and without an end date.
    const auto current = std::find_if(documents.begin(), documents.end(), isCurrentDocument);

    // The evaluation is shown before the picture is asked for, so a slow download does not hold it
    // back. The old picture is cleared first, so the last book's map cannot appear under this one.
    loading = false;
    step = BookStep::Evaluation;
    results().mapImage.clear();
    if (current != documents.end())
        measurementHasImage = current->PUNYAGAMBAR == QStringLiteral("1");
    Q_EMIT changed();

    // Thrown after the evaluation is shown; runCheck catches it and ends the run as failed.
    if (documents.isEmpty())
        throw std::runtime_error("no measurement document");
    MeasurementDocument chosen;
    if (current != documents.end()) {
        chosen = *current;
    } else {
        // Every start date is checked before the search for the latest, because the comparison
        // below reads the dates without a test, and reading an empty optional is undefined.
        for (const MeasurementDocument& d : documents)
            if (!d.VALIDSEJAK)
                throw std::runtime_error("measurement document without VALIDSEJAK");
        // With no document in force the latest start wins: of documents begun in 2009, 2017 and
        // 2013, the one from 2017 is taken.
        chosen = *std::max_element(documents.begin(), documents.end(), [](const auto& a, const auto& b) {
            return *a.VALIDSEJAK < *b.VALIDSEJAK;
        });
        measurementHasImage = chosen.PUNYAGAMBAR == QStringLiteral("1");
    }
    const QueryParams query{{QString::fromLatin1("dokumenid"), IdCipher::reencipher(chosen.DOKUMENPENGUKURANID)}};
    ApiResponse picture;
    try {
        // Only RequestFailed is swallowed here; any other exception goes on to runCheck and fails
        // the run.
        picture = co_await run->service->get(QString::fromLatin1("viewgambar"), query, AnswerKind::Bytes);
    } catch (const RequestFailed&) {
        // No answer leaves the picture empty, as any answer but a 200 does; the evaluation on
        // screen stays.
        co_return;
    }
    if (!self || !isCurrent(run) || !picture.ok())
        co_return;
    QFuture<bool> decoding = isWholeImageOnWorker(picture.body);
    const bool whole = co_await std::move(decoding);
    if (!self || !isCurrent(run))
        co_return;
    // Kept without a redraw: the picture step reads it when it is drawn; the draft sends it
    // as "peta.png". A body that is no whole image leaves it empty, as a refusal does.
    if (whole)
        results().mapImage = picture.body;
    }
}

template <class Detail>
EvaluationSummary BookCheck<Detail>::evaluationSummary() const
{
    // Works without a loaded book too: the number and village then read "-".
    EvaluationSummary s;
    s.total = findings.size();
    s.passed = passedCount(findings);
    s.score = validityScore(s.passed, s.total);
    const RightsDocument* rights = detail ? bookRightsDocumentIfAny(*detail) : nullptr;
    const QString number = rights && rights->NOMOR ? *rights->NOMOR : QStringLiteral("-");
    const QString village = rights && rights->NAMAWILAYAH ? *rights->NAMAWILAYAH : QStringLiteral("-");
    s.heading = QStringLiteral("Evaluasi Validitas Buku Tanah: ") + number + QStringLiteral(", Desa/Kelurahan: ") + village;
    s.recap = QStringLiteral("Rekap: ") + QString::number(s.passed) + QStringLiteral(" item sudah valid dari sejumlah ")
              + QString::number(s.total) + QStringLiteral(" item yang dievaluasi");
    s.scoreLine = QStringLiteral("Skor validitas: ") + QString::number(s.score) + u'%';
    // One finding that did not pass is enough for the repair advice: 9 of 10 asks for repair, 10
    // of 10 leads on to the data comparison.
    s.followUp = kind().followUpLabel
                 + (s.passed == s.total ? QStringLiteral("Lanjutkan kepada pengecekan kesesuaian data")
                                        : QStringLiteral("Perbaiki item yang belum valid"));
    return s;
}

template <class Detail>
std::optional<RecordPageContent> BookCheck<Detail>::selectedRecordPage() const
{
    if (!detail)
        return std::nullopt;
    // The maker gets the detail by reference and may return nothing, for which the caller has to
    // be ready.
    return m_pages(*detail, selectedEntryId, now());
}

template <class Detail>
ApprovalRoad BookCheck<Detail>::routeApproval()
{
    using namespace BookCheckEntries;
    // Comes before all other rules: a book without a measurement picture or without electronic
    // status goes to the captcha whatever its step or approval status.
    if (!measurementHasImage || !electronicDocument)
        return ApprovalRoad::Captcha;
    const bool started = approvalStatus.toUpper() == QStringLiteral("MULAI");
    if (step == steps().draftApproval) {
        // In the draft step the entry with the highest URUTAN decides. If it is a "PERBAIKAN DATA"
        // entry, in any letter case, with TANPAPENERBITAN 1, the road is settled by the book
        // records below; otherwise the status alone picks the draft or the signed book. A missing
        // URUTAN counts as 0, and among equals the first entry is taken.
        bool unissuedRepair = false;
        if (detail && detail->rawCatatan && !detail->rawCatatan->isEmpty()) {
            // This reorders the page's own entries, so a reference into the list held from before
            // may show another entry afterwards.
            if (kind().sortsEntries)
                orderEntriesHighestFirst(*detail->rawCatatan);
            const RegisterEntry& latest = highestSequenceEntry(*detail->rawCatatan);
            unissuedRepair = upper(latest.TIPE) == QStringLiteral("PERBAIKAN DATA") && latest.TANPAPENERBITAN == 1;
        }
        if (!unissuedRepair)
            return started ? ApprovalRoad::Draft : ApprovalRoad::SignedBook;
    }
    qsizetype inProcess = 0;
    if (detail) {
        if (const auto& books = bookRecordsOf(*detail)) {
            inProcess = std::count_if(books->begin(), books->end(), [](const auto& book) {
                return !book.VALIDSAMPAI && isNotDeletedRecord(book.STATUSHAPUS) && book.PROSESESERTIPIKAT == 1;
            });
        }
    }
    // Exactly one open, undeleted record must be in process. None or two both lead to the captcha;
    // with one, "MULAI" gives the statement and any other status the status line.
    if (inProcess != 1)
        return ApprovalRoad::Captcha;
    return started ? ApprovalRoad::Statement : ApprovalRoad::StatusLine;
}

template <class Detail>
SignedBookSummary BookCheck<Detail>::signedBookSummary() const
{
    SignedBookSummary s;
    s.isSigned = approvalStatus == QStringLiteral("TTE");
    s.status = QStringLiteral("Status Pengesahan: ") + approvalStatus;
    const RightsDocument* rights = detail ? bookRightsDocumentIfAny(*detail) : nullptr;
    s.book = QStringLiteral("Buku Tanah: ") + (rights && rights->NOMOR ? *rights->NOMOR : QStringLiteral("-"));
    QString signer;
    QString date;
    if (detail) {
        if (const auto& books = bookRecordsOf(*detail); books && !books->isEmpty()) {
            // The first record without an end date speaks for the book; if all have ended, the
            // last in the list does. Deleted records are not passed over here.
            const auto current =
                std::find_if(books->begin(), books->end(), [](const auto& b) { return !b.VALIDSAMPAI; });
            const auto& record = current != books->end() ? *current : books->last();
            signer = record.NAMAPEGAWAIPEMBUKUAN.value_or(QString());
            date = record.TANGGALPEMBUKUAN ? indonesianDate(*record.TANGGALPEMBUKUAN) : QString();
        }
    }
    s.signer = QStringLiteral("Ditandatangani oleh: ") + signer;
    s.date = QStringLiteral("Tanggal: ") + (date.isEmpty() ? QStringLiteral("-") : date);
    return s;
}

template <class Detail>
void BookCheck<Detail>::openStoredCheck()
{
    // The task is dropped on purpose: a QCoro coroutine starts at once and runs on without its
    // task object, and loadStoredVersion handles the failures of its fetch and check itself.
    loadStoredVersion();
}

template <class Detail>
QCoro::Task<void> BookCheck<Detail>::runStoredCheck(std::shared_ptr<Detail> stored)
{
    QPointer<BookCheck<Detail>> self(this);
    // Cleared before the check starts, so a throw from it leaves the list empty rather than filled
    // with an earlier result.
    storedFindings.clear();
    auto run = m_stored(std::move(stored));
    const QList<Finding> found = co_await std::move(run);
    if (!self)
        co_return;
    storedFindings.append(found);
}

template <class Detail>
QCoro::Task<void> BookCheck<Detail>::loadStoredVersion()
{
    const RightsDocument* rights = detail ? bookRightsDocumentIfAny(*detail) : nullptr;
    if (storedCheckBusy || !rights)
        co_return;
    QPointer<BookCheck<Detail>> self(this);
    // Holds the book for the whole coroutine. Choosing another row resets the page's detail, but
    // the entries read after the fetch still belong to the book this load began with.
    const std::shared_ptr<Detail> book = detail;
    const int asked = generation();
    storedCheckBusy = true;
    const QString blockNotFound = QStringLiteral("Blok Data Tidak Ditemukan");
    StoredBlockFetch<Detail> fetched;
    try {
        // The rights pointer leads into the detail, so it is read here, before the first
        // suspension, and not after.
        const QString groupId = IdCipher::reencipher(rights->DOKUMENHAKID);
        auto fetch = fetchLastStoredBlock<Detail>(groupId, kind().storedVersionKind);
        fetched = co_await std::move(fetch);
    } catch (...) {
        fetched.listFailure = FailureReason::of(std::current_exception());
    }
    if (!self)
        co_return;
    // The busy flag is lowered on each way out while the page lives; left up, it would block every
    // later load.
    if (fetched.failed() || !isCurrentGeneration(asked)) {
        storedCheckBusy = false;
        // Nothing is told of a book the officer has left.
        if (!isCurrentGeneration(asked))
            Q_EMIT changed();
        else if (fetched.noStoredVersion)
            notify(NoticeKind::Warning, QStringLiteral("Perhatian"), blockNotFound);
        else if (!fetched.listFailure.isEmpty())
            notify(NoticeKind::Failure, QStringLiteral("Gagal"),
                   QStringLiteral("Daftar versi buku tanah gagal diambil (") + fetched.listFailure + u')');
        else if (!fetched.versionFailure.isEmpty())
            notify(NoticeKind::Failure, QStringLiteral("Gagal"),
                   QStringLiteral("Versi buku tanah gagal diambil (") + fetched.versionFailure + u')');
        co_return;
    }
    std::optional<StoredDataBlock<Detail>>& block = fetched.block;
    QList<RegisterEntry> noEntries;
    QList<RegisterEntry>& bookEntries = book->rawCatatan ? *book->rawCatatan : noEntries;
    // The stored block counts only if its id matches the one found among this book's entries and
    // records. On a mismatch the officer gets the same warning as when no version is stored.
    const QString blockId = findBlockEntryId(bookEntries, bookRecordIds(*book));
    if (blockId != block->id) {
        storedCheckBusy = false;
        notify(NoticeKind::Warning, QStringLiteral("Perhatian"), blockNotFound);
        co_return;
    }
    // Tells a finished check from one that threw, as both go on to the same code below. An empty
    // list of findings could not tell them apart.
    bool ran = false;
    try {
        auto run = runStoredCheck(std::make_shared<Detail>(std::move(block->konten)));
        co_await std::move(run);
        ran = true;
    } catch (...) {
        // A stored version the check cannot go through shows no findings.
    }
    if (!self)
        co_return;
    storedCheckBusy = false;
    // The step changes only for the book the load was asked for; otherwise the page is just
    // redrawn, so that the lowered busy flag shows.
    if (ran && isCurrentGeneration(asked))
        setStep(steps().storedFindings);
    else
        Q_EMIT changed();
}
