#pragma once

#include "support/WindowWalk.h"

#include "app/ui/SignedInApp.h"
#include "checks/ui/CheckListViews.h"
#include "documents/CheckResults.h"
#include "checks/ui/CheckPageFrame.h"
#include "recordpages/ui/RecordPageView.h"
#include "search/ui/SearchDialog.h"
#include "search/ui/SelectField.h"
#include "session/ApiClient.h"
#include "session/ScriptedService.h"
#include "session/ui/CaptchaBox.h"
#include "session/ui/HomePage.h"
#include "session/ui/Notices.h"
#include "session/ui/OfficeSelector.h"
#include "session/ui/OtpPage.h"

#include <QPdfDocument>
#include <QPdfView>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

// The walks of one test program share one stand-in, reset before each walk.

// The application window against a stand-in shared by the suite's walks.
class OfficerWalkTest : public ::testing::Test, protected WindowWalk {
protected:
    static void SetUpTestSuite() { harness = new LoginHarness; }
    static void TearDownTestSuite()
    {
        delete harness;
        harness = nullptr;
    }
    void SetUp() override
    {
        harness->root.reset();
        harness->standIn.reset();
        QSettings().clear();
        ApiClient::resetInstance();
    }
    void TearDown() override
    {
        harness->root.reset();
        QSettings().clear();
    }

    AppRoot* window() const override { return harness->root.get(); }
    LoginHarness& app() const { return *harness; }

    // The login typed on a freshly opened window.
    HomePage* logIn(const QString& user, const QString& password, const QString& office, bool agreement)
    {
        harness->open();
        return WindowWalk::logIn(user, password, office, agreement);
    }
    HomePage* logInAsOfficer()
    {
        harness->open();
        return WindowWalk::logInAsOfficer();
    }

    HomePage* logInAsOfficerByKeys()
    {
        harness->open();
        return WindowWalk::logInAsOfficerByKeys();
    }

    // By the keyboard alone: the login, the tile, the search in the region, the row of that
    // title and "Verifikasi". The page on its verification list, or none.
    template <class Page>
    Page* verificationByKeys(const QString& tile, const QString& region, const QString& number, const QString& title)
    {
        Page* page = openTileByKeys<Page>(logInAsOfficerByKeys(), tile);
        [&] {
            ASSERT_TRUE(page);
            ASSERT_NO_FATAL_FAILURE(searchByKeys(page, region, {{SearchInput::Number, number}}));
            ASSERT_NO_FATAL_FAILURE(openResultByKeys(page, title));
            ASSERT_TRUE(waitUntil([&] {
                return !page->showsSpinner() && page->stepView()->template findChild<QLabel*>("Score") && checkSettled(page);
            }));
            ASSERT_NO_FATAL_FAILURE(pressButton("Verifikasi"));
            ASSERT_TRUE(stepList(page, "Entries")) << "the verification list";
        }();
        return ::testing::Test::HasFatalFailure() ? nullptr : page;
    }

    // A book's walk by the keyboard alone to its saved validation score: the login, the tile, the
    // search in the region, the row of that title, "Verifikasi", every entry ticked on its record
    // page, "Pengesahan" and the captcha's code sent with Return. The page, or none.
    template <class Page>
    Page* savedScoreByKeys(const QString& tile, const QString& region, const QString& number, const QString& title)
    {
        Page* page = verificationByKeys<Page>(tile, region, number, title);
        [&] {
            ASSERT_TRUE(page);
            ASSERT_NO_FATAL_FAILURE(tickEntriesByKeys(page));
            ASSERT_NO_FATAL_FAILURE(pressButton("Pengesahan"));
            ASSERT_NO_FATAL_FAILURE(answerCaptchaByKeys(page, page->captchaBox()));
            ASSERT_TRUE(waitUntil([&] { return notice() && notice()->kind == NoticeKind::Success; })) << noticeText().toStdString();
            EXPECT_EQ(notice()->message, "Skor validasi telah disimpan");
            EXPECT_EQ(app().requestsTo("savekelengkapanbt").size(), 1);
        }();
        return ::testing::Test::HasFatalFailure() ? nullptr : page;
    }

    // Picks the choice of that text from a select field's pop-up by a click on its row.
    static void pickChoice(SelectField* field, const QString& text)
    {
        ASSERT_TRUE(field);
        ASSERT_TRUE(waitUntil([&] { return field->rows().contains(text); })) << "no choice " << text.toStdString();
        clickShown(field->field());
        ASSERT_TRUE(field->popup() && field->popup()->isVisible()) << "a click opens the choices";
        clickRowWithText(field->popup()->list(), text);
        ASSERT_TRUE(!field->popup() || !field->popup()->isVisible()) << "the pick closes the choices";
    }

    // Fills the search dialog open over the page (region, right type, number) by clicks and
    // keys and presses its button; waits for the result rows.
    void searchFor(CheckPageFrame* page, const QString& region, const QString& number,
                   const QString& rightType = QString())
    {
        SearchDialog* dialog = SearchDialog::openOver(page);
        ASSERT_TRUE(dialog);
        if (!rightType.isEmpty())
            ASSERT_NO_FATAL_FAILURE(pickChoice(dialog->selector(SearchInput::RightType), rightType));
        ASSERT_NO_FATAL_FAILURE(pickChoice(dialog->selector(SearchInput::Region), region));
        ASSERT_NO_FATAL_FAILURE(typeInto(dialog->textInput(SearchInput::Number), number));
        ASSERT_TRUE(pressSearch(page));
        ASSERT_FALSE(SearchDialog::openOver(page)) << "the search closed the dialog";
    }

    // Taps the result row of that title; waits until the page shows the book's evaluation and
    // has the book's picture.
    static void tapResultRow(CheckPageFrame* page, const QString& title)
    {
        ASSERT_NO_FATAL_FAILURE(clickResultRow(page, title));
        ASSERT_TRUE(waitUntil([&] {
            return !page->showsSpinner() && page->stepView()->findChild<QLabel*>("Score") != nullptr && checkSettled(page);
        })) << "no evaluation";
    }

    // The list of the step view by its name.
    static QAbstractItemView* stepList(CheckPageFrame* page, const char* name)
    {
        return listViewNamed(page->stepView(), name);
    }

    static RecordPageView* recordPage(CheckPageFrame* page) { return qobject_cast<RecordPageView*>(page->stepView()); }

    // Opens the entry at `row` of the verification list, ticks its record page and goes back by
    // the round button; the record page's text as it was ticked.
    static QString tickEntry(CheckPageFrame* page, int row)
    {
        QString ticked;
        [&] {
            ASSERT_NO_FATAL_FAILURE(clickRowOf(stepList(page, "Entries"), row));
            RecordPageView* record = recordPage(page);
            ASSERT_TRUE(record) << "entry row " << row << " opens no record page";
            ASSERT_FALSE(record->checkBox()->isChecked());
            clickShown(record->checkBox());
            record = recordPage(page);
            ASSERT_TRUE(record && record->checkBox()->isChecked()) << "the tick holds";
            ticked = record->content().pageText;
            clickShown(qobject_cast<QAbstractButton*>(record->backButton()));
            QAbstractItemView* entries = stepList(page, "Entries");
            ASSERT_TRUE(entries) << "back on the verification list";
            ASSERT_TRUE(entries->model()->index(row, 0).data(VerificationTileModel::DoneRole).toBool()) << "the row shows it verified";
        }();
        return ticked;
    }

    // The evaluation of a book whose every finding passes, then "Verifikasi".
    static void verificationOf(CheckPageFrame* page)
    {
        const QStringList failed = failedRows(page);
        ASSERT_TRUE(failed.isEmpty()) << failed.join(u'\n').toStdString();
        clickButton(page->stepView(), "Verifikasi");
        ASSERT_TRUE(stepList(page, "Entries")) << "the verification list";
    }

    // The parcel picture of the book's check has arrived: asked for once the evaluation shows,
    // it is what the draft carries, and "Pengesahan" before it only warns that it is missing.
    template <class Page>
    static void pictureArrived(Page* page)
    {
        ASSERT_TRUE(waitUntil([&] { return page->state().results().mapImage.size() > 200; })) << "the picture arrived";
    }

    // "Pengesahan" once the picture has arrived, then its draft shown, ready to read.
    template <class Page>
    static void draftAfterPengesahan(Page* page)
    {
        ASSERT_NO_FATAL_FAILURE(pictureArrived(page));
        clickButton(page->stepView(), "Pengesahan");
        ASSERT_TRUE(waitUntil([&] {
            auto* pdf = page->stepView()->template findChild<QPdfView*>("DraftPdf");
            return pdf && pdf->document() && pdf->document()->status() == QPdfDocument::Status::Ready;
        })) << "the draft after \"Pengesahan\"";
    }

    static QStringList failedRows(CheckPageFrame* page)
    {
        QAbstractItemView* findings = stepList(page, "Findings");
        const QStringList shown = listRowTexts(findings);
        const QStringList passed = listRowTexts(findings, FindingListModel::PassedRole);
        QStringList failed;
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (passed.value(i) != QStringLiteral("true"))
                failed.append(shown.at(i));
        return failed;
    }

    // Every entry row not yet shown verified, ticked on its record page; the ticked page texts
    // by their row.
    static QMap<int, QString> tickEveryEntry(CheckPageFrame* page)
    {
        QMap<int, QString> ticked;
        const int rows = listRowCount(stepList(page, "Entries"));
        for (int row = 0; row < rows; ++row) {
            if (stepList(page, "Entries")->model()->index(row, 0).data(VerificationTileModel::DoneRole).toBool())
                continue;
            ticked.insert(row, tickEntry(page, row));
            if (::testing::Test::HasFatalFailure())
                break;
        }
        return ticked;
    }

    // The notice the window shows once one is shown.
    std::optional<Notice> awaitNotice() const
    {
        waitUntil([&] { return notice().has_value(); });
        return notice();
    }

    inline static LoginHarness* harness = nullptr;
};
