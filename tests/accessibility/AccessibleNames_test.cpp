#include "search/SearchFixture.h"

#include "models/TestJson.h"

#include "app/ui/CheckPages.h"
#include "checks/book/BookCheck.h"
#include "checks/landbook/LandBookSearch.h"
#include "checks/mortgage/MortgageBookSearch.h"
#include "checks/survey/MeasurementDocumentSearch.h"
#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "checks/mortgage/MortgageBookCheckState.h"
#include "checks/mortgage/ui/MortgageBookCheckPage.h"
#include "checks/strata/StrataBookCheckState.h"
#include "checks/strata/ui/StrataBookCheckPage.h"
#include "checks/survey/MeasurementCheck.h"
#include "checks/survey/ui/MeasurementCheckPage.h"
#include "checks/ui/BookStepViews.h"
#include "checks/ui/CheckPageFrame.h"
#include "documents/CheckResults.h"
#include "models/BookDetails.h"
#include "recordpages/ui/RecordPageView.h"
#include "search/SearchQuery.h"
#include "search/ui/SearchDialog.h"
#include "search/ui/ShortcutLayer.h"
#include "search/ui/SelectField.h"
#include "session/IdCipher.h"
#include "session/LoginFlow.h"
#include "session/ScriptedService.h"
#include "session/ui/CaptchaBox.h"
#include "session/ui/HomePage.h"
#include "session/ui/LoginPage.h"
#include "session/ui/Notices.h"
#include "session/ui/OfficeSelector.h"
#include "session/ui/OtpPage.h"
#include "support/AccessibleEventLog.h"
#include "widgets/PageAnnouncement.h"
#include "widgets/PageStack.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// What a screen reader says for a control: at least one letter.
bool sayable(const QString& name)
{
    for (const QChar c : name)
        if (c.isLetter())
            return true;
    return false;
}

// On Linux a combo box's name is its chosen text ("1:1.000"); the screen reader says the label
// it is labelled by before it.
bool sayableByItsLabel(QAccessibleInterface* iface)
{
    if (iface->role() != QAccessible::ComboBox)
        return false;
    for (const auto& [label, relation] : iface->relations(QAccessible::Label))
        if (label && sayable(label->text(QAccessible::Name)))
            return true;
    return false;
}

bool isControlRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// Walks the interface and its children as assistive technology does, and lists every
// focusable control, field or button whose name a screen reader could not say.
void collectNameless(QAccessibleInterface* iface, const QString& path, QStringList& nameless, int depth = 0)
{
    if (!iface || depth > 40)
        return;
    const QString name = iface->text(QAccessible::Name);
    QObject* object = iface->object();
    const QString here = path + u'/'
        + (object ? QString::fromLatin1(object->metaObject()->className())
                  + (object->objectName().isEmpty() ? QString() : u'#' + object->objectName())
                  : QStringLiteral("role %1").arg(int(iface->role())));
    if ((iface->state().focusable || isControlRole(iface->role())) && !sayable(name) && !sayableByItsLabel(iface))
        nameless.append(here + QStringLiteral(" [role %1, name \"%2\"]").arg(int(iface->role())).arg(name));
    const int count = iface->childCount();
    for (int i = 0; i < count; ++i)
        collectNameless(iface->child(i), here, nameless, depth + 1);
}

// The window's pages and views over the fake service, the office kept as login keeps it and
// a credential store in memory.
class AccessiblePages : public SearchTest {
public:
    void SetUp() override
    {
        SearchTest::SetUp();
        service.handler = [](const ApiRequest& r) {
            if (r.operation == "ambilkabupaten")
                return HandlerDocumentService::Reply{200, regionsJson({{"K1", "Kabupaten Utara"}})};
            if (r.operation == "getrawdetailpersildraft")
                return HandlerDocumentService::Reply{200, fixtureBytes(QStringLiteral("draft_parcel.json"))};
            return HandlerDocumentService::Reply{
                200, regionsJson({{"V1", "Kelurahan Desa Baru"}, {"V2", "Desa Lama"}, {"V3", "Desa Tengah"}})};
        };
        host = std::make_unique<QWidget>();
        host->resize(1280, 800);
        host->show();
    }
    void TearDown() override
    {
        host.reset();
        SearchTest::TearDown();
    }

    // A page of the window, shown in the host as the window shows it.
    template <class Page>
    Page* place(Page* page)
    {
        page->setParent(host.get());
        page->resize(host->size());
        page->show();
        return page;
    }

    // A page made but never shown: its start (certificate, agreement download) stays off.
    QWidget* unshown(QWidget* page)
    {
        page->setParent(host.get());
        return page;
    }

    SearchDialog* searchCard(SearchDialogKind kind)
    {
        SearchDialog* dialog = SearchDialog::open(
            host.get(), kind, [this](const QStringList& values) { searches.append(values); },
            [](NoticeKind, const QString&, const QString&) {});
        // The card with its region list filled, as the officer meets it.
        waitUntil([&] {
            return !dialog->form().definition().has(SearchInput::Region)
                || !dialog->selector(SearchInput::Region)->rows().isEmpty();
        });
        return dialog;
    }

    static OtpHandOver handOver(bool agreement)
    {
        OtpHandOver values;
        values.offices = {{"K-1", "Kantor Pertanahan Kota Arunika"},
                          {"K-2", "Kantor Pertanahan Kabupaten Belantara"},
                          {"K-3", "Kantor Wilayah Cendana"}};
        values.username = QStringLiteral("petugas");
        values.sa = agreement;
        return values;
    }

    static RecordPageContent recordPage()
    {
        RecordPageContent content;
        content.title = QStringLiteral("CATATAN PENDAFTARAN : JUAL BELI");
        content.kolom = std::array<QString, 4>{"Kolom satu", "dua", "", "empat"};
        content.details = {{ScreenBlock::Kind::Line, QStringLiteral("Tanggal Pencatatan: 05 Maret 2021"), {}},
                           {ScreenBlock::Kind::Forms, QStringLiteral("Daftar Isian"), {"DI 208 1/2021"}}};
        content.checkboxLabel = QStringLiteral("Isian catatan ini sudah sesuai");
        return content;
    }

    MemoryCredentialStore store;
    std::unique_ptr<QWidget> host;
    QList<QStringList> searches;
};

// The pages and views of the window; another page joins with one row. `shows`: the object name
// or class of a widget the view must hold (not a spinner in its place).
struct PageCase {
    const char* name;
    std::function<QWidget*(AccessiblePages&)> make;
    const char* shows = nullptr;
};

// Whether the page's step view (the page itself for other pages) shows such a widget.
bool holds(QWidget* page, const char* what)
{
    auto* frame = qobject_cast<CheckPageFrame*>(page);
    QWidget* view = frame ? frame->stepView() : page;
    const QString name = QString::fromLatin1(what);
    QList<QWidget*> widgets = view->findChildren<QWidget*>();
    widgets.prepend(view);
    for (QWidget* w : widgets)
        if ((w == view || w->isVisibleTo(view))
            && (w->objectName() == name || name == QLatin1String(w->metaObject()->className())))
            return true;
    return false;
}

std::function<QWidget*(AccessiblePages&)> searchCardOf(SearchDialogKind kind)
{
    return [kind](AccessiblePages& t) -> QWidget* { return t.searchCard(kind); };
}

// The check pages' shared frame with rows found, each drawn by a tile widget.
class RowsFoundFrame : public CheckPageFrame {
public:
    explicit RowsFoundFrame(QList<SearchRowTile> tiles = {{RowMark::Red, "00008", "Desa Lama", std::nullopt,
                                                           "Masih Berlaku", "belum pernah divalidasi", ""},
                                                          {RowMark::Blue, "00009", "", RowMark::Green, "",
                                                           "sudah divalidasi ulang", "dokumen elektronik"}})
        : CheckPageFrame(QStringLiteral("Validasi Buku Tanah "), {QStringLiteral("Tekan Ctrl+Shift+L")})
        , m_tiles(std::move(tiles))
    {
        redrawRows();
    }

protected:
    QList<SearchRowTile> rowTiles() const override { return m_tiles; }

private:
    QList<SearchRowTile> m_tiles;
};

RegisterEntry entryOf(const char* id, qint64 sequence, const char* type)
{
    RegisterEntry entry;
    entry.CATATANID = QString::fromLatin1(id);
    entry.URUTAN = sequence;
    entry.TIPE = QString::fromLatin1(type);
    return entry;
}

// A passed and a failed finding.
QList<Finding> sampleFindings()
{
    return {Finding(QStringLiteral("Indeks catatan sudah berurutan"), Category::Struktur, true, 0),
            Finding(QStringLiteral("Catatan ROYA (2) belum dilengkapi nama penandatangan"), Category::Kelengkapan, false,
                    2)};
}

// Every document of the approval steps received, so that each shows its view, not a spinner.
void receiveEveryDocument(CheckResults& results)
{
    for (std::optional<QByteArray>* pdf : {&results.reportPdf, &results.draftPdf, &results.statementPdf, &results.scanBytes})
        *pdf = QByteArray("%PDF-1.4");
    results.reportBusy = results.draftBusy = results.statementBusy = results.scanLoaded = true;
}

// A land book's evaluation or verification step as the page shows it, over a check state of
// its own with findings and register entries.
class CheckStepHost : public QWidget {
public:
    explicit CheckStepHost(bool verification)
    {
        state.findings = sampleFindings();
        state.detail = std::make_shared<LandBookDetail>();
        state.detail->rawDokumenHak = RightsDocument();
        RegisterEntry roya = entryOf("c2", 2, "ROYA");
        roya.TANGGALPENERBITAN = QStringLiteral("2021-03-05T00:00:00");
        state.detail->rawCatatan = QList<RegisterEntry>{roya, entryOf("c0", 0, "PENDAFTARAN PERTAMA KALI")};
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(verification ? buildVerificationView(state) : buildEvaluationView(state));
    }
    LandBookCheckState state;
};

// A check page as it opens: the app bar, the help and the first search card over it.
std::function<QWidget*(AccessiblePages&)> checkPageOf(DocumentKind kind)
{
    return [kind](AccessiblePages& t) -> QWidget* {
        QWidget* page = t.place(makeCheckPage(kind));
        waitUntil([&] { return SearchDialog::openOver(page) != nullptr; });
        spin(50);
        return page;
    };
}

// What a load and a run leave on a book page: an opening entry, a roya and a data-quality
// entry, the findings, and every document of the approval steps already received.
template <class Detail>
void prepareBook(BookCheckState& state)
{
    auto& book = dynamic_cast<BookCheck<Detail>&>(state);
    book.detail = std::make_shared<Detail>();
    book.detail->rawCatatan = QList<RegisterEntry>{entryOf("c3", 3, "PENINGKATAN KUALITAS DATA"),
                                                   entryOf("c2", 2, "ROYA"), entryOf("c0", 0, "PENDAFTARAN PERTAMA KALI")};
    // The land book's opening page reads its rights document.
    if constexpr (std::is_same_v<Detail, LandBookDetail>)
        book.detail->rawDokumenHak = RightsDocument();
    state.findings = sampleFindings();
    state.storedFindings = state.findings;
    state.selectedEntryId = QStringLiteral("c0");
    receiveEveryDocument(state.results());
}

// How a book goes on from its load: the road its approval steps take.
using Road = std::function<void(BookCheckState&)>;
const Road analog = [](BookCheckState&) {};
const Road electronic = [](BookCheckState& s) {
    s.electronicDocument = true;
    s.measurementHasImage = true;
};
const Road signedBook = [](BookCheckState& s) {
    electronic(s);
    s.approvalStatus = QStringLiteral("TTE");
};
// A land book with one book record in the electronic process: the conformity statement.
const Road inProcess = [](BookCheckState& s) {
    electronic(s);
    LandBook record;
    record.PROSESESERTIPIKAT = 1;
    static_cast<LandBookCheckState&>(s).detail->rawBukuTanah = QList<LandBook>{record};
};
const Road dataQuality = [](BookCheckState& s) {
    auto& land = static_cast<LandBookCheckState&>(s);
    Parcel parcel;
    parcel.PERSILID = IdCipher::encryptOfficeId(QStringLiteral("PERSIL-1"));
    land.detail->rawPersil = QList<Parcel>{parcel};
    land.selectedEntryId = QStringLiteral("c3");
};

// A book page at one of its steps, its search card closed, over the book above.
template <class Page, class Detail>
std::function<QWidget*(AccessiblePages&)> bookStepOf(DocumentKind kind, int step, Road road = analog)
{
    return [kind, step, road](AccessiblePages& t) -> QWidget* {
        auto* page = static_cast<Page*>(t.place(makeCheckPage(kind)));
        waitUntil([&] { return SearchDialog::openOver(page) != nullptr; });
        SearchDialog::openOver(page)->close();
        prepareBook<Detail>(page->state());
        road(page->state());
        page->state().setStep(step);
        spin(20);
        // The views that load first (the data-quality map) are read once loaded.
        waitUntil([&] {
            QWidget* waiting = page->stepView()->template findChild<QLabel*>(QStringLiteral("DataQualityText"));
            return !waiting || !waiting->isVisible();
        }, 3000);
        spin(20);
        return page;
    };
}

const auto landBookStepOf = [](int step, Road road = analog) {
    return bookStepOf<LandBookCheckPage, LandBookDetail>(DocumentKind::LandBook, step, road);
};
const auto strataBookStepOf = [](int step, Road road = analog) {
    return bookStepOf<StrataBookCheckPage, StrataBookDetail>(DocumentKind::StrataBook, step, road);
};
const auto mortgageBookStepOf = [](int step, Road road = analog) {
    return bookStepOf<MortgageBookCheckPage, MortgageBookDetail>(DocumentKind::MortgageBook, step, road);
};

// A survey-document or floor-plan page at one of its steps, its state as a load of a document
// in the electronic process leaves it (findings, the draft, the statement, the report and a
// scan there already); not electronic, it gets the captcha.
std::function<QWidget*(AccessiblePages&)> measurementStepOf(DocumentKind kind, int step, bool electronicDocument = true,
                                                            const char* approvalStatus = "TTE")
{
    return [kind, step, electronicDocument, approvalStatus](AccessiblePages& t) -> QWidget* {
        auto* page = static_cast<MeasurementCheckPage*>(t.place(makeCheckPage(kind)));
        waitUntil([&] { return SearchDialog::openOver(page) != nullptr; });
        SearchDialog::openOver(page)->close();
        MeasurementCheck& check = page->check();
        SurveyDocument edition;
        edition.ESURATUKUR = QStringLiteral("1");
        edition.PROSESESURATUKUR = 1;
        if (kind == DocumentKind::FloorPlan) {
            FloorPlanDetail detail;
            FloorPlan plan;
            plan.EGAMBARDENAH = QStringLiteral("1");
            plan.PROSESEGAMBARDENAH = 1;
            detail.rawGambarDenah = {plan};
            check.floorPlanDetail = std::make_shared<const FloorPlanDetail>(detail);
        } else {
            SurveyDocumentDetail detail;
            detail.rawSuratUkur = {edition};
            check.surveyDetail = std::make_shared<const SurveyDocumentDetail>(detail);
        }
        check.electronicDocument = electronicDocument;
        check.approvalStatus = QString::fromLatin1(approvalStatus);
        check.findings = sampleFindings();
        check.storedFindings = check.findings;
        receiveEveryDocument(check.results());
        check.mapImage() = QByteArray(300, 'p');
        check.setStep(step);
        spin(20);
        return page;
    };
}

const QList<PageCase> accessiblePages{
    {"login", [](AccessiblePages& t) { return t.unshown(new LoginPage); }},
    {"otp", [](AccessiblePages& t) -> QWidget* { return t.place(new OtpPage(AccessiblePages::handOver(false))); }},
    {"otp with the agreement", [](AccessiblePages& t) { return t.unshown(new OtpPage(AccessiblePages::handOver(true))); }},
    {"home", [](AccessiblePages& t) -> QWidget* { return t.place(new HomePage); }},
    {"land-book search", searchCardOf(SearchDialogKind::LandBook)},
    {"strata-book search", searchCardOf(SearchDialogKind::StrataBook)},
    {"mortgage-book search", searchCardOf(SearchDialogKind::MortgageBook)},
    {"survey-document search", searchCardOf(SearchDialogKind::SurveyDocument)},
    {"floor-plan search", searchCardOf(SearchDialogKind::FloorPlan)},
    {"land-book NIB search", searchCardOf(SearchDialogKind::LandBookNib)},
    {"floor-plan NIB search", searchCardOf(SearchDialogKind::FloorPlanNib)},
    // Every step of every check page, each approval road of the land book, and the map views.
    {"land-book check page", checkPageOf(DocumentKind::LandBook)},
    {"land-book evaluation", landBookStepOf(LandBookStep::Evaluation), "Findings"},
    {"land-book report", landBookStepOf(LandBookStep::Report), "ReportPdf"},
    {"land-book verification", landBookStepOf(LandBookStep::Verification), "Entries"},
    {"land-book record page", landBookStepOf(LandBookStep::RecordPage), "RecordPageView"},
    {"land-book data-quality map", landBookStepOf(LandBookStep::RecordPage, dataQuality), "PreviewBack"},
    {"land-book map check", landBookStepOf(LandBookStep::MapCheck), "ParcelMapView"},
    {"land-book parcel picture", landBookStepOf(LandBookStep::ParcelPicture), "LandBookDocumentImageView"},
    {"land-book captcha", landBookStepOf(LandBookStep::Approval), "CaptchaInput"},
    {"land-book statement", landBookStepOf(LandBookStep::Approval, inProcess), "StatementPdf"},
    {"land-book draft", landBookStepOf(LandBookStep::DraftApproval, electronic), "DraftPdf"},
    {"land-book signed card", landBookStepOf(LandBookStep::DraftApproval, signedBook), "SignedBook"},
    {"land-book approval status", landBookStepOf(LandBookStep::Approval, [](BookCheckState& s) {
         inProcess(s);
         s.approvalStatus = QStringLiteral("TTE");
     }),
     "ApprovalStatus"},
    {"land-book scan upload", landBookStepOf(LandBookStep::ScanUpload, signedBook), "ScanPdf"},
    {"land-book stored findings", landBookStepOf(LandBookStep::StoredFindings, signedBook), "StoredFindings"},
    {"land-book step without a view", landBookStepOf(11)},
    {"strata-book check page", checkPageOf(DocumentKind::StrataBook)},
    {"strata-book evaluation", strataBookStepOf(StrataBookStep::Evaluation), "Findings"},
    {"strata-book report", strataBookStepOf(StrataBookStep::Report), "ReportPdf"},
    {"strata-book verification", strataBookStepOf(StrataBookStep::Verification), "Entries"},
    {"strata-book record page", strataBookStepOf(StrataBookStep::RecordPage), "RecordPageView"},
    {"strata-book unit map", strataBookStepOf(StrataBookStep::UnitMap), "UnitMapView"},
    {"strata-book captcha", strataBookStepOf(StrataBookStep::Approval), "CaptchaInput"},
    {"strata-book draft", strataBookStepOf(StrataBookStep::DraftApproval, electronic), "DraftPdf"},
    {"strata-book signed card", strataBookStepOf(StrataBookStep::DraftApproval, signedBook), "SignedBook"},
    {"strata-book scan upload", strataBookStepOf(StrataBookStep::ScanUpload, signedBook), "ScanPdf"},
    {"strata-book stored findings", strataBookStepOf(StrataBookStep::StoredFindings, signedBook), "StoredFindings"},
    {"mortgage-book check page", checkPageOf(DocumentKind::MortgageBook)},
    {"mortgage-book evaluation", mortgageBookStepOf(MortgageBookStep::Evaluation), "Findings"},
    {"mortgage-book report", mortgageBookStepOf(MortgageBookStep::Report), "ReportPdf"},
    {"mortgage-book verification", mortgageBookStepOf(MortgageBookStep::Verification), "Entries"},
    {"mortgage-book record page", mortgageBookStepOf(MortgageBookStep::RecordPage), "RecordPageView"},
    {"mortgage-book captcha", mortgageBookStepOf(MortgageBookStep::Approval), "CaptchaInput"},
    {"mortgage-book draft", mortgageBookStepOf(MortgageBookStep::DraftApproval, electronic), "DraftPdf"},
    {"survey-document check page", checkPageOf(DocumentKind::SurveyDocument)},
    {"floor-plan check page", checkPageOf(DocumentKind::FloorPlan)},
    {"survey-document evaluation", measurementStepOf(DocumentKind::SurveyDocument, MeasurementStep::Evaluation), "Findings"},
    {"survey-document map step", measurementStepOf(DocumentKind::SurveyDocument, MeasurementStep::Map), "MeasurementMapStep"},
    {"survey-document textual check", measurementStepOf(DocumentKind::SurveyDocument, MeasurementStep::TextualCheck), "MeasurementPicture"},
    {"survey-document description", measurementStepOf(DocumentKind::SurveyDocument, MeasurementStep::Description), "RecordPageView"},
    {"survey-document statement", measurementStepOf(DocumentKind::SurveyDocument, MeasurementStep::Statement, true, "Mulai"), "StatementPdf"},
    {"survey-document approval status", measurementStepOf(DocumentKind::SurveyDocument, MeasurementStep::Statement), "ApprovalStatus"},
    {"survey-document signed card", measurementStepOf(DocumentKind::SurveyDocument, MeasurementStep::Draft), "ApprovalStatus"},
    {"survey-document report", measurementStepOf(DocumentKind::SurveyDocument, MeasurementStep::Report), "ReportPdf"},
    {"survey-document scan upload", measurementStepOf(DocumentKind::SurveyDocument, MeasurementStep::ScanUpload), "ScanPdf"},
    {"survey-document stored findings", measurementStepOf(DocumentKind::SurveyDocument, MeasurementStep::StoredFindings), "StoredFindings"},
    {"survey-document captcha", measurementStepOf(DocumentKind::SurveyDocument, MeasurementStep::Statement, false, "Mulai"), "CaptchaInput"},
    {"survey-document draft", measurementStepOf(DocumentKind::SurveyDocument, MeasurementStep::Draft, true, "Mulai"), "DraftPdf"},
    {"floor-plan evaluation", measurementStepOf(DocumentKind::FloorPlan, MeasurementStep::Evaluation), "Findings"},
    {"floor-plan map step", measurementStepOf(DocumentKind::FloorPlan, MeasurementStep::Map), "MeasurementMapStep"},
    {"floor-plan textual check", measurementStepOf(DocumentKind::FloorPlan, MeasurementStep::TextualCheck), "MeasurementPicture"},
    {"floor-plan description", measurementStepOf(DocumentKind::FloorPlan, MeasurementStep::Description), "RecordPageView"},
    {"floor-plan statement", measurementStepOf(DocumentKind::FloorPlan, MeasurementStep::Statement, true, "Mulai"), "StatementPdf"},
    {"floor-plan approval status", measurementStepOf(DocumentKind::FloorPlan, MeasurementStep::Statement), "ApprovalStatus"},
    {"floor-plan signed card", measurementStepOf(DocumentKind::FloorPlan, MeasurementStep::Draft), "ApprovalStatus"},
    {"floor-plan report", measurementStepOf(DocumentKind::FloorPlan, MeasurementStep::Report), "ReportPdf"},
    {"floor-plan scan upload", measurementStepOf(DocumentKind::FloorPlan, MeasurementStep::ScanUpload), "ScanPdf"},
    {"floor-plan stored findings", measurementStepOf(DocumentKind::FloorPlan, MeasurementStep::StoredFindings), "StoredFindings"},
    {"floor-plan captcha", measurementStepOf(DocumentKind::FloorPlan, MeasurementStep::Statement, false, "Mulai"), "CaptchaInput"},
    {"floor-plan draft", measurementStepOf(DocumentKind::FloorPlan, MeasurementStep::Draft, true, "Mulai"), "DraftPdf"},
    {"check page with rows", [](AccessiblePages& t) -> QWidget* { return t.place(new RowsFoundFrame); }},
    {"record page", [](AccessiblePages& t) -> QWidget* {
         return t.place(new RecordPageView(AccessiblePages::recordPage(), {}, {}));
     }},
    {"captcha", [](AccessiblePages& t) -> QWidget* { return t.place(new CaptchaBox({})); }},
    {"evaluation step", [](AccessiblePages& t) -> QWidget* { return t.place(new CheckStepHost(false)); }},
    {"verification step", [](AccessiblePages& t) -> QWidget* { return t.place(new CheckStepHost(true)); }},
};

// What a walk of a page's accessible tree finds, each found object a line.
using PageWalk = void (*)(QAccessibleInterface* iface, const QString& path, QStringList& found, int depth);

// Every page and step of the table, walked by `walk`: it finds nothing on any of them.
void expectNothingFoundOnAnyPage(AccessiblePages& t, PageWalk walk)
{
    for (const PageCase& c : accessiblePages) {
        SCOPED_TRACE(c.name);
        QWidget* page = c.make(t);
        ASSERT_TRUE(page);
        spin(20);
        if (c.shows)
            EXPECT_TRUE(holds(page, c.shows)) << c.shows;
        QStringList found;
        walk(QAccessible::queryAccessibleInterface(page), QString::fromLatin1(c.name), found, 0);
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
        delete page;
    }
}

} // namespace

TEST_F(AccessiblePages, EveryControlHasANameAScreenReaderCanSay)
{
    expectNothingFoundOnAnyPage(*this, collectNameless);
}

namespace {

// A screen reader takes these for windows of their own, never the active one, and drops the
// focus events from inside them.
bool isWindowRole(QAccessible::Role role)
{
    return role == QAccessible::Window || role == QAccessible::Border || role == QAccessible::Dialog;
}

void collectWindowRoles(QAccessibleInterface* iface, const QString& path, QStringList& found, int depth = 0)
{
    if (!iface || depth > 40)
        return;
    QObject* object = iface->object();
    const QString here = path + u'/'
        + (object ? QString::fromLatin1(object->metaObject()->className())
                  + (object->objectName().isEmpty() ? QString() : u'#' + object->objectName())
                  : QStringLiteral("role %1").arg(int(iface->role())));
    if (isWindowRole(iface->role()))
        found.append(here + QStringLiteral(" [role %1]").arg(int(iface->role())));
    for (int i = 0; i < iface->childCount(); ++i)
        collectWindowRoles(iface->child(i), here, found, depth + 1);
}

} // namespace

// Every page and step lies inside the window: nothing in it, frames included, is read as a
// window of its own.
TEST_F(AccessiblePages, NothingInsideTheWindowIsReadAsAWindow)
{
    expectNothingFoundOnAnyPage(*this, collectWindowRoles);
}

namespace {

// A reader says a control by the label tied to it, where there is one, rather than by its name:
// a label that says other words than the name hides the name.
QString labelWords(QString text)
{
    text = text.trimmed();
    while (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

void collectHiddenNames(QAccessibleInterface* iface, const QString& path, QStringList& found, int depth = 0)
{
    if (!iface || depth > 40)
        return;
    QObject* object = iface->object();
    const QString here = path + u'/' + (object ? QString::fromLatin1(object->metaObject()->className()) : QString());
    const QString name = iface->text(QAccessible::Name);
    // A chooser's name is its chosen choice, its label what it chooses.
    const bool chooser = iface->role() == QAccessible::ComboBox;
    for (const auto& [label, relation] : chooser ? decltype(iface->relations()){} : iface->relations(QAccessible::Label)) {
        const QString said = label->text(QAccessible::Name);
        if (labelWords(said) != labelWords(name))
            found.append(here + QStringLiteral(" named \"%1\", labelled \"%2\"").arg(name, said));
    }
    for (int i = 0; i < iface->childCount(); ++i)
        collectHiddenNames(iface->child(i), here, found, depth + 1);
}

} // namespace

// What a reader says of a control is its name: a label tied to it says the same words.
TEST_F(AccessiblePages, ALabelTiedToAControlSaysItsName)
{
    expectNothingFoundOnAnyPage(*this, collectHiddenNames);
}

TEST_F(AccessiblePages, NamesComeFromTheLabelsBesideTheFields)
{
    struct Named {
        QWidget* widget;
        QString name;
    };
    // A field's label is its name; a combo box names its choice and is labelled by its label.
    auto expectNames = [](const QList<Named>& cases) {
        for (const Named& n : cases) {
            SCOPED_TRACE(n.name.toStdString());
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(n.widget);
            QStringList labels;
            for (const auto& [label, relation] : iface->relations(QAccessible::Label))
                labels.append(label->text(QAccessible::Name));
            if (iface->role() == QAccessible::ComboBox)
                EXPECT_EQ(labels, QStringList{n.name});
            else
                EXPECT_EQ(iface->text(QAccessible::Name), n.name);
        }
    };
    auto* login = static_cast<LoginPage*>(unshown(new LoginPage));
    OtpPage* otp = place(new OtpPage(handOver(true)));
    RecordPageView* record = place(new RecordPageView(recordPage(), {}, {}));
    expectNames({
        {login->userNameField(), "Nama pengguna"},
        {login->passwordField(), "Kata sandi"},
        {otp->officeSelector(), "Pilih Sebuah Kantor"},
        {otp->otpField(), "OTP-Authenticator"},
        {otp->agreementBox(), "Saya telah membaca isi perjanjian diatas dan setuju"},
        {record->checkBox(), "Isian catatan ini sudah sesuai"},
        {record->backButton(), "Kembali"},
    });
    // One card at a time: a card opened over the page closes the one before.
    SearchDialog* mortgage = searchCard(SearchDialogKind::MortgageBook);
    expectNames({
        {mortgage->textInput(SearchInput::Number), "Nomor Hak Tanggungan"},
        {mortgage->textInput(SearchInput::Year), "Tahun Hak Tanggungan"},
    });
    SearchDialog* land = searchCard(SearchDialogKind::LandBook);
    expectNames({
        {land->selector(SearchInput::RightType)->field(), "Jenis Hak"},
        {land->selector(SearchInput::Region)->field(), "Nama Desa"},
        {land->textInput(SearchInput::Number), "Nomor Hak"},
    });
}

TEST_F(AccessiblePages, ResultRowsReadTheirTilesAndTheAppBarNamesItsGlyphs)
{
    auto* frame = place(new RowsFoundFrame);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(frame->rowList());
    QStringList rows;
    for (int i = 0; i < list->childCount(); ++i)
        rows.append(list->child(i)->text(QAccessible::Name));
    EXPECT_EQ(rows, (QStringList{"belum pernah divalidasi, 00008, Desa Lama, Masih Berlaku",
                                 "sudah divalidasi ulang, 00009, dokumen elektronik"}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(frame->findChild<QWidget*>("Back"))->text(QAccessible::Name),
              "Kembali ke beranda");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(frame->findChild<QWidget*>("SearchMenu"))->text(QAccessible::Name),
              "Menu");
}

TEST_F(AccessiblePages, CheckStepRowsReadTheirFindingsAndTiles)
{
    const auto rowNames = [](QWidget* step, const char* name) {
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(step->findChild<QWidget*>(QString::fromLatin1(name)));
        QStringList rows;
        for (int i = 0; list && i < list->childCount(); ++i)
            rows.append(list->child(i)->text(QAccessible::Name));
        return rows;
    };
    CheckStepHost* evaluation = place(new CheckStepHost(false));
    spin(20);
    EXPECT_EQ(rowNames(evaluation, "Findings"),
              (QStringList{"Struktur, Indeks catatan sudah berurutan, valid",
                           "Kelengkapan, Catatan ROYA (2) belum dilengkapi nama penandatangan, belum valid"}));
    CheckStepHost* verification = place(new CheckStepHost(true));
    spin(20);
    EXPECT_EQ(rowNames(verification, "MapCheck"), QStringList{"Cek Peta, Tanggal tidak tersedia, sudah diverifikasi"});
    EXPECT_EQ(rowNames(verification, "Entries"),
              (QStringList{"2. ROYA, 05 Maret 2021, belum diverifikasi",
                           "0. PENDAFTARAN PERTAMA KALI, Tanggal pencatatan tidak terdata, belum diverifikasi"}));
}

TEST_F(AccessiblePages, TheCaptchaIsAPictureWhoseDescriptionNeverHoldsItsText)
{
    CaptchaBox* box = place(new CaptchaBox({}));
    spin(20);
    const QString text = box->drawing().captchaText;
    ASSERT_EQ(text.size(), 6);
    QAccessibleInterface* picture = nullptr;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    for (int i = 0; i < iface->childCount(); ++i)
        if (iface->child(i)->role() == QAccessible::Graphic)
            picture = iface->child(i);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(sayable(picture->text(QAccessible::Name)));
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        EXPECT_FALSE(picture->text(t).contains(text, Qt::CaseInsensitive)) << picture->text(t).toStdString();
    box->generateCaptcha();
    EXPECT_FALSE(picture->text(QAccessible::Description).contains(box->drawing().captchaText));
}

TEST_F(AccessiblePages, EveryNoticeIsANotificationHeardAsItShows)
{
    AccessibleEventLog log;
    const QList<Notice> notices{{NoticeKind::Warning, "Perhatian", "Nomor dan tahun harus diisi"},
                                {NoticeKind::Failure, "Kesalahan", "OTP tidak sesuai"},
                                {NoticeKind::Success, "Berhasil", "Data berhasil disimpan"}};
    QStringList heard;
    for (const Notice& n : notices) {
        showNotice(host.get(), n.kind, n.title, n.message);
        heard.append(n.title + u'\n' + n.message);
        auto* overlay = host->findChild<NoticeOverlay*>();
        ASSERT_TRUE(overlay);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(overlay);
        EXPECT_EQ(iface->role(), QAccessible::Notification);
        // Its labels carry its words, which a name or description would repeat.
        EXPECT_EQ(iface->text(QAccessible::Name), QString());
        EXPECT_EQ(iface->text(QAccessible::Description), QString());
        EXPECT_FALSE(iface->state().invisible);
        // The officer's next press lets the next notice take the place of a failure or warning.
        QTest::keyClick(host.get(), Qt::Key_Space);
    }
    // Each notice shows anew, its texts in place when it does; a reader says its labels then.
    EXPECT_EQ(log.notificationsShown(), heard);
}

namespace {

QStringList childNames(QAccessibleInterface* iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names.append(iface->child(i)->text(QAccessible::Name));
    return names;
}

void pressChild(QAccessibleInterface* combo, int index)
{
    QAccessibleInterface* choice = combo->child(index);
    ASSERT_TRUE(choice);
    ASSERT_TRUE(choice->actionInterface());
    choice->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

TEST_F(AccessiblePages, TheOfficeChooserIsAComboBoxOfTheOffices)
{
    OtpPage* page = place(new OtpPage(handOver(false)));
    OfficeSelector* selector = page->officeSelector();
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(selector);
    EXPECT_EQ(combo->role(), QAccessible::ComboBox);
    EXPECT_EQ(combo->text(QAccessible::Value), "");
    EXPECT_EQ(combo->text(QAccessible::Name), "Pilih Sebuah Kantor") << "the label while none is chosen";
    EXPECT_EQ(combo->text(QAccessible::Description), "Pilih kantor anda");
    EXPECT_EQ(childNames(combo), (QStringList{"Kantor Pertanahan Kota Arunika", "Kantor Pertanahan Kabupaten Belantara",
                                              "Kantor Wilayah Cendana"}));
    for (int i = 0; i < combo->childCount(); ++i) {
        EXPECT_EQ(combo->child(i)->role(), QAccessible::ListItem);
        EXPECT_EQ(combo->child(i)->parent(), combo);
        EXPECT_EQ(combo->indexOfChild(combo->child(i)), i);
    }

    // Chosen through the accessibility interface: the page takes it.
    pressChild(combo, 1);
    EXPECT_EQ(selector->shownText(), "Kantor Pertanahan Kabupaten Belantara");
    EXPECT_EQ(combo->text(QAccessible::Value), "Kantor Pertanahan Kabupaten Belantara");
    EXPECT_EQ(combo->text(QAccessible::Name), "Kantor Pertanahan Kabupaten Belantara");
    EXPECT_EQ(combo->text(QAccessible::Description), "") << "the hint is said beside the chosen office";
    EXPECT_TRUE(combo->child(1)->state().selected);
    EXPECT_FALSE(combo->child(0)->state().selected);

    // The menu opens by the combo box's action; its filter is a named field.
    combo->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    ASSERT_TRUE(selector->menu()->isVisible());
    EXPECT_TRUE(sayable(QAccessible::queryAccessibleInterface(selector->searchBox())->text(QAccessible::Name)));

    // Down leads from the filter into the rows, at the chosen office; Down again and Enter
    // choose the next one.
    auto key = [&](int k) { pressKey(selector->menu()->focusWidget(), k, Qt::NoModifier); };
    key(Qt::Key_Down);
    EXPECT_EQ(selector->menu()->focusWidget(), selector->rows());
    EXPECT_EQ(selector->rows()->currentRow(), 1);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_FALSE(selector->menu()->isVisible());
    EXPECT_EQ(selector->shownText(), "Kantor Wilayah Cendana");

    // Typed filter, then Enter: the first office left is chosen.
    selector->openMenu();
    typeText(selector->searchBox(), "kota");
    ASSERT_EQ(selector->rows()->count(), 1);
    pressKey(selector->searchBox(), Qt::Key_Enter, Qt::NoModifier);
    EXPECT_EQ(selector->shownText(), "Kantor Pertanahan Kota Arunika");

    // Up on the first row goes back to the filter; text typed in the rows goes on in the filter.
    selector->openMenu();
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    EXPECT_EQ(selector->menu()->focusWidget(), selector->searchBox());
    key(Qt::Key_Down);
    typeText(selector->menu()->focusWidget(), "cen");
    EXPECT_EQ(selector->searchBox()->text(), "cen");
    EXPECT_EQ(selector->menu()->focusWidget(), selector->searchBox());
    key(Qt::Key_Return);
    EXPECT_EQ(selector->shownText(), "Kantor Wilayah Cendana");
}

TEST_F(AccessiblePages, TheVillageChooserIsAComboBoxWhoseChoiceTheSearchSends)
{
    SearchDialog* dialog = searchCard(SearchDialogKind::LandBook);
    SelectField* region = dialog->selector(SearchInput::Region);
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(region->field());
    EXPECT_EQ(combo->role(), QAccessible::ComboBox);
    EXPECT_EQ(combo->text(QAccessible::Name), "Nama Desa");
    EXPECT_EQ(combo->text(QAccessible::Description), "Pilih desa sesuai buku tanah");
    EXPECT_EQ(childNames(combo), (QStringList{"Kelurahan Desa Baru", "Desa Lama", "Desa Tengah"}));

    // The right type is a combo box of the same kind.
    QAccessibleInterface* types = QAccessible::queryAccessibleInterface(dialog->selector(SearchInput::RightType)->field());
    EXPECT_EQ(types->role(), QAccessible::ComboBox);
    ASSERT_GT(types->childCount(), 1);
    EXPECT_TRUE(types->child(0)->state().selected) << "the preset type";

    pressChild(combo, 1);
    EXPECT_TRUE(combo->child(1)->state().selected);
    EXPECT_TRUE(sayable(combo->text(QAccessible::Value)));
    EXPECT_EQ(combo->text(QAccessible::Description), "") << "the hint is said beside the chosen village";
    dialog->textInput(SearchInput::Number)->setText("1-10");
    dialog->searchButton()->click();
    ASSERT_EQ(searches.size(), 1);
    EXPECT_EQ(searches[0].value(0), "V2");
}

TEST_F(AccessiblePages, TheVillageChooserTakesDownAndEnterFromItsFilter)
{
    SearchDialog* dialog = searchCard(SearchDialogKind::StrataBook);
    SelectField* region = dialog->selector(SearchInput::Region);
    region->openPopup();
    SelectPopup* popup = region->popup();
    ASSERT_TRUE(popup->searchBox());
    EXPECT_TRUE(sayable(QAccessible::queryAccessibleInterface(popup->searchBox())->text(QAccessible::Name)));
    auto key = [&](int k) { pressKey(popup->focusWidget(), k, Qt::NoModifier); };
    key(Qt::Key_Down);
    EXPECT_EQ(popup->focusWidget(), popup->list());
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_TRUE(!region->popup() || !region->popup()->isVisible());
    EXPECT_EQ(dialog->form().chosenRegion()->name, "Desa Lama");

    // Typed text not yet narrowed: Enter takes the first row the text leaves.
    region->openPopup();
    typeText(region->popup()->searchBox(), "tengah");
    pressKey(region->popup()->searchBox(), Qt::Key_Enter, Qt::NoModifier);
    EXPECT_EQ(dialog->form().chosenRegion()->name, "Desa Tengah");

    // The list without a filter takes Enter on its current row.
    SearchDialog* land = searchCard(SearchDialogKind::LandBook);
    SelectField* types = land->selector(SearchInput::RightType);
    types->openPopup();
    QListWidget* list = types->popup()->list();
    list->setCurrentRow(2);
    pressKey(list, Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(land->form().rightTypeIndex(), 2);
}

namespace {

// The rows of a list as a screen reader reads them.
QStringList spokenRows(QAbstractItemView* view)
{
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    QStringList rows;
    for (int i = 0; list && i < list->childCount(); ++i)
        rows.append(list->child(i)->text(QAccessible::Name));
    return rows;
}

ApiResponse searchAnswer(const QByteArray& body)
{
    return ApiResponse{200, body, QStringLiteral("application/json")};
}

// Whether a frame (read as a window of its own) lies between the control and the window.
bool insideAFrame(QWidget* control)
{
    for (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(control); i; i = i->parent())
        if (i->role() == QAccessible::Border)
            return true;
    return false;
}

} // namespace

// A row's marks are read by what they tell, never by their colour: validated again, validated
// or never validated at the front, electronic or not at the end; the survey document's blue
// mark tells a validation, and the mortgage book's process status stays a text.
TEST_F(AccessiblePages, ResultRowsSayWhatTheirMarksTell)
{
    const QList<LandBookSearchRow> books = readSearchRows<LandBookSearchRow>(searchAnswer(R"([
        {"DOKUMENHAKID": "a", "NOMOR": "00001", "TANGGALVALIDASI": "2020-01-01", "TANGGALREVALIDASI": "2021-01-01",
         "STATUSPROSES": "Elektronik"},
        {"DOKUMENHAKID": "b", "NOMOR": "00002", "TANGGALVALIDASI": "2020-01-01", "VALIDSAMPAI": "2019-03-05T00:00:00",
         "STATUSPROSES": "elektronik"},
        {"DOKUMENHAKID": "c", "NOMOR": "00003"}
    ])"));
    const QList<MeasurementDocumentSearchRow> surveys = readSearchRows<MeasurementDocumentSearchRow>(searchAnswer(R"([
        {"DOKUMENPENGUKURANID": "s", "TIPEDOKUMENID": "SU", "NOMORLENGKAP": "00012/2019", "TANGGALVALIDASI": "2021-01-01",
         "STATUSPROSES": "Elektronik"},
        {"DOKUMENPENGUKURANID": "t", "TIPEDOKUMENID": "SU", "NOMORLENGKAP": "00013/2019"}
    ])"));
    const QList<MortgageBookSearchRow> mortgages = readSearchRows<MortgageBookSearchRow>(
        searchAnswer(R"([{"DOKUMENHTID": "h", "NOMOR": "00004", "TANGGALVALIDASI": "2020-01-01", "STATUSPROSES": "Analog"}])"));
    ASSERT_EQ(books.size() + surveys.size() + mortgages.size(), 6);

    const struct {
        const char* kind;
        QList<SearchRowTile> tiles;
        QStringList spoken;
    } cases[] = {
        {"land book", tilesOf(books, bookSearchRowTile<LandBookSearchRow>),
         {"sudah divalidasi ulang, 00001, Masih Berlaku, dokumen elektronik",
          "sudah divalidasi, 00002, Tidak Berlaku (05 Maret 2019), bukan dokumen elektronik",
          "belum pernah divalidasi, 00003, Masih Berlaku, bukan dokumen elektronik"}},
        {"survey document", tilesOf(surveys, measurementDocumentSearchRowTile),
         {"sudah divalidasi, SU.00012/2019, Masih Berlaku, dokumen elektronik",
          "belum pernah divalidasi, SU.00013/2019, Masih Berlaku, bukan dokumen elektronik"}},
        {"mortgage book", tilesOf(mortgages, mortgageBookSearchRowTile<MortgageBookSearchRow>),
         {"sudah divalidasi, 00004, Masih Berlaku, Analog"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto* frame = place(new RowsFoundFrame(c.tiles));
        EXPECT_EQ(spokenRows(frame->rowList()), c.spoken);
        delete frame;
    }
}

// The search card and the record page's card are named groups of the window: no frame, which
// a screen reader takes for a window of its own, stands between their controls and the window.
TEST_F(AccessiblePages, CardsAreNamedGroupsOfTheWindow)
{
    const struct {
        SearchDialogKind kind;
        const char* name;
    } searches[] = {
        {SearchDialogKind::LandBook, "Pencarian Buku Tanah"},
        {SearchDialogKind::MortgageBook, "Pencarian Hak Tanggungan"},
        {SearchDialogKind::SurveyDocument, "Pencarian Surat Ukur"},
        {SearchDialogKind::FloorPlan, "Pencarian Gambar Denah"},
        {SearchDialogKind::LandBookNib, "Pencarian Nib Elektronik"},
    };
    for (const auto& c : searches) {
        SCOPED_TRACE(c.name);
        SearchDialog* dialog = searchCard(c.kind);
        QAccessibleInterface* card = QAccessible::queryAccessibleInterface(dialog->card());
        EXPECT_EQ(card->role(), QAccessible::Grouping);
        EXPECT_EQ(card->text(QAccessible::Name), c.name);
        QList<QWidget*> controls{dialog->searchButton()};
        for (QLineEdit* edit : dialog->card()->findChildren<QLineEdit*>())
            controls.append(edit);
        for (SelectField* field : dialog->card()->findChildren<SelectField*>())
            controls.append(field->field());
        for (QWidget* control : controls)
            EXPECT_FALSE(insideAFrame(control)) << control->objectName().toStdString();
    }

    RecordPageContent untitled = recordPage();
    untitled.title.clear();
    const struct {
        RecordPageContent content;
        const char* name;
    } records[] = {{recordPage(), "CATATAN PENDAFTARAN : JUAL BELI"}, {untitled, "Catatan"}};
    for (const auto& c : records) {
        SCOPED_TRACE(c.name);
        RecordPageView* record = place(new RecordPageView(c.content, {}, {}));
        QAccessibleInterface* card = QAccessible::queryAccessibleInterface(record->findChild<QWidget*>("RecordCard"));
        EXPECT_EQ(card->role(), QAccessible::Grouping);
        EXPECT_EQ(card->text(QAccessible::Name), c.name);
        QList<QWidget*> controls{record->checkBox(), record->backButton()};
        for (QWidget* w : record->findChildren<QWidget*>())
            if (w->focusPolicy() & Qt::TabFocus)
                controls.append(w);
        for (QWidget* control : controls)
            EXPECT_FALSE(insideAFrame(control)) << control->objectName().toStdString();
        delete record;
    }
}

namespace {

// A reader says the containers of the focus by role and name: no layered pane, no panel
// without a name on the way to any control.
void collectSpokenUnnamed(QAccessibleInterface* iface, const QString& path, QStringList& found, int depth = 0)
{
    if (!iface || depth > 40)
        return;
    const QAccessible::Role role = iface->role();
    QObject* object = iface->object();
    const QString here = path + u'/' + (object ? QString::fromLatin1(object->metaObject()->className()) : QString());
    if (!iface->state().invisible
        && (role == QAccessible::LayeredPane
            || ((role == QAccessible::Pane || role == QAccessible::Grouping) && !sayable(iface->text(QAccessible::Name)))))
        found.append(here + QStringLiteral(" [role %1]").arg(int(role)));
    for (int i = 0; i < iface->childCount(); ++i)
        collectSpokenUnnamed(iface->child(i), here, found, depth + 1);
}

QWidget* rowListOf(QWidget* page)
{
    auto* frame = qobject_cast<CheckPageFrame*>(page);
    return frame ? frame->rowList() : nullptr;
}

// What a page or step says when it appears: `title` its name (a prefix where the rest comes
// from the session), `line` a line of its description.
struct PageSays {
    const char* name;
    std::function<QWidget*(AccessiblePages&)> make;
    QString title;
    QString line;
};

} // namespace

TEST_F(AccessiblePages, EachPageAndStepIsANamedPanel)
{
    const QList<PageSays> pages{
        {"login", [](AccessiblePages& t) { return t.unshown(new LoginPage); },
         "Selamat datang kembali pada aplikasi validasi. Silahkan masukkan nama dan password anda.."},
        {"otp", [](AccessiblePages& t) -> QWidget* { return t.place(new OtpPage(AccessiblePages::handOver(false))); },
         "Login tahap kedua: pilih kantor dan isi OTP-Authenticator"},
        // The agreement's opening line is said by its own label, not by the page as well.
        {"otp with the agreement", [](AccessiblePages& t) { return t.unshown(new OtpPage(AccessiblePages::handOver(true))); },
         "Login tahap kedua: pilih kantor dan isi OTP-Authenticator"},
        {"home", [](AccessiblePages& t) -> QWidget* { return t.place(new HomePage); }, "Selamat datang, "},
        {"land-book evaluation", landBookStepOf(LandBookStep::Evaluation), "1. VALIDASI", "Skor validitas: "},
        {"land-book verification", landBookStepOf(LandBookStep::Verification), "2. VERIFIKASI"},
        {"strata-book evaluation", strataBookStepOf(StrataBookStep::Evaluation), "1. VALIDASI", "Skor validitas: "},
        {"survey-document map step", measurementStepOf(DocumentKind::SurveyDocument, MeasurementStep::Map), "2. VERIFIKASI"},
    };
    for (const PageSays& c : pages) {
        SCOPED_TRACE(c.name);
        QWidget* page = c.make(*this);
        spin(20);
        auto* frame = qobject_cast<CheckPageFrame*>(page);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(frame ? frame->stepView() : page);
        EXPECT_EQ(iface->role(), QAccessible::Pane);
        EXPECT_TRUE(iface->text(QAccessible::Name).startsWith(c.title)) << iface->text(QAccessible::Name).toStdString();
        if (!c.line.isEmpty())
            EXPECT_TRUE(iface->text(QAccessible::Description).contains(c.line))
                << iface->text(QAccessible::Description).toStdString();
        if (frame) {
            QAccessibleInterface* layer = QAccessible::queryAccessibleInterface(frame->shortcuts());
            EXPECT_EQ(layer->role(), QAccessible::Pane);
            EXPECT_TRUE(layer->text(QAccessible::Name).startsWith(frame->title().left(10)));
        }
        QStringList unnamed;
        collectSpokenUnnamed(QAccessible::queryAccessibleInterface(page), QString::fromLatin1(c.name), unnamed);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();
        delete page;
    }
    PageStack stack;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&stack)->role(), QAccessible::Client) << "not a layered pane";
}

// The check pages' frame with rows found, whose step views the test puts in place.
class StepsFrame : public RowsFoundFrame {
public:
    using CheckPageFrame::setStepView;
};

// A step that appears while the officer stays in the result list is announced: a notification
// with the step's title and, for the evaluation, its summary and score; drawn again in place,
// it is not said again, but the same step of the next document is. A step the focus moves into
// is named by the focus instead.
TEST_F(AccessiblePages, AStepThatAppearsBesideTheFocusIsAnnounced)
{
    auto* frame = place(new StepsFrame);
    CheckStepHost source(false);
    QApplication::setActiveWindow(host.get());
    frame->rowList()->setFocus(Qt::TabFocusReason);
    const StepSubject evaluation{LandBookStep::Evaluation, 1, {}};
    AccessibleEventLog log;
    frame->setStepView(buildEvaluationView(source.state), evaluation);
    ASSERT_TRUE(waitUntil([&] { return !log.notificationsShown().isEmpty(); })) << "the step was not said";
    spin(30);
    ASSERT_EQ(log.notificationsShown().size(), 1);
    const QString said = log.notificationsShown().first();
    EXPECT_TRUE(said.startsWith("1. VALIDASI\n")) << said.toStdString();
    EXPECT_TRUE(said.contains("Skor validitas: ")) << said.toStdString();
    EXPECT_EQ(frame->rowList(), QApplication::focusWidget()) << "the officer stays in the list";
    frame->setStepView(buildEvaluationView(source.state), evaluation);
    spin(30);
    EXPECT_EQ(log.notificationsShown().size(), 1) << "the step drawn again is said again";
    frame->setStepView(buildEvaluationView(source.state), StepSubject{LandBookStep::Evaluation, 2, {}});
    spin(30);
    EXPECT_EQ(log.notificationsShown().size(), 2) << "the next document's evaluation is not said";

    // The step bar says its steps in words.
    QStringList circles;
    for (QWidget* w : frame->stepView()->findChildren<QWidget*>())
        if (w->objectName() == "CurrentStep" || w->objectName() == "Step")
            circles.append(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name));
    EXPECT_EQ(circles, (QStringList{"Langkah 1 dari 3, langkah yang sedang dikerjakan", "Langkah 2 dari 3",
                                    "Langkah 3 dari 3"}));

    // From a control of the step the focus goes into the next step, which the focus names.
    frame->stepView()->findChild<QPushButton*>()->setFocus(Qt::TabFocusReason);
    AccessibleEventLog again;
    frame->setStepView(buildVerificationView(source.state), StepSubject{LandBookStep::Verification, 2, {}});
    // The new step takes the focus a turn or more of the event loop after it shows.
    EXPECT_TRUE(waitUntil([&] { return again.focusTold() && frame->stepView()->isAncestorOf(QApplication::focusWidget()); }));
    EXPECT_TRUE(again.notificationsShown().isEmpty());
    QAccessibleInterface* step = QAccessible::queryAccessibleInterface(frame->stepView());
    EXPECT_EQ(step->role(), QAccessible::Pane);
    EXPECT_EQ(step->text(QAccessible::Name), "2. VERIFIKASI");
}

// Escape closes the search card: the focus goes back to the page, which it names by its title.
TEST_F(AccessiblePages, TheCardClosingSaysThePage)
{
    auto* page = qobject_cast<CheckPageFrame*>(checkPageOf(DocumentKind::LandBook)(*this));
    ASSERT_TRUE(page);
    QApplication::setActiveWindow(host.get());
    SearchDialog* card = SearchDialog::openOver(page);
    ASSERT_TRUE(card);
    QWidget* field = card->textInput(SearchInput::Number);
    field->setFocus(Qt::TabFocusReason);
    AccessibleEventLog log;
    QTest::keyClick(field, Qt::Key_Escape);
    spin(20);
    ASSERT_EQ(SearchDialog::openOver(page), nullptr);
    const int focus = log.last(page->shortcuts(), QAccessible::Focus);
    ASSERT_GE(focus, 0) << "the page takes the focus back";
    EXPECT_EQ(log.events.at(focus).role, QAccessible::Pane);
    EXPECT_TRUE(log.events.at(focus).name.startsWith("Validasi Buku Tanah")) << log.events.at(focus).name.toStdString();
    delete page;
}

// A shell pushed as a page (the signed-in shell with its home page) hands the focus to the page
// on top of its own stack: the focus names that page.
TEST_F(AccessiblePages, APushedShellGivesTheFocusToItsTopPage)
{
    auto* outer = new PageStack(host.get());
    outer->resize(host->size());
    outer->show();
    QApplication::setActiveWindow(host.get());
    auto* shell = new QWidget;
    auto* inner = new PageStack(shell);
    auto* page = new QWidget;
    Accessibility::namePage(page, QStringLiteral("Selamat datang, Sri Wahyuni"));
    inner->push(page);
    AccessibleEventLog log;
    outer->push(shell);
    EXPECT_EQ(QApplication::focusWidget(), page);
    const int focus = log.first(page, QAccessible::Focus);
    ASSERT_GE(focus, 0);
    EXPECT_EQ(log.events.at(focus).name, "Selamat datang, Sri Wahyuni");
    delete outer;
}

// Return on a focused button presses it, as Space does: "Laporan" opens the report.
TEST_F(AccessiblePages, ReturnOnAFocusedButtonPressesIt)
{
    auto* page = static_cast<LandBookCheckPage*>(landBookStepOf(LandBookStep::Evaluation)(*this));
    QApplication::setActiveWindow(host.get());
    QPushButton* report = nullptr;
    for (QPushButton* b : page->stepView()->findChildren<QPushButton*>())
        if (b->text() == "Laporan")
            report = b;
    ASSERT_TRUE(report);
    report->setFocus(Qt::TabFocusReason);
    QTest::keyClick(report, Qt::Key_Return);
    EXPECT_EQ(page->state().step, LandBookStep::Report);
    delete page;
}
