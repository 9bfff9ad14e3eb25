#include "app/Startup.h"
#include "base/OnWorker.h"
#include "session/ApiClient.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {
QtMessageHandler passOn = nullptr;

// The offscreen platform says, for every window it shows, each thing a window system does that
// it cannot: hundreds of lines that would bury the project's own warnings. What it says of
// links, documents and fonts stays.
bool windowSystemNoise(const QString& message)
{
    static const QLatin1String prefix("This plugin does not support ");
    static const QLatin1String windowing[] = {
        QLatin1String("propagateSizeHints()"), QLatin1String("raise()"), QLatin1String("lower()"),
        QLatin1String("grabbing the keyboard"), QLatin1String("grabbing the mouse"),
        QLatin1String("setting window opacity"), QLatin1String("setting window masks"),
        QLatin1String("setParent!"), QLatin1String("QCursor::setPos(); emulating movement within the application."),
    };
    if (!message.startsWith(prefix))
        return false;
    const QStringView what = QStringView(message).mid(prefix.size());
    return std::any_of(std::begin(windowing), std::end(windowing), [&](QLatin1String w) { return what == w; });
}

// The HTTP/2 tests reset streams on purpose: Qt warns of each one.
bool resetStreamNoise(const QMessageLogContext& context, const QString& message)
{
    return context.category && qstrcmp(context.category, "qt.network.http2") == 0
        && message.contains(QLatin1String(" finished with error: "));
}

void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && (windowSystemNoise(message) || resetStreamNoise(context, message)))
        return;
    passOn(type, context, message);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    passOn = qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);
    Startup::prepareProcess();
    // The preferences store of a test that sets none of its own is a private one too: a test
    // must never write into the store of the user who runs it, which a program of that user
    // reads (a stored office id of the tests' keys breaks its searches).
    QTemporaryDir preferences;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferences.filePath("native"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, preferences.filePath("ini"));
    const int rc = RUN_ALL_TESTS();
    // Work a test left on the pool (a picture decoded for a page that is gone) uses Qt's image
    // readers and the TLS backend: it ends while they are still there.
    workerPool().waitForDone();
    ApiClient::resetInstance();
    return rc;
}
