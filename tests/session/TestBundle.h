#pragma once

#include <QDir>
#include <QProcess>
#include <QString>

// A throw-away self-signed client bundle made with the openssl tool, for tests that only need
// initApiClient to succeed. Returns false when the tool failed.
inline bool makeTestBundle(const QString& folder, const QString& fileName, const QString& password)
{
    const QDir dir(folder);
    auto run = [](const QStringList& args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("openssl"), args);
        return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    return run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=lumora-test",
                "-keyout", dir.filePath("t.key"), "-out", dir.filePath("t.crt")})
        && run({"pkcs12", "-export", "-inkey", dir.filePath("t.key"), "-in", dir.filePath("t.crt"),
                "-passout", "pass:" + password, "-out", dir.filePath(fileName)});
}
