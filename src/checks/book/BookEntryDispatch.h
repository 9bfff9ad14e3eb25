#pragma once

#include "checks/book/BookRun.h"
#include "rules/kit/AwaitAll.h"
#include "rules/kit/FindingSink.h"
#include "rules/kit/StartSlices.h"

#include <QCoroTask>

#include <algorithm>
#include <memory>
#include <vector>

// The last step of a live run: when exactly one entry has sequence 0, check(entry) for every
// entry above 0 in list order, started a slice at a time so that a long book never holds the
// UI loop for long, and awaited together; otherwise "Catatan ke 0 tidak ditemukan".
template <class Detail, class Check>
QCoro::Task<void> dispatchBookEntries(std::shared_ptr<BookRun<Detail>> run, Check check)
{
    // The entries as they stand now, by value: the routines run while others re-sort the list.
    const QList<RegisterEntry> entries = run->detail->rawCatatan.value();
    const auto zeros = std::count_if(entries.begin(), entries.end(),
                                     [](const RegisterEntry& e) { return e.URUTAN == 0; });
    if (zeros != 1) {
        FindingSink{&run->findings, 0}.add(QString::fromUtf8("Catatan ke 0 tidak ditemukan"), Category::Struktur);
        co_return;
    }
    std::vector<QCoro::Task<void>> routines;
    StartSlices slices(&run->findings, run->startSliceMs);
    for (const RegisterEntry& e : entries) {
        if (!e.URUTAN || *e.URUTAN <= 0)
            continue;
        routines.push_back(check(e));
        if (slices.due()) {
            auto pause = slices.pause();
            co_await std::move(pause);
        }
    }
    slices.finish();
    co_await awaitAll(std::move(routines));
}
