#include "checks/SearchDriver.h"
#include "support/ListViewDriving.h"
#include "support/Await.h"
#include "support/StandIn.h"
#include "support/StoredSample.h"
#include "support/OfficeSettings.h"

#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "documents/CheckResults.h"
#include "documents/StoredVersions.h"
#include "models/StoredVersion.h"
#include "session/DocumentService.h"
#include "session/IdCipher.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {

// The signed sample book on the land-book page against the stand-in, up to its signed-book view.
class StoredDemoRoadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        storedStandIn = new StandIn;
        storedStandIn->configureApp();
    }
    static void TearDownTestSuite()
    {
        delete storedStandIn;
        storedStandIn = nullptr;
    }
    void SetUp() override
    {
        storedStandIn->reset();
        // A fatal failure here skips the test body, but TearDown() still runs, possibly with no
        // page; resetting the empty pointer there does nothing.
        ASSERT_TRUE(settings.use());
        page = std::make_unique<LandBookCheckPage>();
        page->setWindowTitle("Lumora");
        page->resize(1280, 800);
        // A fixed size at the screen's origin puts the page in the same place in every capture of
        // the root window that the screenshot test takes.
        page->move(0, 0);
        page->show();
        // The page opens its search by itself, so the first openSignedBook() of a test finds a
        // dialog to fill.
        ASSERT_TRUE(waitUntil([&] { return SearchDialog::openOver(page.get()) != nullptr; }));
    }
    void TearDown() override
    {
        // The page goes before the settings are cleared, so it never lives on with settings that
        // were taken from under it.
        page.reset();
        OfficeSettings::clear();
    }

    LandBookCheckState& state() const { return page->state(); }

    // The signed sample book checked, its entries verified and its signed-book view shown.
    void openSignedBook()
    {
        // Only a second call within one test gets here without a dialog, as after a saved draft
        // has left the page; the first call uses the one SetUp() waited for.
        if (!SearchDialog::openOver(page.get()))
            page->openLandBookSearch();
        // The search must narrow to one row, because the next step clicks row 0 without looking at
        // it. The 30 typed here is the book whose card later reads 00030.
        fillSearchDialog(SearchDialog::openOver(page.get()), {"Desa Sukamaju", "", "30"});
        ASSERT_TRUE(waitUntil([&] { return page->showsRows() && page->rowList()->count() == 1; }));
        // Emitting the list's signal stands for the click, so no mouse position or scrolling is
        // involved.
        Q_EMIT page->rowList()->itemClicked(page->rowList()->item(0));
        ASSERT_TRUE(waitUntil([&] { return !state().runPending(); }));
        ASSERT_EQ(state().step, LandBookStep::Evaluation);
        ASSERT_EQ(state().approvalStatus, QStringLiteral("TTE"));
        state().setStep(LandBookStep::Verification);
        for (const VerificationTile& tile : state().entryTiles()) {
            if (tile.done)
                continue;
            state().openLandBookEntry(tile.catatanId);
            // Read only after the entry is opened, since it is the page of the entry now selected.
            // Without content the tile's title serves as the text handed to the check.
            const std::optional<RecordPageContent> content = state().selectedRecordPage();
            state().onEntryChecked(true, content ? content->pageText : tile.title);
            state().onEntryBack();
        }
        // Comes after the loop has dealt with every tile that was not done; the step is expected
        // to change within this call, so nothing is awaited before the assertion.
        state().approveLandBookVerification();
        ASSERT_EQ(state().step, LandBookStep::DraftApproval);
        // The view waits for the draft, which the stand-in makes as a PDF: slow under a loaded sanitizer run.
        ASSERT_TRUE(waitUntil([&] { return page->stepView()->findChild<QPushButton*>("Cek Blok Data") != nullptr; },
                              60000));
    }

    static StandIn* storedStandIn;
    OfficeSettings settings;
    std::unique_ptr<LandBookCheckPage> page;
};

StandIn* StoredDemoRoadTest::storedStandIn = nullptr;

TEST_F(StoredDemoRoadTest, SignedBookReachesTheStoredFindings)
{
    openSignedBook();
    // The card of a signed book names who signed it and when.
    const auto line = [&](const char* name) {
        const QLabel* label = page->stepView()->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<none>");
    };
    EXPECT_EQ(line("SignedBook"), "Buku Tanah: 00030");
    EXPECT_EQ(line("Signer"), "Ditandatangani oleh: Siti Rahmawati");
    EXPECT_EQ(line("SignedOn"), "Tanggal: 21 Juni 2022");
    // A copy taken before the stored check, to show below that the check fills storedFindings and
    // leaves the live findings as they were.
    const QList<Finding> live = state().findings;
    page->stepView()->findChild<QPushButton*>("Cek Blok Data")->click();
    ASSERT_TRUE(waitUntil([&] { return state().step == LandBookStep::StoredFindings; }));
    EXPECT_FALSE(state().storedFindings.isEmpty());
    EXPECT_EQ(state().findings, live);
    QAbstractItemView* list = listViewNamed(page->stepView(), "StoredFindings");
    ASSERT_TRUE(list);
    const QStringList rows = listRowTexts(list);
    // Sizes must agree before the loop, which indexes both lists with the same i and so also pins
    // the order of the rows.
    ASSERT_EQ(rows.size(), state().storedFindings.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows.at(i), state().storedFindings.at(i).message);
    EXPECT_EQ(state().storedFindings.first().message, QStringLiteral("Indeks catatan sudah berurutan"));

    // The version is the detail the live check wrote: the record of every entry of every family
    // is found in it.
    for (const Finding& f : state().storedFindings)
        EXPECT_FALSE(f.message.endsWith(QStringLiteral("tidak ditemukan pada blok data")))
            << f.message.toStdString();

    page->stepView()->findChild<QPushButton*>("Kembali")->click();
    EXPECT_EQ(state().step, LandBookStep::DraftApproval);
}

// A draft saved in this run is the version "Cek Blok Data" reads back: the stand-in keeps the
// block the save sent, and the stored-version reader takes it as the service answers it.
TEST_F(StoredDemoRoadTest, SavedDraftIsReadBackAsTheStoredVersion)
{
    openSignedBook();
    ASSERT_TRUE(state().results().draftPdf);
    // The entry count and the group id are taken before the save, because saving leaves the page
    // for the Help step.
    const qsizetype entries = state().detail->rawCatatan->size();
    const QString groupId = IdCipher::reencipher(state().detail->rawDokumenHak->DOKUMENHAKID);
    await(state().results().saveDraftBook());
    ASSERT_EQ(state().step, LandBookStep::Help) << "a saved book leaves the page";
    QJsonObject sent;
    // No break, so the last saveDraft counts. A request without a usable part gives an empty
    // object, which the assertion after the loop catches.
    for (const StandInRequest& r : storedStandIn->requests())
        if (r.op == QStringLiteral("saveDraft"))
            sent = QJsonDocument::fromJson(r.parts.value(0).data).array().at(0).toObject();
    ASSERT_FALSE(sent.isEmpty());
    const QString versi = sent.value("versi").toString();

    const QueryParams query{{QStringLiteral("groupid"), groupId},
                            {QStringLiteral("tipe"), QStringLiteral("Buku Tanah")},
                            {QStringLiteral("versi"), versi}};
    // Asks the service directly first, so a failure here points to the stored answer or its
    // parsing and not to the page.
    const ApiResponse answer = await(DocumentService::current().get(QStringLiteral("getdetaildokumenmongo"), query));
    ASSERT_EQ(answer.status, 200);
    const StoredDocumentDetail<LandBookDetail> stored = parseStoredDetail<LandBookDetail>(answer.body);
    EXPECT_EQ(stored.data.id, sent.value("id").toString());
    ASSERT_TRUE(stored.data.konten.rawCatatan);
    EXPECT_EQ(stored.data.konten.rawCatatan->size(), entries);

    // The same through the page: the book found again, its signed view, "Cek Blok Data".
    openSignedBook();
    page->stepView()->findChild<QPushButton*>("Cek Blok Data")->click();
    ASSERT_TRUE(waitUntil([&] { return state().step == LandBookStep::StoredFindings; }));
    // The direct get above is among the requests too; keeping the last match leaves the query of
    // the page's own call.
    QByteArray asked;
    for (const StandInRequest& r : storedStandIn->requests())
        if (r.op == QStringLiteral("getdetaildokumenmongo"))
            asked = r.query;
    // The version is compared in its encoded form, as it stands in a query: a colon in it, for
    // example, would read %3A.
    EXPECT_TRUE(asked.contains("versi=" + QUrl::toPercentEncoding(versi))) << asked.toStdString();
    EXPECT_FALSE(state().storedFindings.isEmpty());
}

TEST_F(StoredDemoRoadTest, ScreenshotStoredCheck)
{
    if (qEnvironmentVariable("LUMORA_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "run by scripts/screenshots.sh";
    openSignedBook();
    spin(700);
    {
        QProcess card;
        card.start("import", {"-window", "root",
                              QDir(qEnvironmentVariable("LUMORA_SCREENSHOT_DIR")).filePath("landbook-signed.png")});
        // waitForFinished() is false when the program did not start or took over 20 seconds, and
        // then the exit code is not looked at.
        EXPECT_TRUE(card.waitForFinished(20000) && card.exitCode() == 0);
    }
    page->stepView()->findChild<QPushButton*>("Cek Blok Data")->click();
    ASSERT_TRUE(waitUntil([&] { return state().step == LandBookStep::StoredFindings; }));
    spin(700);
    QProcess import;
    import.start("import", {"-window", "root",
                            QDir(qEnvironmentVariable("LUMORA_SCREENSHOT_DIR")).filePath("landbook-stored-check.png")});
    EXPECT_TRUE(import.waitForFinished(20000) && import.exitCode() == 0);
}

// Writes the stand-in's stored version of the signed sample book: the detail as the live check
// wrote it, with the block id and group of the book; its mortgage ids plain too.
TEST_F(StoredDemoRoadTest, WriteStoredSample)
{
    const QString path = qEnvironmentVariable("LUMORA_WRITE_STORED_SAMPLE");
    if (path.isEmpty())
        GTEST_SKIP() << "writes sandbox/data/stored/ when asked";
    openSignedBook();
    LandBookDetail& d = *state().detail;
    const QString blockId = findBlockEntryId(*d.rawCatatan, bookRecordIds(d));
    // The detail is encoded as text and parsed again, because the sample is built from a JSON
    // object and not from the typed detail.
    const QJsonArray file = storedSampleFile(QJsonDocument::fromJson(encodeLandBookDetail(d)).object(),
                                             d.rawDokumenHak->DOKUMENHAKID, blockId, QStringLiteral("65e1b2c3d4e5f60718293a4b"),
                                             QStringLiteral("2024-03-01T02:00:00.000Z"),
                                             {QStringLiteral("HAKTANGGUNGANID")});
    // Opening for writing only empties an existing file, so an older sample is replaced whole.
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(file).toJson(QJsonDocument::Indented));
}

} // namespace
