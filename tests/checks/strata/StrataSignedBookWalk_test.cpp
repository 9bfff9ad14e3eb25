#include "checks/StrataSignIn.h"
#include "session/ScriptedService.h"

#include "documents/CheckResults.h"
#include "recordpages/ui/RecordPageView.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QPushButton* stepButtonNamed(StrataBookCheckPage* page, const char* name)
{
    return page->stepView()->findChild<QPushButton*>(QString::fromUtf8(name));
}

// The officer's walk over the signed strata-title sample book through the real widgets: login,
// the home tile, the search, a click on the row, every entry ticked on its record page, the
// signed book, "Cek Blok Data" with the stored version's findings, and back.
TEST(StrataSignedBookWalk, FromLoginToTheStoredFindingsAndBack)
{
    MemoryCredentialStore store;
    LoginHarness app;
    StrataBookCheckPage* page = openSampleStrataBook(app, QStringLiteral("00003/1"));
    ASSERT_TRUE(page);
    StrataBookCheckState& state = page->state();
    ASSERT_EQ(state.step, StrataBookStep::Evaluation);
    EXPECT_EQ(state.approvalStatus, QStringLiteral("TTE"));

    clickControl(stepButtonNamed(page, "Verifikasi"));
    spin(10);
    ASSERT_EQ(state.step, StrataBookStep::Verification) << failedFindings(state.findings).join(" | ").toStdString();
    const qsizetype total = state.entryTiles().size();
    ASSERT_GT(total, 70);
    int ticked = 0;
    for (int i = 0; i < total; ++i) {
        if (state.entryTiles().at(i).done)
            continue;
        clickListRow(listViewNamed(page->stepView(), "Entries"), i);
        spin(10);
        ASSERT_EQ(state.step, StrataBookStep::RecordPage) << "row " << i;
        auto* record = qobject_cast<RecordPageView*>(page->stepView());
        ASSERT_TRUE(record) << "row " << i;
        clickControl(record->checkBox());
        spin(10);
        record = qobject_cast<RecordPageView*>(page->stepView());
        ASSERT_TRUE(record && record->checkBox()->isChecked()) << "row " << i;
        clickControl(qobject_cast<QAbstractButton*>(record->backButton()));
        spin(10);
        ASSERT_EQ(state.step, StrataBookStep::Verification) << "row " << i;
        ++ticked;
    }
    EXPECT_GT(ticked, 60);
    for (const VerificationTile& tile : state.entryTiles())
        EXPECT_TRUE(tile.done || tile.catatanId.isEmpty()) << tile.title.toStdString();

    // The signed book once the unit's map image has been made.
    ASSERT_TRUE(waitUntil([&] { return state.results().mapImage.size() > 200; }));
    clickControl(stepButtonNamed(page, "Pengesahan"));
    spin(10);
    ASSERT_EQ(state.step, StrataBookStep::DraftApproval);
    ASSERT_TRUE(waitUntil([&] { return stepButtonNamed(page, "Cek Blok Data") != nullptr; }));

    clickControl(stepButtonNamed(page, "Cek Blok Data"));
    ASSERT_TRUE(waitUntil([&] { return state.step == StrataBookStep::StoredFindings && !state.storedCheckBusy; }, 60000));
    // The view is drawn again as the run ends: the officer reads the one on screen.
    ASSERT_TRUE(waitUntil([&] {
        QPushButton* back = stepButtonNamed(page, "Kembali");
        return back && back->isVisible();
    }));
    const QStringList rows = listRowTexts(listViewNamed(page->stepView(), "StoredFindings"));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first(), QStringLiteral("Indeks catatan sudah berurutan"));
    for (const QString& row : rows)
        EXPECT_FALSE(row.endsWith(QStringLiteral("tidak ditemukan pada blok data"))) << row.toStdString();

    clickControl(stepButtonNamed(page, "Kembali"));
    spin(10);
    EXPECT_EQ(state.step, StrataBookStep::DraftApproval);
    EXPECT_TRUE(waitUntil([&] { return stepButtonNamed(page, "Cek Blok Data") != nullptr; }));
}

} // namespace
