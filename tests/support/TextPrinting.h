#pragma once

// Qt's texts print as texts in a failed comparison (not as "2-byte object <41-00>"). Every test
// source sees these: the test build includes this header ahead of each file.

#include <QByteArray>
#include <QChar>
#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <ostream>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(QStringView text, std::ostream* out);
void PrintTo(QLatin1String text, std::ostream* out);
void PrintTo(QChar c, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QUrl& url, std::ostream* out);
