// Drawing the lists of a land book's check of 300, 1,000 and 3,000 register entries: the
// evaluation step with its findings (about 2.3 a register entry, as a live check of such a book
// makes them) and the verification step with one tile per entry, in a window the size of the
// page's step view (offscreen). For each: the time from building the step view to the end of
// its first painted frame, the longest UI-loop gap while the rest of the list is laid out, and
// the time to scroll the list by one page and paint it, from its top to its end.
#include "LoopGaps.h"

#include "checks/landbook/LandBookCheckState.h"
#include "checks/ui/BookStepViews.h"
#include "models/BookDetails.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Finding texts of the lengths a check writes: short confirmations, the usual one-line
// failures, and long ones that wrap over two or three lines.
QList<Finding> benchFindings(int entries)
{
    const QStringList texts{
        QStringLiteral("Indeks catatan sudah berurutan"),
        QStringLiteral("Catatan JUAL BELI (%1) belum dilengkapi jabatan penandatangan"),
        QStringLiteral("Gagal mengambil data catatan HAK TANGGUNGAN (%1) dari server. Cobalah beberapa saat lagi"),
        QStringLiteral("Catatan ROYA (%1) merujuk hak tanggungan yang tidak ditemukan pada buku tanah ini, "
                       "periksa kembali nomor dan tahun sertipikat hak tanggungan yang dihapus serta urutan "
                       "catatan pendaftaran yang mendahuluinya"),
    };
    QList<Finding> findings;
    const int count = entries * 23 / 10;
    findings.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int entry = i * 10 / 23;
        const QString& text = texts.at(i % texts.size());
        findings.append(Finding(text.contains(u'%') ? text.arg(entry) : text, i % 3 ? Category::Struktur : Category::Kelengkapan,
                                i % 5 == 0, entry));
    }
    return findings;
}

std::shared_ptr<LandBookDetail> benchBook(int entries)
{
    auto detail = std::make_shared<LandBookDetail>();
    detail->rawDokumenHak = RightsDocument();
    QList<RegisterEntry> list;
    list.reserve(entries);
    for (int i = entries - 1; i >= 0; --i) {
        RegisterEntry e;
        e.CATATANID = QStringLiteral("bench-%1").arg(i);
        e.URUTAN = i;
        e.TIPE = i % 2 ? QStringLiteral("JUAL BELI") : QStringLiteral("HAK TANGGUNGAN");
        e.TANGGALPENERBITAN = QStringLiteral("2021-03-05T00:00:00");
        list.append(e);
    }
    detail->rawCatatan = list;
    return detail;
}

// Ends at the first paint of a widget: whether it came, and when (from the timer's start).
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// The step view of the state at its step in a window of the step view's size.
struct ListWindow {
    ListWindow()
    {
        window.resize(930, 744);
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
    }
    QWidget window;
};

enum class BenchList { Findings, Entries };

QWidget* buildBenchView(LandBookCheckState& state, BenchList which)
{
    return which == BenchList::Findings ? buildEvaluationView(state) : buildVerificationView(state);
}

const char* benchListName(BenchList which)
{
    return which == BenchList::Findings ? "Findings" : "Entries";
}

// The book of the given size on the page, with its findings.
void fillBenchState(LandBookCheckState& state, int entries)
{
    state.detail = benchBook(entries);
    state.findings = benchFindings(entries);
}

void firstFrame(benchmark::State& bench, BenchList which)
{
    LandBookCheckState state;
    fillBenchState(state, int(bench.range(0)));
    LoopGapRuns gaps;
    std::vector<double> firstFrames;
    int rows = 0;
    for (auto _ : bench) {
        ListWindow host;
        host.window.show();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        QWidget* view = buildBenchView(state, which);
        host.window.layout()->addWidget(view);
        auto* list = view->findChild<QAbstractItemView*>(QString::fromLatin1(benchListName(which)));
        FirstPaint paint(list->viewport());
        while (!paint.painted)
            QCoreApplication::processEvents();
        firstFrames.push_back(double(clock.nsecsElapsed()) / 1e6);
        // The rest of the rows are laid out while the loop turns.
        bench.PauseTiming();
        LoopGaps loop;
        loop.start();
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 400)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        loop.stop();
        gaps.add(loop);
        rows = list->model()->rowCount();
        bench.ResumeTiming();
    }
    std::sort(firstFrames.begin(), firstFrames.end());
    bench.counters["first_frame_ms"] = firstFrames[firstFrames.size() / 2];
    bench.counters["first_frame_max_ms"] = firstFrames.back();
    bench.counters["rows"] = rows;
    gaps.report(bench);
}

void scrollPages(benchmark::State& bench, BenchList which)
{
    LandBookCheckState state;
    fillBenchState(state, int(bench.range(0)));
    ListWindow host;
    QWidget* view = buildBenchView(state, which);
    host.window.layout()->addWidget(view);
    host.window.show();
    auto* list = view->findChild<QAbstractItemView*>(QString::fromLatin1(benchListName(which)));
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QScrollBar* bar = list->verticalScrollBar();
    qint64 pages = 0;
    for (auto _ : bench) {
        bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
        list->viewport()->repaint();
        ++pages;
    }
    bench.counters["pages_per_list"] = double(bar->maximum()) / double(std::max(bar->pageStep(), 1)) + 1;
    bench.counters["per_page"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FindingsFirstFrame(benchmark::State& bench) { firstFrame(bench, BenchList::Findings); }
BENCHMARK(BM_FindingsFirstFrame)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_EntriesFirstFrame(benchmark::State& bench) { firstFrame(bench, BenchList::Entries); }
BENCHMARK(BM_EntriesFirstFrame)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_FindingsScrollPage(benchmark::State& bench) { scrollPages(bench, BenchList::Findings); }
BENCHMARK(BM_FindingsScrollPage)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EntriesScrollPage(benchmark::State& bench) { scrollPages(bench, BenchList::Entries); }
BENCHMARK(BM_EntriesScrollPage)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
