#include "search/ui/SearchDialog.h"

#include "search/LandRightTypeOption.h"
#include "search/ui/SelectField.h"
#include "widgets/Accessibility.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
QString inputName(SearchInput input)
{
    switch (input) {
    case SearchInput::RightType:
        return QStringLiteral("RightType");
    case SearchInput::Region:
        return QStringLiteral("Region");
    case SearchInput::Number:
        return QStringLiteral("Number");
    case SearchInput::Year:
        return QStringLiteral("Year");
    case SearchInput::Nib:
        return QStringLiteral("Nib");
    }
    return QString();
}
} // namespace

SearchDialog* SearchDialog::open(QWidget* page, SearchDialogKind kind, SearchHandler onSearch, NoticeSink onNotice)
{
    if (SearchDialog* previous = openOver(page))
        previous->dismiss();
    QWidget* focused = QApplication::focusWidget();
    auto* dialog = new SearchDialog(page, kind, std::move(onSearch), std::move(onNotice));
    dialog->m_focusBefore = focused;
    dialog->show();
    dialog->raise();
    dialog->m_form->open();
    return dialog;
}

SearchDialog* SearchDialog::openOver(QWidget* page)
{
    for (SearchDialog* dialog : page->findChildren<SearchDialog*>(Qt::FindDirectChildrenOnly))
        if (!dialog->property("dismissed").toBool())
            return dialog;
    return nullptr;
}

SearchDialog::SearchDialog(QWidget* page, SearchDialogKind kind, SearchHandler onSearch, NoticeSink onNotice)
    : QWidget(page)
    , m_form(new SearchForm(kind, std::move(onSearch), std::move(onNotice), this))
    , m_card(new QFrame(this))
{
    setObjectName(m_form->definition().name);
    setGeometry(page->rect());
    page->installEventFilter(this);
    build();
    m_card->installEventFilter(this);
    connect(m_form, &SearchForm::regionsChanged, this, &SearchDialog::showRegions);
}

void SearchDialog::build()
{
    const SearchDialogDefinition& definition = m_form->definition();
    m_card->setObjectName(QStringLiteral("SearchCard"));
    // "Cari Buku Tanah" on the button, "Pencarian Buku Tanah" for the card around it.
    Accessibility::nameGroup(m_card, QStringLiteral("Pencarian") + definition.button.mid(QStringLiteral("Cari").size()));
    m_card->setFixedSize(SearchDialogShape::width, definition.height);
    m_card->setAutoFillBackground(true);
    m_card->setStyleSheet(QStringLiteral("#SearchCard { background: palette(window); border-radius: 12px; }"));
    auto* cardLayout = new QVBoxLayout(m_card);

    auto* scroll = new QScrollArea(m_card);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* inputs = new QWidget(scroll);
    auto* layout = new QVBoxLayout(inputs);
    layout->setSpacing(SearchDialogShape::inputGap);
    QWidget* first = nullptr;
    for (const SearchInputDefinition& in : definition.inputs) {
        QWidget* widget = nullptr;
        if (in.input == SearchInput::RightType || in.input == SearchInput::Region) {
            const bool regions = in.input == SearchInput::Region;
            auto* field = new SelectField(in.label, in.hint, regions, inputs);
            m_selectors.insert(in.input, field);
            if (regions) {
                field->setMarker([this](int i) { return m_form->isRegionMarked(i); });
                connect(field, &SelectField::picked, this, [this, field](int i) {
                    m_form->pickRegion(i);
                    field->setChosenText(m_form->chosenRegion() ? m_form->chosenRegion()->textForm() : QString());
                });
            } else {
                QStringList labels;
                for (const LandRightTypeOption& option : landRightTypes())
                    labels.append(option.label);
                field->setItems(labels);
                field->setMarker([this](int i) { return i == m_form->rightTypeIndex(); });
                field->setChosenText(labels.at(m_form->rightTypeIndex()));
                connect(field, &SelectField::picked, this, [this, field, labels](int i) {
                    field->setChosenText(labels.at(i));
                    m_form->pickRightType(i);
                });
            }
            widget = field;
        } else {
            auto* box = new QWidget(inputs);
            auto* boxLayout = new QVBoxLayout(box);
            boxLayout->setContentsMargins(0, 0, 0, 0);
            auto* edit = new QLineEdit(box);
            if (!in.label.isEmpty()) {
                auto* caption = new QLabel(in.label, box);
                caption->setBuddy(edit);
                boxLayout->addWidget(caption);
            } else {
                // The hint alone stands in the field: it is the field's name too.
                edit->setAccessibleName(in.hint);
            }
            edit->setMaxLength(SearchDialogShape::maxTextLength);
            edit->setPlaceholderText(in.hint);
            const SearchInput which = in.input;
            connect(edit, &QLineEdit::textChanged, this, [this, which](const QString& t) { m_form->setText(which, t); });
            connect(edit, &QLineEdit::returnPressed, this, &SearchDialog::submit);
            boxLayout->addWidget(edit);
            m_texts.insert(in.input, edit);
            edit->setObjectName(inputName(in.input));
            if (!first)
                first = edit;
            widget = box;
        }
        if (auto* field = qobject_cast<SelectField*>(widget))
            field->setObjectName(inputName(in.input));
        layout->addWidget(widget);
    }
    layout->addStretch();
    scroll->setWidget(inputs);
    cardLayout->addWidget(scroll);

    m_button = new QPushButton(definition.button, m_card);
    m_button->setObjectName(QStringLiteral("SearchButton"));
    m_button->setFixedSize(SearchDialogShape::buttonWidth, SearchDialogShape::buttonHeight);
    connect(m_button, &QPushButton::clicked, this, &SearchDialog::submit);
    cardLayout->addWidget(m_button, 0, Qt::AlignHCenter);

    m_card->move((width() - m_card->width()) / 2, (height() - m_card->height()) / 2);
    if (first)
        first->setFocus();
    else
        m_button->setFocus();
}

SelectField* SearchDialog::selector(SearchInput input) const
{
    return m_selectors.value(input);
}

QLineEdit* SearchDialog::textInput(SearchInput input) const
{
    return m_texts.value(input);
}

void SearchDialog::showRegions()
{
    SelectField* field = selector(SearchInput::Region);
    if (!field)
        return;
    QStringList names;
    QStringList forms;
    for (const VillageItem& item : m_form->regions()) {
        names.append(item.name);
        forms.append(item.textForm());
    }
    field->setItems(names, forms);
    field->setChosenText(m_form->chosenRegion() ? m_form->chosenRegion()->textForm() : QString());
}

void SearchDialog::submit()
{
    // The dialog closes without waiting for the search it hands over.
    if (m_form->submit())
        dismiss(true);
}

void SearchDialog::dismiss(bool searched)
{
    setProperty("dismissed", true);
    m_form->close();
    QWidget* page = parentWidget();
    const QPointer<QWidget> before = m_focusBefore;
    hide();
    deleteLater();
    if (!page)
        return;
    if (!searched && before && page->isAncestorOf(before) && before->isVisible() && before->isEnabled())
        before->setFocus(Qt::OtherFocusReason);
    else
        page->setFocus();
}

bool SearchDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Clicks inside the card never reach the scrim.
    if (watched == m_card && event->type() == QEvent::MouseButtonPress)
        return true;
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        m_card->move((width() - m_card->width()) / 2, (height() - m_card->height()) / 2);
    }
    return QWidget::eventFilter(watched, event);
}

void SearchDialog::mousePressEvent(QMouseEvent* event)
{
    // The card takes its own clicks; what reaches the scrim lies outside it.
    event->accept();
    dismiss();
}

void SearchDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the card as a click beside it does: no search, the page as it was.
    event->accept();
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        dismiss();
}

void SearchDialog::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
}

void SearchDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 110));
}
