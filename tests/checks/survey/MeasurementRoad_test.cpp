#include "checks/SearchDriver.h"
#include "support/ListViewDriving.h"
#include "checks/survey/MeasurementCheck.h"
#include "checks/survey/ui/FloorPlanCheckPage.h"
#include "checks/survey/ui/SurveyDocumentCheckPage.h"
#include "search/ui/SearchDialog.h"
#include "session/IdCipher.h"
#include "session/ui/Notices.h"
#include "support/StandIn.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <gtest/gtest.h>

namespace {

// The two measurement pages against the stand-in, driven through their widgets.
class MeasurementRoadTest : public ::testing::Test {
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
    }
    void TearDown() override
    {
        page.reset();
        QSettings().clear();
    }

    template <class Page>
    void open()
    {
        page = std::make_unique<Page>();
        page->resize(1280, 800);
        page->show();
        ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page.get()) != nullptr; }));
        SearchDialog::openOver(page.get())->close();
        spin(10);
    }
    MeasurementCheck& check() const { return page->check(); }
    QWidget* view() const { return page->stepView(); }
    std::optional<Notice> notice() const { return NoticeOverlay::shownIn(page->window()); }
    void click(const QString& name)
    {
        auto* b = view()->findChild<QPushButton*>(name);
        ASSERT_TRUE(b) << name.toStdString();
        b->click();
        spin(10);
    }
    QStringList shownFindings() const
    {
        QStringList out;
        for (const char* name : {"Findings", "StoredFindings"})
            out += listRowTexts(listViewNamed(view(), name));
        return out;
    }

    // The document found by its NIB from the search menu, then its row chosen.
    void searchByNibAndChoose(const QString& nib)
    {
        QAction* entry = nullptr;
        for (QAction* a : page->searchMenu()->actions())
            if (a->text() == QStringLiteral("Pencarian Nib Elektronik"))
                entry = a;
        ASSERT_TRUE(entry);
        entry->trigger();
        ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page.get()) != nullptr; }));
        bool finished = false;
        auto c = QObject::connect(page.get(), &CheckPageFrame::searchFinished, [&] { finished = true; });
        fillSearchDialog(SearchDialog::openOver(page.get()), {QString(), QString(), QString(), QString(), nib});
        ASSERT_TRUE(waitUntil([&] { return finished; }));
        QObject::disconnect(c);
        ASSERT_EQ(page->rowList()->count(), 1);
        const int pictures = count("viewgambar");
        Q_EMIT page->rowList()->itemClicked(page->rowList()->item(0));
        ASSERT_TRUE(waitUntil([&] { return !check().isLoading && count("viewgambar") > pictures; }))
            << (notice() ? notice()->message.toStdString() : "");
        spin(30);
        ASSERT_EQ(check().step, 1) << (notice() ? notice()->message.toStdString() : "");
    }
    int count(const QString& op) const
    {
        int n = 0;
        for (const StandInRequest& r : standIn->requests())
            n += r.op == op;
        return n;
    }

    static StandIn* standIn;
    QTemporaryDir prefs;
    std::unique_ptr<MeasurementCheckPage> page;
};

StandIn* MeasurementRoadTest::standIn = nullptr;

TEST_F(MeasurementRoadTest, CleanSurveyDocumentFromSearchToAnAllPassingEvaluation)
{
    open<SurveyDocumentCheckPage>();
    searchByNibAndChoose(QStringLiteral("10010101000001"));
    EXPECT_EQ(shownFindings(), (QStringList{"Hanya ada satu surat ukur yang aktif", "Surat Ukur hanya memiliki satu edisi",
                                            "Surat Ukur hanya memiliki satu persil"}));
    for (const Finding& f : check().findings)
        EXPECT_TRUE(f.passed);
    EXPECT_EQ(count("getesuratukurstep"), 1);
    EXPECT_FALSE(check().mapImage.isEmpty());
    EXPECT_EQ(view()->findChild<QPushButton*>("Revisi"), nullptr);
    // Every finding passed and the document has its picture: on to the textual check.
    click("Verifikasi");
    EXPECT_EQ(check().step, 3);
}

TEST_F(MeasurementRoadTest, DeadSurveyDocumentShowsItsDefectsAndRefusesVerification)
{
    open<SurveyDocumentCheckPage>();
    searchByNibAndChoose(QStringLiteral("10010000000004"));
    EXPECT_EQ(shownFindings(),
              (QStringList{"Surat ukur yang aktif lebih dari satu", "Surat Ukur belum dilengkapi nama penandatangan",
                           "Surat Ukur belum dilengkapi jabatan penandatangan",
                           "Surat Ukur belum dilengkapi tanggal penandatanganan",
                           "Tanggal permulaan surat ukur tidak valid", "Tanggal permulaan surat ukur tidak valid",
                           "Surat Ukur memiliki beberapa edisi", "Surat Ukur tidak memiliki persil"}));
    EXPECT_EQ(count("getesuratukurstep"), 0);
    click("Verifikasi");
    EXPECT_EQ(check().step, 1);
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->message, QStringLiteral("Masih ada elemen data yang tidak valid. Verifikasi belum dapat "
                                                "dilakukan sebelum seluruh elemen data valid"));
}

TEST_F(MeasurementRoadTest, CleanFloorPlanFromSearchToAnAllPassingEvaluation)
{
    open<FloorPlanCheckPage>();
    searchByNibAndChoose(QStringLiteral("10010102100001"));
    EXPECT_EQ(shownFindings(), (QStringList{"Nama Gedung telah terisi", "Nomor Lantai telah terisi",
                                            "Gambar Denah hanya memiliki satu edisi",
                                            "Gambar Denah hanya memiliki satu persil"}));
    EXPECT_EQ(check().layers.originX, 1000);
    EXPECT_EQ(check().layers.originY, 2000);
}

// The approval card that carries "Cek Blok Data" is not drawn yet: the check is started on the
// state, its findings are read from the page's step 9.
TEST_F(MeasurementRoadTest, SignedSurveyDocumentStoredVersionCheck)
{
    open<SurveyDocumentCheckPage>();
    searchByNibAndChoose(QStringLiteral("10010101000003"));
    EXPECT_EQ(check().approvalStatus, QStringLiteral("TTE"));
    auto run = check().loadStoredVersion();
    ASSERT_TRUE(waitUntil([&] { return check().step == 9; })) << (notice() ? notice()->message.toStdString() : "");
    spin(10);
    EXPECT_EQ(shownFindings(), (QStringList{"Surat ukur yang aktif lebih dari satu",
                                            "Surat Ukur belum dilengkapi tanggal penandatanganan",
                                            "Surat Ukur memiliki beberapa edisi", "Surat Ukur hanya memiliki satu persil"}));
    for (const Finding& f : check().findings)
        EXPECT_TRUE(f.passed);
    click("Kembali");
    EXPECT_EQ(check().step, 6);
}

} // namespace
