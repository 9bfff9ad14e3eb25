#pragma once

#include "base/AppConfig.h"
#include "support/Await.h"

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkRequest;

// One part of a multipart body as the stand-in received it.
struct StandInPart {
    QString name;
    std::optional<QString> fileName; // absent for a text field
    QString contentType;             // empty when the part named none
    QByteArray data;
};

// One request as the stand-in received it.
struct StandInRequest {
    QString method;
    QByteArray target; // the request target exactly as sent (path and query)
    QByteArray path;   // raw path, before any decoding
    QByteArray query;  // raw query text, exactly as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QList<StandInPart> parts; // the parts of a multipart body, in their order
    QString client; // subject of the client certificate that connected
    QString family; // "document", "public", "token", "print", "tiles", "other"
    QString op;
    qint64 receivedAtMs = 0; // the stand-in's wall clock, in ms since the epoch

    bool hasHeader(const QByteArray& name) const;
    QByteArray header(const QByteArray& name) const;
};

// The local stand-in service (sandbox/standin.py) for a test: started on free ports, stopped
// with the object. The certificate set is made once per build folder and shared by every test
// process.
class StandIn {
public:
    struct Options {
        QString prefix = QStringLiteral("verval");
        bool otherServerCa = false; // present a server certificate from the unrelated CA
        QString dataDir;            // default: sandbox/data
        QString picturesDir;        // where the sample pictures are kept; default: beside the certificate set
    };

    StandIn();
    explicit StandIn(const Options& options);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    int port() const { return m_port; }
    int controlPort() const { return m_controlPort; }
    // The plain-HTTP map port: the print server and the public tile server, no certificate.
    int mapPort() const { return m_mapPort; }
    QString mapBaseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_mapPort); }
    QString prefix() const { return m_prefix; }
    QString apiHost() const; // "127.0.0.1:<port>"
    // The API host configureApp writes: another server in front of this one (empty: this one).
    void setApiHostInFront(const QString& host) { m_apiHostInFront = host; }
    QString baseUrl() const; // "https://127.0.0.1:<port>"
    QString tokenUrl() const;

    // Control calls; each waits for the stand-in's answer.
    void setRules(const QJsonArray& rules);
    void setLatency(int ms);
    // HTTPS connections left idle that long are closed with a TLS goodbye, then a FIN, as a
    // front does at its keep-alive time (0: kept open); the FIN held, after the goodbye, until
    // the client answers it, sends anything, or finWaitMs have passed (0: at once). Reset turns
    // it off.
    void setIdleClose(int ms, int finWaitMs = 0);
    // Answers gzipped: to requests that accept gzip, or to every request. Reset turns it off.
    enum class Compression { None, WhenAccepted, Always };
    void setCompression(Compression compression);
    // The HTTPS connections open now, those of them closed idle whose FIN is held, and the
    // idle closes so far.
    struct Connections {
        int open = 0;
        int closing = 0;
        int idleClosed = 0;
    };
    Connections connections();
    // Waits until the idle close has said its goodbye on every HTTPS connection open to the
    // stand-in (none open will do); false when that does not come in time.
    bool waitUntilIdleClosed(int timeoutMs = kHangGuardMs);
    // Lets go the answers a rule's "hold" of that name keeps waiting (reset lets all go).
    void release(const QString& hold);
    // The same, sent without waiting for the stand-in's answer: from inside a loop that what it
    // lets go may end (a nested wait would end with it, unanswered).
    void releaseUnawaited(const QString& hold);
    void reset();
    QList<StandInRequest> requests();

    // The shared certificate set and its secrets (certificatePassword, clientSecret, cipherKey1, ...).
    static QString certsDir();
    static QString secret(const QString& key);
    static QString clientBundlePath(bool legacy = false);
    static QByteArray clientBundle(bool legacy = false);
    static QString caCertPath();
    static QString otherCaCertPath();
    static QString otherServerCertPath();

    // How configureApp sets the application up for this stand-in.
    struct AppSetup {
        bool legacyBundle = false;
        // true: the production start-up (AppConfig::startProduction) reading the written
        // lumora.ini; false: AppConfig built from `overrides` (unset fields from lumora.ini).
        bool production = true;
        AppConfig::Overrides overrides;
        std::optional<QString> certificatePassword; // written instead of the real one
        bool initClient = true; // ApiClient::instance().initApiClient(bundle)
    };
    // Writes a temporary lumora.ini for this stand-in, points InstallationSettings at it, builds
    // AppConfig and fills the process-wide ApiClient. Throws what initApiClient throws.
    void configureApp(const AppSetup& setup);
    void configureApp();
    QString iniPath() const;

private:
    QNetworkRequest controlRequest(const QString& path) const;
    QByteArray call(const QByteArray& method, const QString& path, const QByteArray& body);

    QString m_prefix;
    QString m_apiHostInFront;
    QProcess m_process;
    int m_port = 0;
    int m_controlPort = 0;
    int m_mapPort = 0;
    std::unique_ptr<QNetworkAccessManager> m_control;
    QList<StandInRequest> m_received; // what requests() has read of the record
    QTemporaryDir m_appDir;
};
