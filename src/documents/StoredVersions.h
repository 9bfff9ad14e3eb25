#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The version asked for from the answer of a version list (a JSON array): every element as
// text (a string as it is, an integer "2", a real "2.0", read from the number as written;
// other elements are no version), the last in text order ("10" before "9"). None for an empty
// list; throws when the answer is no JSON array.
std::optional<QString> lastStoredVersion(const QByteArray& versionList);
