#pragma once

#include "support/Await.h"
#include "support/StandIn.h"

#include "search/ui/SearchDialog.h"
#include "session/IdCipher.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <gtest/gtest.h>

// A check page against one stand-in shared by the suite: each test starts from the stand-in's
// samples, fresh settings in a private folder (office 3201) and the page shown with the search it
// opens at once.
template <class Page>
class BookPageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        standIn = new StandIn;
        standIn->configureApp();
    }
    static void TearDownTestSuite()
    {
        delete standIn;
        standIn = nullptr;
    }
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

    inline static StandIn* standIn = nullptr;
    QTemporaryDir prefs;
    std::unique_ptr<Page> page;
};
