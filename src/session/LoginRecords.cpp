#include "session/LoginRecords.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

namespace {
QString trimmedRight(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

QJsonObject objectOf(const QJsonValue& value, const char* what)
{
    if (!value.isObject())
        throw BadAnswer(what);
    return value.toObject();
}

QString requiredText(const QJsonObject& object, const char* key)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (!v.isString())
        throw BadAnswer(key);
    return v.toString();
}

bool isInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return false;
    const QVariant v = value.toVariant();
    return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int;
}
} // namespace

QJsonValue answerValue(const ApiResponse& response)
{
    if (response.isJson())
        return response.json();
    return QJsonValue(response.text());
}

QString identifierText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return trimmedRight(value.toString());
    case QJsonValue::Double:
        return trimmedRight(value.toVariant().toString());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QStringLiteral("null");
    }
}

LoginOffices parseLoginOffices(const QJsonValue& value)
{
    const QJsonObject object = objectOf(value, "offices");
    const QJsonValue list = object.value(QLatin1String("kantor"));
    if (!list.isArray())
        throw BadAnswer("kantor");
    LoginOffices offices;
    for (const QJsonValue& element : list.toArray()) {
        const QJsonObject o = objectOf(element, "office");
        offices.kantor.append(Office{identifierText(o.value(QLatin1String("kantorid"))),
                                     requiredText(o, "kantorname")});
    }
    return offices;
}

UserAgreement parseUserAgreement(const QJsonValue& value)
{
    const QJsonObject object = objectOf(value, "agreement");
    const QJsonValue sa = object.value(QLatin1String("sa"));
    if (!sa.isBool())
        throw BadAnswer("sa");
    const QJsonValue au = object.value(QLatin1String("au"));
    return UserAgreement{sa.toBool(), au.isString() ? au.toString() : QString()};
}

TokenResponse parseTokenResponse(const QJsonValue& value)
{
    const QJsonObject object = objectOf(value, "token");
    const QJsonValue expires = object.value(QLatin1String("expires_in"));
    if (!isInteger(expires))
        throw BadAnswer("expires_in");
    TokenResponse token;
    token.accessToken = requiredText(object, "access_token");
    // No bearer to sign in with: the second step failed.
    if (token.accessToken.isEmpty())
        throw BadAnswer("access_token");
    token.tokenType = requiredText(object, "token_type");
    token.expiresIn = expires.toVariant().toLongLong();
    token.refreshToken = requiredText(object, "refresh_token");
    return token;
}

QList<OfficeRecord> parseOfficeRecords(const QJsonValue& value)
{
    if (!value.isArray())
        throw BadAnswer("office list");
    QList<OfficeRecord> records;
    for (const QJsonValue& element : value.toArray()) {
        const QJsonObject o = objectOf(element, "office record");
        OfficeRecord r;
        r.kantorid = identifierText(o.value(QLatin1String("kantorid")));
        r.nama = requiredText(o, "nama");
        r.kodekantor = requiredText(o, "kodekantor");
        const QJsonValue type = o.value(QLatin1String("tipekantorid"));
        if (!isInteger(type))
            throw BadAnswer("tipekantorid");
        r.tipekantorid = type.toVariant().toLongLong();
        const QJsonValue el = o.value(QLatin1String("elektronik"));
        if (el.isString())
            r.elektronik = el.toString();
        else if (!el.isNull() && !el.isUndefined())
            throw BadAnswer("elektronik");
        records.append(r);
    }
    return records;
}
