#include "documents/CheckResults.h"

#include "documents/ConformityStatement.h"
#include "documents/PdfBytes.h"
#include "documents/ValidationScore.h"
#include "session/DocumentService.h"
#include "session/FailureReason.h"
#include "session/IdCipher.h"

#include <QFile>
#include <QJsonObject>
#include <QPointer>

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

} // namespace

CheckResults::CheckResults(const CheckResultKind& kind, ResultSource* source, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    , m_source(source)
{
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

QCoro::Task<void> CheckResults::createValidationReport()
{
    if (reportBusy)
        co_return;
    QPointer<CheckResults> self(this);
    const quint64 generation = m_generation;
    reportBusy = true;
    QString failure;
    try {
        const QByteArray body = writeValidationScore({m_source->resultId(), m_source->sortedFindings()});
        const QString operation = m_kind.reportOperation;
        const ApiResponse answer = co_await DocumentService::current().postJson(operation, body, AnswerKind::Bytes);
        if (!self || !stillCurrent(generation))
            co_return;
        if (answer.ok() && isReadablePdf(answer.body)) {
            reportPdf = answer.body;
            Q_EMIT changed();
            co_return;
        }
        failure = answer.ok() ? m_kind.reportFailure.forError(resultsNotPdf) : m_kind.reportFailure.forStatus(answer.status);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self || !stillCurrent(generation))
            co_return;
        failure = m_kind.reportFailure.forError(FailureReason::of(error));
    }
    reportBusy = false;
    Q_EMIT stepRequested(m_kind.reportFailedStep);
    fail(failure);
}

QCoro::Task<void> CheckResults::saveValidationScore()
{
    QPointer<CheckResults> self(this);
    QString failure;
    try {
        const QByteArray body = writeValidationScore({m_source->resultId(), m_source->sortedFindings()});
        const QString operation = m_kind.scoreOperation;
        const ApiResponse answer = co_await DocumentService::current().postJson(operation, body, AnswerKind::Bytes);
        if (!self)
            co_return;
        if (answer.ok()) {
            notify(m_kind.scoreSaved);
            co_return;
        }
        failure = m_kind.scoreFailure.forStatus(answer.status);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self)
            co_return;
        failure = m_kind.scoreFailure.forError(FailureReason::of(error));
    }
    fail(failure);
}

QCoro::Task<void> CheckResults::generateDraftBook()
{
    if (draftBusy)
        co_return;
    QPointer<CheckResults> self(this);
    const quint64 generation = m_generation;
    draftBusy = true;
    QString failure;
    try {
        const QByteArray content = encodeVersionBlockArray(m_source->versionBlock(VersionUse::Draft, bookVersionCount));
        const QString operation = m_kind.draftOperation;
        DocumentService& service = DocumentService::current();
        ApiResponse answer;
        if (m_kind.draftIsMultipart) {
            const QList<FormPart> parts{textPart(QStringLiteral("content"), content),
                                        filePart(QStringLiteral("file"), mapImage, QStringLiteral("peta.png"))};
            answer = co_await service.postMultipart(operation, parts, AnswerKind::Bytes);
        } else {
            answer = co_await service.postJson(operation, content, AnswerKind::Bytes);
        }
        if (!self || !stillCurrent(generation))
            co_return;
        if (answer.ok() && isReadablePdf(answer.body)) {
            draftPdf = answer.body;
            Q_EMIT changed();
            if (m_kind.draftMade)
                notify(*m_kind.draftMade);
            co_return;
        }
        failure = answer.ok() ? m_kind.draftFailure.forError(resultsNotPdf) : m_kind.draftFailure.forStatus(answer.status);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self || !stillCurrent(generation))
            co_return;
        failure = m_kind.draftFailure.forError(FailureReason::of(error));
    }
    draftBusy = false;
    Q_EMIT stepRequested(m_kind.documentFailedStep);
    fail(failure);
}

QCoro::Task<void> CheckResults::finishDraft()
{
    approvalSaving = true;
    Q_EMIT changed();
    co_await saveDraftBook();
}

QCoro::Task<void> CheckResults::saveDraftBook()
{
    if (draftSaved) {
        approvalSaving = false;
        Q_EMIT changed();
        notify(m_kind.draftAlreadySaved);
        co_return;
    }
    QPointer<CheckResults> self(this);
    const quint64 generation = m_generation;
    draftSaved = true;
    QString failure;
    try {
        const QByteArray content = encodeVersionBlockArray(m_source->versionBlock(VersionUse::Draft, bookVersionCount));
        const QString operation = m_kind.draftSaveOperation;
        DocumentService& service = DocumentService::current();
        ApiResponse answer;
        if (m_kind.draftIsMultipart) {
            const QList<FormPart> parts{
                textPart(QStringLiteral("content"), content),
                filePart(QStringLiteral("file"), draftPdf.value_or(QByteArray()), QStringLiteral("draft.pdf"))};
            answer = co_await service.postMultipart(operation, parts, AnswerKind::Bytes);
        } else {
            answer = co_await service.postJson(operation, content, AnswerKind::Bytes);
        }
        if (!self || !stillCurrent(generation))
            co_return;
        if (answer.ok()) {
            clearAfterSave();
            Q_EMIT bookSaved();
            NoticeText saved = m_kind.draftSavedNotice;
            if (m_kind.draftSavedNoticeCarriesStatus)
                saved.message += QString::number(answer.status) + u')';
            notify(saved);
            co_return;
        }
        failure = m_kind.draftSaveFailure.forStatus(answer.status);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self || !stillCurrent(generation))
            co_return;
        failure = m_kind.draftSaveFailure.forError(FailureReason::of(error));
    }
    // Nothing confirmed is lost: the draft stays on screen and "Selesai" saves again.
    draftSaved = false;
    approvalSaving = false;
    Q_EMIT changed();
    fail(failure);
}

QCoro::Task<void> CheckResults::createConformityStatement()
{
    if (statementBusy)
        co_return;
    QPointer<CheckResults> self(this);
    const quint64 generation = m_generation;
    statementBusy = true;
    QString failure;
    try {
        ConformityStatement statement{m_source->resultId(), conformityRemarks(m_source->remarks()), std::nullopt};
        const QByteArray body = writeConformityStatement(statement);
        const QString operation = m_kind.statementOperation;
        const ApiResponse answer = co_await DocumentService::current().postJson(operation, body, AnswerKind::Bytes);
        if (!self || !stillCurrent(generation))
            co_return;
        if (answer.ok() && isReadablePdf(answer.body)) {
            statementPdf = answer.body;
            Q_EMIT changed();
            if (m_kind.statementMade)
                notify(*m_kind.statementMade);
            co_return;
        }
        failure = answer.ok() ? m_kind.statementFailure.forError(resultsNotPdf)
                              : m_kind.statementFailure.forStatus(answer.status);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self || !stillCurrent(generation))
            co_return;
        failure = m_kind.statementFailure.forError(FailureReason::of(error));
    }
    statementBusy = false;
    Q_EMIT stepRequested(m_kind.documentFailedStep);
    fail(failure);
}

QCoro::Task<void> CheckResults::finishStatement()
{
    approvalSaving = true;
    Q_EMIT changed();
    co_await saveConformityStatement();
}

QCoro::Task<void> CheckResults::saveConformityStatement()
{
    if (statementSaved) {
        approvalSaving = false;
        Q_EMIT changed();
        notify(m_kind.statementAlreadySaved);
        co_return;
    }
    QPointer<CheckResults> self(this);
    const quint64 generation = m_generation;
    statementSaved = true;
    statementBusy = true;
    QString failure;
    try {
        const VersionBlock block = m_source->versionBlock(VersionUse::Statement, bookVersionCount);
        ConformityStatement statement{m_source->resultId(), conformityRemarks(m_source->remarks()),
                                      QList<VersionBlock>{block}};
        const QByteArray body = writeConformityStatement(statement);
        const QString operation = m_kind.statementSaveOperation;
        const ApiResponse answer = co_await DocumentService::current().postJson(operation, body, AnswerKind::Bytes);
        if (!self || !stillCurrent(generation))
            co_return;
        if (answer.ok()) {
            clearAfterSave();
            Q_EMIT bookSaved();
            notify(m_kind.statementSavedNotice);
            co_return;
        }
        failure = m_kind.statementSaveFailure.forStatus(answer.status);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self || !stillCurrent(generation))
            co_return;
        failure = m_kind.statementSaveFailure.forError(FailureReason::of(error));
    }
    // A failed save leaves no mark behind: the next "Selesai" saves again.
    statementSaved = false;
    statementBusy = false;
    approvalSaving = false;
    Q_EMIT stepRequested(m_kind.documentFailedStep);
    fail(failure);
}

void CheckResults::leaveStatement()
{
    if (m_kind.statementBackAsksAgain) {
        statementPdf.reset();
        statementBusy = false;
    }
    Q_EMIT stepRequested(m_kind.documentFailedStep);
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
    QPointer<CheckResults> self(this);
    const quint64 generation = m_generation;
    QString failure;
    try {
        if (!scanBytes)
            throw ResultDataMissing("berkas belum dibaca");
        const QList<FormPart> parts{filePart(QStringLiteral("file"), *scanBytes, QStringLiteral("analog.pdf")),
                                    textPart(QStringLiteral("dokumenid"), IdCipher::reencipher(m_documentId).toUtf8()),
                                    textPart(QStringLiteral("tipe"), m_kind.uploadType.toUtf8())};
        const QString operation = QStringLiteral("storedokumenanalog");
        const ApiResponse answer = co_await DocumentService::current().postMultipart(operation, parts, AnswerKind::Bytes);
        if (!self || !stillCurrent(generation))
            co_return;
        if (answer.ok()) {
            if (m_kind.scanUploadedStep)
                Q_EMIT stepRequested(*m_kind.scanUploadedStep);
            Q_EMIT changed();
            notify(m_kind.scanUploaded);
            co_return;
        }
        failure = m_kind.scanUploadFailure.forStatus(answer.status);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self || !stillCurrent(generation))
            co_return;
        failure = m_kind.scanUploadFailure.forError(FailureReason::of(error));
    }
    // The draft may be saved again after a failed upload.
    draftSaved = false;
    Q_EMIT changed();
    fail(failure);
}

QCoro::Task<void> CheckResults::checkPrintStatus(QString blankSerial)
{
    QPointer<CheckResults> self(this);
    const quint64 generation = m_generation;
    QString reason;
    try {
        const QueryParams query{{QStringLiteral("catatanid"), IdCipher::reencipher(m_source->blockEntryId())},
                                {QStringLiteral("nomorblanko"), blankSerial}};
        const QString operation = QStringLiteral("getstatuscetak");
        const ApiResponse answer = co_await DocumentService::current().get(operation, query);
        if (!self || !stillCurrent(generation))
            co_return;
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
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self || !stillCurrent(generation))
            co_return;
        reason = FailureReason::of(error);
    }
    Q_EMIT noticeRequested(NoticeKind::Failure, resultsKesalahan,
                           QStringLiteral("Terdapat kesalahan pada server (") + reason + u')');
}
