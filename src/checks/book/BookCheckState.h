#pragma once

#include "checks/book/BookCheckKind.h"
#include "checks/landbook/LandBookSearch.h"
#include "models/Finding.h"
#include "models/RegisterEntry.h"
#include "recordpages/RecordPageContent.h"
#include "session/Notice.h"

#include <QCoroTask>
#include <QDateTime>
#include <QMap>
#include <QObject>

#include <functional>
#include <optional>

// The four lines over the findings of the evaluation step.
struct EvaluationSummary {
    qsizetype passed = 0;
    qsizetype total = 0;
    int score = 0;
    QString heading;
    QString recap;
    QString scoreLine;
    QString followUp;
};

// One row of the verification list ("Cek Peta" or a register entry).
struct VerificationTile {
    QString catatanId; // empty for the "Cek Peta" row
    bool done = false; // green check, else red mark
    QString title;
    QString subtitle;
};

// The register entries' rows of a verification list: row i's tile made when asked for, its id
// apart from it.
struct EntryTileRows {
    int count = 0;
    std::function<VerificationTile(int)> tileAt;
    std::function<QString(int)> idAt;
};

// Which view the approval steps show for the book under check.
enum class ApprovalRoad {
    Captcha,    // the score is saved after a matching captcha; nothing further here
    Draft,      // the draft of the electronic book, saved with "Selesai"
    Statement,  // the conformity statement made from the remarks, saved with "Selesai"
    SignedBook, // the draft road of a book whose approval went on: the signed-book view
    StatusLine, // the statement road of a book whose approval went on: its status only
};

// The lines of the signed-book view.
struct SignedBookSummary {
    bool isSigned = false; // the approval status is "TTE"
    QString book;
    QString signer;
    QString date;
    QString status;
};

class CheckResults;
struct SaveTeller;

// passed / total as a whole percentage, halves away from zero; 0 when nothing was evaluated.
int validityScore(qsizetype passed, qsizetype total);

// What every book check page holds and does whatever its detail: the step of the wizard, the
// chosen row, the findings and remarks, the approval status, the busy flags, the captcha, the
// evaluation, the verification list, the approval roads and the reset after a save. Pages draw
// from it on every changed() and forward clicks to it; it has no widget. Every action catches
// its own failures and turns them into noticeRequested(). BookCheck<Detail> adds what reads
// the detail.
class BookCheckState : public QObject {
    Q_OBJECT
public:
    const BookCheckKind& kind() const { return m_kind; }
    const BookCheckSteps& steps() const { return m_kind.steps; }
    virtual const QList<LandBookSearchRow>& searchRows() const = 0;

    int step = BookStep::Help;
    QString selectedEntryId;
    // How far (in pixels) the verification list was scrolled when an entry was opened from it:
    // the list comes back at that place, each row where the officer saw it.
    int verificationScroll = 0;
    QMap<qint64, QString> entryRemarks;
    QList<Finding> findings;
    QList<Finding> storedFindings;
    QString approvalStatus = QStringLiteral("Mulai");
    bool revisionBusy = false; // "Revisi" is on its way
    int selectedRowIndex = 0;
    bool loading = false;
    bool electronicDocument = false;
    // The current measurement document of the book has a picture (its PUNYAGAMBAR is "1").
    bool measurementHasImage = false;
    // The code the captcha box drew last, and what the officer typed.
    QString captchaText;
    QString captchaInput;
    QString blankSerialInput; // "Nomor Seri Blanko"
    // A load of the stored version is under way.
    bool storedCheckBusy = false;
    // The clock the record pages are built with.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    // The reports, drafts, statements, map image and scan of the book under check, with their
    // operations.
    CheckResults& results() const { return *m_results; }

    void setStep(int newStep);
    // True from a row choice until everything its run started has ended.
    bool runPending() const { return m_runPending; }
    // Changes with every tap on a row: an answer asked for before it belongs to another
    // document, and changes no step and shows no notice.
    int generation() const { return m_generation; }
    bool isCurrentGeneration(int generation) const { return generation == m_generation; }

    // A tap on the row at index: repair gate, reset, load, rules and the picture of the
    // measurement document. Does nothing while a book is loading.
    virtual QCoro::Task<void> startCheck(int index) = 0;

    // Evaluation and report.
    virtual EvaluationSummary evaluationSummary() const = 0;
    virtual bool offersRevision() const;
    void confirmEvaluation();
    virtual QCoro::Task<void> openForEdit();
    QCoro::Task<void> createValidationReport();

    // Verification, the record page and the map check.
    virtual VerificationTile mapCheckTile() const = 0;
    virtual void openMapCheck() = 0;
    QList<VerificationTile> entryTiles() const;
    // The same tiles, each made when its row is first drawn (a book of thousands of entries
    // formats no date before its list shows), from the entries and remarks as they are now.
    EntryTileRows entryTileRows() const;
    void openEntry(const QString& catatanId);
    void approveVerification();
    const RegisterEntry* selectedEntry() const;
    // The record page of the selected entry; none shows "Kosong" with "Kembali".
    virtual std::optional<RecordPageContent> selectedRecordPage() const = 0;
    // The record page's tick of the selected entry, with the page's text.
    void onEntryChecked(bool checked, const QString& pageText);
    void onEntryBack() { setStep(BookStep::Verification); }

    // Approval: the road of the book under check at the current step. At the draft step the
    // register entries of a kind that sorts them are sorted in place, highest URUTAN first.
    virtual ApprovalRoad routeApproval() = 0;
    // Starts the document request of the road (once per check; the operations guard it).
    void startApprovalDocument(ApprovalRoad road);
    // "Validasi Buku Tanah": the typed text, trimmed, against the drawn code.
    void checkCaptcha();
    // "Kembali" of the draft: the list of entries of an electronic book, else the approval step.
    virtual void leaveDraft();
    // "Kembali" of the conformity statement.
    virtual void leaveStatement();
    virtual SignedBookSummary signedBookSummary() const = 0;
    // "Cek Blok Data": the stored-version check, started once at a time.
    virtual void openStoredCheck() = 0;
    // After a saved draft or statement: the book leaves the list and the page shows its help.
    void resetAfterSave();
    // After the save of a book checked before the one on screen: that book's row leaves the
    // list; the book on screen, its row and its step stay.
    void dropSavedRow(const QString& documentId);
    // Where the row of the book under check is on the list now; none once it has left.
    std::optional<int> chosenRowOnList() const;
    // A search replaced the rows: a book they no longer list leaves its step view for the help
    // (a book still loading is left to its run); one they list keeps its step at its new row.
    void searchEnded();

Q_SIGNALS:
    void changed();
    void noticeRequested(NoticeKind kind, const QString& title, const QString& message);
    // The run of a row choice has ended, whichever way.
    void runEnded();
    // The search rows changed without a search (a saved book left them).
    void rowsChanged();

protected:
    BookCheckState(const BookCheckKind& kind, QObject* parent);
    // The result operations over the page's source of bodies; made by the detail's state.
    void attachResults(CheckResults* results);
    virtual QList<LandBookSearchRow>& mutableSearchRows() = 0;
    // The register entries of the book on screen; none before a load.
    virtual QList<RegisterEntry>* entries() const = 0;
    // The saved document's row has left the frame's rows (a page that keeps rows of its own
    // drops it there too).
    virtual void rowRemoved(const QString& documentId) { Q_UNUSED(documentId); }

    void notify(NoticeKind kind, const QString& title, const QString& message);
    // Through the window a save was bound to, else through the page while it is there (null
    // once it has closed).
    static void tellBound(const SaveTeller& teller, BookCheckState* page, NoticeKind kind, const QString& title,
                          const QString& message);
    // An entry's tick: its remark kept or dropped and its flag set; false when not found.
    bool recordEntryCheck(const QString& catatanId, bool checked, const QString& pageText);
    void endRow(int toStep);
    void failRun();
    // Ticked, verified before, or a remark-only entry whose remark is written.
    bool entryVerified(const RegisterEntry& entry) const;
    static bool entryVerifiedWith(const RegisterEntry& entry, const QMap<qint64, QString>& remarks);
    // Back to the search with "Maaf terjadi kesalahan pada server (reason)".
    void endWithServerFault(const QString& reason);
    // The row of the book under check as it was chosen.
    const LandBookSearchRow* selectedRow() const;
    // A row passed the repair gate: the per-book state starts afresh for it.
    void chooseRow(int index, const LandBookSearchRow& row);
    // The run of a row choice has ended with the evaluation on screen.
    void finishRun();
    // A tap on a row: from here on earlier answers are late. Returns the new generation.
    int nextGeneration() { return ++m_generation; }
    // A tap on the row of that document: a new generation, the page loading, its run pending.
    // Returns the generation.
    int beginRow(const QString& documentId);
    // The run of the row's choice has been let go (its answers are late from here on): what
    // it holds goes.
    virtual void runLetGo() {}

    bool m_runPending = false;

private:
    const BookCheckKind& m_kind;
    CheckResults* m_results = nullptr;
    // The row of the book under check as it was chosen: a later search replaces the rows, and
    // "Revisi" and "Pengesahan" must still speak of this book.
    std::optional<LandBookSearchRow> m_chosenRow;
    int m_generation = 0;
    // The document the pending run checks, from the tap on its row.
    QString m_runDocumentId;

    // The document was saved: a run of it still pending paints nothing more.
    void letSavedRunGo(const QString& documentId);
};
