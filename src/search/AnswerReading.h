#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <stdexcept>

// An answer of the document service that does not have the shape its reader expects.
class UnreadableAnswer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Small readers for the rows of the search and region answers. JSON null counts as absent.
namespace AnswerReading {

// The value's text form with trailing white space removed; absent gives "null".
QString idText(const QJsonValue& value);

// A JSON string taken unchanged, or none when absent; another type throws UnreadableAnswer.
std::optional<QString> optionalText(const QJsonObject& object, const QString& key);

// Like optionalText, but absent throws too.
QString requiredText(const QJsonObject& object, const QString& key);

// A date: a JSON string, or the "$date" text of an object; none when absent.
std::optional<QString> optionalDateText(const QJsonObject& object, const QString& key);

// A JSON integer, or none when absent; another type throws.
std::optional<qint64> optionalInteger(const QJsonObject& object, const QString& key);

} // namespace AnswerReading
