#include "app/ui/CheckPages.h"

#include "app/ui/PageStack.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PlaceholderCheckPage::PlaceholderCheckPage(const QString& title, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CheckPage"));
    auto* layout = new QVBoxLayout(this);
    auto* back = new QPushButton(QStringLiteral("Kembali"), this);
    connect(back, &QPushButton::clicked, this, [this] {
        if (PageStack* stack = PageStack::of(this))
            stack->pop();
    });
    layout->addWidget(back, 0, Qt::AlignLeft);
    auto* heading = new QLabel(title, this);
    QFont f = heading->font();
    f.setPointSize(f.pointSize() + 6);
    heading->setFont(f);
    layout->addWidget(heading, 0, Qt::AlignCenter);
    layout->addStretch();
}

QWidget* makeCheckPage(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::LandBook:
        return new PlaceholderCheckPage(QStringLiteral("Buku Tanah"));
    case DocumentKind::StrataBook:
        return new PlaceholderCheckPage(QStringLiteral("Satuan Rumah Susun"));
    case DocumentKind::MortgageBook:
        return new PlaceholderCheckPage(QStringLiteral("Hak Tanggungan"));
    case DocumentKind::SurveyDocument:
        return new PlaceholderCheckPage(QStringLiteral("Surat Ukur"));
    case DocumentKind::FloorPlan:
        return new PlaceholderCheckPage(QStringLiteral("Gambar Denah"));
    }
    return nullptr;
}
