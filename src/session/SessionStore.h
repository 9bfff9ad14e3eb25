#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

// The session values the second login step keeps and the signed-in pages read: the access
// token in the protected credential store, the office in the per-user preferences store.
namespace SessionStore {

inline const QString accessTokenKey = QStringLiteral("access_token");
inline const QString officeIdKey = QStringLiteral("kantorid");
inline const QString electronicOfficeKey = QStringLiteral("kantorel");

// Throws CredentialStoreError when the store refuses.
QCoro::Task<void> storeAccessToken(QString token);
// None when no token is kept; throws CredentialStoreError when the store cannot be read.
QCoro::Task<std::optional<QString>> accessToken();

// The chosen office, kept enciphered with encryptOfficeId (throws CipherError).
void storeOfficeId(const QString& plainOfficeId);
// The kept value as it is in the store (enciphered); empty when none.
QString storedOfficeId();

// "1" marks an electronic office.
void storeElectronicOffice(const QString& flag);
QString electronicOffice();

} // namespace SessionStore
