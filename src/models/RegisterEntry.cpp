/*
 * Orders register entries by URUTAN, and moves one entry between JSON and RegisterEntry through
 * its field table.
 */
#include "models/RegisterEntry.h"

#include <algorithm>

LUMORA_RECORD_VALUE_CODE(RegisterEntry)

void orderEntriesHighestFirst(QList<RegisterEntry>& entries)
{
    const auto higherFirst = [](const RegisterEntry& a, const RegisterEntry& b) {
        return a.URUTAN.value_or(0) > b.URUTAN.value_or(0);
    };
    if (std::is_sorted(entries.cbegin(), entries.cend(), higherFirst))
        return;
    const auto notRising = [](const RegisterEntry& a, const RegisterEntry& b) {
        return a.URUTAN.value_or(0) >= b.URUTAN.value_or(0);
    };
    // Rising 1, 2, 3 has no neighbours with a >= b and is reversed. In 1, 2, 2 the equal pair
    // matches, so it is stable-sorted; reversing would swap those two.
    if (std::adjacent_find(entries.cbegin(), entries.cend(), notRising) == entries.cend())
        std::reverse(entries.begin(), entries.end());
    else
        std::stable_sort(entries.begin(), entries.end(), higherFirst);
}

RegisterEntry parseRegisterEntry(const QJsonObject& object)
{
    return readRecord<RegisterEntry>(object);
}

QByteArray encodeRegisterEntry(const RegisterEntry& entry)
{
    return encodeRecord(entry);
}
