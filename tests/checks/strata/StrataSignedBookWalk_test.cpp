#include "checks/StrataSignIn.h"

#include "documents/CheckResults.h"
#include "recordpages/ui/RecordPageView.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace {

using StrataSignedBookWalk = StrataBookWalk;

// The officer's walk over the signed strata-title sample book through the real widgets: the
// typed login, the home tile, the search, a click on the row, every entry ticked on its record
// page, the signed book, "Cek Blok Data" with the stored version's findings, and back.
TEST_F(StrataSignedBookWalk, FromLoginToTheStoredFindingsAndBack)
{
    ASSERT_NO_FATAL_FAILURE(openSampleBook(QStringLiteral("00003/1")));
    EXPECT_EQ(state().approvalStatus, QStringLiteral("TTE"));

    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("Verifikasi")));
    ASSERT_EQ(state().step, StrataBookStep::Verification) << failedFindings(state().findings).join(" | ").toStdString();
    const qsizetype total = state().entryTiles().size();
    ASSERT_GT(total, 70);
    int ticked = 0;
    for (int i = 0; i < total; ++i) {
        if (state().entryTiles().at(i).done)
            continue;
        ASSERT_NO_FATAL_FAILURE(tapListRow("Entries", i));
        ASSERT_EQ(state().step, StrataBookStep::RecordPage) << "row " << i;
        auto* record = qobject_cast<RecordPageView*>(view());
        ASSERT_TRUE(record) << "row " << i;
        ASSERT_NO_FATAL_FAILURE(clickOn(record->checkBox()));
        spin(5);
        record = qobject_cast<RecordPageView*>(view());
        ASSERT_TRUE(record && record->checkBox()->isChecked()) << "row " << i;
        ASSERT_NO_FATAL_FAILURE(clickOn(record->backButton()));
        spin(5);
        ASSERT_EQ(state().step, StrataBookStep::Verification) << "row " << i;
        ++ticked;
    }
    EXPECT_GT(ticked, 60);
    for (const VerificationTile& tile : state().entryTiles())
        EXPECT_TRUE(tile.done || tile.catatanId.isEmpty()) << tile.title.toStdString();

    // The signed book once the unit's map image has been made.
    ASSERT_TRUE(waitUntil([&] { return state().results().mapImage.size() > 200; }));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("Pengesahan")));
    ASSERT_EQ(state().step, StrataBookStep::DraftApproval) << noticeText().toStdString();

    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("Cek Blok Data")));
    ASSERT_TRUE(waitUntil([&] { return state().step == StrataBookStep::StoredFindings && !state().storedCheckBusy; }));
    spin(5);
    const QStringList rows = listTexts("StoredFindings");
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first(), QStringLiteral("Indeks catatan sudah berurutan"));
    // Every entry's record is found, and the inheritance of a mortgage is not judged as a cessie.
    for (const QString& row : rows) {
        EXPECT_FALSE(row.endsWith(QStringLiteral("tidak ditemukan pada blok data"))) << row.toStdString();
        EXPECT_FALSE(row.startsWith(QStringLiteral("Tipe Akta Cessie"))) << row.toStdString();
    }

    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("Kembali")));
    EXPECT_EQ(state().step, StrataBookStep::DraftApproval);
    EXPECT_TRUE(waitUntil([&] { return buttonCalled(view(), QStringLiteral("Cek Blok Data")) != nullptr; }));
}

} // namespace
