#include "documents/CheckResults.h"

#include "base/OnWorker.h"
#include "base/WorkToFinish.h"
#include "documents/ConformityStatement.h"
#include "documents/PdfBytes.h"
#include "documents/ValidationScore.h"
#include "session/DocumentService.h"
#include "session/FailureReason.h"
#include "session/IdCipher.h"

#include <QCoroFuture>
#include <QFile>
#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace {

const QString resultsGagal = QStringLiteral("Gagal");
const QString resultsKesalahan = QStringLiteral("Kesalahan");
// The reason of a 200 answer whose body is no PDF that opens.
const QString resultsNotPdf = QStringLiteral("jawaban bukan dokumen PDF");

FormPart filePart(const QString& name, const QByteArray& data, const QString& fileName)
{
    return FormPart{name, data, fileName, QStringLiteral("application/octet-stream")};
}

FormPart textPart(const QString& name, const QByteArray& data)
{
    return FormPart{name, data, QString(), QString()};
}

// A POST of a check result; its answer is read as bytes (a PDF where one comes back).
ApiRequest jsonRequest(const QString& operation, const QByteArray& json)
{
    ApiRequest r;
    r.method = HttpMethod::Post;
    r.operation = operation;
    r.bodyKind = BodyKind::Json;
    r.jsonBody = json;
    r.answer = AnswerKind::Bytes;
    return r;
}

ApiRequest multipartRequest(const QString& operation, QList<FormPart> parts)
{
    ApiRequest r;
    r.method = HttpMethod::Post;
    r.operation = operation;
    r.bodyKind = BodyKind::Multipart;
    r.parts = std::move(parts);
    r.answer = AnswerKind::Bytes;
    return r;
}

QFuture<QByteArray> writeOnWorker(VersionBlockWriter block, std::function<QByteArray(const VersionBlock&)> content)
{
    return onWorker([block = std::move(block), content = std::move(content)] { return content(block()); });
}

// A request made at once: nothing large to write.
std::function<QCoro::Task<ApiRequest>()> madeAtOnce(std::function<ApiRequest()> make)
{
    return [make = std::move(make)]() -> QCoro::Task<ApiRequest> { co_return make(); };
}

// Every results object alive, on the UI thread: a save's answer reaches each page that shows
// its document.
QList<CheckResults*>& liveResults()
{
    static QList<CheckResults*> live;
    return live;
}

// A save on its way, for as long as it is held: while it is, no second save of the same
// document of that kind is sent, whichever check of the document presses "Selesai".
class SaveOnItsWay {
public:
    SaveOnItsWay(const CheckResultKind& kind, bool CheckResults::*saved, const QString& documentId)
        : m_kind(&kind)
        , m_saved(saved)
        , m_documentId(documentId)
    {
        all().append(this);
    }
    ~SaveOnItsWay() { all().removeOne(this); }
    SaveOnItsWay(const SaveOnItsWay&) = delete;
    SaveOnItsWay& operator=(const SaveOnItsWay&) = delete;

    static bool sent(const CheckResultKind& kind, bool CheckResults::*saved, const QString& documentId)
    {
        return std::any_of(all().begin(), all().end(), [&](const SaveOnItsWay* s) {
            return s->m_kind == &kind && s->m_saved == saved && s->m_documentId == documentId;
        });
    }

private:
    static QList<const SaveOnItsWay*>& all()
    {
        static QList<const SaveOnItsWay*> list;
        return list;
    }
    const CheckResultKind* m_kind;
    bool CheckResults::*m_saved;
    QString m_documentId;
};

} // namespace

CheckResults::CheckResults(const CheckResultKind& kind, ResultSource* source, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    , m_source(source)
{
    liveResults().append(this);
}

CheckResults::~CheckResults()
{
    liveResults().removeOne(this);
}

void CheckResults::notify(const NoticeText& text)
{
    Q_EMIT noticeRequested(text.kind, text.title, text.message);
}

void CheckResults::fail(const QString& message)
{
    Q_EMIT noticeRequested(NoticeKind::Failure, resultsGagal, message);
}

void CheckResults::startCheck(const QString& documentId)
{
    ++m_generation;
    m_documentId = documentId;
    reportPdf.reset();
    draftPdf.reset();
    statementPdf.reset();
    reportBusy = draftBusy = statementBusy = draftSaved = statementSaved = approvalSaving = false;
    scoreBusy = uploadBusy = printBusy = scoreSaved = false;
    scanBytes.reset();
    scanLoaded = false;
    mapImage.clear();
    bookVersionCount = 0;
}

void CheckResults::clearAfterSave()
{
    draftPdf.reset();
    statementPdf.reset();
    draftBusy = statementBusy = draftSaved = statementSaved = approvalSaving = false;
}

QCoro::Task<void> CheckResults::requestDocument(DocumentRequest what, RequestBuilder build)
{
    if (this->*what.busy)
        co_return;
    QPointer<CheckResults> self(this);
    const quint64 generation = m_generation;
    this->*what.busy = true;
    QString failure;
    try {
        // Made while the operation is marked busy or saved: a second press meanwhile makes none.
        // Sent even when the next check started meanwhile: the press was accepted.
        const ApiRequest request = co_await build();
        if (!self)
            co_return;
        const ApiResponse answer = co_await DocumentService::current().send(request);
        if (!self || !stillCurrent(generation))
            co_return;
        if (answer.ok() && isReadablePdf(answer.body)) {
            this->*what.pdf = answer.body;
            Q_EMIT changed();
            if (what.made)
                notify(*what.made);
            co_return;
        }
        failure = answer.ok() ? what.failure.forError(resultsNotPdf) : what.failure.forStatus(answer.status);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self || !stillCurrent(generation))
            co_return;
        failure = what.failure.forError(FailureReason::of(error));
    }
    this->*what.busy = false;
    Q_EMIT stepRequested(what.failedStep ? *what.failedStep : documentStep());
    fail(failure);
}

QCoro::Task<void> CheckResults::saveDocument(SaveRequest what, RequestBuilder build)
{
    if (this->*what.saved) {
        // Without a warning the outstanding save ends the spinner itself.
        if (!what.alreadySaved)
            co_return;
        approvalSaving = false;
        Q_EMIT changed();
        notify(*what.alreadySaved);
        co_return;
    }
    // The document chosen again while its save is on its way: nothing is sent beside it, and the
    // press waits, its spinner kept, for that save's answer, which ends it as its own.
    if (SaveOnItsWay::sent(m_kind, what.saved, m_documentId)) {
        this->*what.saved = true;
        if (what.busy)
            this->*what.busy = true;
        Q_EMIT changed();
        co_return;
    }
    // Sent and told even when its page closes before the block is written: the officer pressed
    // "Selesai", and the request needs nothing of the page. Past its first wait the save reads
    // only what it holds, and the results only while they last.
    QPointer<CheckResults> self(this);
    const QString documentId = m_documentId;
    const CheckResultKind& kind = m_kind;
    const SaveTeller teller = boundTeller();
    WorkToFinish unfinished(what.awaited);
    const SaveOnItsWay onItsWay(kind, what.saved, documentId);
    this->*what.saved = true;
    if (what.busy)
        this->*what.busy = true;
    QString failure;
    std::optional<QString> conflict;
    try {
        // Made while the operation is marked busy or saved: a second press meanwhile makes none.
        // Sent even when the next check started meanwhile.
        const ApiRequest request = co_await build();
        const ApiResponse answer = co_await DocumentService::current().send(request);
        if (answer.ok()) {
            NoticeText saved = what.savedNotice;
            if (kind.savedNoticeIsAnswer)
                saved.message = answer.text();
            else if (what.savedNoticeCarriesStatus)
                saved.message += QString::number(answer.status) + u')';
            savedEverywhere(kind, documentId);
            tell(self, teller, saved);
            co_return;
        }
        if (answer.status == 409 && kind.conflictShowsDialog)
            conflict = answer.text();
        else
            failure = what.failure.forStatus(answer.status);
    } catch (...) {
        failure = what.failure.forError(FailureReason::of(std::current_exception()));
    }
    // A failed save must not pass unseen, also when its check or its page is gone; the marks of
    // a check of another document are left alone.
    unfinished.markFailed();
    // Told before the page is drawn again: a screen reader hears the failure first, then where
    // the drawing puts the keys (the step the save goes back to). The refusal's dialog opens
    // after the drawing and takes the keys from there.
    if (!conflict)
        tell(self, teller, NoticeText{NoticeKind::Failure, resultsGagal, failure});
    failedEverywhere(kind, what, documentId);
    if (conflict)
        tellRefusal(self, teller, *conflict);
}

void CheckResults::savedEverywhere(const CheckResultKind& kind, const QString& documentId)
{
    // A copy: a reset may close a page.
    const QList<QPointer<CheckResults>> live(liveResults().begin(), liveResults().end());
    for (const QPointer<CheckResults>& results : live) {
        if (!results || &results->m_kind != &kind)
            continue;
        // The saved document leaves the list, however late the answer; a check of another
        // document stays as it is.
        if (results->m_documentId == documentId) {
            results->clearAfterSave();
            Q_EMIT results->bookSaved();
        } else {
            Q_EMIT results->earlierBookSaved(documentId);
        }
    }
}

void CheckResults::failedEverywhere(const CheckResultKind& kind, const SaveRequest& what, const QString& documentId)
{
    const QList<QPointer<CheckResults>> live(liveResults().begin(), liveResults().end());
    for (const QPointer<CheckResults>& results : live)
        if (results && &results->m_kind == &kind && results->m_documentId == documentId && results->*what.saved)
            results->clearFailedSave(what);
}

void CheckResults::clearFailedSave(const SaveRequest& what)
{
    // A failed save leaves no mark behind: nothing confirmed is lost and "Selesai" saves again.
    this->*what.saved = false;
    if (what.busy)
        this->*what.busy = false;
    if (m_kind.failedSaveAsksNewDraft) {
        draftBusy = false;
        m_draftAskedAgain = true;
    }
    approvalSaving = false;
    if (what.failedStep)
        Q_EMIT stepRequested(*what.failedStep);
    else
        Q_EMIT changed();
    // The redraw queued its request of the draft before this: a later one is the officer's.
    if (m_draftAskedAgain)
        QMetaObject::invokeMethod(this, [this] { m_draftAskedAgain = false; }, Qt::QueuedConnection);
}

void CheckResults::tell(const QPointer<CheckResults>& results, const SaveTeller& teller, const NoticeText& text)
{
    if (teller.notice)
        teller.notice(text.kind, text.title, text.message);
    else if (results)
        results->notify(text);
}

void CheckResults::tellRefusal(const QPointer<CheckResults>& results, const SaveTeller& teller, const QString& text)
{
    if (teller.dialog)
        teller.dialog(text);
    else if (results)
        Q_EMIT results->messageDialogRequested(text);
}

QCoro::Task<void> CheckResults::createValidationReport()
{
    const DocumentRequest what{&CheckResults::reportBusy, &CheckResults::reportPdf, std::nullopt,
                               m_kind.reportFailure, m_kind.reportFailedStep};
    return requestDocument(what, madeAtOnce([this] {
        const QByteArray body = writeValidationScore({m_source->resultId(), m_source->sortedFindings()});
        return jsonRequest(m_kind.reportOperation, body);
    }));
}

QCoro::Task<void> CheckResults::saveValidationScore()
{
    if (scoreBusy)
        co_return;
    // Finished and told as a draft's save is, should its page close or the next check start
    // meanwhile.
    QPointer<CheckResults> self(this);
    const quint64 generation = m_generation;
    const CheckResultKind& kind = m_kind;
    const SaveTeller teller = boundTeller();
    WorkToFinish unfinished(QStringLiteral("penyimpanan skor validasi"));
    scoreBusy = true;
    Q_EMIT changed();
    QString failure;
    try {
        const QByteArray body = writeValidationScore({m_source->resultId(), m_source->sortedFindings()});
        const ApiRequest request = jsonRequest(kind.scoreOperation, body);
        const ApiResponse answer = co_await DocumentService::current().send(request);
        // An earlier check's answer is told, but leaves the marks of the check on screen alone.
        if (self && self->stillCurrent(generation)) {
            self->scoreBusy = false;
            self->scoreSaved = answer.ok();
            Q_EMIT self->changed();
        }
        if (answer.ok()) {
            tell(self, teller, kind.scoreSaved);
            co_return;
        }
        failure = kind.scoreFailure.forStatus(answer.status);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (self && self->stillCurrent(generation)) {
            self->scoreBusy = false;
            Q_EMIT self->changed();
        }
        failure = kind.scoreFailure.forError(FailureReason::of(error));
    }
    unfinished.markFailed();
    tell(self, teller, NoticeText{NoticeKind::Failure, resultsGagal, failure});
}

int CheckResults::documentStep() const
{
    if (m_kind.documentStepWithoutMapImage && !m_source->hasMapImage())
        return *m_kind.documentStepWithoutMapImage;
    return m_kind.documentFailedStep;
}

// A request around a version block, whose content is the whole book as JSON: it is written on a
// worker, so that a large book does not hold the UI loop. Past its first wait it touches nothing
// of the results, which may be gone by then.
QCoro::Task<ApiRequest> CheckResults::requestWithBlock(VersionUse use, std::function<BlockContent()> prepare,
                                                       std::function<ApiRequest(QByteArray)> around)
{
    VersionBlockWriter block = m_source->versionBlockWriter(use, bookVersionCount);
    // Started outside the co_await: GCC 12 mishandles a capturing lambda inside one.
    QFuture<QByteArray> written = writeOnWorker(std::move(block), prepare());
    const QByteArray content = co_await std::move(written);
    co_return around(content);
}

QCoro::Task<ApiRequest> CheckResults::draftRequest(QString operation, VersionUse use, QByteArray file, QString fileName)
{
    const bool multipart = m_kind.draftIsMultipart;
    return requestWithBlock(use, [] { return BlockContent(&encodeVersionBlockArray); },
                            [operation, file, fileName, multipart](const QByteArray& content) {
                                if (!multipart)
                                    return jsonRequest(operation, content);
                                return multipartRequest(operation, {textPart(QStringLiteral("content"), content),
                                                                    filePart(QStringLiteral("file"), file, fileName)});
                            });
}

QCoro::Task<void> CheckResults::generateDraftBook()
{
    const bool askedAgain = std::exchange(m_draftAskedAgain, false);
    const DocumentRequest what{&CheckResults::draftBusy, &CheckResults::draftPdf,
                               askedAgain ? std::nullopt : m_kind.draftMade, m_kind.draftFailure, std::nullopt};
    return requestDocument(what, [this] {
        return draftRequest(m_kind.draftOperation, VersionUse::Draft, mapImage, QStringLiteral("peta.png"));
    });
}

QCoro::Task<void> CheckResults::finishDraft()
{
    approvalSaving = true;
    Q_EMIT changed();
    co_await saveDraftBook();
}

QCoro::Task<void> CheckResults::saveDraftBook()
{
    const SaveRequest what{&CheckResults::draftSaved, nullptr, m_kind.draftAlreadySaved, m_kind.draftSavedNotice,
                           m_kind.draftSavedNoticeCarriesStatus, m_kind.draftSaveFailure, std::nullopt,
                           QStringLiteral("penyimpanan draf ") + m_kind.name};
    return saveDocument(what, [this] {
        return draftRequest(m_kind.draftSaveOperation, VersionUse::DraftSave, draftPdf.value_or(QByteArray()),
                            QStringLiteral("draft.pdf"));
    });
}

QCoro::Task<void> CheckResults::createConformityStatement()
{
    const DocumentRequest what{&CheckResults::statementBusy, &CheckResults::statementPdf, m_kind.statementMade,
                               m_kind.statementFailure, std::nullopt};
    return requestDocument(what, madeAtOnce([this] {
        const ConformityStatement statement{m_source->statementRequestId(), conformityRemarks(m_source->remarks()),
                                            std::nullopt};
        const QByteArray content = writeConformityStatement(statement);
        if (!m_kind.statementIsMultipart)
            return jsonRequest(m_kind.statementOperation, content);
        return multipartRequest(m_kind.statementOperation, {textPart(QStringLiteral("content"), content),
                                                            filePart(QStringLiteral("file"), mapImage, QStringLiteral("peta.png"))});
    }));
}

QCoro::Task<void> CheckResults::finishStatement()
{
    approvalSaving = true;
    Q_EMIT changed();
    co_await saveConformityStatement();
}

QCoro::Task<void> CheckResults::saveConformityStatement()
{
    const bool multipart = m_kind.statementIsMultipart;
    const SaveRequest what{&CheckResults::statementSaved, multipart ? nullptr : &CheckResults::statementBusy,
                           m_kind.statementAlreadySaved, m_kind.statementSavedNotice, false,
                           m_kind.statementSaveFailure,
                           multipart ? std::nullopt : std::optional<int>(m_kind.documentFailedStep),
                           QStringLiteral("penyimpanan surat pernyataan kesesuaian data")};
    return saveDocument(what, [this, multipart] {
        const auto prepare = [this] {
            const QString id = m_source->resultId();
            const QList<ConformityRemark> remarks = conformityRemarks(m_source->remarks());
            return BlockContent([id, remarks](const VersionBlock& block) {
                return writeConformityStatement({id, remarks, QList<VersionBlock>{block}});
            });
        };
        const QString operation = m_kind.statementSaveOperation;
        const QByteArray file = mapImage;
        return requestWithBlock(VersionUse::Statement, prepare, [operation, file, multipart](const QByteArray& content) {
            if (!multipart)
                return jsonRequest(operation, content);
            // The service takes the map image's bytes under this name.
            return multipartRequest(operation, {textPart(QStringLiteral("content"), content),
                                                filePart(QStringLiteral("file"), file, QStringLiteral("kesesuaian.pdf"))});
        });
    });
}

void CheckResults::leaveStatement()
{
    if (m_kind.statementBackAsksAgain) {
        statementPdf.reset();
        statementBusy = false;
    }
    Q_EMIT stepRequested(documentStep());
}

void CheckResults::leaveDraft()
{
    Q_EMIT stepRequested(documentStep());
}

void CheckResults::setPickedFiles(std::optional<QStringList> files)
{
    if (files && files->isEmpty())
        files.reset();
    scanFiles = std::move(files);
    if (scanFiles)
        Q_EMIT stepRequested(m_kind.scanViewStep);
}

void CheckResults::readPickedFile()
{
    if (scanLoaded || !scanFiles)
        return;
    QFile file(scanFiles->first());
    QByteArray bytes;
    const bool read = file.open(QIODevice::ReadOnly) && ((bytes = file.readAll()), file.error() == QFileDevice::NoError);
    if (!read || !isReadablePdf(bytes)) {
        // Refused before any upload; the next pick is read afresh.
        Q_EMIT stepRequested(m_kind.scanBackStep);
        Q_EMIT noticeRequested(NoticeKind::Failure, resultsKesalahan,
                               read ? QStringLiteral("Berkas yang dipilih bukan dokumen PDF yang dapat dibuka")
                                    : QStringLiteral("Berkas yang dipilih tidak dapat dibaca"));
        return;
    }
    scanBytes = bytes;
    scanLoaded = true;
    Q_EMIT changed();
}

QCoro::Task<void> CheckResults::uploadAnalogScan()
{
    if (uploadBusy)
        co_return;
    // Finished and told as a draft's save is, should its page close or the next check start
    // meanwhile.
    QPointer<CheckResults> self(this);
    const quint64 generation = m_generation;
    const CheckResultKind& kind = m_kind;
    const SaveTeller teller = boundTeller();
    WorkToFinish unfinished(QStringLiteral("unggahan pindaian ") + kind.name);
    uploadBusy = true;
    QString failure;
    try {
        if (!scanBytes)
            throw ResultDataMissing("berkas belum dibaca");
        const QList<FormPart> parts{filePart(QStringLiteral("file"), *scanBytes, QStringLiteral("analog.pdf")),
                                    textPart(QStringLiteral("dokumenid"), IdCipher::reencipher(m_documentId).toUtf8()),
                                    textPart(QStringLiteral("tipe"), kind.uploadType.toUtf8())};
        const ApiRequest request = multipartRequest(QStringLiteral("storedokumenanalog"), parts);
        const ApiResponse answer = co_await DocumentService::current().send(request);
        // An earlier check's answer is told, but leaves the check on screen alone.
        const bool current = self && self->stillCurrent(generation);
        if (answer.ok()) {
            if (current) {
                self->uploadBusy = false;
                if (kind.scanUploadedStep)
                    Q_EMIT self->stepRequested(*kind.scanUploadedStep);
                Q_EMIT self->changed();
            }
            tell(self, teller, kind.scanUploaded);
            co_return;
        }
        failure = kind.scanUploadFailure.forStatus(answer.status);
    } catch (...) {
        failure = kind.scanUploadFailure.forError(FailureReason::of(std::current_exception()));
    }
    if (self && self->stillCurrent(generation)) {
        self->uploadBusy = false;
        // The draft may be saved again after a failed upload.
        self->draftSaved = false;
        Q_EMIT self->changed();
    }
    unfinished.markFailed();
    tell(self, teller, NoticeText{NoticeKind::Failure, resultsGagal, failure});
}

QCoro::Task<void> CheckResults::checkPrintStatus(QString blankSerial)
{
    if (printBusy)
        co_return;
    QPointer<CheckResults> self(this);
    const quint64 generation = m_generation;
    printBusy = true;
    QString reason;
    try {
        const QueryParams query{{QStringLiteral("catatanid"), IdCipher::reencipher(m_source->blockEntryId())},
                                {QStringLiteral("nomorblanko"), blankSerial}};
        const QString operation = QStringLiteral("getstatuscetak");
        const ApiResponse answer = co_await DocumentService::current().get(operation, query);
        if (!self || !stillCurrent(generation))
            co_return;
        // Held through the print dialog, which the page opens on printPermitted().
        const QScopeGuard idle([this] { printBusy = false; });
        if (answer.ok()) {
            const QJsonValue json = answer.json();
            if (!json.isObject())
                throw FailureReason::Described(FailureReason::unreadableAnswer);
            const PrintStatus status = parsePrintStatus(json.toObject());
            if (!status.status) {
                Q_EMIT noticeRequested(NoticeKind::Warning, QStringLiteral("Perhatian"), status.message);
            } else if (!draftPdf) {
                Q_EMIT noticeRequested(NoticeKind::Warning, QStringLiteral("Perhatian"),
                                       QStringLiteral("Buku tanah belum tersedia untuk dicetak"));
            } else {
                Q_EMIT printPermitted();
            }
            co_return;
        }
        reason = QString::number(answer.status);
    } catch (const RequestFailed&) {
        // No answer: nothing to tell; "Cetak" may be pressed again.
        if (self && stillCurrent(generation))
            printBusy = false;
        co_return;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self || !stillCurrent(generation))
            co_return;
        reason = FailureReason::of(error);
    }
    printBusy = false;
    Q_EMIT noticeRequested(NoticeKind::Failure, resultsKesalahan,
                           QStringLiteral("Terdapat kesalahan pada server (") + reason + u')');
}
