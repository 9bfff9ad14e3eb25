#include "session/ui/OtpPage.h"

#include "session/OtpFlow.h"
#include "session/ui/BusySpinner.h"
#include "session/ui/LoginForm.h"
#include "session/ui/Notices.h"
#include "session/ui/OfficeSelector.h"
#include "widgets/GradientButton.h"
#include "widgets/PageAnnouncement.h"
#include "widgets/PageStack.h"
#include "widgets/ReadablePdfView.h"
#include "widgets/Theme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPdfView>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

OtpPage::OtpPage(const OtpHandOver& values, QWidget* parent)
    : QWidget(parent)
    , m_flow(new OtpFlow(values, this))
    , m_left(new QStackedWidget)
    , m_offices(new OfficeSelector([this](const QString& text) { return m_flow->officesMatching(text); }))
    , m_otp(new QLineEdit)
    , m_counter(new QLabel)
    , m_login(new GradientButton(QStringLiteral("Login"), Theme::gradientStart(), Theme::gradientEnd()))
    , m_tick(new QCheckBox)
    , m_pdf(new QPdfDocument(this))
    , m_pdfView(new ReadablePdfView)
{
    setObjectName(QStringLiteral("OtpPage"));

    // Left: the picture, the spinner while the agreement loads, or the agreement itself.
    m_left->addWidget(LoginForm::loginPicture());
    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->setContentsMargins(20, 20, 20, 20);
    waitingLayout->addWidget(new BusySpinner, 0, Qt::AlignCenter);
    m_left->addWidget(waiting);

    auto* agreement = new QWidget;
    agreement->setObjectName(QStringLiteral("agreementPanel"));
    auto* agreementLayout = new QVBoxLayout(agreement);
    agreementLayout->setContentsMargins(20, 20, 20, 20);
    agreementLayout->setSpacing(12);
    auto* intro = new QLabel(QStringLiteral("Harap dibaca dengan seksama Perjanjian Penggunaan Aplikasi berikut ini:"));
    LoginForm::styleCaption(intro);
    intro->setWordWrap(true);
    agreementLayout->addWidget(intro);
    m_pdfView->setPageMode(QPdfView::PageMode::MultiPage);
    m_pdfView->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_pdfView->setDocument(m_pdf);
    // The opening line labels the document it opens, and names it: a reader says it as the
    // document takes the focus. A line of the page's own would be said each time the focus comes
    // into the page, as the page opens and again as it comes back from the office list, a window
    // of its own.
    intro->setBuddy(m_pdfView);
    agreementLayout->addWidget(m_pdfView, 1);
    auto* tickRow = new QHBoxLayout;
    tickRow->addStretch();
    m_tick->setObjectName(QStringLiteral("agreementTick"));
    tickRow->addWidget(m_tick);
    auto* tickText = new QLabel(QStringLiteral("Saya telah membaca isi perjanjian diatas dan setuju"));
    tickText->setBuddy(m_tick);
    tickRow->addWidget(tickText);
    tickRow->addStretch();
    agreementLayout->addLayout(tickRow);
    m_left->addWidget(agreement);

    // Right: office, one-time password, Login.
    auto* officeLabel = new QLabel(QStringLiteral("Pilih Sebuah Kantor"));
    LoginForm::styleCaption(officeLabel);
    auto* otpLabel = new QLabel(QStringLiteral("OTP-Authenticator"));
    LoginForm::styleCaption(otpLabel);
    officeLabel->setBuddy(m_offices);
    otpLabel->setBuddy(m_otp);
    m_otp->setObjectName(QStringLiteral("otp"));
    m_otp->setPlaceholderText(QStringLiteral("Isi OTP Authenticator"));
    m_otp->setMaxLength(OtpFlow::otpLength);
    LoginForm::styleField(m_otp);
    m_counter->setAlignment(Qt::AlignRight);
    m_login->setFixedSize(200, 35);

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addSpacing(20);
    column->addWidget(officeLabel);
    column->addWidget(m_offices);
    column->addSpacing(30);
    column->addWidget(otpLabel);
    column->addWidget(m_otp);
    column->addWidget(m_counter);
    column->addSpacing(20);
    column->addWidget(m_login, 0, Qt::AlignLeft);

    const bool agreementFirst = m_flow->sa();
    LoginForm::layOut(this, m_left, agreementFirst ? 2 : 1, column, 1);
    Accessibility::setRole(m_left, QAccessible::Client);
    // The agreement's opening line is its label's alone (no description of the page's).
    Accessibility::namePage(this, QStringLiteral("Login tahap kedua: pilih kantor dan isi OTP-Authenticator"));
    // The page hands its keys to the office chooser, its first control, as it opens.
    setFocusProxy(m_offices);
    // Tab goes the way of the work: the office, the code, the agreement and its tick, Login.
    // Without this the page, which sits in the Tab chain ahead of the agreement, would hand
    // Tab on from Login back to the chooser, past the agreement.
    setTabOrder(m_otp, m_pdfView);
    setTabOrder(m_pdfView, m_tick);
    setTabOrder(m_tick, m_login);

    m_flow->setNoticeSink([this](NoticeKind kind, const QString& title, const QString& message) {
        showNotice(this, kind, title, message);
    });
    connect(m_flow, &OtpFlow::changed, this, &OtpPage::redraw);
    connect(m_flow, &OtpFlow::signedIn, this, &OtpPage::signedIn);
    connect(m_offices, &OfficeSelector::officeChosen, m_flow, &OtpFlow::chooseOffice);
    connect(m_otp, &QLineEdit::textChanged, m_flow, &OtpFlow::setOtp);
    connect(m_tick, &QCheckBox::toggled, m_flow, &OtpFlow::setAgreementTicked);
    connect(m_login, &QPushButton::clicked, this, [this] { m_flow->onOtpLoginPressed(); });
    // Enter in the OTP field presses Login.
    connect(m_otp, &QLineEdit::returnPressed, m_login, &QPushButton::click);
    redraw();
}

OtpPage::~OtpPage()
{
    // The document reads from the buffer: close it first.
    m_pdf->close();
}

int OtpPage::leftPanel() const
{
    return m_left->currentIndex();
}

void OtpPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    if (!m_flow->sa())
        return;
    m_flow->loadUserAgreementPdf();
    // Said once as the page opens, after the office chooser it hands the keys to: not a line of
    // the page, which a reader would say again each time the focus comes back into it (from the
    // office list, a window of its own).
    QTimer::singleShot(0, this, [this] {
        Accessibility::announce(window(), QStringLiteral("Baca Perjanjian Penggunaan Aplikasi dan centang "
                                                         "persetujuannya sebelum menekan Login."));
    });
}

void OtpPage::redraw()
{
    m_offices->setChosen(m_flow->chosenOffice());
    m_counter->setText(QStringLiteral("%1/%2").arg(m_flow->otp().size()).arg(OtpFlow::otpLength));
    m_tick->setChecked(m_flow->agreementTicked());

    if (!m_flow->sa()) {
        m_left->setCurrentIndex(0);
        return;
    }
    const auto& document = m_flow->agreementDocument();
    if (!document) {
        m_left->setCurrentIndex(1);
        return;
    }
    if (!m_pdfShown) {
        m_pdfShown = true;
        m_pdfBytes = *document;
        m_pdfBuffer.setBuffer(&m_pdfBytes);
        m_pdfBuffer.open(QIODevice::ReadOnly);
        m_pdf->load(&m_pdfBuffer);
        m_pdfView->readTextOf(m_pdfBytes);
    }
    m_left->setCurrentIndex(2);
}
