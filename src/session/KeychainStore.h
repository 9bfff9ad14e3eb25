#pragma once

#include "session/CredentialStore.h"

// The credential store of the desktop (Secret Service on Linux) through QtKeychain. Never
// falls back to a plain file.
class KeychainStore : public CredentialStore {
public:
    static inline const QString serviceName = QStringLiteral("Lumora");

    QCoro::Task<void> writeSecret(QString key, QString value) override;
    QCoro::Task<std::optional<QString>> readSecret(QString key) override;
};
