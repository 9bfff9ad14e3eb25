#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

// The answer of the map print server, whatever its status.
struct PrintAnswer {
    int status = 0;
    QByteArray body;
};

// Posts a print job straight to the print server: neither the client certificate nor the
// access token, "Content-Type" and "Accept" "application/json". Throws RequestFailed when no
// answer arrives.
QCoro::Task<PrintAnswer> postPrintJob(QString printServerUrl, QString path, QByteArray job);
