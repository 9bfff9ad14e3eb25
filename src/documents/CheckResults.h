#pragma once

#include "documents/BookResultSource.h"
#include "documents/CheckResultKind.h"
#include "session/DocumentService.h"
#include "session/Notice.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

// Where a save tells its outcome: bound by the page to its window when the save starts and
// kept by the save, so that a save whose page has closed meanwhile is still told, on whatever
// page of the window is on screen then.
struct SaveTeller {
    NoticeSink notice;
    // The service's text of a save it refused with 409, where the kind shows it in a dialog.
    std::function<void(const QString& text)> dialog;
};

// The result state of a check page and the operations over it, under the same names on every
// page: the PDFs the document service made, the map image sent as "peta.png", the busy and
// saved marks, and the scan of the paper document. The page holds one, gives it the source of
// its bodies and its kind, and answers its signals (redraw, notices, step changes, the reset
// after a save, the print dialog). Headless: every operation catches its own failures.
class CheckResults : public QObject {
    Q_OBJECT
public:
    CheckResults(const CheckResultKind& kind, ResultSource* source, QObject* parent = nullptr);
    ~CheckResults() override;

    std::optional<QByteArray> reportPdf;
    std::optional<QByteArray> draftPdf;
    std::optional<QByteArray> statementPdf;
    QByteArray mapImage;
    // The request a step view starts has been sent in this check (and not failed).
    bool reportBusy = false;
    bool draftBusy = false;
    bool statementBusy = false;
    // A save has been started in this check (and not failed).
    bool draftSaved = false;
    bool statementSaved = false;
    // "Selesai" was pressed and its save is under way.
    bool approvalSaving = false;
    // The score save, the scan upload and the print check are under way: a second start does
    // nothing.
    bool scoreBusy = false;
    bool uploadBusy = false;
    bool printBusy = false;
    // The score of this check has been saved.
    bool scoreSaved = false;
    // The count that opens "versi" of a version block.
    qint64 bookVersionCount = 0;
    std::optional<QStringList> scanFiles;
    std::optional<QByteArray> scanBytes;
    bool scanLoaded = false;

    const CheckResultKind& kind() const { return m_kind; }
    // The document under check as its search row named it when the check started; the upload
    // sends it, whatever row is selected later.
    const QString& checkedDocumentId() const { return m_documentId; }

    // A new check of the document: PDFs absent, marks and the read scan cleared; answers of
    // requests of an earlier check change nothing from here on.
    void startCheck(const QString& documentId);
    // After a successful draft or statement save; the report stays until the next check.
    void clearAfterSave();

    QCoro::Task<void> createValidationReport();
    QCoro::Task<void> saveValidationScore();
    QCoro::Task<void> generateDraftBook();
    QCoro::Task<void> saveDraftBook();
    QCoro::Task<void> createConformityStatement();
    QCoro::Task<void> saveConformityStatement();
    // "Selesai" of the draft and statement views: the spinner first, then the save.
    QCoro::Task<void> finishDraft();
    QCoro::Task<void> finishStatement();
    // "Kembali" of the statement view: on the book pages the next build asks for a new
    // statement; the measurement pages keep it.
    void leaveStatement();
    // "Kembali" of the measurement pages' draft view: the draft is kept.
    void leaveDraft();
    // A map image of 200 bytes or fewer is no image (the start placeholder has 119).
    bool mapImageUsable() const { return mapImage.size() > 200; }

    // The end of the open-file dialog: the picked files, or none when it was cancelled.
    void setPickedFiles(std::optional<QStringList> files);
    // Reads the first picked file once per check; a file that cannot be read or is no PDF is
    // refused with a notice and the page goes back to the view of the signed document.
    void readPickedFile();
    QCoro::Task<void> uploadAnalogScan();

    // "Cetak": asks the service whether the book may be printed on the blank with this serial.
    QCoro::Task<void> checkPrintStatus(QString blankSerial);

    // Asked when a save starts; unset, the signals below tell its outcome while the results
    // last.
    void setSaveTeller(std::function<SaveTeller()> bind) { m_bindTeller = std::move(bind); }
    // The teller a request that outlives its page binds when it starts; empty when none is set.
    SaveTeller boundTeller() const { return m_bindTeller ? m_bindTeller() : SaveTeller{}; }

Q_SIGNALS:
    void changed();
    void noticeRequested(NoticeKind kind, const QString& title, const QString& message);
    void stepRequested(int step);
    // A draft or statement was saved: the page removes the book's row and shows its help.
    void bookSaved();
    // A draft or statement of an earlier check was saved: that document's row leaves the list,
    // and the document on screen stays as it is.
    void earlierBookSaved(const QString& documentId);
    // The service allows printing: the page opens the print dialog on draftPdf.
    void printPermitted();
    // A save the service refused with 409, told where no teller is bound: its text for the
    // message dialog ("Perhatian", "Ok").
    void messageDialogRequested(const QString& text);

private:
    // A request that a step view starts and whose answer is a PDF: its busy mark, where the
    // PDF goes, its notices and the step a failure goes back to (none: documentStep() as the
    // page stands when it fails).
    struct DocumentRequest {
        bool CheckResults::*busy;
        std::optional<QByteArray> CheckResults::*pdf;
        std::optional<NoticeText> made;
        FailureText failure;
        std::optional<int> failedStep;
    };
    // A save started by "Selesai": its saved mark (and the busy mark it also sets), notices and
    // the step a failure goes back to (none: it stays).
    struct SaveRequest {
        bool CheckResults::*saved;
        bool CheckResults::*busy;
        std::optional<NoticeText> alreadySaved;
        NoticeText savedNotice;
        bool savedNoticeCarriesStatus;
        FailureText failure;
        std::optional<int> failedStep;
        // What a window closed meanwhile says it waits for.
        QString awaited;
    };
    // `build` makes the request when the operation starts, after its busy or saved mark is set
    // (it may throw ResultDataMissing).
    using RequestBuilder = std::function<QCoro::Task<ApiRequest>()>;
    QCoro::Task<void> requestDocument(DocumentRequest what, RequestBuilder build);
    QCoro::Task<void> saveDocument(SaveRequest what, RequestBuilder build);
    // What a request sends around its version block, made from the block on a worker.
    using BlockContent = std::function<QByteArray(const VersionBlock&)>;
    // `prepare` runs first, on this thread, and may throw ResultDataMissing as the block may.
    QCoro::Task<ApiRequest> requestWithBlock(VersionUse use, std::function<BlockContent()> prepare,
                                             std::function<ApiRequest(QByteArray)> around);
    QCoro::Task<ApiRequest> draftRequest(QString operation, VersionUse use, QByteArray file, QString fileName);
    // Where a failed draft or statement request and "Kembali" of their views lead.
    int documentStep() const;
    void notify(const NoticeText& text);
    // A save's answer reaches every results of its kind alive: those showing its document end
    // their check of it as saved, or take back the press that waited for it when it failed;
    // the others drop its row.
    static void savedEverywhere(const CheckResultKind& kind, const QString& documentId);
    static void failedEverywhere(const CheckResultKind& kind, const SaveRequest& what, const QString& documentId);
    void clearFailedSave(const SaveRequest& what);
    // A save's outcome, through its teller, else through the results while they last.
    static void tell(const QPointer<CheckResults>& results, const SaveTeller& teller, const NoticeText& text);
    static void tellRefusal(const QPointer<CheckResults>& results, const SaveTeller& teller, const QString& text);
    void fail(const QString& message);
    bool stillCurrent(quint64 generation) const { return generation == m_generation; }

    const CheckResultKind& m_kind;
    ResultSource* m_source;
    QString m_documentId;
    quint64 m_generation = 0;
    std::function<SaveTeller()> m_bindTeller;
    // The draft a failed save gave up is asked for again by the redraw, not by the officer: its
    // arrival tells nothing (a success would stand beside the failure).
    bool m_draftAskedAgain = false;
};
