/*
 * Reads list models back through the index and role interface that an item view uses.
 * FindingListModel is replaced as a whole and announces that with a reset, while TileListModel
 * also accepts a single changed tile and announces it with dataChanged. TileListModel can instead
 * be given a row count and two callbacks, one making a tile and one giving just its id, so that a
 * tile is built when its row is first read.
 */
#include "checks/CheckListModels.h"

#include <gtest/gtest.h>

namespace {

// An aggregate, so the tests can write tiles as brace lists in member order: id, done, title,
// subtitle.
struct ListModelTile {
    QString catatanId;
    bool done = false;
    QString title;
    QString subtitle;
};

TEST(FindingListModel, RowsAreTheFindingsInOrderWithTheirParts)
{
    FindingListModel model;
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QList<Finding> findings;
    // Index 6899 is odd, so its category is Kelengkapan; 6899 % 3 is 2, so it has not passed; 6899
    // / 3 gives the sequence 2299. Row 3 has passed because 3 % 3 is 0.
    for (int i = 0; i < 6900; ++i)
        findings.append(Finding(QStringLiteral("Temuan %1").arg(i), i % 2 ? Category::Kelengkapan : Category::Struktur,
                                i % 3 == 0, i / 3));
    model.setFindings(findings);
    EXPECT_EQ(resets, 1);
    ASSERT_EQ(model.rowCount(), 6900);
    // The list is flat: a row used as parent has no children, as Qt expects of a list model.
    EXPECT_EQ(model.rowCount(model.index(0)), 0);
    const QModelIndex last = model.index(6899);
    EXPECT_EQ(model.data(last).toString(), QStringLiteral("Temuan 6899"));
    EXPECT_EQ(model.data(last, FindingListModel::CategoryRole).toString(), QStringLiteral("Kelengkapan"));
    EXPECT_EQ(model.data(last, FindingListModel::PassedRole).toBool(), false);
    EXPECT_EQ(model.data(model.index(3), FindingListModel::PassedRole).toBool(), true);
    EXPECT_EQ(model.data(last, FindingListModel::SequenceRole).toLongLong(), 2299);
    // Valid rows run from 0 to 6899, so 6900 must give an invalid QVariant.
    EXPECT_FALSE(model.data(model.index(6900)).isValid());
    // A screen reader hears the category, the message and the result in words.
    EXPECT_EQ(model.data(last, Qt::AccessibleTextRole).toString(), QStringLiteral("Kelengkapan, Temuan 6899, belum valid"));
    EXPECT_EQ(model.data(model.index(3), Qt::AccessibleTextRole).toString(), QStringLiteral("Kelengkapan, Temuan 3, valid"));
    EXPECT_EQ(model.roleNames().value(FindingListModel::MessageRole), QByteArray("message"));

    model.setFindings({});
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(TileListModel, TilesAndOneChangedInPlace)
{
    TileListModel<ListModelTile> model;
    model.setTiles({{QString(), false, QStringLiteral("Cek Peta"), QString()},
                    {QStringLiteral("c1"), true, QStringLiteral("Jual Beli"), QStringLiteral("Catatan ke 1")}});
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0)).toString(), QStringLiteral("Cek Peta"));
    EXPECT_EQ(model.data(model.index(0), TileListModel<ListModelTile>::IdRole).toString(), QString());
    EXPECT_EQ(model.data(model.index(1), TileListModel<ListModelTile>::SubtitleRole).toString(),
              QStringLiteral("Catatan ke 1"));
    EXPECT_TRUE(model.data(model.index(1), TileListModel<ListModelTile>::DoneRole).toBool());
    // An empty subtitle is left out of the spoken text together with its comma; the second tile
    // has one, and it stands between title and result.
    EXPECT_EQ(model.data(model.index(0), Qt::AccessibleTextRole).toString(), QStringLiteral("Cek Peta, belum diverifikasi"));
    EXPECT_EQ(model.data(model.index(1), Qt::AccessibleTextRole).toString(),
              QStringLiteral("Jual Beli, Catatan ke 1, sudah diverifikasi"));

    QList<int> changedRows;
    // dataChanged carries an inclusive range. It is unrolled into single rows, so a range wider
    // than the changed tile would show up as extra entries.
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to) {
                         for (int r = from.row(); r <= to.row(); ++r)
                             changedRows.append(r);
                     });
    model.setTile(0, {QString(), true, QStringLiteral("Cek Peta"), QString()});
    // Row 5 lies beyond the two tiles, so this call must neither change nor announce anything.
    model.setTile(5, {});
    EXPECT_EQ(changedRows, QList<int>{0});
    EXPECT_TRUE(model.data(model.index(0), TileListModel<ListModelTile>::DoneRole).toBool());
}

// Tiles made one by one as their rows are asked for: a row's id needs no tile, a tile is made
// once, and every role reads as from a made list.
TEST(TileListModel, RowsMadeWhenFirstAsked)
{
    using Model = TileListModel<ListModelTile>;
    Model model;
    // Logs each row the tile maker is called for, which shows both when a tile is built and
    // whether it is built twice.
    QList<int> made;
    model.setRows(
        3000,
        [&](int row) {
            made.append(row);
            return ListModelTile{QStringLiteral("c%1").arg(row), row % 2 == 0, QStringLiteral("%1. JUAL BELI").arg(row),
                                 QStringLiteral("0%1 Januari 2020").arg(row % 9 + 1)};
        },
        [](int row) { return QStringLiteral("c%1").arg(row); });
    ASSERT_EQ(model.rowCount(), 3000);
    EXPECT_EQ(model.data(model.index(2999), Model::IdRole).toString(), QStringLiteral("c2999"));
    EXPECT_EQ(model.idAt(17), QStringLiteral("c17"));
    EXPECT_TRUE(made.isEmpty()) << "ids come without tiles";

    // Row 1204 is even, so it is done; 1204 % 9 is 7, and adding 1 gives the day 08.
    const QModelIndex row = model.index(1204);
    EXPECT_EQ(model.data(row).toString(), QStringLiteral("1204. JUAL BELI"));
    EXPECT_EQ(model.data(row, Model::SubtitleRole).toString(), QStringLiteral("08 Januari 2020"));
    EXPECT_TRUE(model.data(row, Model::DoneRole).toBool());
    EXPECT_EQ(model.data(row, Qt::AccessibleTextRole).toString(),
              QStringLiteral("1204. JUAL BELI, 08 Januari 2020, sudah diverifikasi"));
    EXPECT_EQ(made, QList<int>{1204}) << "one tile, made once";
    EXPECT_FALSE(model.data(model.index(3000)).isValid());

    // A tile changed in place replaces the made one.
    model.setTile(1205, {QStringLiteral("c1205"), true, QStringLiteral("1205. HIBAH"), QString()});
    // Row 1205 had not been read before it was set. The log still holds just 1204 afterwards, so a
    // tile that was set is used without calling the maker.
    EXPECT_EQ(model.data(model.index(1205), Qt::AccessibleTextRole).toString(), QStringLiteral("1205. HIBAH, sudah diverifikasi"));
    EXPECT_EQ(made, QList<int>{1204});
}

} // namespace
