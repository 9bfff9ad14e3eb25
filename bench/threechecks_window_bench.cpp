// The application's window over three live checks of one 3,000-entry land book against the
// stand-in service, as an officer does them: the process set up as the program's own main
// (fonts, translations, heap settings, the production configuration from lumora.ini, the
// keychain as credential store), the login typed, "Buku Tanah", the search, and the book's
// row clicked three times, each time until its evaluation is drawn. After each check the
// process's peak resident memory (VmHWM) is printed as "name value" lines. Run it under a
// display and a session bus with a Secret Service: bench/three-checks-window.sh.
//
// The book is the stand-in's sample book 00026 grown to 3,000 register entries (its later
// entries and their records repeated under new ids) in a temporary copy of the sample data.
#include "ProcStatus.h"
#include "support/WindowWalk.h"

#include "app/QtTranslations.h"
#include "app/Startup.h"
#include "app/ui/EarlyFonts.h"
#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "search/ui/SelectField.h"
#include "session/CredentialStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kEntries = 3000;
const QString kBook = QStringLiteral("BT-3201-0026");

QString entryId(int urutan)
{
    return QStringLiteral("%1-CAT-%2").arg(kBook).arg(urutan, 4, 10, QLatin1Char('0'));
}

// Copies the sample data into `dir` and grows the book there: entry i >= the sample's count is
// a copy of later entry 1 + (i - 1) % (count - 1), with its record under each operation.
bool growBookInto(const QString& dir)
{
    if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/."), dir})
        != 0)
        return false;
    QFile file(dir + QStringLiteral("/landbook/") + kBook + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonObject book = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray entries = book.value(QStringLiteral("rawCatatan")).toArray();
    const int sample = int(entries.size());
    if (sample < 2)
        return false;
    const QStringList operations = QDir(dir + QStringLiteral("/landbook_raw")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (int i = sample; i < kEntries; ++i) {
        const int from = 1 + (i - 1) % (sample - 1);
        QJsonObject e = entries.at(from).toObject();
        e.insert(QStringLiteral("CATATANID"), entryId(i));
        e.insert(QStringLiteral("URUTAN"), i);
        entries.append(e);
        for (const QString& op : operations) {
            const QString folder = dir + QStringLiteral("/landbook_raw/") + op + u'/';
            if (QFile::exists(folder + entryId(from) + QStringLiteral(".json"))
                && !QFile::copy(folder + entryId(from) + QStringLiteral(".json"), folder + entryId(i) + QStringLiteral(".json")))
                return false;
        }
    }
    book.insert(QStringLiteral("rawCatatan"), entries);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(QJsonDocument(book).toJson(QJsonDocument::Compact)) > 0;
}

class ThreeChecks : public WindowWalk {
public:
    explicit ThreeChecks(LoginHarness& harness) : m_harness(harness)
    {
        // The program's own credential store (the walk's base installs a memory one).
        CredentialStore::setCurrent(nullptr);
    }

    int run()
    {
        m_harness.open();
        HomePage* home = logInAsOfficer();
        auto* page = openTile<LandBookCheckPage>(home, QStringLiteral("Buku Tanah"));
        if (!page)
            return fail("no land-book page");
        search(page);
        if (::testing::Test::HasFailure())
            return fail("the search failed");
        print("signed_in_peak_mb", processStatusMb("VmHWM:"));
        print("signed_in_rss_mb", processStatusMb("VmRSS:"));
        const char* nth[] = {"first", "second", "third"};
        double peaks[3] = {};
        for (int i = 0; i < 3; ++i) {
            LandBookCheckState& state = page->state();
            const QPointer<QLabel> shownScore = page->stepView()->findChild<QLabel*>("Score");
            clickResultRow(page, QStringLiteral("00026"));
            // The run starts (the earlier evaluation goes), then its evaluation is drawn.
            if (!waitUntil([&] { return state.runPending() || (i > 0 && !shownScore); }, 30000))
                return fail("the row started no check");
            if (!waitUntil(
                    [&] {
                        return !state.runPending() && !page->showsSpinner()
                               && page->stepView()->findChild<QLabel*>("Score") != nullptr;
                    },
                    600000))
                return fail("no evaluation");
            spin(1000);
            peaks[i] = processStatusMb("VmHWM:");
            print((std::string("peak_") + nth[i] + "_mb").c_str(), peaks[i]);
            print((std::string("held_") + nth[i] + "_mb").c_str(), processStatusMb("VmRSS:"));
            print((std::string("findings_") + nth[i]).c_str(), double(state.findings.size()));
        }
        print("third_to_first", peaks[2] / peaks[0]);
        return ::testing::Test::HasFailure() ? 1 : 0;
    }

protected:
    AppRoot* window() const override { return m_harness.root.get(); }

private:
    // The region picked from its field's list by a click, the number typed, the search pressed.
    void search(CheckPageFrame* page)
    {
        SearchDialog* dialog = SearchDialog::openOver(page);
        ASSERT_TRUE(dialog);
        SelectField* region = dialog->selector(SearchInput::Region);
        ASSERT_TRUE(waitUntil([&] { return region->rows().contains(QStringLiteral("Desa Sukamaju")); }));
        clickShown(region->field());
        ASSERT_TRUE(region->popup() && region->popup()->isVisible());
        clickRowWithText(region->popup()->list(), QStringLiteral("Desa Sukamaju"));
        typeInto(dialog->textInput(SearchInput::Number), QStringLiteral("26"));
        ASSERT_TRUE(pressSearch(page));
    }

    static void print(const char* name, double value) { std::printf("%s %.4f\n", name, value), std::fflush(stdout); }
    static int fail(const char* what)
    {
        std::fprintf(stderr, "three checks: %s\n", what);
        return 1;
    }

    LoginHarness& m_harness;
};

} // namespace

int main(int argc, char** argv)
{
    // As src/app/main.cpp starts the program.
    EarlyFonts fonts;
    QApplication app(argc, argv);
    QtTranslations::install(app);
    Startup::prepareProcess();
    fonts.wait();

    QTemporaryDir data;
    if (!data.isValid() || !growBookInto(data.path())) {
        std::fprintf(stderr, "three checks: cannot grow the book\n");
        return 1;
    }
    int rc = 0;
    {
        StandIn::Options options;
        options.dataDir = data.path();
        // The stand-in, the production configuration from its lumora.ini, the preferences in a
        // temporary folder.
        LoginHarness harness(options);
        ThreeChecks walk(harness);
        rc = walk.run();
    }
    return rc;
}
