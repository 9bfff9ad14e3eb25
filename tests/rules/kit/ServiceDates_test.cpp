#include "rules/kit/ServiceDates.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

QString serviceDateByParser(const QString& text)
{
    static const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
    return indonesian.toString(parseServiceDate(text).date(), QStringLiteral("dd MMMM yyyy"));
}

// The shortcut for the service's usual forms must write what the date-time parser reads, and
// leave every other text (offsets, odd fractions, out-of-range clocks) to the parser.
TEST(ServiceDates, IndonesianTextMatchesTheParserForEveryForm)
{
    const char* texts[] = {
        "2020-01-31", "2015-02-16T00:00:00Z", "2024-05-13T23:59:59", "2019-12-01T08:30:00.123Z",
        "2019-12-01T08:30:00.123", "2020-02-29T00:00:00Z", "9999-12-31T00:00:00Z", "1000-07-04",
        "2020-01-31T24:00:00Z", "2020-01-31T23:59:59.5Z", "2020-01-31T23:59:59+07:00",
        "2020-01-31T08:00Z", "0999-01-01", "2020-01-31 08:00:00",
    };
    for (const char* raw : texts) {
        const QString text = QString::fromLatin1(raw);
        EXPECT_EQ(indonesianServiceDate(text), serviceDateByParser(text)) << raw;
    }
    EXPECT_EQ(indonesianServiceDate(QStringLiteral("2015-02-16T00:00:00Z")), QStringLiteral("16 Februari 2015"));
}

TEST(ServiceDates, TextsThatDoNotParseThrow)
{
    for (const char* raw : {"2020-02-30", "2020-13-01T00:00:00Z", "2020-01-3x", "", "2020-01-31T25:00:00Z"})
        EXPECT_THROW(indonesianServiceDate(QString::fromLatin1(raw)), std::runtime_error) << raw;
}

} // namespace
