#pragma once

#include "checks/book/BookCheckState.h"
#include "checks/survey/MeasurementDocumentSearch.h"
#include "checks/survey/MeasurementRules.h"
#include "documents/BookResultSource.h"

#include <QCoroTask>

#include <memory>
#include <optional>

// The page texts that differ between the two measurement pages.
struct MeasurementPageTexts {
    QString underRepair;
    QString gateFailure;
    // The load failure notice; empty: the reason of the failure is shown.
    QString loadFailure;
    QString revisionOpened;
    QString revisionFailed;
    // The approval gate of the textual check: a map image too small to be one.
    QString mapImageMissing;
    // The head of the approval card's first line.
    QString cardNumber;
    // The textual check's last button.
    QString approvalButton;
};

const MeasurementPageTexts& measurementPageTexts(bool floorPlan);

// The wizard steps of the two measurement pages; any other value shows the usage help.
namespace MeasurementStep {
constexpr int Help = 0;
constexpr int Evaluation = 1;
constexpr int Map = 2;
constexpr int TextualCheck = 3;
constexpr int Description = 4;
constexpr int Statement = 5;
constexpr int Draft = 6;
constexpr int Report = 7;
constexpr int ScanUpload = 8;
constexpr int StoredFindings = 9;
} // namespace MeasurementStep

// A map image of this many bytes or fewer is no image (the start placeholder is 119).
constexpr qsizetype measurementMapImageMinimum = 201;

// The state of a measurement-document or floor-plan check page on the shared check frame:
// the chosen row, the load and its rules, the image step, "Revisi", the textual check and its
// gate, the approval roads of steps 5 and 6, the approval card and the stored-version check.
// The page has no register entries; the description (step 4) is its one remark, key 0.
// Headless; the page draws from it on changed() and forwards the officer's actions.
class MeasurementCheck : public BookCheckState {
    Q_OBJECT
public:
    MeasurementCheck(const MeasurementKind& kind, QList<MeasurementDocumentSearchRow>* rows,
                     QObject* parent = nullptr);
    ~MeasurementCheck() override;

    const MeasurementKind& measurementKind() const { return m_measurementKind; }
    bool isFloorPlan() const { return m_measurementKind.floorPlan; }
    const QList<LandBookSearchRow>& searchRows() const override;
    // The measurement rows the page lists (the frame's rows are made from them).
    const QList<MeasurementDocumentSearchRow>& measurementRows() const { return *m_rows; }

    std::shared_ptr<const SurveyDocumentDetail> surveyDetail;
    std::shared_ptr<const FloorPlanDetail> floorPlanDetail;
    // The remarks of the conformity statement: key 0 holds the confirmed description.
    QMap<qint64, QString>& conformityRemarks = entryRemarks;
    qint64 editionCount = 0;
    // The document has a usable map image: from PUNYAGAMBAR at the load, set by a print,
    // cleared by "Perbaiki"; it decides whether the way goes through the map step.
    bool hasMapImage = false;
    bool descriptionConfirmed = false;
    // The officer's office is electronic (the session value "kantorel" is "1"), read at start.
    bool isElectronicOffice = false;
    MeasurementMapLayers layers;
    QString printScale;
    QString printRotation = QStringLiteral("0");

    // The map image sent as "peta.png" and shown by the textual check.
    QByteArray& mapImage() const;

    // The row tap: repair gate, reset, load, rules, mapping and the image step. Nothing while a
    // document loads.
    QCoro::Task<void> startCheck(int index) override;
    // "Revisi" is shown: the last edition of the list is marked for data repair.
    bool offersRevision() const override;
    QCoro::Task<void> openForEdit() override;
    // "Verifikasi": refused while a finding failed, else the map (2) or the textual check (3).
    void confirmMeasurementEvaluation();
    // "Cek Blok Data".
    QCoro::Task<void> loadStoredVersion();

    // The textual check: "Tekstual" and "Perbaiki" shown, "Perbaiki" pressed, and the gate
    // of "Pengesahan" / "Lanjut" (continueSurveyDocumentToApproval / continueFloorPlanToApproval).
    bool offersDescription() const;
    bool offersMapRepair() const;
    void repairMapImage();
    void continueToApproval();
    // The description of step 4 as record-page content, built on every drawing; its page text
    // is the remark, which a drawing writes as remark 0 while the document has its map image.
    RecordPageContent descriptionPage();
    // The description step: its checkbox and its back arrow.
    void toggleDescriptionConfirmed(bool checked, const QString& descriptionText);
    void leaveDescriptionStep();
    // Neither the office nor the document is electronic: "Pratinjau" takes the default map
    // image instead of printing one; taking it marks the image and opens the textual check.
    bool usesDefaultMapImage() const { return !isElectronicOffice && !electronicDocument; }
    void takeDefaultMapImage();
    // The step 3 when the document has its map image, else the map step.
    int mapOrTextualStep() const;

    // The editions of the loaded document as the rules read them; empty before a load.
    MeasurementView view() const;
    const MeasurementDocument* header() const;

    EvaluationSummary evaluationSummary() const override;
    VerificationTile mapCheckTile() const override { return {}; }
    void openMapCheck() override {}
    std::optional<RecordPageContent> selectedRecordPage() const override { return std::nullopt; }
    ApprovalRoad routeApproval() override;
    SignedBookSummary signedBookSummary() const override;
    void openStoredCheck() override { loadStoredVersion(); }
    // "Kembali" of the statement and of the draft: the textual check or the map step; the
    // statement that arrived is kept.
    void leaveDraft() override { setStep(mapOrTextualStep()); }
    void leaveStatement() override { setStep(mapOrTextualStep()); }

protected:
    QList<LandBookSearchRow>& mutableSearchRows() override;
    QList<RegisterEntry>* entries() const override { return nullptr; }
    void rowRemoved(const QString& documentId) override;

private:
    QCoro::Task<void> load(QString documentId, int generation);
    QCoro::Task<void> loadImage(QString documentServiceId, int generation);
    void endLoad(int toStep);
    const MeasurementDocumentSearchRow* chosenRow() const;

    const MeasurementKind& m_measurementKind;
    QList<MeasurementDocumentSearchRow>* m_rows;
    // The frame's view of the rows, made afresh from m_rows when read.
    mutable QList<LandBookSearchRow> m_frameRows;
    std::optional<MeasurementDocumentSearchRow> m_chosen;
    std::unique_ptr<ResultSource> m_resultSource;
};
