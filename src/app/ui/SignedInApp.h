#pragma once

#include <QWidget>

class PageStack;

// The shell of the signed-in pages: grey with amber accents, HomePage first; the check pages
// are pushed onto its own stack so that closing one returns to HomePage.
class SignedInApp : public QWidget {
    Q_OBJECT
public:
    explicit SignedInApp(QWidget* parent = nullptr);
    PageStack* stack() const { return m_stack; }

private:
    PageStack* m_stack;
};
