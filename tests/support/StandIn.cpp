/*
 * Starts a Python server as a child process, steers it over a plain HTTP control port and points
 * the application's settings at it. Construction first has the certificate set made, then blocks
 * until the child prints the ports it got; addresses, control calls and the written ini are built
 * from those ports, so nothing else can come before it. configureApp() writes the ini into a
 * temporary folder and can go on to load the client certificate, and requests() reads back what
 * the server has recorded. Setup steps and awaited control calls that fail throw
 * std::runtime_error.
 */
#include "StandIn.h"

#include "support/Await.h"

#include "base/InstallationSettings.h"
#include "session/ApiClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <stdexcept>

namespace {

QString sandboxPath(const QString& name)
{
    // The macro is a string literal joined at compile time, so the scripts come from the source
    // tree whatever the working directory is.
    return QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/") + name;
}

QMap<QString, QString> readSecrets()
{
    QMap<QString, QString> values;
    // certsDir() comes first because it runs the script that fills the folder; it may block here
    // while another process holds the lock.
    QFile f(QDir(StandIn::certsDir()).filePath(QStringLiteral("secrets.ini")));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("stand-in: secrets.ini missing");
    for (const QByteArray& line : f.readAll().split('\n')) {
        // Splits at the first '=', so a value may hold more of them: "key = a=b" gives "key" and
        // "a=b". A line without '=' or starting with it is skipped, and a repeated key keeps its
        // last value.
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            values.insert(QString::fromUtf8(line.left(eq).trimmed()), QString::fromUtf8(line.mid(eq + 1).trimmed()));
    }
    return values;
}

void writeIniValue(QFile& ini, const char* key, const QString& value)
{
    // Values here are ASCII (addresses, digits, hex, UUID, paths); QSettings reads them as written.
    ini.write(key);
    ini.write("=");
    ini.write(value.toUtf8());
    ini.write("\n");
}

} // namespace

bool StandInRequest::hasHeader(const QByteArray& name) const
{
    // HTTP header names ignore case, so "content-type" finds "Content-Type".
    for (const auto& [k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QByteArray StandInRequest::header(const QByteArray& name) const
{
    // The first match wins when a header was sent twice. An absent header and one sent empty both
    // give an empty result; hasHeader() tells them apart.
    for (const auto& [k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

QString StandIn::certsDir()
{
    // Filled only after the script succeeded: later calls in this process return at once, while a
    // call after a failure tries again.
    static QString dir;
    if (!dir.isEmpty())
        return dir;
    // Beside the test program, so that test programs built into one folder share one set.
    const QString wanted = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("test-certs"));
    QDir().mkpath(wanted);
    // ctest runs test processes in parallel; the first one makes the set, the others wait.
    QLockFile lock(QDir(wanted).filePath(QStringLiteral(".standin.lock")));
    // As long as the script below may run: a waiting process must not take the lock for abandoned
    // while its holder is still within its time.
    lock.setStaleLockTime(120000);
    // lock() waits without a limit, so false means an error, such as a folder that cannot be
    // written, and not a busy lock.
    if (!lock.lock())
        throw std::runtime_error("stand-in: certificate lock not obtained");
    QProcess make;
    make.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Run under the lock by each process that needs the set; whether files are there already is
    // not looked at here.
    make.start(QStringLiteral("bash"), {sandboxPath(QStringLiteral("make_certs.sh")), wanted});
    if (!make.waitForFinished(120000) || make.exitStatus() != QProcess::NormalExit || make.exitCode() != 0)
        throw std::runtime_error("stand-in: make_certs.sh failed");
    dir = wanted;
    return dir;
}

QString StandIn::secret(const QString& key)
{
    // Read once per process, on the first call. An unknown key gives an empty string and no error.
    static const QMap<QString, QString> values = readSecrets();
    return values.value(key);
}

QString StandIn::clientBundlePath(bool legacy)
{
    return QDir(certsDir()).filePath(legacy ? QStringLiteral("client-legacy.pfx") : QStringLiteral("client.pfx"));
}

QByteArray StandIn::clientBundle(bool legacy)
{
    QFile f(clientBundlePath(legacy));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("stand-in: client bundle missing");
    return f.readAll();
}

QString StandIn::caCertPath()
{
    return QDir(certsDir()).filePath(QStringLiteral("ca.crt"));
}

QString StandIn::otherCaCertPath()
{
    return QDir(certsDir()).filePath(QStringLiteral("other-ca.crt"));
}

QString StandIn::otherServerCertPath()
{
    return QDir(certsDir()).filePath(QStringLiteral("other-server.crt"));
}

StandIn::StandIn() : StandIn(Options{}) {}

StandIn::StandIn(const Options& options)
    : m_prefix(options.prefix)
    , m_control(std::make_unique<QNetworkAccessManager>())
{
    // Keeps a proxy configured on the machine from taking the control calls, which go to the
    // loopback address.
    m_control->setProxy(QNetworkProxy::NoProxy);
    // Port 0 lets the system pick free ports, so that test processes running in parallel do not
    // collide. The last argument ties the child's life to its stdin, which the destructor closes.
    QStringList args{sandboxPath(QStringLiteral("standin.py")),
                     QStringLiteral("--certs"), certsDir(),
                     QStringLiteral("--data"), options.dataDir.isEmpty() ? sandboxPath(QStringLiteral("data")) : options.dataDir,
                     QStringLiteral("--port"), QStringLiteral("0"),
                     QStringLiteral("--control-port"), QStringLiteral("0"),
                     QStringLiteral("--prefix"), options.prefix,
                     QStringLiteral("--exit-on-stdin-eof")};
    if (options.otherServerCa)
        args << QStringLiteral("--server-ca") << QStringLiteral("other");
    if (!options.picturesDir.isEmpty())
        args << QStringLiteral("--pictures") << options.picturesDir;
    // Handler faults (named, never with bodies) show in the test's output.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("python3"), args);
    // A throw from here on skips ~StandIn, as the object was never complete; the QProcess member
    // then kills a running child when it is destroyed.
    if (!m_process.waitForStarted(10000))
        throw std::runtime_error("stand-in: python3 did not start");

    QByteArray line;
    // A loaded machine can take many seconds to start a Python process.
    QDeadlineTimer deadline(60000);
    // One read may bring only part of the line, so output is gathered up to the newline. A child
    // that has ended stops the wait at once, and the deadline covers the whole loop, not each
    // read.
    while (!line.contains('\n')) {
        if (deadline.hasExpired() || m_process.state() != QProcess::Running)
            throw std::runtime_error("stand-in: no LISTENING line");
        if (m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            line += m_process.readAll();
    }
    // "LISTENING 5001 5002 5003" gives 5001 for the API, 5002 for control and 5003 for maps.
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (words.size() != 4 || words[0] != "LISTENING")
        throw std::runtime_error("stand-in: unexpected first line");
    m_port = words[1].toInt();
    m_controlPort = words[2].toInt();
    m_mapPort = words[3].toInt();
}

StandIn::~StandIn()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel(); // stdin EOF: the stand-in ends by itself
        if (!m_process.waitForFinished(3000)) {
            // Reached when the child ignored the end of its stdin for three seconds; the second
            // wait lets it be gone before QProcess is destroyed.
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    // Leave no settings pointing at the removed temporary folder.
    if (!iniPath().isEmpty() && InstallationSettings::filePath() == iniPath()) {
        InstallationSettings::setFilePath(QString());
        InstallationSettings::setAssetRoot(QString());
    }
}

QString StandIn::apiHost() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QString StandIn::baseUrl() const
{
    return QStringLiteral("https://") + apiHost();
}

QString StandIn::tokenUrl() const
{
    // On the API port like the rest, but without the path prefix.
    return baseUrl() + QStringLiteral("/auth/realms/orvanta/protocol/openid-connect/token");
}

QNetworkRequest StandIn::controlRequest(const QString& path) const
{
    QNetworkRequest req(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_controlPort).arg(path)));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return req;
}

QByteArray StandIn::call(const QByteArray& method, const QString& path, const QByteArray& body)
{
    // Makes an asynchronous request look synchronous by running a nested event loop: timers and
    // replies of the application on this thread are handled meanwhile, so its state may have
    // changed on return. The body is ignored for GET.
    const QNetworkRequest req = controlRequest(path);
    std::unique_ptr<QNetworkReply> reply(method == "GET" ? m_control->get(req) : m_control->post(req, body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kHangGuardMs, &loop, &QEventLoop::quit);
    // A quit() that comes before exec() is lost, so the loop is entered only while the answer is
    // outstanding.
    if (!reply->isFinished())
        loop.exec();
    // Still unfinished means the hang guard ended the loop. An HTTP error status also counts as an
    // error here.
    if (!reply->isFinished() || reply->error() != QNetworkReply::NoError)
        throw std::runtime_error("stand-in: control call failed");
    return reply->readAll();
}

void StandIn::setRules(const QJsonArray& rules)
{
    call("POST", QStringLiteral("/rules"), QJsonDocument(rules).toJson(QJsonDocument::Compact));
}

void StandIn::setLatency(int ms)
{
    call("POST", QStringLiteral("/settings"),
         QJsonDocument(QJsonObject{{QStringLiteral("latency_ms"), ms}}).toJson(QJsonDocument::Compact));
}

void StandIn::setIdleClose(int ms, int finWaitMs)
{
    call("POST", QStringLiteral("/settings"),
         QJsonDocument(QJsonObject{{QStringLiteral("idle_close_ms"), ms}, {QStringLiteral("fin_wait_ms"), finWaitMs}})
             .toJson(QJsonDocument::Compact));
}

void StandIn::setCompression(Compression compression)
{
    const char* mode = compression == Compression::Always ? "always" : compression == Compression::WhenAccepted ? "gzip" : "";
    call("POST", QStringLiteral("/settings"),
         QJsonDocument(QJsonObject{{QStringLiteral("compress"), QString::fromLatin1(mode)}}).toJson(QJsonDocument::Compact));
}

StandIn::Connections StandIn::connections()
{
    // A count missing from the answer reads as 0.
    const QJsonObject o = QJsonDocument::fromJson(call("GET", QStringLiteral("/connections"), {})).object();
    return Connections{o.value(QStringLiteral("open")).toInt(), o.value(QStringLiteral("closing")).toInt(),
                       o.value(QStringLiteral("idle_closed")).toInt()};
}

bool StandIn::waitUntilIdleClosed(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        const Connections now = connections();
        // With 2 open and 1 closing the wait goes on; 2 and 2 end it, and so do 0 and 0, when no
        // connection is open at all.
        if (now.closing == now.open)
            return true;
        // Pauses 20 ms in an event loop rather than a sleep, so that the client under test can
        // notice closed connections meanwhile.
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return false;
}

void StandIn::release(const QString& hold)
{
    call("POST", QStringLiteral("/release"),
         QJsonDocument(QJsonObject{{QStringLiteral("hold"), hold}}).toJson(QJsonDocument::Compact));
}

void StandIn::releaseUnawaited(const QString& hold)
{
    // Returns without running an event loop, so the request goes out as the caller's own loop
    // runs. A failure goes unnoticed, unlike in release().
    QNetworkReply* reply = m_control->post(controlRequest(QStringLiteral("/release")),
                                           QJsonDocument(QJsonObject{{QStringLiteral("hold"), hold}}).toJson(QJsonDocument::Compact));
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

void StandIn::reset()
{
    call("POST", QStringLiteral("/reset"), QByteArray());
    // Must go together with the server's record: the size of this list is the offset requests()
    // asks from.
    m_received.clear();
}

namespace {

StandInRequest requestFrom(const QJsonObject& o)
{
    StandInRequest r;
    r.method = o.value(QStringLiteral("method")).toString();
    r.target = o.value(QStringLiteral("target")).toString().toUtf8();
    r.path = o.value(QStringLiteral("path")).toString().toUtf8();
    r.query = o.value(QStringLiteral("query")).toString().toUtf8();
    // Each header is a [name, value] pair; a list keeps their order and repeated names.
    for (const QJsonValue& h : o.value(QStringLiteral("headers")).toArray())
        r.headers.append({h.toArray().at(0).toString().toUtf8(), h.toArray().at(1).toString().toUtf8()});
    // Bodies and part data travel as base64, since JSON text cannot carry arbitrary bytes.
    r.body = QByteArray::fromBase64(o.value(QStringLiteral("body")).toString().toLatin1());
    for (const QJsonValue& p : o.value(QStringLiteral("parts")).toArray()) {
        const QJsonObject part = p.toObject();
        // A filename that is null or missing becomes nullopt, which keeps a plain form field apart
        // from a file part.
        r.parts.append({part.value(QStringLiteral("name")).toString(),
                        part.value(QStringLiteral("filename")).toVariant().isNull()
                            ? std::nullopt
                            : std::optional<QString>(part.value(QStringLiteral("filename")).toString()),
                        part.value(QStringLiteral("content_type")).toString(),
                        QByteArray::fromBase64(part.value(QStringLiteral("data")).toString().toLatin1())});
    }
    r.client = o.value(QStringLiteral("client")).toString();
    r.family = o.value(QStringLiteral("family")).toString();
    r.op = o.value(QStringLiteral("op")).toString();
    // Seconds with a fraction become whole milliseconds: 12.5 gives 12500.
    r.receivedAtMs = qint64(o.value(QStringLiteral("time")).toDouble() * 1000);
    return r;
}

} // namespace

QList<StandInRequest> StandIn::requests()
{
    // The record only grows between resets: what was read is kept and only the rest asked for
    // (tests ask again and again while they wait, and the whole record holds every body sent).
    for (;;) {
        const QJsonObject answer = QJsonDocument::fromJson(
            call("GET", QStringLiteral("/requests?since=%1").arg(m_received.size()), {})).object();
        const QJsonArray records = answer.value(QStringLiteral("records")).toArray();
        // With 3 held and a total of 5, the 2 new records fit and are appended. If the record was
        // reset and now holds 1, then 1 is not 3 + 0, so the held ones are dropped and the loop
        // asks again from 0.
        if (answer.value(QStringLiteral("total")).toInteger() == m_received.size() + records.size()) {
            for (const QJsonValue& v : records)
                m_received.append(requestFrom(v.toObject()));
            return m_received;
        }
        // With nothing held, a reset cannot explain the mismatch, and asking again could loop for
        // ever.
        if (m_received.isEmpty())
            throw std::runtime_error("stand-in: unexpected record of requests");
        // Reset meanwhile by another hand: read from the first again.
        m_received.clear();
    }
}

QString StandIn::iniPath() const
{
    // Empty when the temporary folder could not be made; the destructor checks for that before
    // comparing paths.
    return m_appDir.isValid() ? m_appDir.filePath(QStringLiteral("lumora.ini")) : QString();
}

void StandIn::configureApp()
{
    configureApp(AppSetup{});
}

void StandIn::configureApp(const AppSetup& setup)
{
    if (!m_appDir.isValid())
        throw std::runtime_error("stand-in: no temporary folder");
    QFile ini(iniPath());
    // Truncating lets a test configure again with another setup without keeping old keys.
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("stand-in: lumora.ini not writable");
    // A host set in front takes the API traffic only; the token address on the next line still
    // leads straight to the server.
    writeIniValue(ini, "apiHost", m_apiHostInFront.isEmpty() ? apiHost() : m_apiHostInFront);
    writeIniValue(ini, "tokenUrl", tokenUrl());
    writeIniValue(ini, "apiPathPrefix", m_prefix);
    writeIniValue(ini, "certificateAsset", clientBundlePath(setup.legacyBundle));
    // A password given by the setup replaces the real one, even if it does not open the bundle.
    writeIniValue(ini, "certificatePassword", setup.certificatePassword.value_or(secret(QStringLiteral("certificatePassword"))));
    for (const char* key : {"clientSecret", "cipherKey1", "cipherIv2", "cipherKey3", "cipherIv4"})
        writeIniValue(ini, key, secret(QString::fromLatin1(key)));
    // The print server and the public tiles of the plain map port; the servers named inside
    // print jobs are read by the print server only.
    for (const char* key : {"printServerUrl", "printWmsUrl", "printOsmTileUrl", "previewWmsUrl", "previewOsmTileUrl"})
        writeIniValue(ini, key, mapBaseUrl());
    writeIniValue(ini, "publicOsmTileUrl", mapBaseUrl() + QStringLiteral("/tiles/{z}/{x}/{y}.png"));
    // Closing flushes the buffered lines to disk, which has to happen before the settings are
    // pointed at the file.
    ini.close();

    InstallationSettings::setFilePath(iniPath());
    InstallationSettings::setAssetRoot(m_appDir.path());
    if (setup.production) {
        AppConfig::startProduction();
    } else {
        // Works on a copy and fills in only what the test left unset, so a prefix or certificate
        // the test chose wins.
        AppConfig::Overrides o = setup.overrides;
        if (!o.apiPathPrefix)
            o.apiPathPrefix = m_prefix;
        if (!o.certificateAsset)
            o.certificateAsset = clientBundlePath(setup.legacyBundle);
        AppConfig{o};
    }
    // For tests that start the client themselves; the certificate file is then not opened here.
    if (!setup.initClient)
        return;
    // The path comes from the active configuration and not from clientBundlePath(), so an
    // overridden certificate is the one loaded.
    QFile bundle(InstallationSettings::assetPath(AppConfig::instance().certificateAsset));
    if (!bundle.open(QIODevice::ReadOnly))
        throw std::runtime_error("stand-in: certificate asset missing");
    ApiClient::instance().initApiClient(bundle.readAll());
}
