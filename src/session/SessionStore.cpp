#include "session/SessionStore.h"

#include "session/CredentialStore.h"
#include "session/IdCipher.h"

#include <QSettings>

namespace SessionStore {

namespace {
// The per-user preferences store of the organisation and application names set at start.
void write(const QString& key, const QString& value)
{
    QSettings preferences;
    preferences.setValue(key, value);
    preferences.sync();
}

QString read(const QString& key)
{
    return QSettings().value(key).toString();
}
} // namespace

QCoro::Task<void> storeAccessToken(QString token)
{
    co_await CredentialStore::current().writeSecret(accessTokenKey, token);
}

QCoro::Task<std::optional<QString>> accessToken()
{
    co_return co_await CredentialStore::current().readSecret(accessTokenKey);
}

void storeOfficeId(const QString& plainOfficeId)
{
    write(officeIdKey, IdCipher::encryptOfficeId(plainOfficeId));
}

QString storedOfficeId()
{
    return read(officeIdKey);
}

void storeElectronicOffice(const QString& flag)
{
    write(electronicOfficeKey, flag);
}

QString electronicOffice()
{
    return read(electronicOfficeKey);
}

} // namespace SessionStore
