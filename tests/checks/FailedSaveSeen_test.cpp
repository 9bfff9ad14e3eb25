#include "checks/SearchDriver.h"
#include "support/AccessibleEventLog.h"
#include "support/Keyboard.h"
#include "support/ListViewDriving.h"
#include "support/RequestsOnTheirWay.h"
#include "support/ShownOverTime.h"
#include "support/StandInSuite.h"
#include "support/WindowWalk.h"
#include "support/OfficeSettings.h"

#include "checks/CheckListModels.h"
#include "checks/book/BookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "checks/mortgage/ui/MortgageBookCheckPage.h"
#include "checks/strata/ui/StrataBookCheckPage.h"
#include "checks/survey/MeasurementCheck.h"
#include "checks/survey/ui/FloorPlanCheckPage.h"
#include "checks/survey/ui/SurveyDocumentCheckPage.h"
#include "documents/CheckResults.h"
#include "recordpages/ui/RecordPageView.h"
#include "search/ui/SearchDialog.h"
#include "session/IdCipher.h"
#include "session/ui/Notices.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPdfView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <gtest/gtest.h>

// A failed save as the officer sees it: from the press of the save button the window is read
// over time, and the failure stays on screen for its whole time with no success over it or
// beside it, also where the page asks for its draft again after the failure.

namespace {

enum class Fault { Status500, Status409, Dropped };

// The stand-in's answer to the service's refusal of a save under way elsewhere.
const QString conflictText =
    QStringLiteral("Dokumen ini sedang disimpan oleh pengguna lain. Silahkan coba beberapa saat lagi");
const QString unanswered = QStringLiteral("(tidak ada jawaban dari server)");

// A card's own timer is a coarse one, which may end it up to 5% of its time early.
constexpr int kEarlyEndMs = 300;
// How long the window is read past the failure's time.
constexpr int kPastItsTimeMs = 250;

QByteArray samplePdf()
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/dokumen/perjanjian-penggunaan-aplikasi.pdf"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FailedSaveSeen;

// A page and the road to one of its saves: its operation and the button that sends it.
struct SaveRoad {
    const char* name;
    const char* operation;
    const char* button;
    void (FailedSaveSeen::*reach)();
};

// How the failure is told: a "Gagal" notice, or the "Perhatian" dialog of a refused save.
enum class Told { Notice, Dialog };

struct FailedSaveRow {
    const SaveRoad* road;
    Fault fault;
    Told told;
    QString failure; // the notice's message, or the dialog's text
};

class FailedSaveSeen : public StandInSuite, public ::testing::WithParamInterface<FailedSaveRow> {
public:
    // The roads of the saves, as the road tests of each page take them.
    void landBookDraft()
    {
        bookToSave<LandBookCheckPage>({"Desa Sukamaju", "", "6"}, "00006", "Verifikasi", "Pengesahan", "DraftPdf");
    }
    // 00007's latest entry is an unissued data repair: the statement.
    void landBookStatement()
    {
        bookToSave<LandBookCheckPage>({"Desa Sukamaju", "", "7"}, "00007", "Verifikasi", "Pengesahan", "StatementPdf");
    }
    void strataDraft()
    {
        bookToSave<StrataBookCheckPage>({"Kelurahan Cibinong", "", "00001/1"}, "00001/1", "Verifikasi", "Pengesahan",
                                        "DraftPdf");
    }
    // The electronic book 00001/1 listed in conversion: its one record in the process takes
    // the statement.
    void strataStatement()
    {
        const QJsonArray row{QJsonObject{{"DOKUMENHAKID", IdCipher::encryptOfficeId("SRS-3201-0001")},
                                         {"WILAYAHID", IdCipher::encryptOfficeId("3201010002")},
                                         {"NOMOR", "00001/1"},
                                         {"STATUSPROSES", "Alih Media"}}};
        useRules({QJsonObject{{"op", "querybukutanahhmsrs"}, {"body", QString::fromUtf8(QJsonDocument(row).toJson())}},
                  QJsonObject{{"op", "getstatusdokumenelektronik"}, {"body", "true"}}});
        bookToSave<StrataBookCheckPage>({"Kelurahan Cibinong", "", "00001/1"}, "00001/1", "Verifikasi", "Pengesahan",
                                        "StatementPdf");
    }
    void mortgageDraft()
    {
        bookToSave<MortgageBookCheckPage>({"", "", "123", "2021"}, "00123", "Lanjut Cek Kesesuaian", "Lanjut Konfirmasi",
                                          "DraftPdf");
    }
    // 00126's latest entry is an unissued data repair: the statement.
    void mortgageStatement()
    {
        bookToSave<MortgageBookCheckPage>({"", "", "126", "2021"}, "00126", "Lanjut Cek Kesesuaian", "Lanjut Konfirmasi",
                                          "StatementPdf");
    }
    void surveyDraft()
    {
        useRules({draftRule()});
        measurementToSave<SurveyDocumentCheckPage>("10010101000001", "Pengesahan", "DraftPdf");
    }
    void surveyStatement() { measurementToSave<SurveyDocumentCheckPage>("10010101000005", "Pengesahan", "StatementPdf"); }
    void floorPlanDraft()
    {
        useRules({draftRule()});
        measurementToSave<FloorPlanCheckPage>("10010102100001", "Lanjut", "DraftPdf");
    }
    // The floor plan listed as analog while its edition is in the electronic process: the
    // statement.
    void floorPlanStatement()
    {
        const QJsonArray row{QJsonObject{{"DOKUMENPENGUKURANID", IdCipher::encryptOfficeId("GD-3201-0001")},
                                         {"WILAYAHID", IdCipher::encryptOfficeId("3201010002")},
                                         {"NOMOR", "00007"},
                                         {"TAHUN", 2022},
                                         {"TIPEDOKUMENID", "GD"},
                                         {"NOMORLENGKAP", "00007/Cibinong/2022"},
                                         {"STATUSPROSES", "Analog"}}};
        useRules({QJsonObject{{"op", "querydokumenpengukuranbynib"}, {"body", QString::fromUtf8(QJsonDocument(row).toJson())}},
                  QJsonObject{{"op", "getstatusdokumenelektronik"}, {"body", "true"}}});
        measurementToSave<FloorPlanCheckPage>("10010102100001", "Lanjut", "StatementPdf");
    }
    // Outside the electronic process the approval is the captcha, whose button saves the score.
    void landBookScore()
    {
        bookToSave<LandBookCheckPage>({"Desa Sukamaju", "", "8"}, "00008", "Verifikasi", "Pengesahan", nullptr);
    }
    void strataScore()
    {
        bookToSave<StrataBookCheckPage>({"Kelurahan Cibinong", "", "00002/1"}, "00002/1", "Verifikasi", "Pengesahan",
                                        nullptr);
    }
    void mortgageScore()
    {
        bookToSave<MortgageBookCheckPage>({"", "", "127", "2021"}, "00127", "Lanjut Cek Kesesuaian", "Lanjut Konfirmasi",
                                          nullptr);
    }
    void surveyScore() { measurementToSave<SurveyDocumentCheckPage>("10010101000006", "Pengesahan", nullptr); }
    // The floor plan taken for one outside the electronic process.
    void floorPlanScore()
    {
        useRules({QJsonObject{{"op", "getstatusdokumenelektronik"}, {"body", "false"}}});
        measurementToSave<FloorPlanCheckPage>("10010102100001", "Lanjut", nullptr);
    }

protected:
    void SetUp() override
    {
        standIn->reset();
        ASSERT_TRUE(settings.use());
    }
    void TearDown() override
    {
        requests.closeWhenQuiet(page);
        OfficeSettings::clear();
    }

    BookCheckState& state() const { return *page->findChild<BookCheckState*>(); }
    QWidget* view() const { return page->stepView(); }
    // The page has answered everything it asked and its check is settled.
    void settle()
    {
        ASSERT_TRUE(requests.waitUntilSettled(page.get())) << "the page did not settle";
    }
    void press(const QString& button)
    {
        ASSERT_NO_FATAL_FAILURE(clickButton(view(), button));
        ASSERT_NO_FATAL_FAILURE(settle());
    }
    // The stand-in's rules of the road; the fault goes ahead of them.
    void useRules(const QJsonArray& rules)
    {
        roadRules = rules;
        standIn->setRules(rules);
    }
    static QJsonObject draftRule()
    {
        return QJsonObject{{"op", "getdraftsu"}, {"status", 200}, {"body_b64", QString::fromLatin1(samplePdf().toBase64())}};
    }

    template <class Page>
    Page* open()
    {
        auto* p = new Page;
        page.reset(p);
        p->resize(1280, 800);
        p->show();
        EXPECT_TRUE(waitUntil([&] { return SearchDialog::openOver(p) != nullptr; })) << "the page opens its search";
        return p;
    }
    void search(SearchDialog* dialog, const Search& what)
    {
        bool finished = false;
        const auto c = QObject::connect(page.get(), &CheckPageFrame::searchFinished, [&] { finished = true; });
        ASSERT_NO_FATAL_FAILURE(fillSearchDialog(dialog, what));
        ASSERT_TRUE(waitUntil([&] { return finished; }));
        QObject::disconnect(c);
        ASSERT_EQ(page->rowList()->count(), 1);
        ASSERT_NO_FATAL_FAILURE(clickRowOf(page->rowList(), 0));
        ASSERT_NO_FATAL_FAILURE(settle());
        ASSERT_EQ(state().step, BookStep::Evaluation) << (notice() ? notice()->message.toStdString() : "");
    }
    std::optional<Notice> notice() const { return NoticeOverlay::shownIn(page.get()); }
    // The approval document shown, ready to read, with its save button under it.
    void documentShown(const char* pdf, const char* button)
    {
        ASSERT_TRUE(waitUntil([&] {
            auto* view = this->view()->findChild<QPdfView*>(pdf);
            return view && view->document() && view->document()->status() == QPdfDocument::Status::Ready
                   && buttonCalled(this->view(), button);
        })) << pdf << " with " << button << ": " << (notice() ? notice()->message.toStdString() : "");
    }
    // The captcha card with the code its picture shows typed into its field.
    void captchaAnswered(const char* button)
    {
        CaptchaBox* captcha = page->captchaBox();
        ASSERT_TRUE(waitUntil([&] { return captcha->paintedText().size() == 6 && buttonCalled(view(), button); }))
            << "the captcha with " << button << ": " << (notice() ? notice()->message.toStdString() : "");
        typedCode = captcha->paintedText();
        // Offscreen a field takes the focus of a click only in the active window.
        ASSERT_TRUE(madeActive(page.get()));
        ASSERT_NO_FATAL_FAILURE(typeInto(view()->findChild<QLineEdit*>("CaptchaInput"), typedCode));
    }
    // The save on screen: the approval document (none: the captcha) with its save button under it.
    void saveShown(const char* pdf)
    {
        if (pdf)
            ASSERT_NO_FATAL_FAILURE(documentShown(pdf, GetParam().road->button));
        else
            ASSERT_NO_FATAL_FAILURE(captchaAnswered(GetParam().road->button));
    }

    // A book found and chosen, every entry ticked on its record page, its approval document.
    template <class Page>
    void bookToSave(const Search& what, const QString& title, const char* toEntries, const char* approve, const char* pdf)
    {
        Page* p = open<Page>();
        ASSERT_NO_FATAL_FAILURE(search(SearchDialog::openOver(p), what));
        ASSERT_EQ(rowTitles(p), QStringList{title});
        ASSERT_NO_FATAL_FAILURE(press(toEntries));
        QAbstractItemView* entries = listViewNamed(view(), "Entries");
        ASSERT_TRUE(entries) << "the verification list";
        for (int row = 0; row < listRowCount(entries); ++row) {
            if (entries->model()->index(row, 0).data(VerificationTileModel::DoneRole).toBool())
                continue;
            ASSERT_NO_FATAL_FAILURE(clickRowOf(entries, row));
            auto* record = qobject_cast<RecordPageView*>(view());
            if (!record) {
                // An entry without a page (an unissued repair) needs no tick.
                ASSERT_NO_FATAL_FAILURE(press("Kembali"));
                if (!listViewNamed(view(), "Entries"))
                    ASSERT_NO_FATAL_FAILURE(press(toEntries));
                entries = listViewNamed(view(), "Entries");
                ASSERT_TRUE(entries) << "back on the verification list";
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(clickShown(record->checkBox()));
            record = qobject_cast<RecordPageView*>(view());
            ASSERT_TRUE(record && record->checkBox()->isChecked());
            ASSERT_NO_FATAL_FAILURE(clickShown(qobject_cast<QAbstractButton*>(record->backButton())));
            entries = listViewNamed(view(), "Entries");
            ASSERT_TRUE(entries) << "back on the verification list";
        }
        // The approval document of a book with a parcel waits for the parcel's picture.
        if (pdf && !std::is_same_v<Page, MortgageBookCheckPage>)
            ASSERT_TRUE(waitUntil([&] { return state().results().mapImage.size() > 200; })) << "the parcel's picture";
        ASSERT_NO_FATAL_FAILURE(press(approve));
        ASSERT_NO_FATAL_FAILURE(saveShown(pdf));
    }

    // A measurement document found by its NIB, verified, its approval document.
    template <class Page>
    void measurementToSave(const QString& nib, const char* gate, const char* pdf)
    {
        Page* p = open<Page>();
        SearchDialog::openOver(p)->close();
        for (QAction* a : p->searchMenu()->actions())
            if (a->text() == QStringLiteral("Pencarian Nib Elektronik"))
                a->trigger();
        ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(p) != nullptr; }));
        ASSERT_NO_FATAL_FAILURE(search(SearchDialog::openOver(p), {QString(), QString(), QString(), QString(), nib}));
        ASSERT_NO_FATAL_FAILURE(press("Verifikasi"));
        ASSERT_EQ(state().step, MeasurementStep::TextualCheck) << (notice() ? notice()->message.toStdString() : "");
        ASSERT_NO_FATAL_FAILURE(press(gate));
        ASSERT_NO_FATAL_FAILURE(saveShown(pdf));
    }

    RequestsOnTheirWay requests;
    OfficeSettings settings;
    std::unique_ptr<BookCheckPage> page;
    QJsonArray roadRules;
    // The captcha's code as the officer typed it.
    QString typedCode;
};

const SaveRoad landBookDraft{"LandBookDraft", "saveDraft", "Selesai", &FailedSaveSeen::landBookDraft};
const SaveRoad landBookStatement{"LandBookStatement", "savekesesuaianbt", "Selesai", &FailedSaveSeen::landBookStatement};
const SaveRoad strataDraft{"StrataDraft", "saveDraft", "Selesai", &FailedSaveSeen::strataDraft};
const SaveRoad strataStatement{"StrataStatement", "savekesesuaianbt", "Selesai", &FailedSaveSeen::strataStatement};
const SaveRoad mortgageDraft{"MortgageDraft", "saveDraftBTHT", "Selesai", &FailedSaveSeen::mortgageDraft};
const SaveRoad mortgageStatement{"MortgageStatement", "savekesesuaianbt", "Selesai", &FailedSaveSeen::mortgageStatement};
const SaveRoad surveyDraft{"SurveyDraft", "saveDraftsu", "Selesai", &FailedSaveSeen::surveyDraft};
const SaveRoad surveyStatement{"SurveyStatement", "savekesesuaiansu", "Simpan", &FailedSaveSeen::surveyStatement};
const SaveRoad floorPlanDraft{"FloorPlanDraft", "saveDraftsu", "Selesai", &FailedSaveSeen::floorPlanDraft};
const SaveRoad floorPlanStatement{"FloorPlanStatement", "savekesesuaiansu", "Simpan", &FailedSaveSeen::floorPlanStatement};
const SaveRoad landBookScore{"LandBookScore", "savekelengkapanbt", "Validasi Buku Tanah", &FailedSaveSeen::landBookScore};
const SaveRoad strataScore{"StrataScore", "savekelengkapanbt", "Validasi Buku Tanah", &FailedSaveSeen::strataScore};
const SaveRoad mortgageScore{"MortgageScore", "savekelengkapanbt", "Validasi Buku Tanah", &FailedSaveSeen::mortgageScore};
const SaveRoad surveyScore{"SurveyScore", "savekelengkapansu", "Validasi Surat Ukur", &FailedSaveSeen::surveyScore};
const SaveRoad floorPlanScore{"FloorPlanScore", "savekelengkapansu", "Validasi Gambar Denah", &FailedSaveSeen::floorPlanScore};

const QString bookDraftFailed = QStringLiteral("Buku tanah tidak berhasil disimpan ");
const QString statementFailed = QStringLiteral("Surat pernyataan kesesuaian data tidak berhasil disimpan ");
const QString scoreFailedText = QStringLiteral("Skor validasi gagal didimpan telah disimpan");

const FailedSaveRow failedSaves[] = {
    {&landBookDraft, Fault::Status500, Told::Notice, bookDraftFailed + "(500)"},
    {&landBookDraft, Fault::Status409, Told::Notice, bookDraftFailed + "(409)"},
    {&landBookDraft, Fault::Dropped, Told::Notice, bookDraftFailed + unanswered},
    {&landBookStatement, Fault::Status500, Told::Notice, statementFailed + "500"},
    {&landBookStatement, Fault::Status409, Told::Notice, statementFailed + "409"},
    {&landBookStatement, Fault::Dropped, Told::Notice, statementFailed + unanswered},
    {&strataDraft, Fault::Status500, Told::Notice, bookDraftFailed + "(500)"},
    {&strataDraft, Fault::Status409, Told::Notice, bookDraftFailed + "(409)"},
    {&strataDraft, Fault::Dropped, Told::Notice, bookDraftFailed + unanswered},
    {&strataStatement, Fault::Status500, Told::Notice, statementFailed + "(500)"},
    {&strataStatement, Fault::Status409, Told::Notice, statementFailed + "(409)"},
    {&strataStatement, Fault::Dropped, Told::Notice, statementFailed + unanswered},
    {&mortgageDraft, Fault::Status500, Told::Notice, "Buku tanah tidak dapat disimpan (500)"},
    {&mortgageDraft, Fault::Status409, Told::Notice, "Buku tanah tidak dapat disimpan (409)"},
    {&mortgageDraft, Fault::Dropped, Told::Notice, "Buku tanah tidak dapat disimpan " + unanswered},
    {&mortgageStatement, Fault::Status500, Told::Notice, statementFailed + "(500)"},
    {&mortgageStatement, Fault::Status409, Told::Notice, statementFailed + "(409)"},
    {&mortgageStatement, Fault::Dropped, Told::Notice, statementFailed + unanswered},
    {&surveyDraft, Fault::Status500, Told::Notice, "Surat ukur tidak berhasil disimpan 500"},
    {&surveyDraft, Fault::Status409, Told::Dialog, conflictText},
    {&surveyDraft, Fault::Dropped, Told::Notice, "Surat ukur tidak berhasil disimpan " + unanswered},
    {&surveyStatement, Fault::Status500, Told::Notice, statementFailed + "500"},
    {&surveyStatement, Fault::Status409, Told::Dialog, conflictText},
    {&surveyStatement, Fault::Dropped, Told::Notice, statementFailed + unanswered},
    {&floorPlanDraft, Fault::Status500, Told::Notice, "Gambar denah tidak berhasil disimpan (500)"},
    {&floorPlanDraft, Fault::Status409, Told::Notice, "Gambar denah tidak berhasil disimpan (409)"},
    {&floorPlanDraft, Fault::Dropped, Told::Notice, "Gambar denah tidak berhasil disimpan " + unanswered},
    {&floorPlanStatement, Fault::Status500, Told::Notice, statementFailed + "500"},
    {&floorPlanStatement, Fault::Status409, Told::Notice, statementFailed + "409"},
    {&floorPlanStatement, Fault::Dropped, Told::Notice, statementFailed + unanswered},
    {&landBookScore, Fault::Status500, Told::Notice, scoreFailedText},
    {&landBookScore, Fault::Status409, Told::Notice, scoreFailedText},
    {&strataScore, Fault::Status500, Told::Notice, scoreFailedText},
    {&strataScore, Fault::Status409, Told::Notice, scoreFailedText},
    {&mortgageScore, Fault::Status500, Told::Notice, scoreFailedText},
    {&mortgageScore, Fault::Status409, Told::Notice, scoreFailedText},
    {&surveyScore, Fault::Status500, Told::Notice, scoreFailedText},
    {&surveyScore, Fault::Status409, Told::Notice, scoreFailedText},
    {&floorPlanScore, Fault::Status500, Told::Notice, scoreFailedText + " 500"},
    {&floorPlanScore, Fault::Status409, Told::Notice, scoreFailedText + " 409"},
};

QJsonObject faultRule(const char* operation, Fault fault)
{
    QJsonObject rule{{"op", QString::fromLatin1(operation)}};
    switch (fault) {
    case Fault::Status500:
        rule.insert("status", 500);
        rule.insert("body", "{\"message\":\"kesalahan server\"}");
        break;
    case Fault::Status409:
        rule.insert("status", 409);
        rule.insert("body", conflictText);
        rule.insert("content_type", "text/plain; charset=utf-8");
        break;
    case Fault::Dropped:
        rule.insert("drop", true);
        break;
    }
    return rule;
}

TEST_P(FailedSaveSeen, TheFailureStaysOnScreenForItsTimeWithNoSuccessBesideIt)
{
    const FailedSaveRow& row = GetParam();
    const bool dialog = row.told == Told::Dialog;
    ASSERT_NO_FATAL_FAILURE((this->*row.road->reach)());
    QJsonArray rules = roadRules;
    rules.prepend(faultRule(row.road->operation, row.fault));
    standIn->setRules(rules);
    QAbstractButton* save = buttonCalled(view(), QString::fromLatin1(row.road->button));
    ASSERT_TRUE(save);

    const auto isTheFailure = [&](const ShownAt& s) {
        return dialog ? s.refusal == row.failure : s.card == QStringList{"Gagal", row.failure};
    };
    const auto alone = [&](const ShownAt& s) { return dialog ? s.card.isEmpty() : !s.refusal; };
    ShownOverTime shown(page.get());
    ASSERT_NO_FATAL_FAILURE(clickOn(save));
    const std::optional<ShownAt> first = shown.waitFor(isTheFailure);
    ASSERT_TRUE(first) << "the failure never showed:\n" << shown.timeline();
    // Read on past its time, and past the card's end however late its timer: a notice held
    // back behind it shows the moment it goes.
    if (!dialog)
        ASSERT_TRUE(shown.waitFor([&](const ShownAt& s) { return !isTheFailure(s); }, first->index))
            << "the failure never went:\n" << shown.timeline();
    shown.runUntil(first->ms + NoticeOverlay::durationMs + kPastItsTimeMs);

    // Within its time the failure alone is on screen; then nothing else comes.
    QList<ShownAt> within, after;
    for (const ShownAt& s : shown.from(*first)) {
        if (s.ms < first->ms + NoticeOverlay::durationMs - kEarlyEndMs && !(isTheFailure(s) && alone(s)))
            within << s;
        else if (!(isTheFailure(s) && alone(s)) && (!s.card.isEmpty() || s.refusal))
            after << s;
    }
    EXPECT_TRUE(within.isEmpty()) << "within the failure's time (from " << first->ms << " ms) the window showed\n"
                                  << ShownOverTime::timeline(within) << "\nall along:\n" << shown.timeline();
    EXPECT_TRUE(after.isEmpty()) << "after the failure's time the window showed\n"
                                 << ShownOverTime::timeline(after) << "\nall along:\n" << shown.timeline();

    if (dialog) {
        // Nothing held back behind the refusal shows once it is closed.
        QMessageBox* box = page->findChild<QMessageBox*>("MeasurementMessageDialog");
        ASSERT_TRUE(box && box->isVisible());
        const QPointer<QMessageBox> open(box);
        ASSERT_NO_FATAL_FAILURE(clickOn(box->buttons().value(0)));
        ASSERT_TRUE(waitUntil([&] { return !open || !open->isVisible(); })) << "Ok closes it";
        // Gone once the click's handling is over, as the program's own loop deletes it (the
        // test's nested loops keep a deletion asked for outside them).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(open) << "the closed dialog is deleted";
        const ShownAt closed = ShownOverTime::read(page.get(), shown.elapsed());
        EXPECT_EQ(closed.sight(), QStringLiteral("nothing")) << "once the dialog closed";
    }
}

std::string roadName(const ::testing::TestParamInfo<FailedSaveRow>& info)
{
    return info.param.road->name;
}

// Outcomes that a slow service lines up close together, as the officer sees them: the score and
// the report asked on the way to the draft and the draft's save answered one after the other,
// each told in its turn for its full time, in the order it came, none dropped.
class OutcomesCloseTogether : public FailedSaveSeen {
protected:
    // One answer the stand-in holds until it is let go, then gives.
    static QJsonObject held(const char* operation, int status, const QString& hold)
    {
        return QJsonObject{{"op", QString::fromLatin1(operation)},
                           {"hold", hold},
                           {"times", 1},
                           {"status", status},
                           {"body", status == 200 ? "{}" : "{\"message\":\"kesalahan server\"}"}};
    }
    // Lets go one held answer and waits until the page has taken it.
    void letGo(const QString& hold, const std::function<bool()>& taken)
    {
        standIn->releaseUnawaited(hold);
        ASSERT_TRUE(waitUntil(taken)) << hold.toStdString() << " was not taken";
    }
    CheckResults& results() const { return state().results(); }
    // The draft's "Selesai" on screen, the stand-in answering as `first` says ahead of the road's
    // rules.
    QAbstractButton* draftSaveWith(const QList<QJsonObject>& first)
    {
        EXPECT_NO_FATAL_FAILURE((this->*GetParam().road->reach)());
        QJsonArray rules = roadRules;
        for (qsizetype i = first.size() - 1; i >= 0; --i)
            rules.prepend(first[i]);
        standIn->setRules(rules);
        QAbstractButton* save = buttonCalled(view(), QStringLiteral("Selesai"));
        EXPECT_TRUE(save);
        return save;
    }

    // From the first notice on: the card's sights in order, each with how long it stood, up to
    // the end of the last one's time.
    struct Sight {
        QStringList card;
        qint64 fromMs;
        qint64 toMs;
    };
    QList<Sight> sightsFrom(ShownOverTime& shown, const ShownAt& first, int expected)
    {
        QList<Sight> sights;
        const auto collect = [&] {
            sights.clear();
            for (const ShownAt& s : shown.from(first)) {
                if (!sights.isEmpty() && sights.last().card == s.card) {
                    sights.last().toMs = s.ms;
                    continue;
                }
                if (!sights.isEmpty())
                    sights.last().toMs = s.ms;
                sights << Sight{s.card, s.ms, s.ms};
            }
            sights.removeIf([](const Sight& s) { return s.card.isEmpty(); });
        };
        // Until the card has shown them all and the last has gone.
        EXPECT_TRUE(waitUntil([&] {
            collect();
            return sights.size() >= expected && !NoticeOverlay::shownIn(page.get());
        })) << shown.timeline();
        return sights;
    }
    void expectEachInTurn(const QList<Sight>& sights, const QList<QStringList>& expected, const ShownOverTime& shown)
    {
        QList<QStringList> cards;
        for (const Sight& s : sights)
            cards << s.card;
        EXPECT_EQ(cards, expected) << shown.timeline();
        for (const Sight& s : sights)
            EXPECT_GE(s.toMs - s.fromMs, NoticeOverlay::durationMs - kEarlyEndMs)
                << s.card.join(" | ").toStdString() << " did not stand its time:\n" << shown.timeline();
    }
};

const QStringList draftSaveFailed{"Gagal", bookDraftFailed + "(500)"};
const QStringList reportFailed{"Gagal", "Laporan validasi tidak dapat dibuat (500)"};
const QStringList scoreFailed{"Gagal", scoreFailedText};
const QStringList scoreSaved{"Sukses", "Skor validasi telah disimpan"};

// The draft's save answered first, the report's then, the score's last: three failures, or the
// score saved; keys that only move or read, pressed while the first failure shows (Tab, Shift+Tab
// and Control alone: a reader's "stop speech"), end nothing.
TEST_P(OutcomesCloseTogether, EachAnswerIsToldInItsTurnForItsFullTime)
{
    for (const int scoreStatus : {500, 200}) {
        SCOPED_TRACE(scoreStatus == 200 ? "the score saved" : "the score failed");
        if (scoreStatus == 200) {
            requests.closeWhenQuiet(page);
            standIn->reset();
        }
        QAbstractButton* save = draftSaveWith({held("saveDraft", 500, "draft"), held("createkelengkapanbt", 500, "report"),
                                               held("savekelengkapanbt", scoreStatus, "score")});
        ASSERT_TRUE(save && !HasFatalFailure());

        // The score and the report, asked for the officer on the way here and still on their
        // way; then "Selesai".
        results().saveValidationScore();
        results().createValidationReport();
        ShownOverTime shown(page.get());
        QTest::mouseClick(save, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return requests.onTheirWay() == 3; })) << "the three asked";

        ASSERT_NO_FATAL_FAILURE(letGo("draft", [&] { return !results().approvalSaving; }));
        const std::optional<ShownAt> first = shown.waitFor([](const ShownAt& s) { return s.card == draftSaveFailed; });
        ASSERT_TRUE(first) << shown.timeline();
        ASSERT_NO_FATAL_FAILURE(letGo("report", [&] { return !results().reportBusy; }));
        ASSERT_NO_FATAL_FAILURE(letGo("score", [&] { return !results().scoreBusy; }));
        if (scoreStatus == 200) {
            ASSERT_TRUE(madeActive(page.get()));
            ASSERT_TRUE(waitUntil([&] { return QGuiApplication::focusWindow() == page->windowHandle(); }))
                << "the window takes the keyboard";
            Keyboard keys;
            keys.press(KeyboardKeys::tab);
            keys.shiftTab();
            keys.press(KeyboardKeys::control);
        }
        const QList<Sight> sights = sightsFrom(shown, *first, 3);
        expectEachInTurn(sights, {draftSaveFailed, reportFailed, scoreStatus == 200 ? scoreSaved : scoreFailed}, shown);
        settle();
    }
}

// The score's failure on screen, the draft save's failure waiting, and the score asked again for
// the officer (no key or mouse reaches the window): the draft's failure still has its turn.
TEST_P(OutcomesCloseTogether, AFailureThatWaitsKeepsItsTurnBehindAPressMadeForTheOfficer)
{
    QAbstractButton* save = draftSaveWith({held("saveDraft", 500, "draft"), held("savekelengkapanbt", 500, "score"),
                                           QJsonObject{{"op", "savekelengkapanbt"}, {"status", 500}, {"body", "{}"}}});
    ASSERT_TRUE(save && !HasFatalFailure());

    results().saveValidationScore();
    ShownOverTime shown(page.get());
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return requests.onTheirWay() == 2; })) << "the two asked";
    ASSERT_NO_FATAL_FAILURE(letGo("score", [&] { return !results().scoreBusy; }));
    const std::optional<ShownAt> first = shown.waitFor([](const ShownAt& s) { return s.card == scoreFailed; });
    ASSERT_TRUE(first) << shown.timeline();
    ASSERT_NO_FATAL_FAILURE(letGo("draft", [&] { return !results().approvalSaving; }));
    results().saveValidationScore();
    ASSERT_TRUE(waitUntil([&] { return !results().scoreBusy; }));

    const QList<Sight> sights = sightsFrom(shown, *first, 3);
    expectEachInTurn(sights, {scoreFailed, draftSaveFailed, scoreFailed}, shown);
    settle();
}

INSTANTIATE_TEST_SUITE_P(Strata, OutcomesCloseTogether,
                         ::testing::Values(FailedSaveRow{&strataDraft, Fault::Status500, Told::Notice, bookDraftFailed + "(500)"}),
                         roadName);

std::string rowName(const ::testing::TestParamInfo<FailedSaveRow>& info)
{
    const char* fault = info.param.fault == Fault::Status500 ? "500" : info.param.fault == Fault::Status409 ? "409" : "Dropped";
    return std::string(info.param.road->name) + "_" + fault;
}

INSTANTIATE_TEST_SUITE_P(Rows, FailedSaveSeen, ::testing::ValuesIn(failedSaves), rowName);

// The keys stay where the officer pressed: Space on the save button of each draft and statement
// step and of each captcha, as an officer presses it, and the save fails; the keys are on the
// step's save button again (after the refusal's "Ok" where the page shows one), and the same key
// sends the save again, the captcha's code as it was typed. Nothing the focus passes on the way
// is a control that leaves with the view it was in: a screen reader says such a one as a push
// button with no name. A reader hears the failure first and nothing of the step drawn again for
// it, and goes on from the save button as from the control it was on.

// The books' statements go back to the verification list when their save fails: the list takes
// the keys as the step opens, and the save is one road away again, by the button that leads to
// the statement.
struct StatementBackToEntries {
    const SaveRoad* road;
    const char* approve;
};
const StatementBackToEntries statementsBackToEntries[] = {
    {&landBookStatement, "Pengesahan"},
    {&strataStatement, "Pengesahan"},
    {&mortgageStatement, "Lanjut Konfirmasi"},
};

// Each control the focus lands on, with the turn of the event loop it landed in.
class FocusLandings {
public:
    FocusLandings()
    {
        m_turns.setInterval(0);
        QObject::connect(&m_turns, &QTimer::timeout, [this] { ++m_turn; });
        m_turns.start();
        m_watch = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) {
            m_landings.append({now, now ? QString::fromStdString(widgetName(now)) : QString(), m_turn});
        });
    }
    ~FocusLandings() { QObject::disconnect(m_watch); }
    FocusLandings(const FocusLandings&) = delete;
    FocusLandings& operator=(const FocusLandings&) = delete;

    // The controls the focus only passed through: it left them again before the loop turned, so
    // a screen reader, which reads a control after its focus event, found it gone or hidden.
    QStringList passedThrough() const
    {
        QStringList passed;
        for (qsizetype i = 0; i + 1 < m_landings.size(); ++i)
            if (m_landings.at(i).widget && m_landings.at(i + 1).turn == m_landings.at(i).turn)
                passed << m_landings.at(i).name + QStringLiteral(" before ") + m_landings.at(i + 1).name;
        return passed;
    }

private:
    struct Landing {
        QPointer<QWidget> widget;
        QString name;
        int turn;
    };
    QTimer m_turns;
    int m_turn = 0;
    QMetaObject::Connection m_watch;
    QList<Landing> m_landings;
};

class SaveKeysKept : public FailedSaveSeen {
protected:
    QAbstractButton* saveButton() const { return buttonCalled(view(), QString::fromLatin1(GetParam().road->button)); }
    // The saves the stand-in received.
    int savesSent() const
    {
        int sent = 0;
        for (const StandInRequest& r : standIn->requests())
            sent += r.op == QLatin1String(GetParam().road->operation);
        return sent;
    }
    const char* backTo() const
    {
        for (const StatementBackToEntries& s : statementsBackToEntries)
            if (s.road == GetParam().road)
                return s.approve;
        return nullptr;
    }
    QMessageBox* refusalShown() const
    {
        for (QMessageBox* box : page->findChildren<QMessageBox*>("MeasurementMessageDialog"))
            if (box->isVisible())
                return box;
        return nullptr;
    }
    // Waits until the keys are where `is` says, the page settled.
    void keysOn(const std::function<bool(QWidget*)>& is, const char* what)
    {
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_TRUE(waitUntil([&] { return keyFocus() && is(keyFocus()); }))
            << "the keys are on " << widgetName(keyFocus()) << ", not on " << what;
    }
    // Space on the focused save button: the save sent once more, its failure told; where the
    // page refuses it in a dialog, that dialog has the keys and Space on its "Ok" closes it.
    void pressSave(int sentBefore)
    {
        const FailedSaveRow& row = GetParam();
        ASSERT_EQ(keyFocus(), saveButton()) << "the keys are on " << widgetName(keyFocus());
        ASSERT_NO_FATAL_FAILURE(keyboard.press(KeyboardKeys::space));
        ASSERT_TRUE(waitUntil([&] { return savesSent() == sentBefore + 1; })) << "Space sent no save";
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_EQ(savesSent(), sentBefore + 1) << "one press, one save";
        if (row.told == Told::Notice) {
            EXPECT_EQ(notice(), (Notice{NoticeKind::Failure, "Gagal", row.failure}));
            EXPECT_FALSE(refusalShown());
            return;
        }
        ASSERT_TRUE(waitUntil([&] { return refusalShown() != nullptr; })) << "no refusal";
        const QPointer<QMessageBox> box(refusalShown());
        EXPECT_EQ(box->text(), row.failure);
        ASSERT_TRUE(waitUntil([&] { return keyFocus() == box->buttons().value(0); }))
            << "the refusal's Ok has no keys; they are on " << widgetName(keyFocus());
        ASSERT_NO_FATAL_FAILURE(keyboard.press(KeyboardKeys::space));
        ASSERT_TRUE(waitUntil([&] { return !box || !box->isVisible(); })) << "Ok closes it";
        // Deleted as the program's own loop deletes it (the test's nested loops keep a deletion
        // asked for outside them).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // After the failure: the keys on the save button of the step drawn again, or, for a book's
    // statement, on the verification list, from which the officer goes to the statement again.
    // `there` runs as the keys are back, before the officer goes on.
    void keysBackOnSave(const std::function<void()>& there = {})
    {
        const char* approve = backTo();
        if (!approve) {
            ASSERT_NO_FATAL_FAILURE(keysOn([&](QWidget* w) { return w == saveButton(); }, GetParam().road->button));
            if (there)
                ASSERT_NO_FATAL_FAILURE(there());
            return;
        }
        ASSERT_EQ(state().step, BookStep::Verification);
        ASSERT_NO_FATAL_FAILURE(
            keysOn([&](QWidget* w) { return w == listViewNamed(view(), "Entries"); }, "the verification list"));
        if (there)
            ASSERT_NO_FATAL_FAILURE(there());
        ASSERT_NO_FATAL_FAILURE(pressButton(QString::fromLatin1(approve)));
        ASSERT_NO_FATAL_FAILURE(settle());
        ASSERT_NO_FATAL_FAILURE(documentShown("StatementPdf", GetParam().road->button));
        ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == saveButton(); }, "the save button"));
    }

    // What a reader said from the press of the save until the keys came back, as one that keeps
    // up and one a turn behind. The failure first, then nothing of the step drawn again for it
    // but the save button, at most once; a book's statement goes back to the verification list,
    // a step of its own, which is said, not the step it left. From the refusal's dialog the reader comes
    // back to the page and hears where it is: each word of the step once (or, a turn behind and
    // back where it was, not at all).
    void expectHeardAfterTheFailure(const AccessibleEventLog& log, const QStringList& stepWords)
    {
        const FailedSaveRow& row = GetParam();
        const QString button = QString::fromLatin1(row.road->button);
        for (const bool late : {false, true}) {
            SCOPED_TRACE(late ? "a reader a turn behind" : "a reader that keeps up");
            const QStringList said = late ? log.heardLate() : log.heard();
            const std::string lines = ("said:\n  " + said.join(QStringLiteral("\n  "))).toStdString();
            EXPECT_LE(said.count(button), 1) << lines;
            if (row.told == Told::Dialog) {
                for (const QString& word : stepWords) {
                    if (late)
                        EXPECT_LE(said.count(word), 1) << word.toStdString() << "\n" << lines;
                    else
                        EXPECT_EQ(said.count(word), 1) << word.toStdString() << "\n" << lines;
                }
                continue;
            }
            ASSERT_GE(said.size(), 2) << lines;
            EXPECT_EQ(said.mid(0, 2), (QStringList{QStringLiteral("Gagal"), row.failure}))
                << "the failure first\n" << lines;
            QStringList after = said.mid(2);
            if (backTo()) {
                EXPECT_FALSE(after.contains(stepWords.first())) << "the step left is said\n" << lines;
                continue;
            }
            after.removeOne(button);
            EXPECT_EQ(after, QStringList()) << lines;
        }
    }

    Keyboard keyboard;
};

// The words a reader says of a step as it comes into it: its name and the lines it shows that
// label no control (the step bar's), outside its document.
QStringList stepWordsOf(QWidget* step)
{
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(step);
    QStringList words{step->accessibleName()};
    const std::function<void(QAccessibleInterface*)> collect = [&](QAccessibleInterface* iface) {
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            if (!child || child->state().invisible)
                continue;
            const QString text = child->text(QAccessible::Name);
            if (child->role() == QAccessible::StaticText && child->relations().isEmpty() && !text.trimmed().isEmpty()
                && !words.contains(text))
                words << text;
            collect(child);
        }
    };
    collect(panel);
    return words;
}

TEST_P(SaveKeysKept, SpaceOnTheSaveButtonAfterItsSaveFailedSendsItAgain)
{
    const FailedSaveRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE((this->*row.road->reach)());
    QJsonArray rules = roadRules;
    rules.prepend(faultRule(row.road->operation, row.fault));
    standIn->setRules(rules);
    ASSERT_TRUE(madeActive(page.get()));
    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == saveButton(); }, "the save button"));
    // As under a screen reader: what takes the focus is told, and what the reader says of it.
    AccessibleEventLog heard;
    const auto noNamelessFocus = [&] {
        for (const HeardEvent& e : heard.events)
            if (e.type == QAccessible::Focus)
                EXPECT_FALSE(e.name.trimmed().isEmpty()) << "a control of role " << e.role << " told focused with no name";
    };
    const FocusLandings landings;
    const int sent = savesSent();
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press == 1 ? "the first press" : "the same key again");
        const QStringList stepWords = stepWordsOf(view());
        ASSERT_TRUE(stepWords.size() > 1 && !stepWords.first().isEmpty()) << "the step's name and its step bar";
        noNamelessFocus();
        heard.forgetEvents();
        ASSERT_NO_FATAL_FAILURE(pressSave(sent + press - 1));
        ASSERT_NO_FATAL_FAILURE(keysBackOnSave([&] { expectHeardAfterTheFailure(heard, stepWords); }));
    }
    // Nothing typed into the captcha's field: its code is as the officer typed it.
    if (!typedCode.isEmpty()) {
        auto* field = view()->findChild<QLineEdit*>("CaptchaInput");
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), typedCode);
    }
    EXPECT_EQ(landings.passedThrough(), QStringList()) << "the focus passed through controls";
    noNamelessFocus();

    // The reader is where the keys are: Shift+Tab and Tab each say the control they come to
    // alone, nothing of the step they stay in.
    const QStringList stepWords = stepWordsOf(view());
    for (const bool back : {true, false}) {
        SCOPED_TRACE(back ? "Shift+Tab" : "Tab");
        heard.forgetEvents();
        QWidget* from = keyFocus();
        if (back)
            keyboard.shiftTab();
        else
            keyboard.press(KeyboardKeys::tab);
        ASSERT_TRUE(waitUntil([&] { return keyFocus() != from && heard.focusTold(); })) << widgetName(keyFocus());
        ASSERT_TRUE(view()->isAncestorOf(keyFocus())) << "the keys left the step: " << widgetName(keyFocus());
        // The control by its labels, name and description, and no panel around it.
        const QStringList alone
            = AccessibleEventLog::readerSays(QAccessible::Focus, QAccessible::queryAccessibleInterface(keyFocus()), nullptr);
        EXPECT_EQ(heard.heard(), alone);
        EXPECT_EQ(heard.heardLate(), alone) << "a reader a turn behind";
        for (const QString& word : stepWords)
            EXPECT_FALSE(heard.heard().contains(word)) << word.toStdString();
    }
    EXPECT_EQ(keyFocus(), saveButton());
}

INSTANTIATE_TEST_SUITE_P(Rows, SaveKeysKept, ::testing::ValuesIn(failedSaves), rowName);

// The approval step drawn again while the officer reads its document (an answer that redraws the
// page, the draft asked for again): the keys stay on the document, which is not told again, and
// pass through no control of the drawing that leaves.
class DocumentKeysKept : public SaveKeysKept {};

TEST_P(DocumentKeysKept, TheDocumentKeepsTheKeysAsItsStepIsDrawnAgain)
{
    ASSERT_NO_FATAL_FAILURE((this->*GetParam().road->reach)());
    ASSERT_TRUE(madeActive(page.get()));
    QWidget* document = nullptr;
    for (const char* name : {"DraftPdf", "StatementPdf"})
        if (!document)
            document = view()->findChild<QPdfView*>(name);
    ASSERT_TRUE(document);
    ASSERT_NO_FATAL_FAILURE(focusTo([&](QWidget* w) { return w == document; }, "the document"));
    // A reader on, the document's text is taken and its focus told as its caret comes.
    AccessibleEventLog heard;
    ASSERT_TRUE(waitUntil([&] { return heard.focusTold(); })) << "the document's focus is never told";
    heard.events.clear();
    const FocusLandings landings;
    QWidget* drawn = view();
    Q_EMIT state().changed();
    ASSERT_NE(view(), drawn) << "the step is drawn anew";
    ASSERT_TRUE(view()->isAncestorOf(document));
    EXPECT_EQ(keyFocus(), document) << "the keys are on " << widgetName(keyFocus());
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(keyFocus(), document) << "the keys are on " << widgetName(keyFocus());
    EXPECT_EQ(landings.passedThrough(), QStringList()) << "the focus passed through controls";
    for (const HeardEvent& e : heard.events)
        EXPECT_NE(e.type, QAccessible::Focus) << "told focused: " << e.name.toStdString();
}

// The roads to the approval documents (no save is pressed: the fault plays no part).
const FailedSaveRow documentRows[] = {
    {&landBookDraft, Fault::Status500, Told::Notice, {}},   {&landBookStatement, Fault::Status500, Told::Notice, {}},
    {&strataDraft, Fault::Status500, Told::Notice, {}},     {&mortgageDraft, Fault::Status500, Told::Notice, {}},
    {&surveyDraft, Fault::Status500, Told::Notice, {}},     {&surveyStatement, Fault::Status500, Told::Notice, {}},
    {&floorPlanDraft, Fault::Status500, Told::Notice, {}},
};

INSTANTIATE_TEST_SUITE_P(Roads, DocumentKeysKept, ::testing::ValuesIn(documentRows), roadName);

} // namespace
