/*
 * Checks that the program's rows lead to usable pages. A row must have a page maker, apart from
 * the data-quality type, which LandBookCheckState sends to its own view, and the mortgage rows are
 * run before and after their records are stored to show that each reads its own slot.
 */
#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/LandBookRecordPageChoice.h"

#include <gtest/gtest.h>

namespace {

// Rows whose pages are still being built elsewhere; each leaves this list when its page lands.
const QStringList rowsNotBuiltYet{
};

// The data-quality entry opens the check page's own view, never a record page.
const QString rowsDataQualityType = QStringLiteral("PENINGKATAN KUALITAS DATA");

TEST(LandBookRecordPageRows, EveryRowOpensAPage)
{
    for (const RecordPageRow<LandBookDetail>& row : landBookRecordPageRows()) {
        // Rows with a maker pass at once. One without is accepted only for the data-quality type
        // or when its page name is in rowsNotBuiltYet, so with that list empty any other gap
        // fails.
        if (row.make || row.types.contains(rowsDataQualityType))
            continue;
        EXPECT_TRUE(rowsNotBuiltYet.contains(QString::fromUtf8(row.page)))
            << row.types.join(", ").toStdString() << " has no page (" << row.page << ")";
    }
}

TEST(LandBookRecordPageRows, TheDataQualityEntryGoesToItsView)
{
    LandBookCheckState state;
    state.detail = std::make_shared<LandBookDetail>();
    RegisterEntry e;
    e.CATATANID = QStringLiteral("q1");
    e.URUTAN = 1;
    // Mixed case on purpose: the state must recognise the type whatever its capitals.
    e.TIPE = QStringLiteral("Peningkatan Kualitas Data");
    state.detail->rawCatatan = QList<RegisterEntry>{e};
    state.openLandBookEntry(QStringLiteral("q1"));
    EXPECT_TRUE(state.selectedEntryIsDataQuality());
    EXPECT_FALSE(state.selectedRecordPage());
}

// The mortgage rows take their record from their own slot and show the entry's type.
TEST(LandBookRecordPageRows, MortgageRowsReadTheirOwnSlots)
{
    LandBookDetail d;
    const struct {
        const char* type;
        const char* page;
    } cases[] = {{"hipotik", "LandBookHakTanggunganRecordPage"},
                 {"PELEBURAN KREDITOR ONLINE", "LandBookMergerHakTanggunganRecordPage"},
                 {"PEWARISAN HAK TANGGUNGAN ONLINE", "LandBookPewarisanHakTanggunganRecordPage"},
                 {"GANTI BLANKO HT", "LandBookGantiBlankoHakTanggunganRecordPage"},
                 {"PERUBAHAN DATA", "LandBookPerubahanDataHakTanggunganRecordPage"}};
    QList<RegisterEntry> entries;
    for (const auto& c : cases) {
        RegisterEntry e;
        // The type doubles as the id, which keeps ids unique as long as no type is repeated in
        // cases.
        e.CATATANID = QString::fromUtf8(c.type);
        // Counts from one, since sequence zero would open the book instead of a record page.
        e.URUTAN = entries.size() + 1;
        e.TIPE = QString::fromUtf8(c.type);
        entries.append(e);
    }
    d.rawCatatan = entries;
    for (const RegisterEntry& e : entries) {
        SCOPED_TRACE(e.TIPE->toStdString());
        const RecordPageRow<LandBookDetail>* row = recordPageRowFor(landBookRecordPageRows(), e);
        ASSERT_TRUE(row);
        // An inheritance page is made without its record too; the others need theirs.
        EXPECT_EQ(makeLandBookRecordPage(d, e.CATATANID, {}).has_value(), e.TIPE->startsWith("PEWARISAN"));
    }
    // The indexes follow the order of cases, and each record has the class its slot keeps; a new
    // case needs its record added here.
    d.entryRecords.store(entries[0], HakTanggunganRawRecord{});
    d.entryRecords.store(entries[1], CessieRawRecord{});
    d.entryRecords.store(entries[2], PewarisanHakTanggunganRawRecord{});
    d.entryRecords.store(entries[3], GantiBlankoHtRawRecord{});
    d.entryRecords.store(entries[4], HakTanggunganRawRecord{});
    for (int i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(cases[i].type);
        EXPECT_EQ(QString::fromUtf8(recordPageRowFor(landBookRecordPageRows(), entries[i])->page),
                  QString::fromUtf8(cases[i].page));
        const std::optional<RecordPageContent> page = makeLandBookRecordPage(d, entries[i].CATATANID, {});
        ASSERT_TRUE(page);
        // "hipotik" is expected as "HIPOTIK", so the title follows the entry's type, not the
        // page's name.
        EXPECT_EQ(page->title, "CATATAN PENDAFTARAN : " + QString::fromUtf8(cases[i].type).toUpper());
    }
}

} // namespace
