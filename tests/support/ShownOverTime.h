#pragma once

#include "support/Await.h"

#include "session/ui/Notices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>

// What a window shows the officer at one moment: the texts of its notice card, top to bottom,
// and the text of a "Perhatian" dialog open over it.
struct ShownAt {
    qsizetype index = 0; // of the sample: several come in one millisecond
    qint64 ms = 0; // since the sampling started
    QStringList card; // empty: no card on screen
    std::optional<QString> refusal;

    bool sameSight(const ShownAt& other) const { return card == other.card && refusal == other.refusal; }
    QString sight() const
    {
        QStringList parts;
        if (!card.isEmpty())
            parts << QStringLiteral("card [%1]").arg(card.join(QStringLiteral(" | ")));
        if (refusal)
            parts << QStringLiteral("dialog Perhatian [%1]").arg(*refusal);
        return parts.isEmpty() ? QStringLiteral("nothing") : parts.join(QStringLiteral(" + "));
    }
};

// Reads a window every `everyMs` by a timer while the event loop runs, and at once whenever a
// notice card or a dialog shows or hides, so that the first and last moment of a sight are
// exact; a timer that runs late on a busy machine only takes fewer samples between them.
class ShownOverTime : public QObject {
public:
    explicit ShownOverTime(QWidget* window, int everyMs = 50) : m_window(window)
    {
        m_clock.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(everyMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { sample(); });
        m_timer.start();
        qApp->installEventFilter(this);
        sample();
    }
    ~ShownOverTime() override { qApp->removeEventFilter(this); }

    qint64 elapsed() const { return m_clock.elapsed(); }
    const QList<ShownAt>& samples() const { return m_samples; }

    // What the window shows now.
    static ShownAt read(QWidget* window, qint64 ms)
    {
        ShownAt s;
        s.ms = ms;
        if (!window)
            return s;
        for (auto* card : window->findChildren<NoticeOverlay*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!card->isVisible())
                continue;
            QList<QLabel*> labels;
            for (QLabel* label : card->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    labels << label;
            std::sort(labels.begin(), labels.end(), [card](QLabel* a, QLabel* b) {
                const QPoint pa = a->mapTo(card, QPoint()), pb = b->mapTo(card, QPoint());
                return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
            });
            for (QLabel* label : labels)
                s.card << label->text();
        }
        for (auto* box : window->findChildren<QMessageBox*>())
            if (box->isVisible() && box->windowTitle() == QStringLiteral("Perhatian"))
                s.refusal = box->text();
        return s;
    }

    // The first sample from the `from`th on that shows the sight, once it has come; none within
    // the hang guard.
    std::optional<ShownAt> waitFor(const std::function<bool(const ShownAt&)>& sight, qsizetype from = 0)
    {
        std::optional<ShownAt> found;
        waitUntil([&] {
            for (qsizetype i = from; i < m_samples.size(); ++i)
                if (sight(m_samples[i])) {
                    found = m_samples[i];
                    return true;
                }
            return false;
        });
        return found;
    }
    // Runs the event loop until the clock has passed `ms`.
    void runUntil(qint64 ms)
    {
        waitUntil([&] { return elapsed() > ms; });
        sample();
    }
    // The samples from `first` on, taken before `toMs`.
    QList<ShownAt> from(const ShownAt& first, qint64 toMs = std::numeric_limits<qint64>::max()) const
    {
        QList<ShownAt> out;
        for (const ShownAt& s : m_samples)
            if (s.index >= first.index && s.ms < toMs)
                out << s;
        return out;
    }
    // Samples as the officer saw them, one line per sight: "120-4130 ms: card [..]".
    static std::string timeline(const QList<ShownAt>& samples)
    {
        QStringList lines;
        for (qsizetype i = 0; i < samples.size();) {
            qsizetype j = i;
            while (j + 1 < samples.size() && samples[j + 1].sameSight(samples[i]))
                ++j;
            lines << QStringLiteral("  %1-%2 ms: %3").arg(samples[i].ms).arg(samples[j].ms).arg(samples[i].sight());
            i = j + 1;
        }
        return lines.join(u'\n').toStdString();
    }
    std::string timeline() const { return timeline(m_samples); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The widget is already shown or hidden when it is told.
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide)
            && (qobject_cast<NoticeOverlay*>(watched) || qobject_cast<QMessageBox*>(watched)))
            sample();
        return QObject::eventFilter(watched, event);
    }

private:
    void sample()
    {
        m_samples << read(m_window, m_clock.elapsed());
        m_samples.last().index = m_samples.size() - 1;
    }

    QPointer<QWidget> m_window;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QList<ShownAt> m_samples;
};
