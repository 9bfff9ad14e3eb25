#pragma once

#include <QJsonArray>
#include <QString>

#include <optional>

// The version asked for from a list of stored versions: every element as text (a string as it
// is, an integer "2", a real "2.0"; other elements are no version), the last in text order
// ("10" before "9"). None for an empty list.
std::optional<QString> lastStoredVersion(const QJsonArray& versions);
