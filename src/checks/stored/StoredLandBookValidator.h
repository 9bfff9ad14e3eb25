#pragma once

#include "models/Finding.h"
#include "rules/kit/StartSlices.h"

#include <QCoroTask>
#include <QDateTime>

#include <functional>
#include <memory>

struct LandBookDetail;

// The stored-version check of a land book: the book-level rules, the owners and one dispatch
// per later entry over a stored detail, which nothing here fetches. One lives with each
// land-book page; every run gets a working list of its own, so a run that is still going
// never mixes its findings with a later one's.
class StoredLandBookValidator {
public:
    // The run's clock; rules never read the system time themselves.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // How long the run works before it lets the UI loop turn (StartSlices).
    qint64 sliceMs = StartSlices::kSliceMs;

    // Runs every step over the detail and returns the run's findings. A list the version lacks
    // gives one finding and skips only the steps that read it. Throws when a rule fails: such a
    // run has no findings to show.
    QCoro::Task<QList<Finding>> checkStoredLandBookVersion(std::shared_ptr<LandBookDetail> detail);

    // The working list of the last run started (empty before any).
    const QList<Finding>& workingFindings() const { return *m_findings; }

private:
    std::shared_ptr<QList<Finding>> m_findings = std::make_shared<QList<Finding>>();
};

// The run itself, with the working list it fills and the clock it uses. Nothing is fetched, so
// it lets the UI loop turn whenever it has worked for sliceMs.
QCoro::Task<void> runStoredLandBookSteps(std::shared_ptr<LandBookDetail> detail,
                                         std::shared_ptr<QList<Finding>> findings,
                                         std::function<QDateTime()> now,
                                         qint64 sliceMs = StartSlices::kSliceMs);
