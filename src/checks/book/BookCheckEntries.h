#pragma once

#include "models/RegisterEntry.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

// Small readings of register entries and records that the book check pages share.
namespace BookCheckEntries {

inline QString upper(const std::optional<QString>& text)
{
    return text ? text->toUpper() : QString();
}

// The first entry of the highest URUTAN, the list left as it is; the list is not empty.
inline const RegisterEntry& highestSequenceEntry(const QList<RegisterEntry>& entries)
{
    return *std::max_element(entries.begin(), entries.end(), [](const RegisterEntry& a, const RegisterEntry& b) {
        return a.URUTAN.value_or(0) < b.URUTAN.value_or(0);
    });
}

// Verified on an earlier occasion, or ticked on its record page.
inline bool isVerifiedEntry(const RegisterEntry& entry)
{
    return entry.VERIFIKASI == QStringLiteral("1") || entry.checked;
}

} // namespace BookCheckEntries
