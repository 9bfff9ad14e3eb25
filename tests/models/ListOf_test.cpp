#include "models/ListOf.h"
#include "models/RegisterEntry.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

template <class Optional>
constexpr bool listOfAccepts = requires { listOf(std::declval<Optional>()); };

// A loop over listOf reads the optional's own list: no copy of it, shared or deep.
TEST(ListOf, PresentListIsReadInPlaceAbsentOneIsEmpty)
{
    std::optional<QList<RegisterEntry>> entries = QList<RegisterEntry>(3);
    const RegisterEntry* first = entries->constData();
    const QList<RegisterEntry>& read = listOf(entries);
    EXPECT_EQ(&read, &*entries);
    for (const RegisterEntry& e : listOf(entries))
        EXPECT_TRUE(&e >= first && &e < first + 3);
    EXPECT_TRUE(entries->isDetached());

    const std::optional<QList<RegisterEntry>> none;
    EXPECT_TRUE(listOf(none).isEmpty());
    // A temporary optional does not bind: the reference would dangle in the loop.
    static_assert(!listOfAccepts<std::optional<QList<RegisterEntry>>>);
    static_assert(listOfAccepts<const std::optional<QList<RegisterEntry>>&>);
}

} // namespace
