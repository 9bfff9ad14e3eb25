/*
 * Draws a field with the chosen office and drops a popup below it, a search box over the matching
 * rows. A pick leaves as officeChosen without touching m_chosen: the owner answers through
 * setChosen, which alone changes what the field shows. Assistive technology chooses through
 * chooseChoice, which counts in the unsearched list instead of the rows on screen.
 */
#include "session/ui/OfficeSelector.h"

#include "widgets/Theme.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const QString hint = QStringLiteral("Pilih kantor anda");
}

OfficeSelector::OfficeSelector(std::function<QList<Office>(const QString&)> matching, QWidget* parent)
    : QWidget(parent)
    , m_matching(std::move(matching))
    , m_menu(new QFrame(this, Qt::Popup))
    , m_search(new QLineEdit(m_menu))
    , m_rows(new QListWidget(m_menu))
{
    setObjectName(QStringLiteral("officeSelector"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(40);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Accessibility::install();
    setAccessibleDescription(hint);

    Theme::followOwner(m_menu);
    m_menu->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(m_menu);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    m_search->setClearButtonEnabled(true);
    m_search->setAccessibleName(QStringLiteral("Cari kantor"));
    // Owned by m_search. Enter there picks the current row, or the first one when no row is
    // current.
    new FilterListKeys(m_search, m_rows, [this](QListWidgetItem* item) { pick(item); });
    m_rows->setAccessibleName(QStringLiteral("Kantor"));
    Accessibility::speakCurrentRowOnFocus(m_rows);
    layout->addWidget(m_search);
    layout->addWidget(m_rows);
    m_rows->setUniformItemSizes(true);
    connect(m_search, &QLineEdit::textChanged, this, &OfficeSelector::fillRows);
    connect(m_rows, &QListWidget::itemActivated, this, &OfficeSelector::pick);
    connect(m_rows, &QListWidget::itemClicked, this, &OfficeSelector::pick);
}

// A click and the activation of the same row choose once: the menu is closed by the first.
void OfficeSelector::pick(QListWidgetItem* item)
{
    const int row = m_rows->row(item);
    if (!m_menu->isVisible() || row < 0 || row >= m_shown.size())
        return;
    // A copy: a slot run by the signal may lead to m_shown being filled again.
    const Office office = m_shown.at(row);
    // Chosen before the menu closes: the focus comes back to a field that names the office.
    Q_EMIT officeChosen(office);
    m_menu->hide();
}

void OfficeSelector::setChosen(const std::optional<Office>& office)
{
    // Compared before m_chosen is replaced, as shownText reads it. OtpPage hands the office over
    // again on each change of its flow, so typing a code must not have the same name announced
    // each time.
    const bool changed = shownText() != (office ? office->kantorname : QString());
    m_chosen = office;
    update();
    if (changed)
        Accessibility::announceValue(this);
}

QStringList OfficeSelector::choiceTexts() const
{
    QStringList texts;
    for (const Office& office : m_matching(QString()))
        texts.append(office.kantorname);
    return texts;
}

void OfficeSelector::chooseChoice(int index)
{
    // The index belongs to choiceTexts, which asks with an empty search; m_shown may be narrowed
    // and would give another office.
    const QList<Office> offices = m_matching(QString());
    if (index < 0 || index >= offices.size())
        return;
    Q_EMIT officeChosen(offices.at(index));
    m_menu->hide();
}

QString OfficeSelector::shownText() const
{
    return m_chosen ? m_chosen->kantorname : QString();
}

void OfficeSelector::openMenu()
{
    m_search->clear();
    // Needed besides clear(): an already empty box sends no textChanged, so the first opening
    // would show no rows and later ones an outdated current row.
    fillRows();
    const int rowHeight = qMax(m_rows->sizeHintForRow(0), 24);
    // Margins, search box, spacing and rows, up to menuMaxHeight. With a 30 px box and 24 px rows,
    // 3 offices give 8+30+6+72+14 = 130, while 20 give 538, cut to 350. An empty list has a row
    // hint of -1, hence the floor of 24 and room for one row.
    const int height = qMin(menuMaxHeight, 8 + m_search->sizeHint().height() + 6 + rowHeight * qMax<int>(1, m_shown.size()) + 14);
    m_menu->setFixedSize(width(), height);
    m_menu->move(mapToGlobal(QPoint(0, this->height() + 2)));
    m_menu->show();
    m_search->setFocus();
}

// Keeps m_shown and the rows in step, one row per office in the same order: pick turns a row
// number straight into an index of m_shown.
void OfficeSelector::fillRows()
{
    m_shown = m_matching(m_search->text());
    m_rows->clear();
    for (const Office& office : m_shown) {
        auto* item = new QListWidgetItem(office.kantorname, m_rows);
        // Offices with equal names count as the same entry.
        if (m_chosen && m_chosen->kantorname == office.kantorname)
            m_rows->setCurrentItem(item);
    }
}

void OfficeSelector::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        openMenu();
}

void OfficeSelector::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Down || event->key() == Qt::Key_Return) {
        openMenu();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OfficeSelector::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Moved in by half a pixel so that the 1 px outline falls on whole pixels and is not clipped
    // at the edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, 6, 6);
    p.fillPath(path, palette().color(QPalette::Base));
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.drawPath(path);
    // The 34 px on the right stay free for the arrow, which spans width-23 to width-13.
    const QRect textArea = rect().adjusted(10, 0, -34, 0);
    if (m_chosen) {
        p.setPen(palette().color(QPalette::Text));
        p.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft,
                   fontMetrics().elidedText(m_chosen->kantorname, Qt::ElideRight, textArea.width()));
    } else {
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft, hint);
    }
    // The drop-down mark.
    const QPointF c(width() - 18, height() / 2.0);
    QPainterPath arrow;
    arrow.moveTo(c + QPointF(-5, -2));
    arrow.lineTo(c + QPointF(5, -2));
    arrow.lineTo(c + QPointF(0, 4));
    arrow.closeSubpath();
    p.fillPath(arrow, palette().color(QPalette::Text));
}
