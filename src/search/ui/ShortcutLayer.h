#pragma once

#include "search/SearchKeys.h"

#include <QWidget>

#include <functional>

// The shortcut layer around a check page's view: takes the focus when the page opens and
// runs the action of a key set when a press completes it, wherever the page's window has the
// focus (a step's picture, the notice over the page, nothing at all). Keys that an input
// inside the page uses itself never reach it, and while a search card is open over the page
// the keys are the card's.
class ShortcutLayer : public QWidget {
    Q_OBJECT
public:
    explicit ShortcutLayer(QWidget* parent = nullptr);

    void bind(SearchKeySet keys, std::function<void()> action);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<SearchKeySet> m_sets;
    QList<std::function<void()>> m_actions;
    SearchKeyTracker m_tracker{{}};
};
