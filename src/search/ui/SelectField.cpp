/*
 * Shows a list of rows under a button and reports which item was taken. SelectField keeps the rows
 * and the chosen text; each opening builds a new SelectPopup from them, and setItems refills one
 * that is still there. A pick travels as an item index through the picked signal and leaves the
 * shown text as it was: that changes only through setChosenText. SelectFieldButton answers
 * assistive technology by passing its calls on to the SelectField it sits in.
 */
#include "search/ui/SelectField.h"

#include "search/ListFilter.h"
#include "search/SearchDialogDefinition.h"
#include "widgets/Theme.h"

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
    // The popup goes after it closes, so a holder needs a guarded pointer such as the field's
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    Theme::followOwner(this);
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    if (searchable) {
        m_search = new QLineEdit(this);
        m_search->setObjectName(QStringLiteral("SelectSearch"));
        // Typing may still be waiting for its narrowing: the keys act on the rows the text gives.
        new FilterListKeys(m_search, m_list, [this](QListWidgetItem* item) { pickRow(item); }, [this] {
            if (m_delay->isActive()) {
                // Stopped before narrowing: a later timeout would rebuild the list once more and
                // lose its current row.
                m_delay->stop();
                narrow();
            }
        });
        layout->addWidget(m_search);
        m_delay->setSingleShot(true);
        m_delay->setInterval(SearchDialogShape::searchDelayMs);
        // Each edit restarts the timer, so the list narrows once, searchDelayMs after the last
        // one.
        connect(m_search, &QLineEdit::textEdited, m_delay, qOverload<>(&QTimer::start));
        connect(m_delay, &QTimer::timeout, this, &SelectPopup::narrow);
    }
    m_empty->setAlignment(Qt::AlignCenter);
    Accessibility::speakCurrentRowOnFocus(m_list);
    layout->addWidget(m_list);
    layout->addWidget(m_empty);
    connect(m_list, &QListWidget::itemClicked, this, &SelectPopup::pickRow);
    connect(m_list, &QListWidget::itemActivated, this, &SelectPopup::pickRow);
}

// A click and the activation of the same row pick once: the first closes the popup.
void SelectPopup::pickRow(QListWidgetItem* item)
{
    const int row = m_list->row(item);
    if (!isVisible() || row < 0 || row >= m_shown.size())
        return;
    // Turns the list row into the item's index: with m_shown {2, 5}, a click on row 1 picks item
    // 5. Read before closing, so that receivers of the signal find the popup already hidden.
    const int index = m_shown.at(row);
    close();
    Q_EMIT picked(index);
}

void SelectPopup::fill(const QStringList& rows, const QStringList& matchTexts, const std::function<bool(int)>& isMarked)
{
    m_rows = rows;
    // The indices found in the match texts are used on the rows too, so both lists must be equally
    // long; with any other length the rows themselves are searched.
    m_matchTexts = matchTexts.size() == rows.size() ? matchTexts : rows;
    m_isMarked = isMarked;
    narrow();
}

// Rebuilds the list from the current search text and asks the marker again for each row shown.
// Without a search box the text is empty.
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

SelectFieldButton::SelectFieldButton(SelectField* owner)
    : QPushButton(owner)
{
    Accessibility::install();
}

SelectField* SelectFieldButton::owner() const
{
    // Null while QWidget's destructor deletes the children, as the parent is no longer a
    // SelectField by then; hence the checks in the callers.
    return qobject_cast<SelectField*>(parentWidget());
}

QStringList SelectFieldButton::choiceTexts() const
{
    return owner() ? owner()->rows() : QStringList();
}

QString SelectFieldButton::chosenChoiceText() const
{
    return owner() ? owner()->chosenText() : QString();
}

bool SelectFieldButton::isChosenChoice(int index) const
{
    return owner() && owner()->isMarked(index);
}

void SelectFieldButton::chooseChoice(int index)
{
    if (owner())
        owner()->choose(index);
}

void SelectFieldButton::openChoices()
{
    if (owner())
        owner()->openPopup();
}

SelectField::SelectField(const QString& label, const QString& hint, bool searchable, QWidget* parent)
    : QWidget(parent)
    , m_label(label)
    , m_hint(hint)
    , m_searchable(searchable)
    , m_field(new SelectFieldButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!label.isEmpty()) {
        auto* caption = new QLabel(label, this);
        caption->setBuddy(m_field);
        layout->addWidget(caption);
    } else {
        m_field->setAccessibleName(hint);
    }
    m_field->setAccessibleDescription(hint);
    m_field->setStyleSheet(QStringLiteral("text-align: left; padding: 6px;"));
    layout->addWidget(m_field);
    // Puts the hint in the field; the text does not change from empty, so nothing is announced.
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
    const bool changed = text != m_chosen;
    m_chosen = text;
    m_field->setText(text.isEmpty() ? m_hint : text);
    // The colours come from this widget, not from the button, whose ButtonText may still be the
    // placeholder colour set by an earlier call.
    QPalette p = m_field->palette();
    p.setColor(QPalette::ButtonText, text.isEmpty() ? palette().color(QPalette::PlaceholderText)
                                                    : palette().color(QPalette::ButtonText));
    m_field->setPalette(p);
    if (changed)
        Accessibility::announceValue(m_field);
}

void SelectField::choose(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    // Closing emits no pick, so the signal below is the only one.
    if (m_popup)
        m_popup->close();
    Q_EMIT picked(index);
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
    // A popup is a window of its own and needs screen coordinates: for a field 32 pixels high, the
    // point (0, 32) puts it right below.
    m_popup->move(m_field->mapToGlobal(QPoint(0, m_field->height())));
    m_popup->list()->setAccessibleName(m_label.isEmpty() ? m_hint : m_label);
    m_popup->show();
    if (QLineEdit* search = m_popup->searchBox()) {
        search->setAccessibleName(QStringLiteral("Cari ") + (m_label.isEmpty() ? m_hint : m_label));
        search->setFocus();
    } else {
        m_popup->list()->setFocus();
    }
}
