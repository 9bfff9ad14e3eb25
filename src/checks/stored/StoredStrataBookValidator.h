#pragma once

#include "models/Finding.h"

#include <QCoroTask>
#include <QDateTime>

#include <functional>
#include <memory>

struct StrataBookDetail;

// The stored-version check of a strata-title book: the book-level rules, the owners and one
// dispatch per later entry over a stored detail, which nothing here fetches. Every run gets a
// working list of its own and returns a copy of it.
class StoredStrataBookValidator {
public:
    // The run's clock; rules never read the system time themselves.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    // Runs every step over the detail and returns the run's findings. A list the version lacks
    // gives one finding and skips only the steps that read it.
    QCoro::Task<QList<Finding>> checkStoredStrataBookVersion(std::shared_ptr<StrataBookDetail> detail);

    // The working list of the last run started (empty before any).
    const QList<Finding>& workingFindings() const { return *m_findings; }

private:
    std::shared_ptr<QList<Finding>> m_findings = std::make_shared<QList<Finding>>();
};

// The run itself, with the working list it fills and the clock it uses.
QCoro::Task<void> runStoredStrataBookSteps(std::shared_ptr<StrataBookDetail> detail,
                                           std::shared_ptr<QList<Finding>> findings,
                                           std::function<QDateTime()> now);
