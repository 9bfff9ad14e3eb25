#pragma once

#include <QList>

#include <optional>

// The list an optional member holds, or an empty one, as a const reference: a loop over it reads
// the records in place. A loop over `value_or(QList<T>())` walks a temporary that is not const,
// and the first begin() on it copies every record.
template <class T>
const QList<T>& listOf(const std::optional<QList<T>>& list)
{
    static const QList<T> empty;
    return list ? *list : empty;
}

// A temporary optional would leave the reference dangling in the loop that reads it.
template <class T>
const QList<T>& listOf(const std::optional<QList<T>>&& list) = delete;
