#pragma once

#include "checks/book/BookCheckState.h"
#include "checks/book/BookRun.h"
#include "documents/BookResultSource.h"

#include <QCoroTask>

#include <functional>
#include <memory>

// The book check state over one detail type: what reads the detail (the load and run, the
// evaluation heading, the approval road, the signed-book summary, the stored-version load and
// the record page). The members are defined in BookCheckImpl.h and made once per detail type
// beside that page's state.
template <class Detail>
class BookCheck : public BookCheckState {
public:
    using Run = BookRun<Detail>;
    using RunRules = std::function<QCoro::Task<void>(std::shared_ptr<Run>)>;
    // The stored-version check of the family: the findings of a run over the stored detail;
    // throws when the detail cannot be checked.
    using StoredValidation = std::function<QCoro::Task<QList<Finding>>(std::shared_ptr<Detail>)>;
    using RecordPageMaker =
        std::function<std::optional<RecordPageContent>(const Detail&, const QString&, QDateTime)>;

    std::shared_ptr<Detail> detail;

    // The rule steps a run applies (the family's rules unless a test gives others).
    void setRunRules(RunRules rules) { m_rules = std::move(rules); }

    QCoro::Task<void> startCheck(int index) override;
    EvaluationSummary evaluationSummary() const override;
    std::optional<RecordPageContent> selectedRecordPage() const override;
    ApprovalRoad routeApproval() override;
    SignedBookSummary signedBookSummary() const override;
    void openStoredCheck() override;
    // The last stored version of the book on screen, its block match and its check; the
    // stored-findings step shows its findings. Does nothing while an earlier one is under way.
    QCoro::Task<void> loadStoredVersion();
    // storedFindings replaced by the findings of a run over the stored detail; a run that
    // fails leaves them empty (and throws).
    QCoro::Task<void> runStoredCheck(std::shared_ptr<Detail> stored);

protected:
    BookCheck(const BookCheckKind& kind, RunRules rules, StoredValidation stored, RecordPageMaker pages,
              QObject* parent);
    QList<RegisterEntry>* entries() const override;
    void runLetGo() override { m_run.reset(); }

private:
    bool isCurrent(const std::shared_ptr<Run>& run) const { return m_run == run; }
    QCoro::Task<void> runCheck(std::shared_ptr<Run> run, QString documentId);
    QCoro::Task<void> loadMeasurementImage(std::shared_ptr<Run> run);

    BookResultSource<Detail> m_resultSource{&detail, &findings, &entryRemarks};
    RunRules m_rules;
    StoredValidation m_stored;
    RecordPageMaker m_pages;
    std::shared_ptr<Run> m_run;
};
