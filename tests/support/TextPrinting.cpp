/*
 * Turns Qt texts, characters and URLs into a QString, whose overload prints them as UTF-8 through
 * googletest's own string printer; byte arrays go there directly, cut at a limit.
 */
#include "support/TextPrinting.h"

#include <gtest/gtest-printers.h>

#include <string>

namespace {
// Long bodies (a PDF, an answer) show their start and their size.
constexpr qsizetype shownBytes = 2000;
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(QStringView text, std::ostream* out)
{
    PrintTo(text.toString(), out);
}

void PrintTo(QLatin1String text, std::ostream* out)
{
    // The conversion selects the QString overload; passing text unchanged would recurse endlessly.
    PrintTo(QString(text), out);
}

void PrintTo(QChar c, std::ostream* out)
{
    PrintTo(QString(c), out);
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(std::string(bytes.constData(), size_t(qMin(bytes.size(), shownBytes))));
    // 2500 bytes print as the first 2000 plus " ... (2500 bytes)"; exactly 2000 print whole,
    // without the note.
    if (bytes.size() > shownBytes)
        *out << " ... (" << bytes.size() << " bytes)";
}

void PrintTo(const QUrl& url, std::ostream* out)
{
    PrintTo(url.toString(), out);
}
