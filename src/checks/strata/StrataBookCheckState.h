#pragma once

#include "checks/book/BookCheck.h"
#include "checks/stored/StoredStrataBookValidator.h"
#include "checks/strata/StrataBookRun.h"
#include "checks/strata/StrataBookSearch.h"
#include "maps/MapLayers.h"
#include "models/BookDetails.h"

#include <QCoroTask>

// The wizard steps of the strata-title page; any other value shows the usage help. The book
// has no picture step, so the approval steps and those after them are one lower than the
// land book's.
namespace StrataBookStep {
constexpr int Help = 0;
constexpr int Evaluation = 1;
constexpr int Report = 2;
constexpr int Verification = 3;
constexpr int RecordPage = 4;
constexpr int UnitMap = 5;
constexpr int Approval = 6;
constexpr int DraftApproval = 7;
constexpr int ScanUpload = 8;
constexpr int StoredFindings = 9;
} // namespace StrataBookStep

// The state of the strata-title check page: the book check frame over a strata-title detail,
// with what only this page has (the unit map and its tick).
class StrataBookCheckState : public BookCheck<StrataBookDetail> {
    Q_OBJECT
public:
    explicit StrataBookCheckState(QObject* parent = nullptr);

    StrataBookSearch& search() const { return *m_search; }
    const QList<LandBookSearchRow>& searchRows() const override;

    // The unit map's polygons: kept by the page, emptied and filled by each drawing of the map.
    QList<MapPolygon> unitPolygons;

    QCoro::Task<void> startStrataBookCheck(int index) { return startCheck(index); }
    QCoro::Task<void> openStrataBookForEdit() { return openForEdit(); }
    void confirmStrataBookEvaluation() { confirmEvaluation(); }
    void openStrataBookEntryRecord(const QString& catatanId) { openEntry(catatanId); }
    void openStrataBookUnitMap() { openMapCheck(); }
    void approveStrataBookVerification() { approveVerification(); }
    void checkStrataBookCaptcha() { checkCaptcha(); }
    QCoro::Task<void> loadStoredStrataBookVersion() { return loadStoredVersion(); }
    void resetStrataBookPageAfterSave() { resetAfterSave(); }
    // The stored-version check of this page ("Cek Blok Data").
    StoredStrataBookValidator storedValidator;

    // "Cek Peta": the tile and its tap, which opens the unit map whenever the map has a unit
    // with a boundary to draw.
    VerificationTile mapCheckTile() const override;
    void openMapCheck() override;
    // The unit the map draws: the first that is not marked deleted; none without units.
    StrataUnit* mapUnit() const;
    // "Letak bidang tanah sudah benar": the map unit's tick.
    void toggleUnitLocationConfirmed(bool confirmed);

protected:
    QList<LandBookSearchRow>& mutableSearchRows() override;

private:
    StrataBookSearch* m_search;
};
