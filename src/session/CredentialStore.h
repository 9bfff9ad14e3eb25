#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>
#include <stdexcept>

// The credential store could not read or keep a secret (no keyring, locked, refused).
class CredentialStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The platform's protected credential store, behind a small interface so that unit tests can
// put a fake in its place.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // Keeps a secret under a key, replacing an earlier one; throws CredentialStoreError.
    virtual QCoro::Task<void> writeSecret(QString key, QString value) = 0;
    // The secret under a key, none when there is none; throws CredentialStoreError.
    virtual QCoro::Task<std::optional<QString>> readSecret(QString key) = 0;

    // The store the application uses: the keychain unless a test installs another.
    static CredentialStore& current();
    static void setCurrent(CredentialStore* store);
};
