#pragma once

#include "maps/PrintExtent.h"
#include "maps/PrintJob.h"
#include "models/raw/RawRecords.h"
#include "session/Notice.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>

#include <functional>

// The state of the map preview of a data-quality entry: the current and the new boundary,
// the arrow between their label points, the fitted print extent, the preview print and its
// image, and the confirmation. The screen draws from it on changed().
class MapPreviewState : public QObject {
    Q_OBJECT
public:
    using OnChecked = std::function<void(bool checked, const QString& pageText, const QByteArray& mapImage)>;

    MapPreviewState(PeningkatanKualitasDataRawRecord record, OnChecked onChecked, QObject* parent = nullptr);

    const PeningkatanKualitasDataRawRecord& record() const { return m_record; }

    QString accessToken;
    bool entryConfirmed = false;
    bool mapPrintBusy = false;
    QList<MapPolygon> previewPolygons;
    QList<MapPolyline> previewLines;
    QList<MapMarker> previewMarkers;
    QList<PrintScaleItem> previewScales = previewPrintScales();
    QString selectedPrintScale = QStringLiteral("1000");
    MapPosition extentCentre{-8.646043, 115.23293};
    QList<PrintRotationItem> previewRotations = previewPrintRotations();
    QString selectedPrintRotation = QStringLiteral("0");
    QByteArray mapImage;
    bool showMap = true;

    // Both boundaries and both label points: the arrow and the print job need them.
    bool hasBothBoundaries() const;
    PrintScaleItem currentScale() const;
    PrintRotationItem currentRotation() const;

    // The choices, with the camera's centre at the moment (after the turn for a rotation);
    // each replaces only the first line, the rectangle.
    void onPrintScaleSelected(const PrintScaleItem& item, MapPosition cameraCentre);
    void onPrintRotationSelected(const PrintRotationItem& item, MapPosition cameraCentreAfterTurn);

    // "Pratinjau": busy, then the preview job is sent without waiting for it.
    void requestPreview();
    QCoro::Task<void> buildPreviewPrintJob();
    // The print job's text of the current choices (throws when the parcel is incomplete).
    QByteArray previewPrintJobText() const;

    // The checkbox: onChecked with the empty text and the image, then the new value.
    void setEntryConfirmed(bool checked);

Q_SIGNALS:
    void changed();
    void noticeRequested(NoticeKind kind, const QString& title, const QString& message);

private:
    void replaceExtent(MapPosition centre);

    PeningkatanKualitasDataRawRecord m_record;
    OnChecked m_onChecked;
};

// The arrow's red, shared by its line and its two markers.
inline const Colour previewArrowRed{244, 67, 54};
