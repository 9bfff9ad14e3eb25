/*
 * Lays out the map verification step once, in its constructor, from what MeasurementMap holds at
 * that moment. The print choices, map moves, ticks and buttons call back into that same object,
 * which stays the one owner of the step's state. Nothing here listens for later changes in it, so
 * a change shows when a new step is made, apart from the lines that the map handlers return for
 * immediate drawing.
 */
#include "checks/survey/ui/MeasurementMapStep.h"

#include "checks/survey/MeasurementMap.h"
#include "checks/ui/StepHeader.h"
#include "checks/ui/StepWidgets.h"
#include "maps/ui/PrintChoiceBox.h"
#include "maps/ui/PrintMapView.h"
#include "widgets/EscapeButton.h"
#include "widgets/PageAnnouncement.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

MeasurementMapStep::MeasurementMapStep(MeasurementMap& map, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MeasurementMapStep"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(new StepHeader(QStringLiteral("2. VERIFIKASI"), 2, this));

    // The callbacks copy this pointer, so the MeasurementMap has to live as long as they can be
    // called.
    MeasurementMap* m = &map;
    PrintMapView::Setup setup;
    setup.opening = map.openingCamera();
    setup.gestures = {true, true, true};
    setup.documentTiles = map.drawsDocumentTiles();
    setup.zoomButtons = true;
    // The index counts within the labels beside it, and the handlers below hand the same kind of
    // index back to the state, so both must come from the same list in the same order.
    setup.scales = {printChoiceLabels(map.printScales()), map.chosenScaleIndex()};
    setup.rotations = {printChoiceLabels(map.printRotations()), map.chosenRotationIndex()};
    PrintMapView::Handlers handlers;
    // The state takes the choice before the lines are read back; the other way round, the view
    // would be handed the lines of the previous scale. The rotation and move handlers keep the
    // same order.
    handlers.scaleChosen = [m](int index, MapPosition centre) {
        m->onPrintScaleSelected(index, centre);
        return m->drawnLines();
    };
    handlers.rotationChosen = [m](int index, MapPosition centre) {
        m->onPrintRotationSelected(index, centre);
        return m->drawnLines();
    };
    handlers.moved = [m](const MapCamera& camera) {
        m->onMapMoved(camera);
        return m->drawnLines();
    };
    // A map made for the step's first showing goes to the first polygon, turned as chosen; one
    // made again while the officer stays keeps where they left it.
    if (map.opensAfresh())
        handlers.ready = [m](MapController& controller) {
            // Asked for again when the map is ready, not taken from setup.opening, so the camera
            // is the state's current one.
            const MapCamera opening = m->openingCamera();
            controller.move(opening.centre, opening.zoom);
            controller.rotate(opening.rotation);
        };
    m_view = new PrintMapView(setup, std::move(handlers), this);
    m_view->map()->setPolygons(map.drawnPolygons());
    m_view->map()->setPolylines(map.drawnLines());
    m_view->map()->setAccessibleName(map.floorPlan() ? QStringLiteral("Peta unit rumah susun")
                                                     : QStringLiteral("Peta bidang tanah"));
    layout->addWidget(m_view, 1);
    // The step opens on its map, which it says by name as it appears beside the focus too.
    Accessibility::namePage(this, QStringLiteral("2. VERIFIKASI"), {m_view->map()->accessibleName()});

    QPushButton* back = stepButton(QStringLiteral("Kembali"), this, [m] { m->goBack(); });
    pressOnEscape(back);
    m_view->leadingControls()->addWidget(back);
    m_view->controlsBeforeChoices()->addWidget(
        stepButton(QStringLiteral("Tekstual"), this, [m] { m->openDescription(); }));
    // Both branches set m_tick, so printTick() has a box to return for either kind of document.
    if (map.floorPlan()) {
        m_tick = new QCheckBox(QStringLiteral("Batas saja"), this);
        m_tick->setObjectName(QStringLiteral("BoundariesOnly"));
        m_tick->setFixedWidth(100);
        // Set before the signal is connected, so showing the stored value does not count as a
        // change by the officer. The other tick does the same.
        m_tick->setChecked(map.boundariesOnly);
        connect(m_tick, &QCheckBox::toggled, this, [m](bool on) { m->setBoundariesOnly(on); });
        m_view->controlsAfterChoices()->addWidget(m_tick);
    } else {
        m_view->controlsBeforeChoices()->addSpacing(50);
        // Over the map's top left corner, on translucent white.
        m_tick = new QCheckBox(QStringLiteral("Menggunakan OSM"), m_view->map());
        m_tick->setObjectName(QStringLiteral("UseOsm"));
        // An alpha of 179 out of 255 is about 70% opaque.
        m_tick->setStyleSheet(
            QStringLiteral("QCheckBox { color: black; background: rgba(255, 255, 255, 179); padding: 2px; }"));
        m_tick->setChecked(map.useOsm);
        // No layout manages this box, as it is a direct child of the map, so it must be sized and
        // placed by hand.
        m_tick->adjustSize();
        m_tick->move(5, 5);
        connect(m_tick, &QCheckBox::toggled, this, [m](bool on) { m->setUseOsm(on); });
    }
    // With the spinner in place of the button, a second print cannot be asked for from here while
    // one is running.
    if (map.isPrinting) {
        m_view->controlsAfterChoices()->addWidget(
            smallStepSpinner(QStringLiteral("MapPrintBusy"), this, QStringLiteral("Pratinjau")));
    } else {
        // The centre is read at the click, so the print follows the map to where it was last
        // moved.
        PrintMapView* view = m_view;
        m_view->controlsAfterChoices()->addWidget(stepButton(QStringLiteral("Pratinjau"), this, [m, view] {
            m->requestMapImage(view->map()->camera().centre);
        }));
    }
    // Opened, the step is on its map; drawn again while the officer works in it (a tick), the
    // keys go on at the control of the same name.
    QWidget* focused = QApplication::focusWidget();
    // For example, with the keys on "UseOsm" in the step being replaced, the walk up its parents
    // meets that step and finds the new "UseOsm" here. If the focus is outside such a step, has no
    // name, or names a control that is gone, this stays null and the map takes the focus.
    QWidget* again = nullptr;
    for (QWidget* w = focused; w && !again; w = w->parentWidget())
        if (qobject_cast<MeasurementMapStep*>(w) && !focused->objectName().isEmpty())
            again = findChild<QWidget*>(focused->objectName());
    setFocusProxy(again ? again : m_view->map());
}
