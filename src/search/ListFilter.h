#pragma once

#include <QList>
#include <QStringList>

// Indices of the texts that contain the typed text, ignoring case; all of them for an empty text.
QList<int> matchingIndices(const QStringList& texts, const QString& typed);
