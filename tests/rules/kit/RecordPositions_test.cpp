#include "models/BookDetails.h"
#include "rules/kit/EntryCheck.h"
#include "rules/kit/RecordPositions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

LandRight positionsRight(const char* id, std::optional<QString> statusHapus = std::nullopt)
{
    LandRight r;
    r.HAKATASTANAHID = QString::fromLatin1(id);
    r.STATUSHAPUS = std::move(statusHapus);
    return r;
}

QList<qsizetype> scannedPositions(const QList<LandRight>& list, const QString& id)
{
    QList<qsizetype> out;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i].HAKATASTANAHID == id)
            out.append(i);
    return out;
}

const QStringList kPositionIds{"a", "b", "c", "d", ""};

// The index answers as a scan does for every id, through reorders, growth and shrinking of the
// same list in place.
TEST(RecordPositions, AnswersAsAScanWhateverHappensToTheList)
{
    QList<LandRight> list{positionsRight("a"), positionsRight("b"), positionsRight("a"),
                          positionsRight("c"), positionsRight("a"), positionsRight("")};
    RecordPositions<LandRight> index(&LandRight::HAKATASTANAHID);
    const auto expectScan = [&](const char* after) {
        for (const QString& id : kPositionIds) {
            EXPECT_EQ(index.of(list, id), scannedPositions(list, id)) << after << ", id '"
                                                                      << id.toStdString() << "'";
            const LandRight* first = index.first(list, id);
            const QList<qsizetype> scan = scannedPositions(list, id);
            EXPECT_EQ(first, scan.isEmpty() ? nullptr : &list[scan.first()]) << after;
        }
    };
    expectScan("made");
    std::reverse(list.begin(), list.end());
    expectScan("reversed in place");
    std::swap(list[2], list[4]); // records of two ids trade places
    expectScan("swapped");
    list.append(positionsRight("d"));
    list.append(positionsRight("b"));
    expectScan("grown");
    list.removeFirst();
    expectScan("shrunk");
    list = {positionsRight("d"), positionsRight("d")};
    expectScan("replaced");
}

// The view of a detail's rights: counts and live rights as the scans gave them, deleted and
// repeated rights included, under both meanings of live, and rights filed after the first
// question are seen.
TEST(RightsView, IndexedAnswersMatchTheRightsAsTheyStand)
{
    auto detail = std::make_shared<LandBookDetail>();
    detail->rawHakAtasTanah = QList<LandRight>{
        positionsRight("a", QStringLiteral("1")), positionsRight("a", QStringLiteral("0")),
        positionsRight("b", QStringLiteral("1")), positionsRight("c", QStringLiteral("")),
        positionsRight("d")};
    const RightsView view = RightsView::landRightsOf(detail);
    const RightsView copy = view; // the run's entries share one index
    const struct {
        const char* id;
        qsizetype count;
        bool liveAbsentOrZero;
        bool liveNotOne;
    } cases[] = {
        {"a", 2, true, true},   // one of two deleted
        {"b", 1, false, false}, // deleted only
        {"c", 1, false, true},  // the empty mark: live by one meaning only
        {"d", 1, true, true},
        {"x", 0, false, false},
    };
    for (const auto& c : cases) {
        const QString id = QString::fromLatin1(c.id);
        EXPECT_EQ(copy.countOf(id), c.count) << c.id;
        EXPECT_EQ(copy.liveRightOf(id, LiveRecordRule::AbsentOrZero), c.liveAbsentOrZero) << c.id;
        EXPECT_EQ(view.liveRightOf(id, LiveRecordRule::NotOne), c.liveNotOne) << c.id;
    }
    detail->rawHakAtasTanah->append(positionsRight("x"));
    EXPECT_EQ(view.countOf(QStringLiteral("x")), 1);
    EXPECT_TRUE(copy.liveRightOf(QStringLiteral("x"), LiveRecordRule::AbsentOrZero));
    detail->rawHakAtasTanah.reset();
    EXPECT_EQ(view.countOf(QStringLiteral("a")), 0);
    EXPECT_FALSE(view.liveRightOf(QStringLiteral("a"), LiveRecordRule::NotOne));
}

} // namespace
