/*
 * Checks the rectangle that marks the printed area on the map: its size, its turning, the state
 * that redraws it and the scale fitted to a parcel. Sizes are in degrees and grow in proportion to
 * the scale. At 1:1.000 the half-height is 0.0005 for both factors, while the half-width is
 * 0.00081 with choiceFactor and 0.0008 with movedFactor. The state uses the first after a scale is
 * selected and the second after the map has moved.
 */
#include "maps/PrintExtent.h"

#include <gtest/gtest.h>

namespace {

// Half-extents of a ring in degrees: (longitude, latitude) of its first corner from the centre.
QPair<double, double> halfExtents(const QList<MapPosition>& ring, MapPosition centre)
{
    // Both values are positive only while the first corner lies south-west of the centre, as it
    // does at rotation 0.
    return {centre.longitude - ring.first().longitude, centre.latitude - ring.first().latitude};
}

TEST(PrintExtent, HalfExtentsOfTheEvents)
{
    const MapPosition centre{-8.646043, 115.23293};
    struct Case {
        const char* scale;
        double factor;
        double dLng, dLat;
    };
    // For 1:2.500 with choiceFactor: 2.5 * 0.00081 = 0.002025 and 2.5 * 0.0005 = 0.00125.
    const Case cases[] = {
        {"1000", PrintExtent::choiceFactor, 0.00081, 0.0005},  {"1000", PrintExtent::movedFactor, 0.0008, 0.0005},
        {"50000", PrintExtent::choiceFactor, 0.0405, 0.025},   {"50000", PrintExtent::movedFactor, 0.04, 0.025},
        {"2500", PrintExtent::choiceFactor, 0.002025, 0.00125}, {"500", PrintExtent::movedFactor, 0.0004, 0.00025},
    };
    for (const Case& c : cases) {
        const QList<MapPosition> ring = PrintExtent::ring(centre, QString::fromLatin1(c.scale), QStringLiteral("0"), c.factor);
        ASSERT_EQ(ring.size(), 5);
        EXPECT_EQ(ring.first(), ring.last());
        const auto [dLng, dLat] = halfExtents(ring, centre);
        EXPECT_NEAR(dLng, c.dLng, 1e-12) << c.scale;
        EXPECT_NEAR(dLat, c.dLat, 1e-12) << c.scale;
        // south-west, north-west, north-east, south-east
        EXPECT_NEAR(ring[1].latitude, centre.latitude + c.dLat, 1e-12);
        EXPECT_NEAR(ring[2].longitude, centre.longitude + c.dLng, 1e-12);
        EXPECT_NEAR(ring[3].latitude, centre.latitude - c.dLat, 1e-12);
    }
}

TEST(PrintExtent, RotationTurnsTheRing)
{
    const MapPosition centre{-8.6, 115.2};
    // On a north-up map a positive angle turns the ring counter-clockwise, so the south-west
    // corner moves to the south-east. The half-extents swap axes unchanged, with no correction for
    // latitude.
    const QList<MapPosition> ring = PrintExtent::ring(centre, 1000, 90, PrintExtent::choiceFactor);
    // The first corner (lat0 - dLat, lng0 - dLng) is drawn at (lat0 - dLng, lng0 + dLat).
    EXPECT_NEAR(ring[0].latitude, centre.latitude - 0.00081, 1e-12);
    EXPECT_NEAR(ring[0].longitude, centre.longitude + 0.0005, 1e-12);
    EXPECT_NEAR(ring[4].latitude, ring[0].latitude, 1e-15);
    // Longer sides north to south.
    EXPECT_NEAR(ring[0].latitude - ring[1].latitude, 0, 1e-12);
    // Before the turn, corners 1 and 2 ended the northern side; now they lie 0.00162 degrees of
    // latitude apart.
    EXPECT_NEAR(std::abs(ring[1].latitude - ring[2].latitude), 2 * 0.00081, 1e-12);
}

TEST(PrintExtent, StateFollowsItsChoicesAndTheMap)
{
    PrintExtentState state(parcelViewPrintScales(), parcelViewPrintRotations());
    EXPECT_EQ(state.currentScale().label, QStringLiteral("1:1.000"));
    EXPECT_EQ(state.currentRotation().label, QStringLiteral("0"));
    const MapPosition centre{-8.6, 115.2};
    // A selection needs the current map centre, as the ring is built around it at once.
    state.onPrintScaleSelected(PrintScaleItem::of(QStringLiteral("2500")), centre);
    ASSERT_EQ(state.extent().size(), 1);
    EXPECT_NEAR(halfExtents(state.extent().first().points, centre).first, 0.002025, 1e-12);
    EXPECT_EQ(state.extent().first().colour, (Colour{255, 193, 7}));
    EXPECT_EQ(state.extent().first().width, 4);
    const MapCamera moved{{-8.7, 115.3}, 18, 0};
    // The move keeps the chosen 1:2.500 and changes the factor: 2.5 * 0.0008 = 0.002. The new ring
    // replaces the old one, so the size stays 1.
    state.onMapMoved(moved);
    ASSERT_EQ(state.extent().size(), 1);
    EXPECT_NEAR(halfExtents(state.extent().first().points, moved.centre).first, 0.002, 1e-12);
    state.onPrintRotationSelected(PrintRotationItem::of(QStringLiteral("45")), moved.centre);
    EXPECT_EQ(state.currentRotation().value, QStringLiteral("45"));
    EXPECT_EQ(state.extent().size(), 1);
}

TEST(PrintExtent, ChoiceLists)
{
    QStringList labels;
    // The comparison covers order as well as content, and the dots are thousands separators.
    for (const PrintScaleItem& item : previewPrintScales())
        labels << item.label;
    EXPECT_EQ(labels, (QStringList{"1:1.000", "1:2.500", "1:5.000", "1:10.000", "1:25.000", "1:50.000", "1:100.000",
                                   "1:500.000", "1:1.000.000", "1:5.000.000", "1:10.000.000", "1:50.000.000",
                                   "1:100.000.000"}));
    QStringList rotations;
    for (const PrintRotationItem& item : parcelViewPrintRotations())
        rotations << item.label;
    EXPECT_EQ(rotations, (QStringList{"0", "45", "90", "270", "315"}));
    EXPECT_EQ(parcelViewPrintScales().size(), 6);
    EXPECT_EQ(parcelViewPrintScales().last().label, QStringLiteral("1:50.000"));
}

TEST(MapZoomSteps, StayWithinOneAndNineteen)
{
    // A step adds or takes one level and is then held at the limit: 18.6 + 1 = 19.6 gives 19, and
    // 1.4 - 1 = 0.4 gives 1. Fractions inside the range are kept.
    EXPECT_DOUBLE_EQ(MapZoomSteps::zoomedIn(18.6), 19);
    EXPECT_DOUBLE_EQ(MapZoomSteps::zoomedIn(19), 19);
    EXPECT_DOUBLE_EQ(MapZoomSteps::zoomedIn(17.4), 18.4);
    EXPECT_DOUBLE_EQ(MapZoomSteps::zoomedOut(1.4), 1);
    EXPECT_DOUBLE_EQ(MapZoomSteps::zoomedOut(1), 1);
    EXPECT_DOUBLE_EQ(MapZoomSteps::zoomedOut(5.5), 4.5);
}

TEST(PrintExtent, FittedScale)
{
    // A very small parcel with the margin alone needs more than 1:1.000.
    GeoBounds tiny{-8.6461, 115.2329, -8.6460, 115.2330};
    auto fitted = fitPrintExtent(tiny, 0.0009, previewPrintScales());
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->scale, QStringLiteral("2500"));
    // The centre is the middle of the bounds: (-8.6461 - 8.6460) / 2 = -8.64605.
    EXPECT_NEAR(fitted->centre.latitude, -8.64605, 1e-12);
    // Without the margin 1:1.000 covers it.
    EXPECT_EQ(fitPrintExtent(tiny, 0, previewPrintScales())->scale, QStringLiteral("1000"));
    // Wider than 0.0081 degrees of longitude: 1:10.000 (half-width 0.0081) just covers 0.016.
    GeoBounds wide{-8.65, 115.22, -8.649, 115.236};
    // Longitude decides here: half of 0.016 is 0.008, and 1:5.000 reaches only 5 * 0.00081 =
    // 0.00405.
    EXPECT_EQ(fitPrintExtent(wide, 0, previewPrintScales())->scale, QStringLiteral("10000"));
    // Nothing covers the whole world.
    EXPECT_FALSE(fitPrintExtent({-89, -179, 89, 179}, 0, previewPrintScales()));
}

} // namespace
