#include "recordpages/ui/RecordPageView.h"

#include "widgets/Accessibility.h"
#include "widgets/EscapeButton.h"
#include "widgets/FocusMark.h"
#include "widgets/Theme.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int recordBackButtonSize = 60;

// The round back button: a 60 by 60 circle in the page gradient (first colour at the left)
// with a white arrow, mirrored in right-to-left layouts.
class RecordBackButton : public QAbstractButton {
public:
    explicit RecordBackButton(QWidget* parent) : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("RecordBackButton"));
        setFixedSize(recordBackButtonSize, recordBackButtonSize);
        setCursor(Qt::PointingHandCursor);
        setToolTip(QStringLiteral("Kembali"));
        setAccessibleName(QStringLiteral("Kembali"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
        QLinearGradient gradient(circle.topLeft(), circle.topRight());
        QColor left = Theme::gradientStart();
        QColor right = Theme::gradientEnd();
        if (isDown()) {
            left = left.darker(115);
            right = right.darker(115);
        }
        gradient.setColorAt(0, left);
        gradient.setColorAt(1, right);
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawEllipse(circle);
        // The arrow, 40 wide, centred; pointing left unless the layout runs right to left.
        p.translate(circle.center());
        if (layoutDirection() == Qt::RightToLeft)
            p.scale(-1, 1);
        QPen pen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.drawLine(QPointF(-13, 0), QPointF(13, 0));
        p.drawLine(QPointF(-13, 0), QPointF(-2, -11));
        p.drawLine(QPointF(-13, 0), QPointF(-2, 11));
    }
};

// The tick box: Space or a click asks the check page for the other state and leaves the box as
// it is; the page draws the record page again with the state it keeps. A box that turned itself
// first would tell a screen reader its own flips ("not checked") on its way out.
class RecordTick : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

QLabel* recordText(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("RecordLine"));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // An empty text has nothing to select: no stop for the focus.
    if (text.isEmpty())
        label->setFocusPolicy(Qt::NoFocus);
    return label;
}

// Narrower than this, a column's text would be a word a line: two columns over two instead.
constexpr int recordKolomMinWidth = 160;
constexpr int recordKolomHeight = 200;

QFrame* recordDivider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("RecordDivider"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void addRecordBlocks(QVBoxLayout* column, const QList<ScreenBlock>& blocks, QWidget* parent)
{
    for (const ScreenBlock& b : blocks) {
        switch (b.kind) {
        case ScreenBlock::Kind::Line:
            column->addWidget(recordText(b.text, parent));
            break;
        case ScreenBlock::Kind::Gap:
            column->addSpacing(10);
            break;
        case ScreenBlock::Kind::Divider:
            column->addWidget(recordDivider(parent));
            break;
        case ScreenBlock::Kind::Forms:
            column->addWidget(recordText(b.text, parent));
            for (const QString& line : b.lines)
                column->addWidget(recordText(line, parent));
            break;
        }
    }
}

// One column box: up to 400 wide, the four sharing the row's width, a thin border, the text
// scrolling inside it.
QWidget* recordKolomBox(int column, const QString& text, QWidget* parent)
{
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("Kolom%1").arg(column));
    // A part of the card, not a frame of its own (its scrolling text is named).
    Accessibility::setRole(box, QAccessible::Grouping);
    box->setMinimumWidth(recordKolomMinWidth);
    box->setMaximumWidth(400);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    box->setFrameShape(QFrame::Box);
    box->setLineWidth(1);
    auto* boxLayout = new QVBoxLayout(box);
    // The row of columns scrolls: the ring round a column's text, when it takes the keys, lies
    // inside its box, where the row's edge does not cut it off.
    boxLayout->setContentsMargins(FocusMark::width, FocusMark::width, FocusMark::width, FocusMark::width);
    auto* scroll = new QScrollArea(box);
    scroll->setAccessibleName(QStringLiteral("Kolom %1").arg(column));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* label = recordText(text, scroll);
    label->setObjectName(QStringLiteral("KolomText"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(10, 10, 10, 10);
    scroll->setWidget(label);
    boxLayout->addWidget(scroll);
    return box;
}

} // namespace

RecordPageView::RecordPageView(RecordPageContent content, CheckedCallback onChecked, std::function<void()> onBack,
                               QWidget* parent)
    : QWidget(parent)
    , m_content(std::move(content))
{
    setObjectName(QStringLiteral("RecordPageView"));
    auto* outer = new QVBoxLayout(this);
    // The round back button sits on the card's right edge, half outside it: room for that half
    // beside the card and for the other half inside it.
    outer->setContentsMargins(4, 8, recordBackButtonSize / 2 + 8, 8);

    auto* card = new QFrame(this);
    m_card = card;
    card->setObjectName(QStringLiteral("RecordCard"));
    card->setFrameShape(QFrame::StyledPanel);
    card->setAutoFillBackground(true);
    Accessibility::nameGroup(card, m_content.title.isEmpty() ? QStringLiteral("Catatan") : m_content.title);
    outer->addWidget(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 20, recordBackButtonSize / 2 + 12, 20);
    column->setSpacing(0);

    if (!m_content.title.isEmpty()) {
        auto* title = recordText(m_content.title, card);
        title->setObjectName(QStringLiteral("RecordTitle"));
        QFont f = title->font();
        f.setBold(true);
        title->setFont(f);
        column->addWidget(title);
        column->addSpacing(10);
    }
    if (m_content.kolom) {
        auto* row = new QScrollArea(card);
        row->setObjectName(QStringLiteral("KolomRow"));
        row->setAccessibleName(QStringLiteral("Kolom 1 sampai 4"));
        row->setFixedHeight(recordKolomHeight);
        row->setFrameShape(QFrame::NoFrame);
        row->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        row->setWidgetResizable(true);
        auto* boxes = new QWidget(row);
        m_kolomGrid = new QGridLayout(boxes);
        m_kolomGrid->setContentsMargins(0, 0, 0, 0);
        m_kolomGrid->setSpacing(10);
        for (int i = 0; i < 4; ++i)
            m_kolomBoxes.append(recordKolomBox(i + 1, (*m_content.kolom)[size_t(i)], boxes));
        m_kolomRow = row;
        placeKolomBoxes(4);
        row->installEventFilter(this);
        row->setWidget(boxes);
        column->addWidget(row);
        column->addSpacing(10);
    }
    addRecordBlocks(column, m_content.head, card);

    // The details, then the divider and the checkbox row at their end.
    auto* details = new QWidget(card);
    details->setObjectName(QStringLiteral("RecordDetails"));
    auto* detailColumn = new QVBoxLayout(details);
    // Room for the ring round the tick (and a line clicked): where the details scroll, the edge
    // of the scrolling area would cut it off.
    detailColumn->setContentsMargins(FocusMark::width, FocusMark::width, FocusMark::width, FocusMark::width);
    detailColumn->setSpacing(0);
    addRecordBlocks(detailColumn, m_content.details, details);
    detailColumn->addWidget(recordDivider(details));
    detailColumn->addSpacing(10);
    auto* checkRow = new QHBoxLayout;
    // The column has no spacing of its own: the label keeps its distance from the box here.
    checkRow->setSpacing(8);
    m_checkBox = new RecordTick(details);
    m_checkBox->setObjectName(QStringLiteral("RecordCheckBox"));
    m_checkBox->setChecked(m_content.checked);
    auto* checkLabel = new QLabel(m_content.checkboxLabel, details);
    checkLabel->setObjectName(QStringLiteral("RecordCheckLabel"));
    checkLabel->setBuddy(m_checkBox);
    checkRow->addWidget(m_checkBox, 0, Qt::AlignVCenter);
    checkRow->addWidget(checkLabel, 1, Qt::AlignVCenter);
    detailColumn->addLayout(checkRow);
    detailColumn->addStretch();
    if (m_content.detailsScroll) {
        auto* scroll = new QScrollArea(card);
        scroll->setObjectName(QStringLiteral("RecordDetailsScroll"));
        scroll->setAccessibleName(QStringLiteral("Rincian catatan"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(details);
        column->addWidget(scroll, 1);
    } else {
        column->addWidget(details);
        column->addStretch(1);
    }

    const QString pageText = m_content.pageText;
    // The box shows the state the check page gives; a tap only reports the wish.
    connect(m_checkBox, &QCheckBox::clicked, this, [this, onChecked = std::move(onChecked), pageText] {
        if (onChecked)
            onChecked(!m_content.checked, pageText);
    });
    auto* back = new RecordBackButton(this);
    m_back = back;
    connect(back, &QAbstractButton::clicked, this, [onBack = std::move(onBack)] {
        if (onBack)
            onBack();
    });
    back->raise();
    // Opened from the keyboard, the page is ready for the tick (Space) and Escape goes back.
    pressOnEscape(back);
    setFocusProxy(m_checkBox);
}

void RecordPageView::placeKolomBoxes(int perRow)
{
    if (perRow == m_kolomPerRow)
        return;
    m_kolomPerRow = perRow;
    for (QWidget* box : m_kolomBoxes)
        m_kolomGrid->removeWidget(box);
    for (int i = 0; i < m_kolomBoxes.size(); ++i)
        m_kolomGrid->addWidget(m_kolomBoxes.at(i), i / perRow, i % perRow);
    for (int c = 0; c < 4; ++c)
        m_kolomGrid->setColumnStretch(c, c < perRow ? 1 : 0);
    const int rows = (int(m_kolomBoxes.size()) + perRow - 1) / perRow;
    m_kolomRow->setFixedHeight(rows * recordKolomHeight + (rows - 1) * m_kolomGrid->spacing());
}

bool RecordPageView::eventFilter(QObject* watched, QEvent* event)
{
    // Four columns side by side where they fit, else two over two.
    if (watched == m_kolomRow && event->type() == QEvent::Resize) {
        const int available = static_cast<QResizeEvent*>(event)->size().width();
        placeKolomBoxes(available >= 4 * recordKolomMinWidth + 3 * m_kolomGrid->spacing() ? 4 : 2);
    }
    return QWidget::eventFilter(watched, event);
}

bool RecordPageView::takeStateOf(QWidget* redrawn)
{
    auto* other = qobject_cast<RecordPageView*>(redrawn);
    if (!other)
        return false;
    RecordPageContent same = other->m_content;
    same.checked = m_content.checked;
    if (!(same == m_content))
        return false;
    m_content.checked = other->m_content.checked;
    m_checkBox->setChecked(m_content.checked);
    return true;
}

void RecordPageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);

    // Over the card, at the middle of its right edge.
    const QRect card = m_card->geometry();
    const int x = std::min(card.right() - m_back->width() / 2, width() - m_back->width());
    m_back->move(x, card.center().y() - m_back->height() / 2);
    m_back->raise();
}
