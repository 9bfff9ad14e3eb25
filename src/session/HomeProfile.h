#pragma once

#include <QCoroTask>
#include <QString>

// The names the home page greets with, from the access token's "orvanta-profile" claim.
struct HomeProfile {
    QString employeeName;
    QString officeName;

    // Names of a token; empty names for a token that does not decode or lacks the claim.
    static HomeProfile fromToken(const QString& token);
};

// Reads the kept access token; never throws (a missing or unreadable token gives empty names).
QCoro::Task<HomeProfile> loadHomeProfile();
