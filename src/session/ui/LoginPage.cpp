#include "session/ui/LoginPage.h"

#include <QLabel>
#include <QVBoxLayout>

LoginPage::LoginPage(QWidget* parent)
    : QWidget(parent)
    , m_status(new QLabel(QStringLiteral("Login belum tersedia..."), this))
{
    setObjectName(QStringLiteral("LoginPage"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    m_status->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_status);
    layout->addStretch();
}

QString LoginPage::statusText() const
{
    return m_status->text();
}
