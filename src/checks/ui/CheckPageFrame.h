#pragma once

#include "search/SearchDialogDefinition.h"
#include "search/SearchForm.h"
#include "search/SearchKeys.h"
#include "search/SearchRowTile.h"
#include "widgets/EscapeButton.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class CoverPicture;
class QAbstractButton;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QStackedWidget;
class QToolButton;
class ShortcutLayer;

// One row of a result or entry list: leading mark, bold title over subtitle, trailing mark or text.
QWidget* rowTileWidget(const SearchRowTile& tile, QWidget* parent);
// Appends a row drawn by its tile widget, its texts in the colour of the row chosen or not; the
// item carries the tile's texts for a screen reader, which reads the item, not the widget over it.
QListWidgetItem* addRowTileItem(QListWidget* list, const SearchRowTile& tile);
// The usage help of a step view, one line under the other.
QWidget* helpView(const QStringList& lines);

// What a step view shows: the wizard's step, the document under check (a count that changes
// with each one chosen) and the entry whose page it is. A view drawn for the subject already
// shown is that step redrawn in place, not a step that opens.
struct StepSubject {
    int step = 0;
    int document = 0;
    QString entry;
    friend bool operator==(const StepSubject&, const StepSubject&) = default;
};

// The frame the five check pages share: app bar (back, title, search menu), the shortcut
// layer around the page, and a body that shows the background until a search found rows,
// then the result list beside the step view.
class CheckPageFrame : public QWidget {
    Q_OBJECT
public:
    // The title is titlePrefix + the office name of the signed-in session.
    CheckPageFrame(const QString& titlePrefix, const QStringList& helpLines, QWidget* parent = nullptr);

    QString title() const;
    QMenu* searchMenu() const { return m_menu; }
    ShortcutLayer* shortcuts() const { return m_layer; }
    QListWidget* rowList() const { return m_rows; }
    // Whether the result list (not the background) is shown.
    bool showsRows() const;
    // Whether the busy spinner stands in for the result list and the step view.
    bool showsSpinner() const;
    QWidget* stepView() const { return m_stepView; }
    // Whether the background picture arrived.
    bool hasBackgroundPicture() const;

Q_SIGNALS:
    // A search ended (with or without rows, or with its notice) and the page is redrawn.
    void searchFinished();
    void rowTapped(int index);

protected:
    // A search opener: an entry of the search menu and, where given, its key set.
    void addSearch(const QString& menuText, std::optional<SearchKeySet> keys, std::function<void()> open);
    // The tiles of the current rows, in their order.
    virtual QList<SearchRowTile> rowTiles() const = 0;
    // Redraws the list from rowTiles().
    void redrawRows();
    // Awaits a search, redraws, and shows the warning of a failure.
    QCoro::Task<void> finishSearch(QCoro::Task<void> search);
    // Opens a search dialog over the page; its notices show on the page.
    void openSearchDialog(SearchDialogKind kind, SearchHandler onSearch);
    // Page start: reads the office name for the title, then opens the page's first search.
    void openOnStart(std::function<void()> open);
    // Puts a new step view beside the result list in place of the one shown. A step that
    // opens where the focus does not follow is said to a screen reader; a step redrawn in place
    // is not said again. `focused`: where the keys were on the page before the view was built
    // (keysOnPage()); a build may take a widget out of the view on screen.
    void setStepView(QWidget* view, const StepSubject& subject);
    void setStepView(QWidget* view, const StepSubject& subject, QWidget* focused);
    // The widget of this page's window that has the keys, or gets them back when the window is
    // active again (a dialog over it, another window in front); none when neither is on the page.
    QWidget* keysOnPage() const;
    // A busy page shows the spinner in place of the result list and the step view.
    void setBusy(bool busy);
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab go round the controls on screen: the search card's while it is open,
    // else the result list's, the step view's and, last, the app bar's back arrow.
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<void> start(std::function<void()> open);
    QCoro::Task<void> loadBackground(QString url);
    // A result row opened, by a tap or by a key: marked chosen, then handed on as rowTapped.
    void openRow(int row);

    QString m_titlePrefix;
    QLabel* m_title;
    QAbstractButton* m_back = nullptr;
    QWidget* m_menuButton = nullptr;
    QMenu* m_menu;
    ShortcutLayer* m_layer;
    QStackedWidget* m_body;
    CoverPicture* m_background;
    QListWidget* m_rows;
    QWidget* m_stepView;
    bool m_busy = false;
    // The keys left a step view that had them and wait for the next one.
    bool m_stepKeysWaiting = false;
    // The control of the step on screen whose keys the page holds while its work is under way
    // (a spinner in its place): the step drawn again with it gives them back.
    QString m_keysWaitFor;
    // The step on screen.
    std::optional<StepSubject> m_stepShown;
    // The step a screen reader was last told of, as it opened or as the focus went into it.
    std::optional<StepSubject> m_stepHeard;

    void showBody(bool hasRows);
};
