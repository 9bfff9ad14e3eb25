#pragma once

#include "session/DocumentService.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

// An answer of the login side that does not have the shape its reader expects.
class BadAnswer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One office the token endpoint names for the officer (plain id).
struct Office {
    QString kantorid;
    QString kantorname;
};

// The answer of the first token request.
struct LoginOffices {
    QList<Office> kantor;
};

// The answer of "getuseragreement".
struct UserAgreement {
    bool sa = false; // true: the agreement still has to be shown and accepted
    QString au;      // address of the agreement PDF
};

// The answer of the second token request; all members are required.
struct TokenResponse {
    QString accessToken;
    QString tokenType;
    qint64 expiresIn = 0;
    QString refreshToken;
};

// One element of "ambilkantorpns"; kantorid is enciphered by the service.
struct OfficeRecord {
    QString kantorid;
    QString nama;
    QString kodekantor;
    qint64 tipekantorid = 0;
    std::optional<QString> elektronik; // none when the service sent null
};

// Readers; each throws BadAnswer when the value has not the expected shape.
LoginOffices parseLoginOffices(const QJsonValue& value);
UserAgreement parseUserAgreement(const QJsonValue& value);
// An empty "access_token" is no token either.
TokenResponse parseTokenResponse(const QJsonValue& value);
QList<OfficeRecord> parseOfficeRecords(const QJsonValue& value);

// The text form of an identifier: a string with trailing white space removed, a number as its
// decimal text.
QString identifierText(const QJsonValue& value);

// An answer in the client's default kind: decoded JSON when the answer declares a JSON type,
// else its text.
QJsonValue answerValue(const ApiResponse& response);
