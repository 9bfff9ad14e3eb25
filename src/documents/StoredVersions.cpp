/*
 * Picks the greatest version text from a JSON array of strings and numbers. The list is parsed
 * first, then its raw bytes are scanned for number literals, which are paired in order with the
 * parsed numbers. Elements of other types are skipped. The order is textual, so "9.0" ranks above
 * "10.0".
 */
#include "documents/StoredVersions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The numbers written directly in the top-level array, as written: the parsed values no longer
// tell 2 from 2.0.
QList<QByteArray> storedVersionNumberLiterals(const QByteArray& json)
{
    // Expects text that has already parsed as JSON, since the scan checks no syntax itself.
    QList<QByteArray> literals;
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (inString) {
            // Steps over the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            // Only depth 1 counts: [2, [3], 2.0] yields "2" and "2.0", which matches the numbers
            // the caller meets.
            --depth;
        } else if (depth == 1 && (c == '-' || (c >= '0' && c <= '9'))) {
            qsizetype end = i;
            while (end < json.size() && QByteArrayView("+-.eE0123456789").contains(json.at(end)))
                ++end;
            literals.append(json.mid(i, end - i));
            // The loop's own increment then lands on the first character after the number.
            i = end - 1;
        }
    }
    return literals;
}

// An integer literal is copied, so long ones keep digits a double would lose. Otherwise 2.0 and
// 2e0 both become "2.0", and 1.50 becomes "1.5".
QString storedVersionNumberText(const QByteArray& literal, double value)
{
    const bool real = literal.contains('.') || literal.contains('e') || literal.contains('E');
    if (!real)
        return QString::fromLatin1(literal);
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(value, 'f', 1);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

std::optional<QString> lastStoredVersion(const QByteArray& versionList)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(versionList, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        throw std::runtime_error("version list is no JSON array");
    const QList<QByteArray> literals = storedVersionNumberLiterals(versionList);
    qsizetype nextNumber = 0;
    QStringList texts;
    for (const QJsonValue& v : doc.array()) {
        if (v.isString())
            texts.append(v.toString());
        else if (v.isDouble() && nextNumber < literals.size())
            texts.append(storedVersionNumberText(literals.at(nextNumber++), v.toDouble()));
    }
    // Without this, the maximum of an empty list would be its end iterator, which must not be
    // dereferenced.
    if (texts.isEmpty())
        return std::nullopt;
    // Code unit by code unit, as the service's versions have always been compared.
    return *std::max_element(texts.begin(), texts.end(),
                             [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}
