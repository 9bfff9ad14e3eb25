#include "rules/kit/RegisterEntries.h"

#include "models/BookEntryTable.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

void sortEntriesBySequenceDescending(QList<RegisterEntry>& entries)
{
    for (const RegisterEntry& e : std::as_const(entries))
        if (!e.URUTAN)
            throw std::runtime_error("register entry without sequence");
    const auto higherFirst = [](const RegisterEntry& a, const RegisterEntry& b) {
        return *a.URUTAN > *b.URUTAN;
    };
    // Several rules of a run ask for the order; once sorted, a stable sort would only move
    // every entry to where it already is (and detach a shared list).
    if (std::is_sorted(entries.cbegin(), entries.cend(), higherFirst))
        return;
    // Entries are large: sort their positions and move each entry once, instead of moving
    // entries through every step of the merge.
    std::vector<qsizetype> order(size_t(entries.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return *entries.at(a).URUTAN > *entries.at(b).URUTAN;
    });
    QList<RegisterEntry> sorted;
    sorted.reserve(entries.size());
    if (entries.isDetached()) {
        for (const qsizetype i : order)
            sorted.append(std::move(entries[i]));
    } else {
        for (const qsizetype i : order)
            sorted.append(entries.at(i));
    }
    entries = std::move(sorted);
}

bool typeIs(const RegisterEntry& entry, const char* upperName)
{
    return entry.TIPE && entryTypeIs(*entry.TIPE, upperName);
}
