#pragma once

#include <QStackedWidget>

// The page stack of a shell: pages are pushed over pages and closed back to the one beneath.
class PageStack : public QStackedWidget {
    Q_OBJECT
public:
    explicit PageStack(QWidget* parent = nullptr);

    void push(QWidget* page);
    // Closes the top page (never the first one) and deletes it later.
    void pop();
    QWidget* top() const { return currentWidget(); }
    int depth() const { return count(); }

    // The innermost stack that holds this widget.
    static PageStack* of(QWidget* widget);

Q_SIGNALS:
    void topChanged(QWidget* page);
};
