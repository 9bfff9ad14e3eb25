#pragma once

#include "checks/survey/MeasurementDocumentSearch.h"
#include "checks/survey/MeasurementRules.h"
#include "session/Notice.h"

#include <QCoroTask>
#include <QObject>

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
};

const MeasurementPageTexts& measurementPageTexts(bool floorPlan);

// The state of a measurement-document or floor-plan check page: the chosen row, the load and
// its rules, the image step, "Revisi" and the stored-version check. Headless; the page draws
// from it on changed() and forwards the officer's actions.
class MeasurementCheck : public QObject {
    Q_OBJECT
public:
    MeasurementCheck(const MeasurementKind& kind, const QList<MeasurementDocumentSearchRow>* rows,
                     QObject* parent = nullptr);

    const MeasurementKind& kind() const { return m_kind; }

    int step = 0;
    int selectedRow = 0;
    bool isLoading = false;
    std::shared_ptr<const SurveyDocumentDetail> surveyDetail;
    std::shared_ptr<const FloorPlanDetail> floorPlanDetail;
    bool isElectronicDocument = false;
    QList<Finding> findings;
    QList<Finding> storedFindings;
    QMap<int, QString> conformityRemarks;
    QString approvalStatus = QStringLiteral("Mulai");
    qint64 editionCount = 0;
    bool hasMapImage = false;
    QByteArray mapImage;
    bool descriptionConfirmed = false;
    MeasurementMapLayers layers;
    QString printScale;
    QString printRotation = QStringLiteral("0");

    // The row tap: repair gate, reset, load, rules, mapping and the image step. Nothing while a
    // document loads.
    QCoro::Task<void> startCheck(int index);
    // "Revisi" is shown: the last edition of the list is marked for data repair.
    bool offersRevision() const;
    QCoro::Task<void> openForEdit();
    // "Verifikasi": refused while a finding failed, else the map (2) or the textual check (3).
    void confirmEvaluation();
    // "Cek Blok Data".
    QCoro::Task<void> loadStoredVersion();

    // The editions of the loaded document as the rules read them; empty before a load.
    MeasurementView view() const;
    // Changes with every row choice: an answer started before it belongs to another document.
    int generation() const { return m_generation; }

Q_SIGNALS:
    void changed();
    void noticeRequested(NoticeKind kind, const QString& title, const QString& message);

private:
    QCoro::Task<void> load(QString documentId, int generation);
    QCoro::Task<void> loadImage(QString documentServiceId, int generation);
    void endLoad(int toStep);
    void notify(NoticeKind kind, const QString& title, const QString& message);
    const MeasurementDocument* header() const;

    const MeasurementKind& m_kind;
    const QList<MeasurementDocumentSearchRow>* m_rows;
    std::optional<MeasurementDocumentSearchRow> m_chosen;
    // Each row choice starts a new generation; answers of an earlier one change nothing.
    int m_generation = 0;
};
