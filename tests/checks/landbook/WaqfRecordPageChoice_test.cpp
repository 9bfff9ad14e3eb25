#include "checks/landbook/LandBookRecordPageChoice.h"

#include <gtest/gtest.h>

namespace {

RegisterEntry waqfChoiceEntry(const QString& id, qint64 sequence)
{
    RegisterEntry e;
    e.CATATANID = id;
    e.URUTAN = sequence;
    e.TIPE = QStringLiteral("Wakaf");
    return e;
}

WakafRawRecord waqfChoiceRecord(const QString& deedNumber)
{
    Deed d;
    d.NOMOR = deedNumber;
    WakafRawRecord r;
    r.rawAkta = QList<Deed>{d};
    return r;
}

// Each waqf entry of a book opens its page on its own record, as the other single-record rows
// do; an entry whose record the run did not keep has none.
TEST(WaqfRecordPageChoice, EveryWaqfEntryShowsItsOwnRecord)
{
    LandBookDetail d;
    d.rawCatatan = QList<RegisterEntry>{waqfChoiceEntry(QStringLiteral("w1"), 1), waqfChoiceEntry(QStringLiteral("w2"), 2),
                                        waqfChoiceEntry(QStringLiteral("w3"), 3)};
    d.entryRecords.store(d.rawCatatan->at(1), waqfChoiceRecord(QStringLiteral("AIW-2")));
    d.entryRecords.store(d.rawCatatan->at(0), waqfChoiceRecord(QStringLiteral("AIW-1")));
    for (const char* id : {"w1", "w2"}) {
        const std::optional<RecordPageContent> page = makeLandBookRecordPage(d, QString::fromLatin1(id), {});
        ASSERT_TRUE(page) << id;
        EXPECT_EQ(page->title, "CATATAN PENDAFTARAN : WAKAF");
        const QString own = id == QLatin1String("w1") ? QStringLiteral("AIW-1") : QStringLiteral("AIW-2");
        EXPECT_TRUE(page->pageText.contains("\nNomor Akta: " + own + ", Tanggal: -, Dibuat oleh: \nNadzir:"))
            << page->pageText.toStdString();
    }
    EXPECT_FALSE(makeLandBookRecordPage(d, QStringLiteral("w3"), {}));
}

} // namespace
