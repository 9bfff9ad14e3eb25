#include "session/ui/HomePage.h"

#include <QLabel>
#include <QVBoxLayout>

HomePage::HomePage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HomePage"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Validasi Dokumen Pertanahan"), this), 0, Qt::AlignCenter);
}
