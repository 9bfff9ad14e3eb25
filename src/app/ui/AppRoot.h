#pragma once

#include <QWidget>

class PageStack;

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
    // Closing while a save, a score, an upload or "Revisi" is on its way keeps the window, whose
    // notices tell their outcomes, until each has its answer: then it closes, unless one failed.
    // A second close closes at once; the program's end still finishes what is on its way.
    void closeEvent(QCloseEvent* event) override;

private:
    void workEnded(bool failed);
    void stopWaiting();

    PageStack* m_stack;
    bool m_closeWaits = false;
};
