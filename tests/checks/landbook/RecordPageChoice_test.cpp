#include "checks/landbook/LandBookRecordPageChoice.h"

#include "recordpages/AdministrationPages.h"

#include <gtest/gtest.h>

namespace {

RegisterEntry choiceEntry(const QString& id, qint64 sequence, const QString& type)
{
    RegisterEntry e;
    e.CATATANID = id;
    e.URUTAN = sequence;
    e.TIPE = type;
    e.KOLOM1 = QStringLiteral("isi ") + id;
    return e;
}

LandBookDetail choiceBook(QList<RegisterEntry> entries)
{
    LandBookDetail d;
    d.rawCatatan = std::move(entries);
    RightsDocument doc;
    doc.NOMOR = QStringLiteral("10010203100001");
    doc.NAMAWILAYAH = QStringLiteral("Sukamaju");
    doc.TIPEDOKUMENID = QStringLiteral("BT1");
    d.rawDokumenHak = doc;
    return d;
}

GantiBlankoRawRecord blankRecord(const QString& seri)
{
    GantiBlankoRawRecord r;
    LandBook b;
    b.SERI = seri;
    r.rawBukuTanahHAT = b;
    return r;
}

// Test pages that say which record they were given.
RecordPageContent villagePage(const RecordPageInput<GantiDesaRawRecord, LandBookDetail>& in)
{
    RecordPageContent c;
    c.pageText = QStringLiteral("desa ") + in.record->CATATANID;
    return c;
}

RecordPageContent firstPage(const RecordPageInput<NoRecord, LandBookDetail>&)
{
    RecordPageContent c;
    c.pageText = QStringLiteral("first");
    return c;
}

RecordPageContent secondPage(const RecordPageInput<NoRecord, LandBookDetail>&)
{
    RecordPageContent c;
    c.pageText = QStringLiteral("second");
    return c;
}

TEST(LandBookRecordPageChoice, RowsFollowTheChainAndUseTheEntryTablesSlots)
{
    const QList<RecordPageRow<LandBookDetail>>& rows = landBookRecordPageRows();
    ASSERT_EQ(rows.size(), 82);
    EXPECT_EQ(rows.first().types, (QStringList{"PENGECEKAN SERTIPIKAT", "PENGECEKAN SERTIPIKAT ONLINE"}));
    EXPECT_EQ(rows.last().types, QStringList{"PENINGKATAN KUALITAS DATA"});
    const LandBookDetail empty;
    for (const RecordPageRow<LandBookDetail>& row : rows) {
        ASSERT_TRUE(row.slot);
        const int slot = landBookEntryTable().slotIndex(row.slot);
        ASSERT_GE(slot, 0) << row.slot;
        EXPECT_EQ(landBookEntryTable().slotList()[slot].recordType, row.recordType) << row.slot;
    }
}

TEST(LandBookRecordPageChoice, TheFirstRowHoldingTheTypeWins)
{
    const QList<RecordPageRow<LandBookDetail>> rows{
        noRecord<LandBookDetail>({QStringLiteral("A")}, "First", firstPage),
        noRecord<LandBookDetail>({QStringLiteral("B"), QStringLiteral("A")}, "Second", secondPage),
    };
    const LandBookDetail d;
    EXPECT_EQ(chooseRecordPage(rows, d, choiceEntry("c1", 1, "a"), {})->pageText, "first");
    EXPECT_EQ(chooseRecordPage(rows, d, choiceEntry("c1", 1, "B"), {})->pageText, "second");
    EXPECT_FALSE(chooseRecordPage(rows, d, choiceEntry("c1", 1, " A"), {})) << "types are not trimmed";
}

TEST(LandBookRecordPageChoice, ByIdEveryEntryShowsItsOwnRecord)
{
    LandBookDetail d = choiceBook({choiceEntry("c0", 0, "KONVERSI"), choiceEntry("c1", 1, "GANTI BLANKO"),
                                   choiceEntry("c2", 2, "Ganti Blanko"), choiceEntry("c3", 3, "GANTI BLANKO")});
    d.entryRecords.store(d.rawCatatan->at(1), blankRecord("A1"));
    d.entryRecords.store(d.rawCatatan->at(2), blankRecord("B2"));
    const std::optional<RecordPageContent> first = makeLandBookRecordPage(d, "c1", {});
    const std::optional<RecordPageContent> second = makeLandBookRecordPage(d, "c2", {});
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->pageText.endsWith("Nomor Blanko Baru: A1"));
    EXPECT_TRUE(second->pageText.endsWith("Nomor Blanko Baru: B2"));
    EXPECT_EQ(second->title, "CATATAN PENDAFTARAN : GANTI BLANKO");
    EXPECT_FALSE(makeLandBookRecordPage(d, "c3", {})) << "no record kept for the entry";
    EXPECT_FALSE(makeLandBookRecordPage(d, "nobody", {}));
}

TEST(LandBookRecordPageChoice, SingleSlotsGiveEachEntryItsOwnRecord)
{
    LandBookDetail d = choiceBook({choiceEntry("c1", 1, "GANTI DESA"), choiceEntry("c2", 2, "GANTI DESA")});
    d.entryRecords.store(d.rawCatatan->at(0), GantiDesaRawRecord{});
    d.entryRecords.store(d.rawCatatan->at(1), GantiDesaRawRecord{});
    const QList<RecordPageRow<LandBookDetail>> rows{
        single<GantiDesaRawRecord, LandBookDetail>({QStringLiteral("GANTI DESA")}, "catatanGantiDesa", "Village",
                                                   villagePage)};
    EXPECT_EQ(chooseRecordPage(rows, d, d.rawCatatan->at(0), {})->pageText, "desa c1");
    EXPECT_EQ(chooseRecordPage(rows, d, d.rawCatatan->at(1), {})->pageText, "desa c2");
    EXPECT_EQ(recordPageRowFor(landBookRecordPageRows(), d.rawCatatan->at(0))->lookup, RecordLookup::Single);
}

TEST(LandBookRecordPageChoice, MustHoldNeedsTheRecordButBuildsWithout)
{
    LandBookDetail d = choiceBook({choiceEntry("c1", 1, "perbaikan data"), choiceEntry("c2", 2, "PERBAIKAN DATA")});
    d.entryRecords.store(d.rawCatatan->at(0), PerbaikanDataRawRecord{});
    const std::optional<RecordPageContent> page = makeLandBookRecordPage(d, "c1", {});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title, "CATATAN PENDAFTARAN : PERBAIKAN DATA");
    EXPECT_TRUE(page->pageText.startsWith("Kolom 1: isi c1\nKolom 2:-"));
    EXPECT_FALSE(makeLandBookRecordPage(d, "c2", {}));
}

TEST(LandBookRecordPageChoice, UnknownTypesAndUnbuiltPagesGiveNoPage)
{
    LandBookDetail d = choiceBook({choiceEntry("c1", 1, "ALIH MEDIA"), choiceEntry("c2", 2, "GANTI WILAYAH KABUPATEN/KOTA"),
                                   choiceEntry("c3", 3, "JUAL BELI")});
    d.rawCatatan->append(RegisterEntry{});
    d.rawCatatan->last().CATATANID = QStringLiteral("c4");
    d.rawCatatan->last().URUTAN = 4;
    for (const char* id : {"c1", "c2", "c4"})
        EXPECT_FALSE(makeLandBookRecordPage(d, id, {})) << id;
    EXPECT_FALSE(recordPageRowFor(landBookRecordPageRows(), d.rawCatatan->at(1)));
    EXPECT_TRUE(recordPageRowFor(landBookRecordPageRows(), d.rawCatatan->at(2)));
}

TEST(LandBookRecordPageChoice, SequenceZeroOpensTheBook)
{
    LandBookDetail d = choiceBook({choiceEntry("c0", 0, "GANTI BLANKO")});
    d.rawCatatan->first().checked = true;
    const std::optional<RecordPageContent> page = makeLandBookRecordPage(d, "c0", {});
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->title.isEmpty());
    EXPECT_FALSE(page->kolom);
    EXPECT_EQ(page->checkboxLabel, "Isian buku tanah ini sudah sesuai");
    EXPECT_TRUE(page->checked);
    EXPECT_TRUE(page->pageText.startsWith("Nomor Buku Tanah: 10010203100001, Desa/Kelurahan: Sukamaju, Seri: -"));
    d.rawDokumenHak.reset();
    EXPECT_FALSE(makeLandBookRecordPage(d, "c0", {}));
}

} // namespace
