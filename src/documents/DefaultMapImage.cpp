/*
 * Reads the whole asset anew on each call; a failed open gives an empty array.
 */
#include "documents/DefaultMapImage.h"

#include "base/InstallationSettings.h"

#include <QFile>

QByteArray loadDefaultMapImage()
{
    QFile file(InstallationSettings::assetPath(QStringLiteral("assets/default_map.png")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
