#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// Reading of the access token for display only: the token is not verified here (the document
// service does that); a token that does not decode gives nothing.
namespace Jwt {

// The payload of a JWT: three dot-separated parts, the middle one Base64url JSON (an object).
std::optional<QJsonObject> payload(const QString& token);

} // namespace Jwt
