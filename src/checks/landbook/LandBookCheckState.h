#pragma once

#include "checks/landbook/LandBookRun.h"
#include "checks/landbook/LandBookSearch.h"
#include "checks/stored/StoredLandBookValidator.h"
#include "documents/BookResultSource.h"
#include "maps/MapLayers.h"
#include "models/raw/RawRecords.h"
#include "models/BookDetails.h"
#include "models/Finding.h"
#include "recordpages/RecordPageContent.h"
#include "session/Notice.h"

#include <QByteArray>
#include <QCoroTask>
#include <QMap>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>


// The wizard steps of the land-book page; any other value shows the usage help.
namespace LandBookStep {
constexpr int Help = 0;
constexpr int Evaluation = 1;
constexpr int Report = 2;
constexpr int Verification = 3;
constexpr int RecordPage = 4;
constexpr int MapCheck = 5;
constexpr int ParcelPicture = 6;
constexpr int Approval = 7;
constexpr int DraftApproval = 8;
constexpr int ScanUpload = 9;
constexpr int StoredFindings = 10;
} // namespace LandBookStep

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

// Which view steps 7 and 8 show for the book under check.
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

// passed / total as a whole percentage, halves away from zero; 0 when nothing was evaluated.
int validityScore(qsizetype passed, qsizetype total);

// The state of the land-book check page: the search rows, the book under check with its
// findings and remarks, the step of the wizard, the received PDFs and the busy flags. The
// page draws from it on every changed() and forwards clicks to it; the state itself has no
// widget. Every action catches its own failures and turns them into noticeRequested().
class LandBookCheckState : public QObject {
    Q_OBJECT
public:
    using RunRules = std::function<QCoro::Task<void>(std::shared_ptr<LandBookRun>)>;

    explicit LandBookCheckState(QObject* parent = nullptr);

    LandBookSearch& search() const { return *m_search; }
    const QList<LandBookSearchRow>& searchRows() const;

    int step = LandBookStep::Help;
    QString selectedEntryId;
    std::shared_ptr<LandBookDetail> detail;
    QMap<qint64, QString> entryRemarks;
    QList<Finding> findings;
    QList<Finding> storedFindings;
    QString approvalStatus = QStringLiteral("Mulai");
    bool revisionBusy = false; // "Revisi" is on its way
    int selectedRowIndex = 0;
    bool loading = false;
    bool electronicDocument = false;
    bool hasParcelPicture = false;
    // The parcel map's polygons: kept by the page, emptied and filled by each opening of the map.
    QList<MapPolygon> mapPolygons;
    // The code the captcha box drew last, and what the officer typed.
    QString captchaText;
    QString captchaInput;
    QString blankSerialInput; // "Nomor Seri Blanko"

    // The reports, drafts, statements, map image (the parcel picture) and scan of the book
    // under check, with their operations.
    CheckResults& results() const { return *m_results; }

    // The rule steps a run applies (runLandBookRules unless a test gives others).
    void setRunRules(RunRules rules) { m_rules = std::move(rules); }

    void setStep(int newStep);

    // A tap on the row at index: repair gate, reset, load, rules and the picture of the
    // measurement document. Does nothing while a book is loading.
    QCoro::Task<void> startLandBookCheck(int index);
    // True from a row choice until everything its run started has ended.
    bool runPending() const { return m_runPending; }

    // Evaluation (step 1) and report (step 2).
    EvaluationSummary evaluationSummary() const;
    bool offersRevision() const;
    void confirmLandBookEvaluation();
    QCoro::Task<void> openLandBookForEdit();
    QCoro::Task<void> createLandBookValidationReport();

    // Verification (step 3), the record page (step 4) and the parcel picture (step 6).
    VerificationTile mapCheckTile() const;
    QList<VerificationTile> entryTiles() const;
    void openLandBookEntry(const QString& catatanId);
    void openLandBookMapCheck();
    void approveLandBookVerification();
    const RegisterEntry* selectedEntry() const;
    // The record page of the selected entry (step 4); none shows "Kosong" with "Kembali".
    std::optional<RecordPageContent> selectedRecordPage() const;
    // The clock the record pages are built with.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // The record page's tick of the selected entry, with the page's text.
    void onEntryChecked(bool checked, const QString& pageText);
    void onEntryBack() { setStep(LandBookStep::Verification); }

    // The data-quality entry (step 4): whether the selected entry is one, the load of its
    // draft parcel (throws when the book has no parcel, the request fails or the answer is no
    // parcel) and the preview's tick, which also makes the preview image the book's map image.
    bool selectedEntryIsDataQuality() const;
    QCoro::Task<PeningkatanKualitasDataRawRecord> loadDraftParcel(QString catatanId);
    void onDataQualityEntryChecked(const QString& catatanId, bool checked, const QString& pageText,
                                   const QByteArray& mapImage);

    // Approval (steps 7 and 8): the road of the book under check at the current step. At step
    // 8 the register entries are sorted in place, highest URUTAN first.
    ApprovalRoad routeLandBookApproval();
    // Starts the document request of the road (once per check; the operations guard it).
    void startApprovalDocument(ApprovalRoad road);
    // "Validasi Buku Tanah": the typed text, trimmed, against the drawn code.
    void checkLandBookCaptcha();
    // "Kembali" of the draft: the list of entries of an electronic book, else step 7.
    void leaveLandBookDraft();
    SignedBookSummary signedBookSummary() const;
    // "Cek Blok Data": the stored-version check (loadStoredLandBookVersion, started once at a
    // time).
    void openStoredLandBookCheck();
    // The last stored version of the book on screen, its block match and its check; step 10
    // shows its findings. Does nothing while an earlier one is under way.
    QCoro::Task<void> loadStoredLandBookVersion();
    // storedFindings replaced by the findings of a run over the stored detail; a run that
    // fails leaves them empty (and throws).
    QCoro::Task<void> runStoredLandBookCheck(std::shared_ptr<LandBookDetail> stored);
    // The stored-version check of this page and whether a load of it is under way.
    StoredLandBookValidator storedValidator;
    bool storedCheckBusy = false;
    // After a saved draft or statement: the book leaves the list and the page shows its help.
    void resetLandBookCheckPage();

Q_SIGNALS:
    void changed();
    void noticeRequested(NoticeKind kind, const QString& title, const QString& message);
    // The run of a row choice has ended, whichever way.
    void runEnded();
    // The search rows changed without a search (a saved book left them).
    void rowsChanged();

private:
    void notify(NoticeKind kind, const QString& title, const QString& message);
    // An entry's tick: its remark kept or dropped and its flag set; false when not found.
    bool recordEntryCheck(const QString& catatanId, bool checked, const QString& pageText);
    void endRow(int toStep);
    void failRun();
    // Back to the search with "Maaf terjadi kesalahan pada server (reason)".
    void endWithServerFault(const QString& reason);
    bool isCurrent(const std::shared_ptr<LandBookRun>& run) const { return m_run == run; }
    const LandBookSearchRow* selectedRow() const;
    QCoro::Task<void> runCheck(std::shared_ptr<LandBookRun> run, QString documentId);
    QCoro::Task<void> loadLandBookImage(std::shared_ptr<LandBookRun> run);

    LandBookSearch* m_search;
    BookResultSource<LandBookDetail> m_resultSource{&detail, &findings, &entryRemarks};
    CheckResults* m_results;
    RunRules m_rules;
    std::shared_ptr<LandBookRun> m_run;
    bool m_runPending = false;
    // The row of the book under check as it was chosen: a later search replaces the rows, and
    // "Revisi" and "Pengesahan" must still speak of this book.
    std::optional<LandBookSearchRow> m_chosenRow;
};
