// The application's window over three live checks of one 3,000-entry land book against the
// stand-in service, as an officer does them: the process set up as the program's own main
// (fonts, translations, heap settings, the production configuration from lumora.ini, the
// keychain as credential store, the check pages' background picture as the demo has it), the
// login typed, "Buku Tanah", the search, and the book's row clicked three times, each time
// until its evaluation is drawn. After each check the
// process's peak resident memory (VmHWM) is printed as "name value" lines. Run it under a
// display and a session bus with a Secret Service: bench/three-checks-window.sh.
//
// The book is the stand-in's sample book 00026 grown to 3,000 register entries (its later
// entries and their records repeated under new ids) in a temporary copy of the sample data.
//
// With the argument "steps" (and a number of passes, 3 unless given) the same window walks the
// approval steps instead, over the signed sample book 00030 grown the same way (every finding
// of it passes): on the draft road (the book's approval not yet begun), on the statement road
// (the same book found as a book in conversion, number 31) and on the signed book's road with
// its "Cek Blok Data". A 1 ms timer ticks through each step, from the click until its view is
// drawn and 300 ms more; per step the longest gap between two ticks (the longest stretch the
// UI thread held the loop) and the most UI-thread CPU time within one are printed, over the
// passes, as "road.step.longest_gap_ms value" lines and so on. The entries are ticked outside
// the timing, on the page's state, as the officer would tick them one by one.
#include "LoopGaps.h"
#include "ProcStatus.h"
#include "support/GrownBook.h"
#include "support/WindowWalk.h"

#include "app/QtTranslations.h"
#include "app/Startup.h"
#include "app/ui/EarlyFonts.h"
#include "base/InstallationSettings.h"
#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "search/ui/SelectField.h"
#include "session/CredentialStore.h"

#include <QApplication>
#include <QDir>
#include <QPdfView>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

const QString kBook = QStringLiteral("BT-3201-0026");
const QString kSignedBook = QStringLiteral("BT-3201-0030");

// The region picked from its field's list by a click, the number typed over what the field
// held, the search pressed (a walk of its own for the walk's protected helpers).
struct SukamajuSearch : WindowWalk {
    static void run(CheckPageFrame* page, const QString& number)
    {
        SearchDialog* dialog = SearchDialog::openOver(page);
        ASSERT_TRUE(dialog);
        SelectField* region = dialog->selector(SearchInput::Region);
        ASSERT_TRUE(waitUntil([&] { return region->rows().contains(QStringLiteral("Desa Sukamaju")); }));
        clickShown(region->field());
        ASSERT_TRUE(region->popup() && region->popup()->isVisible());
        clickRowWithText(region->popup()->list(), QStringLiteral("Desa Sukamaju"));
        QLineEdit* field = dialog->textInput(SearchInput::Number);
        ASSERT_NO_FATAL_FAILURE(clickOn(field));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, number);
        ASSERT_TRUE(pressSearch(page));
    }
};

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
    void search(CheckPageFrame* page) { SukamajuSearch::run(page, QStringLiteral("26")); }

    static void print(const char* name, double value) { std::printf("%s %.4f\n", name, value), std::fflush(stdout); }
    static int fail(const char* what)
    {
        std::fprintf(stderr, "three checks: %s\n", what);
        return 1;
    }

    LoginHarness& m_harness;
};

// A second search row for the signed book, number 31 of the same village, as a book in
// conversion: the officer's choice of it goes to the conformity statement. The service's other
// answers about the book (its electronic flag among them) stay those of its own row.
bool addConversionRow(const QString& dir)
{
    QFile file(dir + QStringLiteral("/search.json"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonObject rows = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray books = rows.value(QStringLiteral("landBooks")).toArray();
    QJsonObject converted;
    for (const QJsonValue& b : books)
        if (b.toObject().value(QStringLiteral("DOKUMENHAKID")).toString() == kSignedBook)
            converted = b.toObject();
    if (converted.isEmpty())
        return false;
    converted.insert(QStringLiteral("NOMOR"), QStringLiteral("00031"));
    converted.insert(QStringLiteral("STATUSPROSES"), QStringLiteral("Alih Media"));
    books.append(converted);
    rows.insert(QStringLiteral("landBooks"), books);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(QJsonDocument(rows).toJson(QJsonDocument::Compact)) > 0;
}

// The approval steps of the grown signed book, each timed by the loop's ticks.
class ApprovalSteps : public WindowWalk {
public:
    ApprovalSteps(LoginHarness& harness, int passes) : m_harness(harness), m_passes(passes)
    {
        CredentialStore::setCurrent(nullptr);
    }

    int run()
    {
        m_harness.open();
        HomePage* home = logInAsOfficer();
        m_page = openTile<LandBookCheckPage>(home, QStringLiteral("Buku Tanah"));
        if (!m_page)
            return fail("no land-book page");
        // The draft and statement roads are those of a book whose approval has not begun; the
        // saves keep their blocks as the book's stored versions, so the signed road's
        // "Cek Blok Data" then reads a 3,000-entry version of it.
        const QJsonArray notBegun{QJsonObject{{"op", "getesertipikatstep"}, {"body", "Mulai"},
                                              {"content_type", "text/plain"}}};
        struct Road {
            const char* name;
            const char* number;
            const char* row;
            const char* document; // the view "Pengesahan" ends on
            bool saves;
        };
        const Road roads[] = {
            {"draft", "30", "00030", "DraftPdf", true},
            {"statement", "31", "00031", "StatementPdf", true},
            {"signed", "30", "00030", nullptr, false},
        };
        for (const Road& road : roads) {
            m_harness.standIn.setRules(road.saves ? notBegun : QJsonArray());
            for (int pass = 0; pass < m_passes; ++pass) {
                if (!resultTitles(m_page).contains(QString::fromLatin1(road.row))) {
                    if (!SearchDialog::openOver(m_page))
                        m_page->openLandBookSearch();
                    search(QString::fromLatin1(road.number));
                    if (::testing::Test::HasFailure())
                        return fail("the search failed");
                }
                if (const int rc = walkRoad(road.name, road.row, road.document, road.saves))
                    return rc;
            }
        }
        print("background_picture_shown", m_page->hasBackgroundPicture() ? 1 : 0);
        for (const auto& [name, step] : m_steps) {
            std::vector<double> gaps = step.gaps;
            std::sort(gaps.begin(), gaps.end());
            print((name + ".longest_gap_ms").c_str(), gaps.back());
            print((name + ".median_gap_ms").c_str(), gaps[gaps.size() / 2]);
            print((name + ".shortest_gap_ms").c_str(), gaps.front());
            print((name + ".longest_busy_ms").c_str(), *std::max_element(step.busy.begin(), step.busy.end()));
        }
        for (auto& [road, peaks] : m_approvalPeaks) {
            for (const auto& [name, values] : {std::pair{".approval_peak", &peaks.peak}, std::pair{".approval_rise", &peaks.rise}}) {
                std::sort(values->begin(), values->end());
                print((road + name + "_max_mb").c_str(), values->back());
                print((road + name + "_median_mb").c_str(), (*values)[values->size() / 2]);
            }
        }
        return ::testing::Test::HasFailure() ? 1 : 0;
    }

protected:
    AppRoot* window() const override { return m_harness.root.get(); }

private:
    struct Step {
        std::vector<double> gaps, busy;
    };

    int walkRoad(const std::string& road, const char* row, const char* document, bool saves)
    {
        LandBookCheckState& state = m_page->state();
        const QPointer<QLabel> shownScore = m_page->stepView() ? m_page->stepView()->findChild<QLabel*>("Score") : nullptr;
        const bool again = shownScore;
        if (!measure(road + ".row_to_evaluation", [&] {
                clickResultRow(m_page, QString::fromLatin1(row));
                return waitUntil([&] { return state.runPending() || (again && !shownScore); }, 30000)
                       && waitUntil(
                           [&] {
                               return !state.runPending() && !m_page->showsSpinner()
                                      && m_page->stepView()->findChild<QLabel*>("Score") != nullptr;
                           },
                           600000);
            }))
            return fail("no evaluation");
        if (!measure(road + ".verifikasi", [&] {
                if (!clickStepButton("Verifikasi"))
                    return false;
                return waitUntil([&] { return listViewNamed(m_page->stepView(), "Entries") != nullptr; });
            }))
        {
            int shown = 0;
            for (const Finding& f : state.findings)
                if (!f.passed && shown++ < 8)
                    std::fprintf(stderr, "not passed: %s\n", qPrintable(f.message));
            return fail("no verification list (does every finding pass?)");
        }
        for (RegisterEntry& e : *state.detail->rawCatatan)
            if (!e.checked) {
                e.checked = true;
                state.entryRemarks.insert(e.URUTAN.value_or(0), QStringLiteral("Catatan sudah sesuai"));
            }
        // The approval's own peak: from "Pengesahan" until the save or the stored check ends, and
        // how far it rose over the memory held as it began.
        const double heldBefore = processStatusMb("VmRSS:");
        const bool peakRestarted = restartPeak();
        if (!measure(road + ".pengesahan", [&] {
                if (!clickStepButton("Pengesahan"))
                    return false;
                return waitUntil(
                    [&] {
                        return document ? shownChild<QPdfView>(m_page->stepView(), document) != nullptr
                                        : buttonCalled(m_page->stepView(), QStringLiteral("Cek Blok Data")) != nullptr;
                    },
                    60000);
            }))
            return fail("no document at Pengesahan");
        if (saves) {
            if (!measure(road + ".selesai", [&] {
                    if (!clickStepButton("Selesai"))
                        return false;
                    return waitUntil([&] { return state.step == LandBookStep::Help; }, 60000);
                }))
                return fail("Selesai did not save");
        } else if (!measure(road + ".cek_blok_data", [&] {
                       if (!clickStepButton("Cek Blok Data"))
                           return false;
                       return waitUntil([&] { return listViewNamed(m_page->stepView(), "StoredFindings") != nullptr; },
                                        120000);
                   })) {
            return fail("no stored findings");
        }
        if (peakRestarted) {
            const double peak = processStatusMb("VmHWM:");
            m_approvalPeaks[road].peak.push_back(peak);
            m_approvalPeaks[road].rise.push_back(peak - heldBefore);
        }
        return 0;
    }

    // Times `act` from its start until its view is drawn and 300 ms more.
    bool measure(const std::string& name, const std::function<bool()>& act)
    {
        LoopGaps loop;
        loop.start();
        const bool reached = act();
        spin(300);
        loop.stop();
        m_steps[name].gaps.push_back(loop.longestGapMs());
        // With LUMORA_BENCH_GAPS set, where each longest gap lay (monotonic ns), for a profile,
        // and the pass's figures: the longest gap, the most UI CPU in one gap, the UI CPU within
        // the longest gap.
        if (qEnvironmentVariableIsSet("LUMORA_BENCH_GAPS"))
            std::fprintf(stderr, "gap %s %lld %lld %.1f %.1f %.1f\n", name.c_str(),
                         static_cast<long long>(loop.longestGapEndNs() - qint64(loop.longestGapMs() * 1e6)),
                         static_cast<long long>(loop.longestGapEndNs()), loop.longestGapMs(), loop.busiestMs(),
                         loop.longestGapCpuMs());
        m_steps[name].busy.push_back(loop.busiestMs());
        return reached && !::testing::Test::HasFailure();
    }

    bool clickStepButton(const char* name)
    {
        QAbstractButton* button = nullptr;
        if (!waitUntil([&] { return (button = buttonCalled(m_page->stepView(), QString::fromLatin1(name))) != nullptr; },
                       60000))
            return false;
        clickShown(button);
        return true;
    }

    // The region picked from its field's list by a click, the number typed over what the field
    // held, the search pressed.
    void search(const QString& number) { SukamajuSearch::run(m_page, number); }

    static void print(const char* name, double value) { std::printf("%s %.4f\n", name, value), std::fflush(stdout); }
    static int fail(const char* what)
    {
        std::fprintf(stderr, "approval steps: %s\n", what);
        return 1;
    }

    LoginHarness& m_harness;
    const int m_passes;
    LandBookCheckPage* m_page = nullptr;
    std::map<std::string, Step> m_steps;
    struct Peaks {
        std::vector<double> peak, rise;
    };
    std::map<std::string, Peaks> m_approvalPeaks;
};

// The check pages' background picture from the stand-in, as the demo's installation has it.
bool addBackgroundPicture(const StandIn& standIn)
{
    QFile ini(standIn.iniPath());
    if (!ini.open(QIODevice::Append))
        return false;
    ini.write("backgroundImageUrl=" + standIn.baseUrl().toUtf8() + "/images/check-background.png\n");
    ini.close();
    InstallationSettings::reload();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const bool steps = argc > 1 && std::string(argv[1]) == "steps";
    const int passes = steps && argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    // As src/app/main.cpp starts the program.
    EarlyFonts fonts;
    QApplication app(argc, argv);
    QtTranslations::install(app);
    Startup::prepareProcess();
    fonts.wait();

    QTemporaryDir data;
    if (!data.isValid() || !GrownBook::copySampleData(data.path())
        || !(steps ? GrownBook::growBookInto(data.path(), kSignedBook, true) && addConversionRow(data.path())
                   : GrownBook::growBookInto(data.path(), kBook))) {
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
        if (!addBackgroundPicture(harness.standIn)) {
            std::fprintf(stderr, "three checks: lumora.ini not writable\n");
            return 1;
        }
        if (steps) {
            ApprovalSteps walk(harness, passes);
            rc = walk.run();
        } else {
            ThreeChecks walk(harness);
            rc = walk.run();
        }
    }
    return rc;
}
