#include "search/ui/SelectField.h"

#include "search/ListFilter.h"
#include "search/SearchDialogDefinition.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

SelectPopup::SelectPopup(bool searchable, QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_list(new QListWidget(this))
    , m_empty(new QLabel(SearchDialogShape::emptyListText, this))
    , m_delay(new QTimer(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    if (searchable) {
        m_search = new QLineEdit(this);
        m_search->setObjectName(QStringLiteral("SelectSearch"));
        layout->addWidget(m_search);
        m_delay->setSingleShot(true);
        m_delay->setInterval(SearchDialogShape::searchDelayMs);
        connect(m_search, &QLineEdit::textEdited, m_delay, qOverload<>(&QTimer::start));
        connect(m_delay, &QTimer::timeout, this, &SelectPopup::narrow);
    }
    m_empty->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_list);
    layout->addWidget(m_empty);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = m_list->row(item);
        if (row < 0 || row >= m_shown.size())
            return;
        const int index = m_shown.at(row);
        close();
        Q_EMIT picked(index);
    });
}

void SelectPopup::fill(const QStringList& rows, const QStringList& matchTexts, const std::function<bool(int)>& isMarked)
{
    m_rows = rows;
    m_matchTexts = matchTexts.size() == rows.size() ? matchTexts : rows;
    m_isMarked = isMarked;
    narrow();
}

void SelectPopup::narrow()
{
    m_shown = matchingIndices(m_matchTexts, m_search ? m_search->text() : QString());
    m_list->clear();
    for (int index : m_shown) {
        auto* item = new QListWidgetItem(m_rows.at(index), m_list);
        const bool marked = m_isMarked && m_isMarked(index);
        item->setData(Qt::UserRole, marked);
        if (marked) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
            item->setIcon(QIcon::fromTheme(QStringLiteral("object-select")));
        }
    }
    m_list->setVisible(!m_shown.isEmpty());
    m_empty->setVisible(m_shown.isEmpty());
}

SelectField::SelectField(const QString& label, const QString& hint, bool searchable, QWidget* parent)
    : QWidget(parent)
    , m_hint(hint)
    , m_searchable(searchable)
    , m_field(new QPushButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!label.isEmpty())
        layout->addWidget(new QLabel(label, this));
    m_field->setStyleSheet(QStringLiteral("text-align: left; padding: 6px;"));
    layout->addWidget(m_field);
    setChosenText(QString());
    connect(m_field, &QPushButton::clicked, this, &SelectField::openPopup);
}

void SelectField::setItems(const QStringList& rows, const QStringList& matchTexts)
{
    m_rows = rows;
    m_matchTexts = matchTexts;
    if (m_popup)
        m_popup->fill(m_rows, m_matchTexts, m_isMarked);
}

void SelectField::setChosenText(const QString& text)
{
    m_chosen = text;
    m_field->setText(text.isEmpty() ? m_hint : text);
    QPalette p = m_field->palette();
    p.setColor(QPalette::ButtonText, text.isEmpty() ? palette().color(QPalette::PlaceholderText)
                                                    : palette().color(QPalette::ButtonText));
    m_field->setPalette(p);
}

void SelectField::openPopup()
{
    if (m_popup)
        m_popup->close();
    m_popup = new SelectPopup(m_searchable, this);
    connect(m_popup, &SelectPopup::picked, this, &SelectField::picked);
    m_popup->fill(m_rows, m_matchTexts, m_isMarked);
    m_popup->resize(m_field->width(), SearchDialogShape::popupMaxHeight);
    m_popup->setMaximumHeight(SearchDialogShape::popupMaxHeight);
    m_popup->move(m_field->mapToGlobal(QPoint(0, m_field->height())));
    m_popup->show();
    if (m_popup->searchBox())
        m_popup->searchBox()->setFocus();
}
