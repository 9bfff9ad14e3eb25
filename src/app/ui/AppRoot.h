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
    PageStack* stack() const { return m_stack; }

    static AppRoot* of(QWidget* widget);

private:
    PageStack* m_stack;
};
