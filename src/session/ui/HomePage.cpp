#include "session/ui/HomePage.h"

#include "base/InstallationSettings.h"
#include "session/ui/CentredFlowLayout.h"
#include "widgets/PageAnnouncement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace {
struct TileEntry {
    DocumentKind kind;
    const char* label;
    QStyle::StandardPixmap icon;
};

// How long a screen reader's focus on the page waits for its profile: the credential store
// answers within tens of milliseconds; past this the page is told without it, and the announcer
// says the greeting and the office when they come.
constexpr int profileWaitMs = 1000;

// In the order the home page shows them.
constexpr TileEntry tileEntries[] = {
    {DocumentKind::LandBook, "Buku Tanah", QStyle::SP_FileDialogDetailedView},
    {DocumentKind::StrataBook, "Satuan Rumah Susun", QStyle::SP_DirHomeIcon},
    {DocumentKind::MortgageBook, "Hak Tanggungan", QStyle::SP_DialogSaveButton},
    {DocumentKind::SurveyDocument, "Surat Ukur", QStyle::SP_FileDialogContentsView},
    {DocumentKind::FloorPlan, "Gambar Denah", QStyle::SP_FileDialogListView},
};

QLabel* whiteText(const QString& text, int pointSize, bool bold = false)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    return label;
}
} // namespace

HomeTile::HomeTile(const QIcon& icon, const QString& label, QWidget* parent)
    : QAbstractButton(parent)
{
    setIcon(icon);
    setText(label);
    setIconSize(QSize(48, 48));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

void HomeTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor card = palette().color(QPalette::Highlight);
    if (isDown())
        card = card.darker(112);
    else if (underMouse() || hasFocus())
        card = card.lighter(108);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 20, 20);
    p.fillPath(path, card);
    const QRect inner = rect().adjusted(12, 12, -12, -12);
    const QRect iconArea(inner.left() + (inner.width() - iconSize().width()) / 2, inner.top() + 4,
                         iconSize().width(), iconSize().height());
    icon().paint(&p, iconArea);
    // Dark text: the amber of the signed-in theme is too light for white.
    p.setPen(card.lightness() > 110 ? QColor(0x3e, 0x27, 0x23) : QColor(Qt::white));
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.1);
    p.setFont(f);
    p.drawText(QRect(inner.left(), iconArea.bottom() + 6, inner.width(), inner.bottom() - iconArea.bottom() - 6),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
}

void HomeTile::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

HomePage::HomePage(QWidget* parent)
    : QWidget(parent)
    , m_background(InstallationSettings::assetPath(QStringLiteral("assets/background.png")))
    , m_office(whiteText(QString(), 20))
    , m_greeting(whiteText(QString(), 16, true))
    , m_tileLayout(new CentredFlowLayout(nullptr, 16))
{
    setObjectName(QStringLiteral("HomePage"));

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    // Transparent all the way down, so that the page's background picture shows through.
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* body = new QWidget;
    scroll->setWidget(body);
    body->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(4);
    column->addWidget(whiteText(QStringLiteral("Orvanta"), 28, true), 0, Qt::AlignLeft);
    column->addWidget(m_office, 0, Qt::AlignLeft);
    column->addStretch(1);
    column->addWidget(m_greeting, 0, Qt::AlignHCenter);
    column->addWidget(whiteText(QStringLiteral("Silahkan menggunakan menu berikut ini:"), 10), 0, Qt::AlignHCenter);
    column->addSpacing(24);
    for (const TileEntry& entry : tileEntries) {
        auto* tile = new HomeTile(style()->standardIcon(entry.icon), QString::fromUtf8(entry.label));
        const DocumentKind kind = entry.kind;
        connect(tile, &QAbstractButton::clicked, this, [this, kind] { Q_EMIT checkPageChosen(kind); });
        m_tiles.append(tile);
        m_tileLayout->addWidget(tile);
    }
    column->addLayout(m_tileLayout);
    // The page hands the keys it is given to its first tile, which Return opens.
    setFocusProxy(m_tiles.first());

    redraw();
    // The page takes the focus as it shows, before its profile is read: a reader is told that
    // focus once the greeting and the office are there.
    Accessibility::awaitPageWords(this, profileWaitMs);
    startHomePage();
}

QCoro::Task<void> HomePage::startHomePage()
{
    QPointer<HomePage> self(this);
    const HomeProfile profile = co_await loadHomeProfile();
    if (!self)
        co_return;
    m_profile = profile;
    m_profileLoaded = true;
    redraw();
}

QString HomePage::greetingText() const
{
    return m_greeting->text();
}

QString HomePage::officeText() const
{
    return m_office->text();
}

void HomePage::redraw()
{
    m_office->setText(m_profile.officeName);
    m_greeting->setText(QStringLiteral("Selamat datang, ") + m_profile.employeeName);
    // Named by its greeting. The office is its label's alone: a reader says the labels of the
    // page that takes the focus, and would say a description of the same words again.
    Accessibility::renamePage(this, m_greeting->text(), {m_office->text()});
}

void HomePage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_background.isNull()) {
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, QColor(0x5d, 0x40, 0x37));
        g.setColorAt(1, QColor(0x26, 0x32, 0x38));
        p.fillRect(rect(), g);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_background);
}
