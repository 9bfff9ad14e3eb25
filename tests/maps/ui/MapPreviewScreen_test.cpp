/*
 * Clicks the confirmation label of a preview screen through synthetic mouse events and checks the
 * box, the callback and the screen state together.
 */
#include "maps/ui/MapPreviewScreen.h"
#include "session/ScriptedService.h"
#include "support/Await.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// The result view's tick is named by the label beside it, and a click on the label ticks it as
// a click on the box does.
TEST(MapPreviewScreen, TheConfirmationLabelNamesAndTicksItsBox)
{
    MemoryCredentialStore credentials;
    DraftParcel parcel;
    parcel.BATASBIDANG = GeoMultiPolygon{};
    // One polygon with one ring, longitude before latitude; the fourth point repeats the first to
    // close the ring.
    parcel.BATASBIDANG->coordinates = {{{{115.2329, -8.6461}, {115.2331, -8.6461}, {115.2331, -8.6459}, {115.2329, -8.6461}}}};
    PeningkatanKualitasDataRawRecord record;
    record.CATATANID = QStringLiteral("q1");
    record.draftParcel = parcel;
    QList<bool> ticks;
    MapPreviewScreen screen(record, [&](bool checked, const QString&, const QByteArray&) { ticks.append(checked); }, [] {});
    screen.state().showMap = false;
    // showMap is assigned directly, so the signal is emitted by hand to tell the listeners of the
    // state.
    Q_EMIT screen.state().changed();
    screen.resize(800, 600);
    screen.show();
    spin(30);

    auto* box = screen.findChild<QCheckBox*>("EntryConfirmed");
    auto* label = screen.findChild<QLabel*>("EntryConfirmedLabel");
    ASSERT_TRUE(box && label);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), "Isian catatan ini sudah sesuai");
    const QPointF at = label->rect().center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt's buttons argument gives the state after the event, hence LeftButton on the press and
        // NoButton on the release.
        QMouseEvent click(type, at, label->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &click);
    }
    EXPECT_TRUE(box->isChecked());
    // One tick exactly: a click handled by both label and box would toggle twice and leave {true,
    // false} here.
    EXPECT_EQ(ticks, QList<bool>{true});
    EXPECT_TRUE(screen.state().entryConfirmed);
}

} // namespace
