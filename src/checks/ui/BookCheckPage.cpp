#include "checks/ui/BookCheckPage.h"

#include "checks/book/BookCheckState.h"
#include "checks/ui/BookApprovalViews.h"
#include "checks/ui/StepWidgets.h"
#include "documents/CheckResults.h"
#include "documents/ui/PdfFileDialog.h"
#include "documents/ui/PdfPrinting.h"
#include "search/SearchRowTile.h"
#include "session/ui/Notices.h"

#include <QListWidget>
#include <QMessageBox>

namespace {

// The service's text of a refused save over the page, or over its window once the page has
// closed; closed with "Ok".
void showSaveRefusal(QWidget* over, const QString& text)
{
    auto* dialog = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Perhatian"), text, QMessageBox::NoButton, over);
    dialog->setObjectName(QStringLiteral("MeasurementMessageDialog"));
    dialog->setTextFormat(Qt::PlainText);
    dialog->addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    holdNoticesWhile(dialog);
    // "Ok" gives the keys back to the window, where the page keeps them on the control that
    // opened the dialog (the step's save button, drawn again meanwhile): a window manager that
    // activates no window as a dialog goes left them nowhere.
    const QPointer<QWidget> window(over->window());
    QObject::connect(dialog, &QDialog::finished, [window] {
        if (window && window->isVisible())
            window->activateWindow();
    });
    dialog->open();
}

} // namespace

BookCheckPage::BookCheckPage(const QString& title, const QStringList& helpLines, QWidget* parent)
    : CheckPageFrame(title, helpLines, parent)
{
}

void BookCheckPage::attachState(BookCheckState* state)
{
    m_bookState = state;
    connect(this, &CheckPageFrame::rowTapped, this, [state](int index) { state->startCheck(index); });
    connect(state, &BookCheckState::changed, this, &BookCheckPage::redraw);
    connect(state, &BookCheckState::noticeRequested, this,
            [this](NoticeKind kind, const QString& title, const QString& message) {
                showNotice(this, kind, title, message);
            });
    const auto markChosenRow = [this, state] {
        if (const std::optional<int> chosen = state->chosenRowOnList())
            rowList()->setCurrentRow(*chosen);
    };
    connect(state, &BookCheckState::rowsChanged, this, [this, markChosenRow] {
        redrawRows();
        // The book on screen stays chosen when a row above it leaves.
        markChosenRow();
    });
    // A search that still lists the book on screen shows its row chosen; one that does not
    // takes its step view off the page.
    connect(this, &CheckPageFrame::searchFinished, state, [state, markChosenRow] {
        markChosenRow();
        state->searchEnded();
    });
    // A save's outcome is told in this page's window, whatever page is on screen by then.
    state->results().setSaveTeller([this] {
        const QPointer<QWidget> window(this->window());
        const QPointer<BookCheckPage> page(this);
        return SaveTeller{[window](NoticeKind kind, const QString& title, const QString& message) {
                              showNotice(window, kind, title, message);
                          },
                          [window, page](const QString& text) {
                              QWidget* over = page && page->isVisible() ? static_cast<QWidget*>(page) : window.data();
                              if (over)
                                  showSaveRefusal(over, text);
                          }};
    });
    m_captcha = new CaptchaBox([state](const QString& code) { state->captchaText = code; }, this);
    m_captcha->hide();
    m_scanPicker = [this] { return pickPdfFile(this); };
    m_printer = [this](const QByteArray& pdf) { printPdfWithDialog(this, pdf); };
    connect(&state->results(), &CheckResults::printPermitted, this, [this, state] {
        if (state->results().draftPdf)
            m_printer(*state->results().draftPdf);
    });
}

void BookCheckPage::pickScan()
{
    const QStringList files = m_scanPicker();
    m_bookState->results().setPickedFiles(files.isEmpty() ? std::nullopt : std::optional<QStringList>(files));
}

QList<SearchRowTile> BookCheckPage::rowTiles() const
{
    return tilesOf(m_bookState->searchRows(), bookSearchRowTile<LandBookSearchRow>);
}

void BookCheckPage::redraw()
{
    setBusy(m_bookState->loading);
    // Where the keys are before the build, which takes the page's widgets (the document, the
    // captcha box) out of the view on screen with them.
    const QPointer<QWidget> focused = keysOnPage();
    // The captcha box outlives the view it sits in.
    if (m_captcha && m_captcha->parentWidget() != this) {
        releaseKeysQuietly(m_captcha);
        m_captcha->hide();
        m_captcha->setParent(this);
    }
    QWidget* view = buildCheckStep();
    setStepView(view, StepSubject{m_bookState->step, m_bookState->generation(), m_bookState->selectedEntryId},
                focused);
    m_stepPdf.parkOutside(stepView());
}

QWidget* BookCheckPage::buildApprovalStep()
{
    BookCheckState* s = m_bookState;
    const ApprovalRoad road = s->routeApproval();
    // Started after this redraw, like the report: their answers redraw the page themselves.
    QMetaObject::invokeMethod(s, [s, road] { s->startApprovalDocument(road); }, Qt::QueuedConnection);
    switch (road) {
    case ApprovalRoad::Captcha: {
        QWidget* view = buildCaptchaView(*s, m_captcha);
        // Saved, the step asks nothing more: the officer goes on from the notice to the list.
        if (!view->focusProxy())
            view->setFocusProxy(rowList());
        return view;
    }
    case ApprovalRoad::Draft:
        return buildDraftApprovalView(*s, ApprovalDocument::Draft, m_stepPdf);
    case ApprovalRoad::Statement:
        return buildDraftApprovalView(*s, ApprovalDocument::Statement, m_stepPdf);
    case ApprovalRoad::SignedBook:
        return buildSignedBookView(*s, [this] { pickScan(); }, [this, s] {
            if (s->results().draftPdf)
                m_printer(*s->results().draftPdf);
        });
    case ApprovalRoad::StatusLine:
        return buildStatusView(*s);
    }
    return buildStatusView(*s);
}
