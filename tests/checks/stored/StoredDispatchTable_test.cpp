#include "checks/stored/StoredLandBookDispatcher.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(StoredDispatchTable, EveryRowHasItsEntryTableRowAndNoNameIsTakenTwice)
{
    const QList<EntryDispatchRow>& table = storedLandBookDispatchTable();
    EXPECT_EQ(table.size(), 81);
    QSet<QString> seen;
    for (const EntryDispatchRow& r : table) {
        EXPECT_NE(r.record.row, nullptr) << r.routineName;
        for (const QString& name : r.typeNames) {
            EXPECT_FALSE(seen.contains(name)) << name.toStdString();
            seen.insert(name);
        }
    }
    // Types without a stored rule.
    EXPECT_EQ(storedLandBookDispatchRow(QStringLiteral("HAK DIATAS HAK")), nullptr);
    EXPECT_EQ(storedLandBookDispatchRow(QStringLiteral("PENINGKATAN KUALITAS DATA")), nullptr);
    EXPECT_EQ(storedLandBookDispatchRow(QStringLiteral("PENATAAN BATAS"))->routineName,
              std::string("checkStoredLandBookEntryGantiBlanko"));
}

} // namespace
