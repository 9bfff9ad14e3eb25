#pragma once

#include "app/WaitingClose.h"

#include <QWidget>

class PageStack;
class QLabel;

// The shell of the login pages: grey with red accents, LoginPage first. The signed-in shell is
// pushed onto its stack over the login pages.
class AppRoot : public QWidget {
    Q_OBJECT
public:
    static inline const QString title = QStringLiteral("Transformasi Digital Orvanta");

    explicit AppRoot(QWidget* parent = nullptr);
    ~AppRoot() override;
    PageStack* stack() const { return m_stack; }

    static AppRoot* of(QWidget* widget);

protected:
    // Closing while a save, a score, an upload or "Revisi" is on its way keeps the window, which
    // says so above its pages, until each of those has its answer: then it closes, unless one
    // failed (its notice stays). A second close closes at once; the officer's going on in the
    // window (an action, not a key that only moves or reads) ends the wait; the program's end still finishes what is on its way.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void workEnded(quint64 id, bool failed);
    void stopWaiting();
    void showWaiting();

    PageStack* m_stack;
    QLabel* m_closeNote;
    WaitingClose m_closing;
    bool m_watching = false;
    bool m_closesNow = false;
};
