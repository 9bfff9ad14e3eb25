#pragma once

#include <QString>

// The installation's settings: the INI file "lumora.ini" beside the program, one key per
// AppConfig field (requestTimeoutSeconds for requestTimeoutMs) plus the map addresses
// (MapAddresses). Read once, on demand.
class InstallationSettings {
public:
    // Path of the settings file; tests point it at a temporary file.
    static QString filePath();
    static void setFilePath(const QString& path);

    // The value of a key, or an empty text when the file or key is missing.
    static QString value(const QString& key);
    static bool contains(const QString& key);

    // Folder of the asset bundle ("assets/..." paths are resolved against it).
    static QString assetRoot();
    static void setAssetRoot(const QString& path);
    static QString assetPath(const QString& assetName);

    // Drops what was read so the next value() reads the file again.
    static void reload();
};
