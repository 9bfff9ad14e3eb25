#pragma once

#include "maps/MapLayers.h"
#include "models/Finding.h"
#include "models/SurveyDetails.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What the measurement-document and floor-plan checks differ in only by data: the texts of
// their rules, the pools their step identifier is chosen from, the scales of their map.
struct MeasurementKind {
    bool floorPlan = false;
    // The detail operation ("dokumenid" encoded twice) and the "tipe" of the electronic flag.
    QString detailOperation;
    QString electronicType;
    // The first print scale: the initial frame is drawn at it whatever the officer picked.
    double firstScale = 1000;

    // Edition rules.
    QString signerName;
    QString signerPost;
    QString signerDate;
    QString startDateInvalid;
    QString severalEditions;
    QString oneEdition;
    QString noEdition;
    // Parcel (unit) rules.
    QString severalPieces;
    QString noPiece;
    QString onePiece;
    QString deadWithPiece;
    // Mapping rule.
    QString nothingDrawable;
    QString notMapped;
};

const MeasurementKind& surveyDocumentKind();
const MeasurementKind& floorPlanKind();

// One edition (survey document or floor plan) as the rules read it.
struct MeasurementEdition {
    std::optional<QString> id; // SURATUKURID / GAMBARDENAHID
    std::optional<QString> validFrom;
    std::optional<QString> validUntil;
    std::optional<QString> deletedMark; // STATUSHAPUS
    bool hasSignerName = false;
    bool hasSignerPost = false;
    bool hasSignerDate = false;
    std::optional<QString> electronic; // ESURATUKUR / EGAMBARDENAH
    qint64 inProcess = 0;              // PROSESESURATUKUR / PROSESEGAMBARDENAH
    qint64 issuedElectronically = 0;   // TERBITSUEL / TERBITGDEL
    std::optional<QString> buildingName; // floor plan only
    std::optional<QString> floor;        // floor plan only

    bool notDeleted() const { return !deletedMark || *deletedMark == QLatin1String("0"); }
    bool current() const { return notDeleted() && !validUntil; }
    bool ended() const { return notDeleted() && validUntil.has_value(); }
    bool electronicInProcess() const
    {
        return current() && inProcess == 1 && electronic == QStringLiteral("1");
    }
};

// One parcel (strata unit) as the rules read it.
struct MeasurementPiece {
    std::optional<QString> validUntil;
    std::optional<QString> deletedMark;
    bool hasWrittenArea = true;
    bool hasMappedArea = true;

    bool notDeleted() const { return !deletedMark || *deletedMark == QLatin1String("0"); }
    bool current() const { return notDeleted() && !validUntil; }
    bool ended() const { return notDeleted() && validUntil.has_value(); }
    bool drawable() const { return deletedMark != QStringLiteral("1"); }
};

// A detail of either kind as the rules read it.
struct MeasurementView {
    const MeasurementKind* kind = nullptr;
    QList<MeasurementEdition> editions;
    QList<MeasurementPiece> pieces;
    bool documentEnded = false; // VALIDSAMPAI of rawDokumenPengukuran present
};

MeasurementView measurementView(const SurveyDocumentDetail& detail);
MeasurementView measurementView(const FloorPlanDetail& detail);

// Exactly one edition is current, in process and electronic.
bool isElectronicDocumentInProcess(const QList<MeasurementEdition>& editions);
bool isElectronicSurveyDocumentInProcess(const SurveyDocumentDetail& detail);
bool isElectronicFloorPlanInProcess(const FloorPlanDetail& detail);

// The step identifier of an edition's step request; none when it cannot be found.
std::optional<QString> stepIdentifier(const MeasurementView& view, bool exempt);

// How a rule body runs: the live check, or its stored twin (no exemption, no start-date rule,
// no step request, no edition count, and the first rule reporting only the faults).
struct MeasurementRuleOptions {
    bool stored = false;
    // The document on the page is an electronic document in process (never set for stored).
    bool exempt = false;
};

// The step request of one edition: the answer's text at status 200, none at another status;
// it throws when no answer comes (that fails the load).
using StepRequest = std::function<QCoro::Task<std::optional<QString>>(QString stepId)>;

struct EditionOutcome {
    QList<Finding> findings;
    qint64 editionCount = 0;
    std::optional<QString> approvalStatus; // the last step answer
    int stepRequests = 0;
};

// The edition rules; the step request is sent (live only) once per not-deleted edition.
QCoro::Task<EditionOutcome> checkMeasurementEditions(MeasurementView view, MeasurementRuleOptions options,
                                                     StepRequest request);
// The parcel (unit) rules; they send nothing.
QList<Finding> checkMeasurementPieces(const MeasurementView& view, MeasurementRuleOptions options);

// The map layers and the initial print frame of a document.
struct MeasurementMapLayers {
    QList<MapPolygon> polygons;      // parcelPolygons / unitPolygons
    QList<MapPolygon> shapePolygons; // unitShapePolygons
    QList<MapPolyline> lines;        // unitLines
    double originX = 0;
    double originY = 0;
    QList<MapPolyline> printExtent;
};

// The mapping rule: the layers (emptied first, so no document shows another's drawing) and
// its finding when nothing can be drawn.
QList<Finding> mapSurveyDocument(const SurveyDocumentDetail& detail, MeasurementMapLayers& layers);
QList<Finding> mapFloorPlan(const FloorPlanDetail& detail, MeasurementMapLayers& layers);

// The stored rules runner: the same bodies with the stored options.
QCoro::Task<QList<Finding>> runStoredSurveyDocumentRules(SurveyDocumentDetail stored);
// The units go through the live unit rules, exempt as the page's document is.
QCoro::Task<QList<Finding>> runStoredFloorPlanRules(FloorPlanDetail stored, bool pageExempt);

// The id the saves write: the last current edition after ordering by VALIDSEJAK.
std::optional<QString> lastCurrentEditionId(const QList<MeasurementEdition>& editions);
