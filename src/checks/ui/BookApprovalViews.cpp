#include "checks/ui/BookApprovalViews.h"

#include "checks/book/BookCheckState.h"
#include "checks/ui/StepHeader.h"
#include "checks/ui/StepPdfView.h"
#include "checks/ui/StepWidgets.h"
#include "documents/CheckResults.h"
#include "session/ui/CaptchaBox.h"
#include "widgets/PageAnnouncement.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPdfView>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A centred card holding a column.
QWidget* approvalCard(QVBoxLayout** column)
{
    auto* view = new QWidget;
    auto* outer = new QVBoxLayout(view);
    auto* card = new QFrame(view);
    card->setObjectName(QStringLiteral("Card"));
    card->setFrameShape(QFrame::StyledPanel);
    *column = new QVBoxLayout(card);
    (*column)->setContentsMargins(24, 24, 24, 24);
    outer->addStretch();
    outer->addWidget(card, 0, Qt::AlignCenter);
    outer->addStretch();
    return view;
}

QLabel* approvalLine(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// A line of the captcha card, centred over the card's whole width: a word-wrapped label placed
// at its own width is given the height of one line while its text needs two.
QLabel* centredCardLine(const QString& text, const QString& name, QWidget* card, QVBoxLayout* column)
{
    QLabel* label = approvalLine(text, name, card);
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    return label;
}

QPushButton* wideButton(const QString& text, QWidget* parent, std::function<void()> action)
{
    QPushButton* b = stepButton(text, parent, std::move(action));
    b->setFixedSize(200, 35);
    return b;
}

// marked: the circle with the check mark (0: none).
QWidget* approvalPhase(const QString& title, QVBoxLayout** layout, int circles = 3, int marked = 3)
{
    auto* view = new QWidget;
    *layout = new QVBoxLayout(view);
    (*layout)->addWidget(new StepHeader(title, marked, view, circles));
    return view;
}

// The captcha step draws no title; it is the approval phase's step all the same, its picture
// named in its description. It opens on the code's field, made with the step: the box with the
// picture moves from view to view, and a screen reader keeps the parents it was first told, so
// from the picture it would say none of the step's. Once the score is saved the field is off,
// the picture asks for nothing, and the step hands the keys on (its page puts them where the
// officer goes on).
void nameCaptchaStep(QWidget* view, CaptchaBox* captcha, QLineEdit* input)
{
    QWidget* picture = captcha->picture();
    captcha->setAsked(input->isEnabled());
    Accessibility::namePage(view, QStringLiteral("3. Pengesahan"), {picture->accessibleName()});
    picture->setFocusPolicy(Qt::ClickFocus);
    // The field says the picture it is typed from, which its step opens on it beside.
    input->setAccessibleDescription(picture->accessibleName() + QStringLiteral(": ")
                                    + picture->accessibleDescription());
    if (input->isEnabled())
        view->setFocusProxy(input);
}

} // namespace

QWidget* buildCaptchaView(BookCheckState& state, CaptchaBox* captcha)
{
    QVBoxLayout* column = nullptr;
    QWidget* view = approvalCard(&column);
    QWidget* card = column->parentWidget();
    captcha->setParent(card);
    column->addWidget(captcha, 0, Qt::AlignCenter);
    captcha->show();
    column->addSpacing(20);
    auto* input = new QLineEdit(state.captchaInput, card);
    input->setObjectName(QStringLiteral("CaptchaInput"));
    input->setPlaceholderText(QStringLiteral("Ketik kode captcha"));
    input->setAccessibleName(QStringLiteral("Kode captcha"));
    input->setFixedWidth(200);
    BookCheckState* s = &state;
    QObject::connect(input, &QLineEdit::textChanged, card, [s](const QString& text) { s->captchaInput = text; });
    QObject::connect(captcha, &CaptchaBox::generated, input, &QLineEdit::clear);
    // Not tied to the field: a reader would say the label's English words in place of the
    // field's name.
    centredCardLine(QStringLiteral("Enter captcha"), QStringLiteral("CaptchaLabel"), card, column);
    column->addWidget(input, 0, Qt::AlignCenter);
    column->addSpacing(10);
    QPushButton* validate = wideButton(state.kind().captchaButton, card, [s] { s->checkCaptcha(); });
    column->addWidget(validate, 0, Qt::AlignCenter);
    // Return in the field presses the button, as in the login's fields.
    QObject::connect(input, &QLineEdit::returnPressed, validate, &QPushButton::click);
    // A saved score is shown as such; the code is not asked for again.
    const bool saved = state.results().scoreSaved && state.kind().captchaSavesOnce;
    input->setEnabled(!saved);
    validate->setEnabled(!saved && !state.results().scoreBusy);
    // While the score is on its way the button, off, stands in for itself: the page holds the
    // keys pressed on it (not the code's field, where Space would type) and gives them back to it
    // when the save fails.
    if (state.results().scoreBusy)
        markStandIn(validate, validate->objectName());
    if (saved)
        centredCardLine(state.results().kind().scoreSaved.message, QStringLiteral("ScoreSavedLine"), card, column);
    nameCaptchaStep(view, captcha, input);
    return view;
}

QWidget* buildDraftApprovalView(BookCheckState& state, ApprovalDocument document, StepPdfView& pdfView)
{
    CheckResults& results = state.results();
    const std::optional<QByteArray>& pdf = document == ApprovalDocument::Draft ? results.draftPdf : results.statementPdf;
    if (!pdf)
        return stepSpinnerView();
    QVBoxLayout* layout = nullptr;
    const BookCheckKind& kind = state.kind();
    QWidget* view = document == ApprovalDocument::Draft
                          ? approvalPhase(kind.draftTitle, &layout, kind.phaseCircles, kind.phaseCircles)
                          : approvalPhase(kind.statementTitle, &layout, kind.statementCircles, kind.statementMarked);
    const bool draft = document == ApprovalDocument::Draft;
    layout->addWidget(pdfView.showIn(view, *pdf, draft ? QStringLiteral("DraftPdf") : QStringLiteral("StatementPdf"),
                                     draft ? kind.draftTitle : kind.statementTitle),
                      1);
    auto* buttons = new QHBoxLayout;
    BookCheckState* s = &state;
    CheckResults* r = &results;
    if (document == ApprovalDocument::Draft)
        buttons->addWidget(stepButton(QStringLiteral("Kembali"), view, [s] { s->leaveDraft(); }));
    else
        buttons->addWidget(stepButton(QStringLiteral("Kembali"), view, [s] { s->leaveStatement(); }));
    buttons->addStretch();
    const QString save = draft ? kind.draftSaveButton : kind.statementSaveButton;
    // While the save is on its way its spinner stands in for the button, which the keys go back
    // to when the save fails.
    if (results.approvalSaving)
        buttons->addWidget(smallStepSpinner(QStringLiteral("SaveSpinner"), view, save));
    else if (draft)
        buttons->addWidget(stepButton(save, view, [r] { r->finishDraft(); }));
    else
        buttons->addWidget(stepButton(save, view, [r] { r->finishStatement(); }));
    layout->addLayout(buttons);
    return view;
}

QWidget* buildStatusView(BookCheckState& state)
{
    QVBoxLayout* column = nullptr;
    QWidget* view = approvalCard(&column);
    column->addWidget(approvalLine(QStringLiteral("Status Pengesahan: ") + state.approvalStatus,
                                   QStringLiteral("ApprovalStatus"), column->parentWidget()));
    return view;
}

QWidget* buildSignedBookView(BookCheckState& state, std::function<void()> pickScan, std::function<void()> printDraft)
{
    if (!state.results().draftPdf)
        return stepSpinnerView();
    QVBoxLayout* layout = nullptr;
    QWidget* view = approvalPhase(state.kind().signedTitle, &layout);
    auto* scroll = new QScrollArea(view);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Named for screen readers, which reach the card's lines through it.
    scroll->setAccessibleName(state.kind().signedTitle);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    const SignedBookSummary summary = state.signedBookSummary();
    if (summary.isSigned || state.kind().signedLinesAlways) {
        column->addWidget(approvalLine(summary.book, QStringLiteral("SignedBook"), content));
        column->addWidget(approvalLine(summary.signer, QStringLiteral("Signer"), content));
        column->addWidget(approvalLine(summary.date, QStringLiteral("SignedOn"), content));
    }
    column->addWidget(approvalLine(summary.status, QStringLiteral("ApprovalStatus"), content));
    if (summary.isSigned) {
        BookCheckState* s = &state;
        column->addSpacing(state.kind().signedGap);
        auto* actions = new QHBoxLayout;
        // The card of a document that prints on no blank centres its two actions, 64 apart.
        if (!state.kind().printsOnBlank) {
            actions->setSpacing(64);
            actions->addStretch();
        }
        // A page without a scan or stored-version step offers neither.
        if (state.steps().scanUpload >= 0)
            actions->addWidget(wideButton(state.kind().scanButton, content, std::move(pickScan)));
        if (state.steps().storedFindings >= 0)
            actions->addWidget(wideButton(QStringLiteral("Cek Blok Data"), content, [s] { s->openStoredCheck(); }));
        actions->addStretch();
        column->addLayout(actions);
    }
    if (summary.isSigned && state.kind().printsDraftDirectly) {
        column->addWidget(wideButton(QStringLiteral("Cetak"), content, std::move(printDraft)));
    } else if (summary.isSigned && state.kind().printsOnBlank) {
        BookCheckState* s = &state;
        column->addSpacing(50);
        column->addWidget(approvalLine(QStringLiteral("Nomor Seri Blanko"), QStringLiteral("BlankSerialLabel"), content));
        auto* serial = new QLineEdit(state.blankSerialInput, content);
        serial->setObjectName(QStringLiteral("BlankSerial"));
        serial->setPlaceholderText(QStringLiteral("Isi Nomor Seri Blanko"));
        serial->setAccessibleName(QStringLiteral("Nomor Seri Blanko"));
        serial->setAlignment(Qt::AlignCenter);
        serial->setMaxLength(state.kind().blankSerialMaxLength);
        serial->setFixedWidth(200);
        QObject::connect(serial, &QLineEdit::textChanged, content,
                         [s](const QString& text) { s->blankSerialInput = text; });
        column->addWidget(serial);
        column->addWidget(wideButton(QStringLiteral("Cetak"), content,
                                     [s] { s->results().checkPrintStatus(s->blankSerialInput); }));
    }
    column->addStretch();
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
    return view;
}

QWidget* buildUploadView(BookCheckState& state, StepPdfView& pdfView)
{
    CheckResults& results = state.results();
    if (!results.scanBytes)
        return stepSpinnerView();
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->addWidget(
        pdfView.showIn(view, *results.scanBytes, QStringLiteral("ScanPdf"), QStringLiteral("Dokumen pindaian")), 1);
    auto* buttons = new QHBoxLayout;
    BookCheckState* s = &state;
    CheckResults* r = &results;
    const int back = s->steps().uploadBack >= 0 ? s->steps().uploadBack : s->steps().draftApproval;
    buttons->addWidget(stepButton(QStringLiteral("Kembali"), view, [s, back] { s->setStep(back); }));
    buttons->addStretch();
    buttons->addWidget(stepButton(QStringLiteral("Unggah"), view, [r] { r->uploadAnalogScan(); }));
    layout->addLayout(buttons);
    return view;
}
