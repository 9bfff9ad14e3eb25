#include "session/Jwt.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace Jwt {

std::optional<QJsonObject> payload(const QString& token)
{
    const QStringList parts = token.split(u'.');
    if (parts.size() != 3)
        return std::nullopt;
    QByteArray middle = parts.at(1).toLatin1();
    // Base64url leaves the padding out; the decoder below wants whole groups of four.
    if (middle.size() % 4 == 1)
        return std::nullopt;
    while (middle.size() % 4 != 0)
        middle.append('=');
    const auto decoded = QByteArray::fromBase64Encoding(
        middle, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(*decoded, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

} // namespace Jwt
