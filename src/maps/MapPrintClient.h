#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

// The answer of the map print server, whatever its status.
struct PrintAnswer {
    int status = 0;
    QByteArray body;
};

// How long a print may take before it counts as unanswered: a print server that never answers
// must not leave a page waiting for good.
inline constexpr int printTimeoutMs = 120000;

// Posts a print job straight to the print server: neither the client certificate nor the
// access token, "Content-Type" and "Accept" "application/json". Throws RequestFailed when no
// answer arrives within the time limit.
QCoro::Task<PrintAnswer> postPrintJob(QString printServerUrl, QString path, QByteArray job,
                                      int timeoutMs = printTimeoutMs);
