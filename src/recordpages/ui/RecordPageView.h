#pragma once

#include "recordpages/RecordPageContent.h"
#include "widgets/RedrawnInPlace.h"

#include <QColor>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGridLayout;
class QScrollArea;

// Draws any record page's content: the card with the title, the row of four column boxes, the
// details (scrolling unless the content says otherwise), the divider, the checkbox row, and
// the round back button over the middle of the card's right edge. A tap on the checkbox calls
// onChecked with the new state and the content's page text; the view never changes its own
// state, the check page draws it again, which the view on screen takes in place where only the
// tick's state differs.
class RecordPageView : public QWidget, public RedrawnInPlace {
    Q_OBJECT
public:
    using CheckedCallback = std::function<void(bool checked, const QString& pageText)>;

    RecordPageView(RecordPageContent content, CheckedCallback onChecked, std::function<void()> onBack,
                   QWidget* parent = nullptr);

    const RecordPageContent& content() const { return m_content; }
    QCheckBox* checkBox() const { return m_checkBox; }
    QWidget* backButton() const { return m_back; }

    bool takeStateOf(QWidget* redrawn) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RecordPageContent m_content;
    QWidget* m_card = nullptr;
    QCheckBox* m_checkBox = nullptr;
    QWidget* m_back = nullptr;
    // The four column boxes, in a row or two over two as the width allows.
    void placeKolomBoxes(int perRow);
    QScrollArea* m_kolomRow = nullptr;
    QGridLayout* m_kolomGrid = nullptr;
    QList<QWidget*> m_kolomBoxes;
    int m_kolomPerRow = 0;
};
