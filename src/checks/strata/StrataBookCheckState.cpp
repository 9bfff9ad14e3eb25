/*
 * Configures the shared book check frame for strata-title books and adds the unit map to it. The
 * constructor hands the frame a static description of steps and texts, the rule run, the
 * stored-version check and the record page maker. Search rows live in the child search object, and
 * the map methods work directly on the loaded detail, so a tick on the map is written into the
 * data under check.
 */
#include "checks/strata/StrataBookCheckState.h"

#include "checks/book/BookCheckImpl.h"
#include "checks/strata/StrataBookRecordPageChoice.h"
#include "maps/UnitMap.h"
#include "recordpages/RecordTexts.h"
#include "rules/kit/LiveRecords.h"

// Explicit instantiation emits the frame's members for this detail here, from the bodies that
// BookCheckImpl.h brings in.
template class BookCheck<StrataBookDetail>;

namespace {

const BookCheckKind& strataBookCheckKind()
{
    // Built on the first call and shared by every page; static storage keeps it valid longer than
    // any state object that was given the reference.
    static const BookCheckKind kind = [] {
        BookCheckKind k;
        k.results = &strataBookResults;
        k.detailOperation = QStringLiteral("getrawdetailbthmsrs");
        k.steps.mapCheck = StrataBookStep::UnitMap;
        // The steps run from 0 to 9, so -1 matches none of them.
        k.steps.parcelPicture = -1;
        k.steps.approval = StrataBookStep::Approval;
        k.steps.draftApproval = StrataBookStep::DraftApproval;
        k.steps.scanUpload = StrataBookStep::ScanUpload;
        k.steps.storedFindings = StrataBookStep::StoredFindings;
        k.evaluationRefused = QStringLiteral(
            "Masih ada elemen data yang tidak valid. Cek kesesuaian belum dapat dilakukan sebelum seluruh elemen data valid");
        k.mapImageMissing = QStringLiteral("Terdapat kesalahan pada gambar unit rumah susun, silahkan diulangi lagi");
        k.storedVersionKind = QStringLiteral("Buku Tanah");
        k.statementTitle = QStringLiteral("3. Konfirmasi Kesesuaian Data");
        k.statementCircles = 4;
        k.draftTitle = QStringLiteral("3. Draft Pengesahan");
        k.blankSerialMaxLength = 30;
        return k;
    }();
    return kind;
}

} // namespace

// The stored-version lambda captures this while the base is still being built, before
// storedValidator exists, so it may be called only after construction ends.
StrataBookCheckState::StrataBookCheckState(QObject* parent)
    : BookCheck<StrataBookDetail>(
          strataBookCheckKind(), runStrataBookRules,
          [this](std::shared_ptr<StrataBookDetail> stored) {
              return storedValidator.checkStoredStrataBookVersion(std::move(stored));
          },
          [](const StrataBookDetail& d, const QString& entryId, QDateTime at) {
              return makeStrataBookRecordPage(d, entryId, at);
          },
          parent)
    , m_search(new StrataBookSearch(this))
{
}

const QList<LandBookSearchRow>& StrataBookCheckState::searchRows() const
{
    return m_search->searchRows;
}

QList<LandBookSearchRow>& StrataBookCheckState::mutableSearchRows()
{
    return m_search->searchRows;
}

// The result points into the loaded detail: callers can change the unit through it, and must not
// keep it once the detail is replaced.
StrataUnit* StrataBookCheckState::mapUnit() const
{
    return detail ? UnitMap::mapUnit(*detail) : nullptr;
}

VerificationTile StrataBookCheckState::mapCheckTile() const
{
    return mapCheckTileOf(detail ? detail->rawUnitRumahSusun : std::nullopt, measurementHasImage);
}

void StrataBookCheckState::openMapCheck()
{
    // The map itself, whatever the picture flag: approval goes only through "Pengesahan".
    const StrataUnit* unit = mapUnit();
    // Both a unit and its boundary are needed; if either is absent the step stays and a warning is
    // shown.
    if (unit && unit->BATASBIDANG) {
        setStep(StrataBookStep::UnitMap);
        return;
    }
    notify(NoticeKind::Warning, QStringLiteral("Perhatian"), QStringLiteral("Bidang tanah belum terpetakan"));
}

void StrataBookCheckState::toggleUnitLocationConfirmed(bool confirmed)
{
    StrataUnit* unit = mapUnit();
    if (!unit)
        return;
    unit->locationConfirmed = confirmed;
    Q_EMIT changed();
}
