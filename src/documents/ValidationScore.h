#pragma once

#include "models/Finding.h"

// The body of the score and report requests: the document record the result belongs to and
// every finding of the live check, passed and failed.
struct ValidationScore {
    QString id;
    QList<Finding> findings;
};

// {"ID", "INFOKELENGKAPAN"} in that order.
QByteArray writeValidationScore(const ValidationScore& score);
