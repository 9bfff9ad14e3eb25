#pragma once

#include "models/StoredVersion.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// One confirmation remark: the sequence of the register entry and the text its record page
// reported when the officer ticked it.
struct ConformityRemark {
    qint64 index = 0;
    QString text;
};

// The body of the statement requests. `blocks` is absent when only the statement PDF is asked
// for; "BLOKDATA" is written in both cases (null then).
struct ConformityStatement {
    QString id;
    QList<ConformityRemark> remarks;
    std::optional<QList<VersionBlock>> blocks;
};

// {"INDEX", "KETERANGAN"} in that order.
QByteArray writeConformityRemark(const ConformityRemark& remark);
// {"ID", "INFOKESESUAIAN", "BLOKDATA"} in that order.
QByteArray writeConformityStatement(const ConformityStatement& statement);

// The remarks of a page in ascending order of entry sequence; the page's map is not changed.
QList<ConformityRemark> conformityRemarks(const QMap<qint64, QString>& entryRemarks);
