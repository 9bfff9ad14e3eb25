/*
 * Filters by position, in ascending order, so callers can map hits back to their own list.
 */
#include "search/ListFilter.h"

QList<int> matchingIndices(const QStringList& texts, const QString& typed)
{
    QList<int> out;
    for (int i = 0; i < texts.size(); ++i)
        if (texts.at(i).contains(typed, Qt::CaseInsensitive))
            out.append(i);
    return out;
}
