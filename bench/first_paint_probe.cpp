// Linked into the first-paint programs: prints the wall clock (ns) once the first frame that
// painted the watched widget is complete, then ends the process at once, so nothing after that
// frame is part of the figure. The watched widget is named by LUMORA_FIRST_PAINT_TARGET.
// With LUMORA_FIRST_PAINT_STAGES set, the clock when the program's static initialisation runs
// (all libraries loaded), when the application object is made and when the watched widget is
// first shown goes to stderr as well.
#include <QCoreApplication>
#include <QEvent>
#include <QLatin1String>
#include <QMetaObject>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

long long wallClockNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void stage(const char* name)
{
    if (std::getenv("LUMORA_FIRST_PAINT_STAGES"))
        std::fprintf(stderr, "%s %lld\n", name, wallClockNs());
}

class FirstPaintProbe : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_shown && event->type() == QEvent::Show && insideWatched(watched)) {
            m_shown = true;
            stage("shown");
        }
        if (!m_seen && event->type() == QEvent::Paint && insideWatched(watched)) {
            m_seen = true;
            // Queued: it runs once this paint pass (the other widgets, the flush) is done.
            QMetaObject::invokeMethod(this, [] { reportAndExit(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static bool insideWatched(const QObject* object)
    {
        for (; object; object = object->parent())
            if (object->objectName() == QLatin1String(LUMORA_FIRST_PAINT_TARGET))
                return true;
        return false;
    }

    static void reportAndExit()
    {
        std::printf("%lld\n", wallClockNs());
        std::fflush(stdout);
        _exit(0);
    }

    bool m_shown = false;
    bool m_seen = false;
};

void installFirstPaintProbe()
{
    stage("application");
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe);
}

[[maybe_unused]] const bool firstPaintLoaded = (stage("loaded"), true);

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstPaintProbe)
