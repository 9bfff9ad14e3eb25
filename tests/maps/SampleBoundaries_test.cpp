// The stand-in's sample documents agree with themselves: every boundary that carries a written
// area encloses that area, so that the picture's sides, the map and "Luas ... m2" tell one story.
#include "maps/MapGeometry.h"
#include "models/Geometry.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtMath>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The outer rings' area in square metres by the shoelace formula. Degrees go through the map's
// own projection, its metres brought back to the ground by the scale at the first point's
// latitude; a floor plan's positions are metres already.
double enclosedArea(const GeoMultiPolygon& boundary, bool degrees)
{
    double total = 0;
    for (const auto& polygon : boundary.coordinates) {
        if (polygon.isEmpty() || polygon.first().size() < 3)
            continue;
        const QList<GeoPosition>& ring = polygon.first();
        const double ground = degrees ? std::cos(qDegreesToRadians(ring.first().at(1))) : 1;
        // Taken from the first point, so that the products keep their digits.
        const auto metres = [&](const GeoPosition& p) {
            if (!degrees)
                return QPointF(p.at(0), p.at(1));
            const MercatorPoint m = WebMercator::project({p.at(1), p.at(0)});
            return QPointF(m.x * ground, m.y * ground);
        };
        const QPointF origin = metres(ring.first());
        QList<QPointF> points;
        for (const GeoPosition& p : ring)
            points.append(metres(p) - origin);
        double twice = 0;
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPointF& a = points.at(i);
            const QPointF& b = points.at((i + 1) % points.size());
            twice += a.x() * b.y() - b.x() * a.y();
        }
        total += std::abs(twice) / 2;
    }
    return total;
}

struct Found {
    QString where;
    GeoMultiPolygon boundary;
    bool degrees = true;
    double written = 0;
};

// Every record of a sample file, at any depth, that has both a boundary and a written area.
void collect(const QJsonValue& value, const QString& where, bool floorPlan, QList<Found>& out)
{
    if (value.isArray()) {
        const QJsonArray list = value.toArray();
        for (qsizetype i = 0; i < list.size(); ++i)
            collect(list.at(i), where + QStringLiteral("[%1]").arg(i), floorPlan, out);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    // A floor plan's own detail places its units in metres; a strata-title book, which holds
    // floor plans too, places them in degrees.
    floorPlan = floorPlan
                || (object.contains(QStringLiteral("rawGambarDenah")) && !object.contains(QStringLiteral("rawDokumenHak")));
    const QJsonValue written = object.value(QStringLiteral("LUASTERTULIS"));
    const auto geometry = decodeGeometryValue(object.value(QStringLiteral("BATASBIDANG")));
    if (geometry && !written.isNull() && !written.isUndefined()) {
        const double area = written.isString() ? written.toString().toDouble() : written.toDouble();
        const QString id = object.value(QStringLiteral("PERSILID")).toString()
                           + object.value(QStringLiteral("UNITRUMAHSUSUNID")).toString();
        out.append({where + u' ' + id, parseGeoMultiPolygon(*geometry), !floorPlan, area});
    }
    for (auto it = object.begin(); it != object.end(); ++it)
        collect(it.value(), where + u'/' + it.key(), floorPlan, out);
}

TEST(SampleBoundaries, EachEnclosesItsWrittenArea)
{
    const QString root = QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data");
    QList<Found> found;
    QDirIterator files(root, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray text = file.readAll();
        if (!text.contains("BATASBIDANG"))
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(text);
        ASSERT_FALSE(document.isNull()) << path.toStdString();
        collect(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()),
                path.mid(root.size() + 1), false, found);
    }
    ASSERT_FALSE(found.isEmpty()) << "no sample boundary found under " << root.toStdString();
    for (const Found& f : found) {
        const double drawn = enclosedArea(f.boundary, f.degrees);
        EXPECT_NEAR(drawn, f.written, f.written * 0.02)
            << f.where.toStdString() << ": Luas " << f.written << " m2, the boundary encloses " << drawn << " m2";
    }
}

} // namespace
