#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Fixture and JSON helpers of the model tests.
inline QByteArray fixtureBytes(const QString& name)
{
    QFile f(QStringLiteral(LUMORA_TEST_DIR "/models/fixtures/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline QJsonObject fixtureObject(const QString& name)
{
    return QJsonDocument::fromJson(fixtureBytes(name)).object();
}

inline QJsonObject objectOf(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// The keys of a written object in the order they stand in its text (QJsonObject would sort).
QStringList keysInOrder(const QByteArray& json);
