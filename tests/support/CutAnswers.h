#pragma once

#include "support/Await.h"
#include "support/StandIn.h"

#include "base/AppConfig.h"
#include "base/InstallationSettings.h"
#include "session/ui/Notices.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>
#include <gtest/gtest.h>

// Every notice a window shows, in order: the window's notice card is made here when it has none
// yet, and each time it shows, its notice is taken down.
class NoticeRecorder : public QObject {
public:
    explicit NoticeRecorder(QWidget* window) : m_window(window->window())
    {
        NoticeOverlay* overlay = m_window->findChild<NoticeOverlay*>(QString(), Qt::FindDirectChildrenOnly);
        if (!overlay)
            overlay = new NoticeOverlay(m_window);
        overlay->installEventFilter(this);
    }
    const QList<Notice>& notices() const { return m_notices; }
    void clear() { m_notices.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (const std::optional<Notice> shown = NoticeOverlay::shownIn(m_window))
                m_notices.append(*shown);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    QList<Notice> m_notices;
};

// The limit of the time-limit roads: short enough to wait out for each fault, long enough that
// every answer the stand-in does give arrives inside it on a loaded machine (CI may run on two
// busy cores under the sanitizers, where one second was passed by a list of villages).
inline constexpr int kRoadLimitSeconds = 3;

// The stand-in's settings with a time limit of whole seconds, read as the program reads them;
// the stand-in's own settings come back with the object.
class ShortRequestTimeLimit {
public:
    ShortRequestTimeLimit(StandIn& standIn, int seconds) : m_standIn(standIn)
    {
        QFile ini(standIn.iniPath());
        if (ini.open(QIODevice::Append))
            ini.write("requestTimeoutSeconds=" + QByteArray::number(seconds) + "\n");
        ini.close();
        InstallationSettings::reload();
        AppConfig::startProduction();
    }
    ~ShortRequestTimeLimit() { m_standIn.configureApp(); }

private:
    StandIn& m_standIn;
};

// One document-service operation of a page whose answer the stand-in cuts after its headers and
// half its body, holding the connection open: what the page shows for it is what it shows for a
// dropped connection: its notices in order, or none at all.
struct CutAnswerRow {
    CutAnswerRow(const char* operation) : operation(operation) {}
    CutAnswerRow(const char* operation, const Notice& notice) : operation(operation), notices{notice} {}
    CutAnswerRow(const char* operation, QList<Notice> notices) : operation(operation), notices(std::move(notices)) {}

    const char* operation;
    QList<Notice> notices;
};

// Cuts the row's operation, presses, waits until `settled` holds (and the limit has passed),
// then expects the page to have shown exactly the row's notices, and no success of its own.
inline void expectCutAnswer(StandIn& standIn, NoticeRecorder& recorder, const CutAnswerRow& row,
                            const std::function<void()>& press, const std::function<bool()>& settled,
                            QJsonArray besides = {}, const char* cut = "stall")
{
    SCOPED_TRACE(row.operation);
    besides.prepend(QJsonObject{{"op", QString::fromLatin1(row.operation)}, {"cut", cut}});
    standIn.setRules(besides);
    recorder.clear();
    QElapsedTimer pressed;
    pressed.start();
    press();
    if (::testing::Test::HasFatalFailure())
        return;
    QElapsedTimer waited;
    waited.start();
    // Past the limit; for a silent row a little more, as its notice, if any, would come after it.
    const int limitMs = AppConfig::instance().requestTimeoutMs + (row.notices.isEmpty() ? 250 : 0);
    const auto done = [&] {
        return settled() && recorder.notices().size() >= row.notices.size() && pressed.elapsed() > limitMs;
    };
    // Only a guard against a page that never settles.
    while (!done() && waited.elapsed() < 120000)
        spin(10);
    spin(100); // a notice that follows the expected ones shows too
    standIn.setRules({});
    EXPECT_TRUE(settled()) << "the page did not settle";
    for (const Notice& n : recorder.notices())
        if (!row.notices.contains(n))
            EXPECT_NE(n.kind, NoticeKind::Success) << n.title.toStdString() << " / " << n.message.toStdString();
    EXPECT_EQ(recorder.notices(), row.notices);
}

// What the pages' tables of cut answers share: the roads' limit, the window's notices, and a
// call per row (`cut(row, press, settled)`). The stand-in holds a cut answer's connection open
// ("stall") or closes it ("close": what an HTTP/2 front of it turns into a reset stream).
class CutAnswerTable {
public:
    CutAnswerTable(StandIn& standIn, QWidget* page, const char* cut = "stall")
        : m_standIn(standIn), m_limit(standIn, kRoadLimitSeconds), m_recorder(page), m_cut(cut)
    {
    }

    void operator()(const CutAnswerRow& row, const std::function<void()>& press, const std::function<bool()>& settled,
                    const QJsonArray& besides = {})
    {
        expectCutAnswer(m_standIn, m_recorder, row, press, settled, besides, m_cut);
    }
    // Settled once any notice has shown, or that many.
    std::function<bool()> anyNotice(qsizetype count = 1)
    {
        return [this, count] { return m_recorder.notices().size() >= count; };
    }

private:
    StandIn& m_standIn;
    ShortRequestTimeLimit m_limit;
    NoticeRecorder m_recorder;
    const char* m_cut;
};

// The notices the pages show when an answer does not come whole.
namespace cutAnswerNotices {
inline const QString noAnswer = QStringLiteral("(tidak ada jawaban dari server)");
inline const Notice searchFault{NoticeKind::Warning, "Perhatian", "Terjadi kesalahan pada server " + noAnswer};
inline const Notice notValidated{
    NoticeKind::Failure, "Kesalahan",
    "Buku Tanah ini belum dapat divalidasi. Coba simpan ulang semua catatan pendaftaran dan urutkan."};
inline Notice failed(const QString& message)
{
    return Notice{NoticeKind::Failure, "Gagal", message};
}
} // namespace cutAnswerNotices

inline void PrintTo(const Notice& n, std::ostream* os)
{
    *os << '{' << int(n.kind) << ", \"" << n.title.toStdString() << "\", \"" << n.message.toStdString() << "\"}";
}
