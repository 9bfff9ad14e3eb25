#include "session/KeychainStore.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {
CredentialStore* installedStore = nullptr;

std::unique_ptr<KeychainStore>& keychain()
{
    static std::unique_ptr<KeychainStore> store;
    return store;
}
// Starts the job and waits for its end; the store may finish a job inside start() already.
QCoro::Task<void> run(QKeychain::Job& job)
{
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &job, [&finished] { finished = true; });
    job.start();
    if (!finished)
        co_await qCoro(&job, &QKeychain::Job::finished);
}
} // namespace

CredentialStore& CredentialStore::current()
{
    if (installedStore)
        return *installedStore;
    if (!keychain())
        keychain() = std::make_unique<KeychainStore>();
    return *keychain();
}

void CredentialStore::setCurrent(CredentialStore* store)
{
    installedStore = store;
}

QCoro::Task<void> KeychainStore::writeSecret(QString key, QString value)
{
    QKeychain::WritePasswordJob job(serviceName);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    job.setTextData(value);
    co_await run(job);
    // The job's error text can quote the store's own messages, never the secret; still keep it
    // out of the exception so nothing of the store reaches a notice.
    if (job.error() != QKeychain::NoError)
        throw CredentialStoreError("the credential store refused the secret");
}

QCoro::Task<std::optional<QString>> KeychainStore::readSecret(QString key)
{
    QKeychain::ReadPasswordJob job(serviceName);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    co_await run(job);
    if (job.error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job.error() != QKeychain::NoError)
        throw CredentialStoreError("the credential store could not be read");
    co_return job.textData();
}
