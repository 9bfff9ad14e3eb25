/*
 * Drives the floor-plan map step as a widget, through its buttons, tick and choice boxes, and
 * reads the outcome from the check, the map and the camera. The fixture holds one MeasurementCheck
 * and one MeasurementMap per test, and build() lays a fresh step over that same map. Whatever
 * lasts from one build to the next, such as the position or the chosen scale, therefore has to
 * live outside the widget. No print is requested here; the tests look at the screen and at the
 * step number.
 */
#include "checks/survey/MeasurementCheck.h"
#include "checks/survey/MeasurementMap.h"
#include "checks/survey/ui/MeasurementMapStep.h"

#include "maps/ui/PrintChoiceBox.h"
#include "maps/ui/PrintMapView.h"
#include "checks/SearchDriver.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The boundary is a closed triangle with legs of 20 m. Its first position, (1000, 2000), becomes
// the origin, so on the map the unit reaches 20 m north and east of 0, 0.
FloorPlanDetail stepFloorPlan()
{
    FloorPlanDetail d;
    StrataUnit unit;
    GeoMultiPolygon boundary;
    boundary.coordinates = {{{{1000, 2000}, {1020, 2000}, {1020, 2020}, {1000, 2000}}}};
    unit.BATASBIDANG = boundary;
    UnitPolygon room;
    room.coordinates = {{{{1002, 2002}, {1008, 2002}, {1008, 2008}, {1002, 2002}}}};
    unit.POLIGON = QList<UnitPolygon>{room};
    d.rawUnitRumahSusun = {unit};
    return d;
}

// The floor-plan map step drawn on its own, as the page makes it on each redraw.
class MeasurementMapStepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        check = std::make_unique<MeasurementCheck>(floorPlanKind(), &rows);
        check->floorPlanDetail = std::make_shared<const FloorPlanDetail>(stepFloorPlan());
        mapFloorPlan(*check->floorPlanDetail, check->layers);
        check->step = 2;
        map = new MeasurementMap(*check);
    }
    std::unique_ptr<MeasurementMapStep> build()
    {
        auto step = std::make_unique<MeasurementMapStep>(*map);
        step->resize(900, 600);
        step->show();
        spin(30);
        return step;
    }

    // The check keeps a pointer to this list, so it is declared first and destroyed after the
    // check.
    QList<MeasurementDocumentSearchRow> rows;
    std::unique_ptr<MeasurementCheck> check;
    MeasurementMap* map = nullptr;
};

TEST_F(MeasurementMapStepTest, TheUnitAloneWithItsChoicesTickAndNamedZoomButtons)
{
    check->printRotation = QStringLiteral("90");
    auto step = build();
    MapView* mapView = step->mapView()->map();
    // No tiles: the unit's own polygon under its boundary, the extent on top.
    EXPECT_EQ(mapView->startedTileRequests(), 0);
    ASSERT_EQ(mapView->polygons().size(), 2);
    EXPECT_EQ(mapView->polygons()[0].borderWidth, 0.3);
    EXPECT_EQ(mapView->polygons()[1].borderWidth, 0.2);
    EXPECT_EQ(mapView->camera().rotation, 90) << "opens turned to the kept rotation";
    // The boundary is 20 m high from latitude 0, so its middle lies 10 m north: 10 / 111,320 m per
    // degree is about 0.00009. The tolerance is roughly one metre.
    EXPECT_NEAR(mapView->camera().centre.latitude, 0.00009, 1e-5);
    EXPECT_EQ(step->mapView()->scaleChoice()->currentLabel(), "1:500");
    EXPECT_EQ(step->mapView()->rotationChoice()->currentLabel(), "90");

    for (const auto& [tag, name] : {std::pair{"zoomInButton", "Perbesar peta"}, std::pair{"zoomOutButton", "Perkecil peta"}}) {
        auto* button = mapView->findChild<QToolButton*>(tag);
        ASSERT_TRUE(button) << tag;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), name);
    }
    const double zoom = mapView->camera().zoom;
    mapView->findChild<QToolButton*>("zoomInButton")->click();
    EXPECT_EQ(mapView->camera().zoom, zoom + 1);

    QCheckBox* tick = step->printTick();
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->text(), "Batas saja");
    EXPECT_FALSE(tick->isChecked());
    tick->click();
    EXPECT_TRUE(map->boundariesOnly);
    EXPECT_EQ(mapView->polygons().size(), 2) << "the map itself is unchanged";
    ASSERT_TRUE(step->findChild<QPushButton*>("Pratinjau"));
    step->findChild<QPushButton*>("Tekstual")->click();
    EXPECT_EQ(check->step, 4);
}

TEST_F(MeasurementMapStepTest, ARedrawKeepsWhereTheOfficerLeftTheMapAndANewVisitStartsAtTheUnit)
{
    auto step = build();
    MapController controller(step->mapView()->map());
    const MapPosition panned{0.01, 0.02};
    controller.move(panned, 17);
    // Entry 2, counted from 0, of the floor plan's scales 500, 1000, 2500. The check keeps it
    // without the dot that the label shows.
    step->mapView()->scaleChoice()->choose(2);
    EXPECT_EQ(check->printScale, "2500");
    // The new step is built before the assignment destroys the old one, so the position must have
    // been stored while the officer moved the map, not when the widget goes.
    step = build();
    EXPECT_EQ(step->mapView()->map()->camera().centre, panned);
    EXPECT_EQ(step->mapView()->map()->camera().zoom, 17);
    EXPECT_EQ(step->mapView()->scaleChoice()->currentLabel(), "1:2.500");

    // Away to the evaluation and back: the map opens at the unit again, the choice kept.
    step->findChild<QPushButton*>("Kembali")->click();
    ASSERT_EQ(check->step, 1);
    // Set by hand in place of the page, which is not part of this test.
    check->step = 2;
    step = build();
    EXPECT_NEAR(step->mapView()->map()->camera().centre.latitude, 0.00009, 1e-5);
    EXPECT_EQ(step->mapView()->map()->camera().zoom, 18);
    EXPECT_EQ(step->mapView()->scaleChoice()->currentLabel(), "1:2.500");
}

} // namespace
