#pragma once

#include <QDateTime>
#include <QString>

// A date text of the service (ISO 8601, with or without time and zone) as written, without
// zone conversion; throws when it does not parse.
QDateTime parseServiceDate(const QString& text);
// "dd MMMM yyyy" in Indonesian ("31 Januari 2020"); throws as parseServiceDate does.
QString indonesianServiceDate(const QString& text);
