/*
 * Runs a table of entry lists through orderEntriesHighestFirst and compares the resulting ids.
 * Each case also holds a second list on the same storage, which reveals whether the call detached
 * its own list.
 */
#include "models/RegisterEntry.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

RegisterEntry orderEntry(const char* id, std::optional<qint64> sequence)
{
    RegisterEntry e;
    e.CATATANID = QString::fromLatin1(id);
    e.URUTAN = sequence;
    return e;
}

QStringList orderIds(const QList<RegisterEntry>& entries)
{
    QStringList ids;
    for (const RegisterEntry& e : entries)
        ids.append(e.CATATANID);
    return ids;
}

} // namespace

// Highest URUTAN first, equal ones in the order they came, no URUTAN as 0; a list already in
// that order is left as it is, not even copied away from a list that shares it.
TEST(EntryOrder, SortsOnlyEntriesOutOfOrder)
{
    // In the case n (none), a (1), m (0), n counts as 0 and ties with m, so it stays ahead of m:
    // a, n, m.
    const struct {
        QList<RegisterEntry> entries;
        QStringList expected;
        bool inOrder;
    } cases[] = {
        {{orderEntry("c", 3), orderEntry("b", 2), orderEntry("a", 1)}, {"c", "b", "a"}, true},
        {{orderEntry("x", 3), orderEntry("y", 3), orderEntry("a", 1), orderEntry("n", std::nullopt)},
         {"x", "y", "a", "n"}, true},
        {{orderEntry("a", 1)}, {"a"}, true},
        {{}, {}, true},
        {{orderEntry("a", 1), orderEntry("b", 2), orderEntry("c", 3)}, {"c", "b", "a"}, false},
        {{orderEntry("b", 2), orderEntry("x", 3), orderEntry("a", 1), orderEntry("y", 3)},
         {"x", "y", "b", "a"}, false},
        {{orderEntry("n", std::nullopt), orderEntry("a", 1), orderEntry("m", 0)}, {"a", "n", "m"}, false},
        {{orderEntry("a", 1), orderEntry("x", 2), orderEntry("y", 2)}, {"x", "y", "a"}, false},
        {{orderEntry("n", std::nullopt), orderEntry("m", 0), orderEntry("a", 1)}, {"a", "n", "m"}, false},
    };
    for (const auto& c : cases) {
        QList<RegisterEntry> entries = c.entries;
        // Copying a QList shares its buffer until one side is accessed for writing.
        const QList<RegisterEntry> sharer = entries;
        orderEntriesHighestFirst(entries);
        EXPECT_EQ(orderIds(entries), c.expected);
        // Equal addresses mean no detach took place; constData itself never causes one.
        EXPECT_EQ(entries.constData() == sharer.constData(), c.inOrder || entries.isEmpty()) << orderIds(c.entries).join(u',').toStdString();
        // The sharer keeps the incoming order even when entries was sorted.
        EXPECT_EQ(orderIds(sharer), orderIds(c.entries));
    }
}
