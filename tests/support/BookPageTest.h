#pragma once

#include "support/Await.h"
#include "support/ListViewDriving.h"
#include "support/StandInSuite.h"

#include "search/ui/SearchDialog.h"
#include "session/IdCipher.h"
#include "session/ui/Notices.h"

#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <gtest/gtest.h>

// A check page against one stand-in shared by the suite: each test starts from the stand-in's
// samples, fresh settings in a private folder (office 3201) and the page shown with the search it
// opens at once.
template <class Page>
class BookPageTest : public StandInSuite {
protected:
    void SetUp() override
    {
        standIn->reset();
        ASSERT_TRUE(prefs.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, prefs.path());
        QSettings().setValue("kantorid", IdCipher::encryptOfficeId("3201"));
        page = std::make_unique<Page>();
        page->resize(1280, 800);
        page->show();
        ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page.get()) != nullptr; }));
    }
    void TearDown() override
    {
        page.reset();
        QSettings().clear();
    }

    // The page's current step view, its notice, and its buttons and list rows as an officer uses them.
    QWidget* view() const { return page->stepView(); }
    std::optional<Notice> notice() const { return NoticeOverlay::shownIn(page->window()); }
    QPushButton* button(const QString& name) const { return view()->template findChild<QPushButton*>(name); }
    void click(const QString& name)
    {
        QPushButton* b = button(name);
        ASSERT_TRUE(b) << name.toStdString();
        b->click();
        spin(10);
    }
    // A click on the row of the named list (scrolled into sight first).
    void tap(const char* list, int index)
    {
        clickListRow(listViewNamed(view(), list), index);
        spin(10);
    }
    // The named list of the step view and the texts its rows show.
    QAbstractItemView* list(const char* name) const { return listViewNamed(view(), name); }
    QStringList rowTexts(const char* name) const { return listRowTexts(list(name)); }

    // The findings the step view lists, in order.
    QStringList shownFindings() const
    {
        QStringList out;
        for (const char* name : {"Findings", "StoredFindings"})
            out += rowTexts(name);
        return out;
    }
    // How many requests of the operation the stand-in has received.
    int requestCount(const QString& op) const
    {
        int n = 0;
        for (const StandInRequest& r : standIn->requests())
            n += r.op == op;
        return n;
    }
    // The JSON body of the last request of the operation.
    QJsonDocument lastJsonBody(const QString& op) const
    {
        QByteArray body;
        for (const StandInRequest& r : standIn->requests())
            if (r.op == op)
                body = r.body;
        return QJsonDocument::fromJson(body);
    }

    QTemporaryDir prefs;
    std::unique_ptr<Page> page;
};
