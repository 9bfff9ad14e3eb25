#pragma once

#include "support/StandInSuite.h"
#include "support/WindowWalk.h"

#include "base/InstallationSettings.h"
#include "checks/mortgage/MortgageBookCheckState.h"
#include "checks/mortgage/ui/MortgageBookCheckPage.h"
#include "checks/survey/MeasurementCheck.h"
#include "checks/survey/ui/FloorPlanCheckPage.h"
#include "checks/survey/ui/SurveyDocumentCheckPage.h"
#include "checks/ui/BookCheckPage.h"
#include "session/ApiClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>

// The mortgage-book and measurement walks as an officer does them in the window: keys typed into
// the fields, clicks at the place of a tile, a button, a row or a tick box, as the screen shows
// them. One stand-in serves the suite; each walk starts at a fresh login page.

class MortgageSurveyWalk : public StandInSuite, protected WindowWalk {
protected:
    AppRoot* window() const override { return root.get(); }

    void SetUp() override
    {
        ASSERT_TRUE(prefs.isValid());
        standIn->reset();
        StandIn::AppSetup setup;
        setup.initClient = false; // the login page fills the client itself
        standIn->configureApp(setup);
        InstallationSettings::setAssetRoot(QStringLiteral(LUMORA_SOURCE_DIR));
        QSettings::setDefaultFormat(QSettings::NativeFormat);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, prefs.filePath("prefs"));
        QSettings().clear();
        ApiClient::resetInstance();
        root = std::make_unique<AppRoot>();
        root->resize(1280, 800);
        root->show();
        QApplication::setActiveWindow(root.get());
    }
    void TearDown() override
    {
        root.reset();
        QSettings().clear();
        ApiClient::resetInstance();
    }

    // Logs in and taps the home tile of that title; the check page it opens, its search shown.
    template <class Page>
    Page* openTile(const QString& title)
    {
        Page* page = WindowWalk::openTile<Page>(logInAsOfficer(), title);
        frame = page;
        return page;
    }

    // By keys alone: the login, the "Hak Tanggungan" tile, the number and the year 2021 typed,
    // Space on the book's row; waits for its evaluation. None after a failure.
    MortgageBookCheckPage* openMortgageBookByKeys(const QString& number)
    {
        MortgageBookCheckPage* page = nullptr;
        [&] {
            page = openTileByKeys<MortgageBookCheckPage>(logInAsOfficerByKeys(), QStringLiteral("Hak Tanggungan"));
            frame = page;
            ASSERT_TRUE(page);
            ASSERT_NO_FATAL_FAILURE(searchByKeys(page, QString(), {{SearchInput::Number, QString::number(number.toInt())},
                                                                   {SearchInput::Year, QStringLiteral("2021")}}));
            ASSERT_NO_FATAL_FAILURE(openResultByKeys(page, number, Qt::Key_Down, Qt::Key_Space));
            ASSERT_TRUE(waitUntil([&] {
                return !page->state().runPending() && page->state().step == MortgageBookStep::Evaluation;
            })) << noticeText().toStdString();
        }();
        return ::testing::Test::HasFatalFailure() ? nullptr : page;
    }

    // By keys alone: the login, the tile, Escape on the number search, Control+Shift+B, the NIB
    // typed and Return, Tab into the result list and Space on the row; waits for the findings
    // and the picture asked for with them. None after a failure.
    MeasurementCheckPage* openMeasurementByNibByKeys(const QString& tile, const QString& nib)
    {
        MeasurementCheckPage* page = nullptr;
        [&] {
            HomePage* home = logInAsOfficerByKeys();
            page = tile == QLatin1String("Gambar Denah")
                       ? static_cast<MeasurementCheckPage*>(openTileByKeys<FloorPlanCheckPage>(home, tile))
                       : openTileByKeys<SurveyDocumentCheckPage>(home, tile);
            frame = page;
            ASSERT_TRUE(page);
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_Escape));
            ASSERT_FALSE(searchCard()) << "Escape closes the number search";
            ASSERT_NO_FATAL_FAILURE(key(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier));
            ASSERT_TRUE(searchCard() && searchCard()->textInput(SearchInput::Nib)) << "Control+Shift+B opens the NIB search";
            ASSERT_NO_FATAL_FAILURE(searchByKeys(page, QString(), {{SearchInput::Nib, nib}}));
            ASSERT_EQ(rowTitles().size(), 1) << noticeText().toStdString();
            const int pictures = requestCount("viewgambar");
            ASSERT_NO_FATAL_FAILURE(openResultByKeys(page, rowTitles().first(), Qt::Key_Tab, Qt::Key_Space));
            ASSERT_TRUE(waitUntil([&] {
                return requestCount("viewgambar") > pictures && page->check().step == MeasurementStep::Evaluation
                       && checkSettled(page);
            })) << noticeText().toStdString();
        }();
        return ::testing::Test::HasFatalFailure() ? nullptr : page;
    }

    SearchDialog* searchCard() const { return frame ? SearchDialog::openOver(frame) : nullptr; }
    QWidget* view() const { return frame ? frame->stepView() : nullptr; }

    // The search card filled by typing into its fields, then its button pressed; waits for
    // the rows and expects these titles (or one row).
    void search(const QList<std::pair<SearchInput, QString>>& fields, const std::optional<QStringList>& titles = {})
    {
        SearchDialog* card = searchCard();
        ASSERT_TRUE(card);
        for (const auto& [input, text] : fields)
            ASSERT_NO_FATAL_FAILURE(typeInto(card->textInput(input), text));
        ASSERT_TRUE(pressSearch(frame)) << noticeText().toStdString();
        if (titles)
            ASSERT_EQ(rowTitles(), *titles) << noticeText().toStdString();
        else
            ASSERT_EQ(rowTitles().size(), 1) << noticeText().toStdString();
    }
    // Closes the search card by a click on the page beside it.
    void clickBesideTheCard()
    {
        SearchDialog* card = searchCard();
        ASSERT_TRUE(card);
        const QPointer<SearchDialog> open(card);
        clickWhere(card, QPoint(5, card->height() - 5));
        ASSERT_TRUE(waitUntil([&] { return !open || !open->isVisible(); }));
    }
    // The titles of the result rows, as their tiles show them.
    QStringList rowTitles() const { return resultTitles(frame); }
    // A click on the result row of that title.
    void tapRow(const QString& title) { ASSERT_NO_FATAL_FAILURE(clickResultRow(frame, title)); }
    // A click on the step view's button of that text (or name); it must be there.
    void press(const QString& name)
    {
        QAbstractButton* b = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (b = buttonCalled(view(), name)) != nullptr; }))
            << name.toStdString() << " is not shown; " << noticeText().toStdString();
        ASSERT_TRUE(b->isEnabled()) << name.toStdString();
        ASSERT_NO_FATAL_FAILURE(clickOn(b));
        spin(5);
    }
    // A click on row `row` of the step view's list of that name.
    void tapListRow(const char* list, int row)
    {
        ASSERT_NO_FATAL_FAILURE(clickRowOf(listViewNamed(view(), list), row));
        spin(5);
    }
    // The texts of the step view's list of that name.
    QStringList listTexts(const char* list) const { return listRowTexts(listViewNamed(view(), list)); }
    QString label(const QString& name) const
    {
        auto* l = view() ? view()->findChild<QLabel*>(name) : nullptr;
        return l ? l->text() : QStringLiteral("<none>");
    }

    int requestCount(const QString& op) const
    {
        int n = 0;
        for (const StandInRequest& r : standIn->requests())
            n += r.op == op;
        return n;
    }
    // The findings each score save of that operation sent, in the order of the saves.
    QList<QJsonArray> scoresSent(const QString& op) const
    {
        QList<QJsonArray> sent;
        for (const StandInRequest& r : standIn->requests())
            if (r.op == op)
                sent.append(QJsonDocument::fromJson(r.body).object().value(QStringLiteral("INFOKELENGKAPAN")).toArray());
        return sent;
    }
    // Answers the captcha the step view shows with the code its box drew; waits for the
    // notice of the score save.
    void answerTheCaptcha(const QString& button)
    {
        ASSERT_TRUE(waitUntil([&] { return view() && view()->findChild<QLineEdit*>("CaptchaInput") != nullptr; }))
            << "the captcha is shown; " << noticeText().toStdString();
        auto* page = qobject_cast<BookCheckPage*>(frame.data());
        ASSERT_TRUE(page);
        ASSERT_NO_FATAL_FAILURE(answerCaptcha(page, page->captchaBox(), button));
        ASSERT_TRUE(waitUntil([&] { return notice() && notice()->kind == NoticeKind::Success; })) << noticeText().toStdString();
    }

    QTemporaryDir prefs;
    std::unique_ptr<AppRoot> root;
    QPointer<CheckPageFrame> frame;
};
