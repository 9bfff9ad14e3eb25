#pragma once

#include <QHash>
#include <QPointer>
#include <QStackedWidget>

// The page stack of a shell: pages are pushed over pages and closed back to the one beneath.
class PageStack : public QStackedWidget {
    Q_OBJECT
public:
    explicit PageStack(QWidget* parent = nullptr);

    void push(QWidget* page);
    // Closes the top page (never the first one) and deletes it later. Where the closed page had
    // the keys, the page beneath takes them back on the control that had them as the closed page
    // was pushed (the home page's tile that opened it), else on the page itself.
    void pop();
    QWidget* top() const { return currentWidget(); }
    int depth() const { return count(); }

    // The innermost stack that holds this widget.
    static PageStack* of(QWidget* widget);

Q_SIGNALS:
    void topChanged(QWidget* page);

private:
    // For each page pushed, the control of the page beneath that had the keys as it came; pages
    // leave the stack only by pop, which takes it.
    QHash<const QWidget*, QPointer<QWidget>> m_keysBeneath;
};
