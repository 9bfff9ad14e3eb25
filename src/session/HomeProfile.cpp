#include "session/HomeProfile.h"

#include "session/Jwt.h"
#include "session/SessionStore.h"

HomeProfile HomeProfile::fromToken(const QString& token)
{
    HomeProfile profile;
    const std::optional<QJsonObject> payload = Jwt::payload(token);
    if (!payload)
        return profile;
    const QJsonValue claim = payload->value(QLatin1String("orvanta-profile"));
    if (!claim.isObject())
        return profile;
    const QJsonObject names = claim.toObject();
    const QJsonValue employee = names.value(QLatin1String("namapegawai"));
    const QJsonValue office = names.value(QLatin1String("namakantor"));
    if (employee.isString())
        profile.employeeName = employee.toString();
    if (office.isString())
        profile.officeName = office.toString();
    return profile;
}

QCoro::Task<HomeProfile> loadHomeProfile()
{
    try {
        const std::optional<QString> token = co_await SessionStore::accessToken();
        co_return token ? HomeProfile::fromToken(*token) : HomeProfile{};
    } catch (...) {
        co_return HomeProfile{};
    }
}
