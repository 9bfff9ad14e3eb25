/*
 * Answers setting and asset lookups from one INI file that is opened at the first lookup and kept
 * in a function-local static. The path, asset folder and cached reader are shared by the whole
 * process without a lock. Overrides win over the program's folder as long as they are not empty.
 */
#include "base/InstallationSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <memory>

namespace {
QString& overriddenPath()
{
    static QString path;
    return path;
}
QString& overriddenAssetRoot()
{
    static QString path;
    return path;
}
std::unique_ptr<QSettings>& cache()
{
    static std::unique_ptr<QSettings> settings;
    return settings;
}
QString programDir()
{
    // applicationDirPath() needs an application object; without one the working directory stands
    // in.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}
QSettings& settings()
{
    auto& s = cache();
    if (!s)
        s = std::make_unique<QSettings>(InstallationSettings::filePath(), QSettings::IniFormat);
    return *s;
}
} // namespace

QString InstallationSettings::filePath()
{
    if (!overriddenPath().isEmpty())
        return overriddenPath();
    return QDir(programDir()).filePath(QStringLiteral("lumora.ini"));
}

void InstallationSettings::setFilePath(const QString& path)
{
    // The path is stored before the cache is dropped, because the next lookup opens whatever
    // filePath() then returns.
    overriddenPath() = path;
    reload();
}

QString InstallationSettings::value(const QString& key)
{
    return settings().value(key).toString();
}

bool InstallationSettings::contains(const QString& key)
{
    return settings().contains(key);
}

QString InstallationSettings::assetRoot()
{
    if (!overriddenAssetRoot().isEmpty())
        return overriddenAssetRoot();
    return programDir();
}

void InstallationSettings::setAssetRoot(const QString& path)
{
    overriddenAssetRoot() = path;
}

QString InstallationSettings::assetPath(const QString& assetName)
{
    if (QDir::isAbsolutePath(assetName))
        return assetName;
    // With asset root "/opt/app", "assets/a.png" becomes "/opt/app/assets/a.png".
    return QDir(assetRoot()).filePath(assetName);
}

void InstallationSettings::reload()
{
    cache().reset();
}
