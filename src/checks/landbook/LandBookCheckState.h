#pragma once

#include "checks/book/BookCheck.h"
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

// The state of the land-book check page: the search rows, the book under check with its
// findings and remarks, the step of the wizard, the received PDFs and the busy flags. The
// page draws from it on every changed() and forwards clicks to it; the state itself has no
// widget. Every action catches its own failures and turns them into noticeRequested().
class LandBookCheckState : public BookCheck<LandBookDetail> {
    Q_OBJECT
public:
    explicit LandBookCheckState(QObject* parent = nullptr);

    LandBookSearch& search() const { return *m_search; }
    const QList<LandBookSearchRow>& searchRows() const override;

    // The parcel map's polygons: kept by the page, emptied and filled by each opening of the map.
    QList<MapPolygon> mapPolygons;

    QCoro::Task<void> startLandBookCheck(int index) { return startCheck(index); }

    // Evaluation (step 1) and report (step 2).
    void confirmLandBookEvaluation() { confirmEvaluation(); }
    QCoro::Task<void> openLandBookForEdit() { return openForEdit(); }
    QCoro::Task<void> createLandBookValidationReport() { return createValidationReport(); }

    // Verification (step 3), the record page (step 4) and the parcel picture (step 6).
    VerificationTile mapCheckTile() const override;
    void openMapCheck() override;
    void openLandBookEntry(const QString& catatanId) { openEntry(catatanId); }
    void openLandBookMapCheck() { openMapCheck(); }
    void approveLandBookVerification() { approveVerification(); }

    // The data-quality entry (step 4): whether the selected entry is one, the load of its
    // draft parcel (throws when the book has no parcel, the request fails or the answer is no
    // parcel) and the preview's tick, which also makes the preview image the book's map image.
    bool selectedEntryIsDataQuality() const;
    QCoro::Task<PeningkatanKualitasDataRawRecord> loadDraftParcel(QString catatanId);
    void onDataQualityEntryChecked(const QString& catatanId, bool checked, const QString& pageText,
                                   const QByteArray& mapImage);

    // Approval (steps 7 and 8).
    ApprovalRoad routeLandBookApproval() { return routeApproval(); }
    void checkLandBookCaptcha() { checkCaptcha(); }
    void leaveLandBookDraft() { leaveDraft(); }
    // "Cek Blok Data": the stored-version check (loadStoredLandBookVersion, started once at a
    // time); step 10 shows its findings.
    void openStoredLandBookCheck() { openStoredCheck(); }
    QCoro::Task<void> loadStoredLandBookVersion() { return loadStoredVersion(); }
    QCoro::Task<void> runStoredLandBookCheck(std::shared_ptr<LandBookDetail> stored)
    {
        return runStoredCheck(std::move(stored));
    }
    // The stored-version check of this page.
    StoredLandBookValidator storedValidator;
    void resetLandBookCheckPage() { resetAfterSave(); }

protected:
    QList<LandBookSearchRow>& mutableSearchRows() override;

private:
    LandBookSearch* m_search;
};
