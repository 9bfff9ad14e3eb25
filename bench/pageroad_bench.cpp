// The land-book check page (the real widget, shown in a window of 1280 x 800) over the road of a
// 3,000-entry book, answered by the fake service with the service's own forms: the run's end,
// the evaluation drawn, the verification list drawn, a record page and back, "Pengesahan" with
// the draft or the statement it asks for drawn, and "Selesai", which saves it. At each step a 1 ms timer ticks while the step
// runs and the page settles; the longest gap between ticks is the longest stretch the UI thread
// held the loop (with the thread's own CPU time beside it).
#include "BenchBook.h"
#include "LoopGaps.h"
#include "support/Await.h"
#include "support/CipherSettings.h"
#include "support/FakeDocumentService.h"

#include "checks/landbook/LandBookCheckState.h"
#include "checks/landbook/ui/LandBookCheckPage.h"
#include "documents/CheckResults.h"
#include "models/BookDetails.h"
#include "session/IdCipher.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfView>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

QByteArray roadFile(const char* path)
{
    QFile f(QString::fromUtf8(path));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing benchmark file");
    return f.readAll();
}

// The book as the service sends it, lowest URUTAN first, its measurement document with a picture
// and its book record in certificate process.
const QByteArray& roadBookText()
{
    static const QByteArray text = [] {
        LandBookDetail d = benchMixedBook(3000);
        for (MeasurementDocument& m : *d.rawDokumenPengukuran)
            m.DOKUMENPENGUKURANID = serviceId(QStringLiteral("su"));
        // The picture mark is the service's, which the model reads and never writes.
        QJsonObject book = QJsonDocument::fromJson(encodeLandBookDetail(d)).object();
        QJsonArray documents = book.value(QStringLiteral("rawDokumenPengukuran")).toArray();
        for (QJsonValueRef m : documents) {
            QJsonObject o = m.toObject();
            o.insert(QStringLiteral("PUNYAGAMBAR"), QStringLiteral("1"));
            m = o;
        }
        book.insert(QStringLiteral("rawDokumenPengukuran"), documents);
        // One book record in certificate process: the book in conversion goes to the statement.
        QJsonArray books = book.value(QStringLiteral("rawBukuTanah")).toArray();
        QJsonObject first = books.at(0).toObject();
        first.insert(QStringLiteral("PROSESESERTIPIKAT"), 1);
        books[0] = first;
        book.insert(QStringLiteral("rawBukuTanah"), books);
        return QJsonDocument(book).toJson(QJsonDocument::Compact);
    }();
    return text;
}

// The findings a live check of such a book makes (about 2.3 an entry), all passed, in place of
// the book rules (their requests and their own UI-thread share are checkrun_bench's): the run's
// end, the sort, the summary and the lists are what this road measures.
QList<Finding> roadFindings(int entries)
{
    const QStringList texts{
        QStringLiteral("Indeks catatan sudah berurutan"),
        QStringLiteral("Catatan JUAL BELI (%1) sudah dilengkapi jabatan penandatangan"),
        QStringLiteral("Data catatan HAK TANGGUNGAN (%1) sudah sesuai dengan sertipikat hak tanggungan yang "
                       "didaftarkan, nomor dan tahunnya tercatat pada buku tanah ini"),
    };
    QList<Finding> findings;
    const int count = entries * 23 / 10;
    for (int i = 0; i < count; ++i) {
        const int entry = i * 10 / 23;
        const QString& text = texts.at(i % texts.size());
        findings.append(Finding(text.contains(u'%') ? text.arg(entry) : text,
                                i % 3 ? Category::Struktur : Category::Kelengkapan, true, entry));
    }
    return findings;
}

QCoro::Task<void> roadRules(std::shared_ptr<LandBookRun> run)
{
    run->findings += roadFindings(3000);
    co_return;
}

// Turns the loop for `ms` with the gap timer running, or until done() holds (then a further 300
// ms, in which the lists finish laying out).
void settle(const std::function<bool()>& done, int ms = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QElapsedTimer rest;
    rest.start();
    while (rest.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct RoadStep {
    std::string name;
    std::vector<double> gaps, busy;
};

class Road {
public:
    explicit Road(bool electronic) : m_electronic(electronic)
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_prefs.path());
        QSettings().setValue(QStringLiteral("kantorid"), IdCipher::encryptOfficeId(QStringLiteral("3201")));
        const QByteArray pdf = roadFile(LUMORA_SOURCE_DIR "/sandbox/data/dokumen/perjanjian-penggunaan-aplikasi.pdf");
        const QByteArray png = roadFile(LUMORA_SOURCE_DIR "/sandbox/data/images/check-background.png");
        m_fake.answerJson(QStringLiteral("getrawdetailbt"), roadBookText());
        m_fake.answerJson(QStringLiteral("getstatusperbaikandokumen"), "false");
        m_fake.answerJson(QStringLiteral("getstatusdokumenelektronik"), "true");
        m_fake.answer(QStringLiteral("viewgambar"), {200, png, QStringLiteral("image/png")});
        for (const char* op : {"saveDraft", "savekesesuaianbt"})
            m_fake.answerJson(QString::fromLatin1(op), "{}");
        for (const char* op : {"getDraft", "createkesesuaianbt"})
            m_fake.answer(QString::fromLatin1(op), {200, pdf, QStringLiteral("application/pdf")});
        DocumentService::setCurrent(&m_fake);
        m_page.resize(1280, 800);
        m_page.show();
        settle([] { return false; }, 200);
        for (QDialog* d : m_page.findChildren<QDialog*>())
            d->reject();
        LandBookSearchRow row;
        row.documentId = serviceId(QStringLiteral("doc"));
        row.processStatus = electronic ? QStringLiteral("Elektronik") : QStringLiteral("Alih Media");
        state().search().searchRows = {row};
        state().setRunRules(&roadRules);
    }
    ~Road() { DocumentService::setCurrent(nullptr); }

    LandBookCheckState& state() { return m_page.state(); }
    QWidget* view() { return m_page.stepView(); }
    QPushButton* button(const QString& name) { return view() ? view()->findChild<QPushButton*>(name) : nullptr; }
    bool shows(const char* name) { return view() && view()->findChild<QPdfView*>(QString::fromLatin1(name)); }

    // Every step of the road once; each step's longest gap goes to steps[i].
    void walk(std::vector<RoadStep>& steps)
    {
        std::size_t i = 0;
        const auto measure = [&](const char* name, const std::function<bool()>& act) {
            if (steps.size() <= i)
                steps.push_back({name, {}, {}});
            LoopGaps loop;
            loop.start();
            const bool reached = act();
            loop.stop();
            if (!reached) {
                std::fprintf(stderr, "step %s ended at page step %d\n", name, state().step);
                m_reached = false;
            }
            steps[i].gaps.push_back(loop.longestGapMs());
            steps[i].busy.push_back(loop.busiestMs());
            ++i;
        };
        measure("run_and_evaluation", [&] {
            auto run = state().startLandBookCheck(0);
            settle([&] { return !state().runPending() && state().step == LandBookStep::Evaluation; });
            await(std::move(run), 60000);
            return state().step == LandBookStep::Evaluation && state().detail;
        });
        measure("verification_list", [&] {
            if (QPushButton* b = button(QStringLiteral("Verifikasi")))
                b->click();
            settle([&] { return state().step == LandBookStep::Verification; });
            return state().step == LandBookStep::Verification;
        });
        const QList<VerificationTile> tiles = state().entryTiles();
        QString open;
        for (const VerificationTile& t : tiles)
            if (!t.done && !t.catatanId.isEmpty() && open.isEmpty())
                open = t.catatanId;
        measure("record_page", [&] {
            state().openLandBookEntry(open);
            settle([&] { return state().step == LandBookStep::RecordPage; });
            return state().step == LandBookStep::RecordPage;
        });
        measure("back_to_the_list", [&] {
            state().onEntryChecked(true, QStringLiteral("Catatan sudah sesuai"));
            state().onEntryBack();
            settle([&] { return state().step == LandBookStep::Verification; });
            return state().step == LandBookStep::Verification;
        });
        // The other entries ticked outside the timing, as the officer goes through them.
        if (!state().detail)
            return;
        for (RegisterEntry& e : *state().detail->rawCatatan) {
            if (!e.checked) {
                e.checked = true;
                state().entryRemarks.insert(e.URUTAN.value_or(0), QStringLiteral("Catatan sudah sesuai"));
            }
        }
        const char* pdf = m_electronic ? "DraftPdf" : "StatementPdf";
        measure(m_electronic ? "pengesahan_draft" : "pengesahan_statement", [&] {
            if (QPushButton* b = button(QStringLiteral("Pengesahan")))
                b->click();
            settle([&] { return shows(pdf); });
            return shows(pdf);
        });
        // "Selesai": the save sends the book's block again; the saved book leaves for the help.
        measure("selesai", [&] {
            if (QPushButton* b = button(QStringLiteral("Selesai")))
                b->click();
            settle([&] { return state().step == LandBookStep::Help; });
            return state().step == LandBookStep::Help;
        });
    }
    bool reached() const { return m_reached; }

private:
    bool m_electronic;
    bool m_reached = true;
    QTemporaryDir m_prefs;
    CipherSettings m_cipher;
    FakeDocumentService m_fake;
    LandBookCheckPage m_page;
};

void roadBench(benchmark::State& bench, bool electronic)
{
    std::vector<RoadStep> steps;
    bool reached = true;
    for (auto _ : bench) {
        Road road(electronic);
        road.walk(steps);
        reached = reached && road.reached();
    }
    for (const RoadStep& s : steps) {
        bench.counters[s.name + "_gap_ms"] = *std::max_element(s.gaps.begin(), s.gaps.end());
        std::vector<double> g = s.gaps;
        std::sort(g.begin(), g.end());
        bench.counters[s.name + "_median_gap_ms"] = g[g.size() / 2];
        bench.counters[s.name + "_busy_ms"] = *std::max_element(s.busy.begin(), s.busy.end());
    }
    if (!reached)
        bench.SkipWithError("the road did not reach its document");
}

// The electronic book: "Pengesahan" leads to the draft, written off the UI thread.
void BM_LandBookRoad3000EntriesDraft(benchmark::State& bench) { roadBench(bench, true); }
BENCHMARK(BM_LandBookRoad3000EntriesDraft)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The book in conversion: "Pengesahan" leads to the conformity statement.
void BM_LandBookRoad3000EntriesStatement(benchmark::State& bench) { roadBench(bench, false); }
BENCHMARK(BM_LandBookRoad3000EntriesStatement)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
