#pragma once

#include "checks/book/BookCheck.h"
#include "checks/mortgage/MortgageBookRun.h"
#include "checks/mortgage/MortgageBookSearch.h"
#include "models/BookDetails.h"

#include <QCoroTask>

// The wizard steps of the mortgage-book page; any other value shows the usage help. The book
// has no map, scan, stored check or picture step.
namespace MortgageBookStep {
constexpr int Help = 0;
constexpr int Evaluation = 1;
constexpr int Report = 2;
constexpr int Verification = 3;
constexpr int RecordPage = 4;
constexpr int Approval = 6;
constexpr int DraftApproval = 7;
} // namespace MortgageBookStep

// The state of the mortgage-book check page: the book check frame over a mortgage-book
// detail, with what only this page does: its search rows, the verification list of entries
// alone, the score saved from that list and the confirmation that needs no ticks.
class MortgageBookCheckState : public BookCheck<MortgageBookDetail> {
    Q_OBJECT
public:
    explicit MortgageBookCheckState(QObject* parent = nullptr);

    MortgageBookSearch& search() const { return *m_search; }
    const QList<LandBookSearchRow>& searchRows() const override { return m_rows; }
    // The search, its rows then taken as the frame reads them, whichever way it ends.
    QCoro::Task<void> findMortgageBooks(QString year, QString number);

    QCoro::Task<void> startMortgageBookCheck(int index) { return startCheck(index); }
    // "Lanjut Cek Kesesuaian": the entry list once every finding passed.
    void continueMortgageBookToConformity();
    void openMortgageBookEntry(const QString& catatanId) { openEntry(catatanId); }
    // "Simpan": the findings as the book's validation score.
    void saveMortgageBookValidationScore();
    // "Lanjut Konfirmasi": the draft step for a row chosen as "Elektronik", else the statement
    // step; the entries need not be ticked.
    void continueMortgageBookConfirmation();

    // The evaluation offers "Laporan" and "Lanjut Cek Kesesuaian" only: no revision here.
    bool offersRevision() const override { return false; }
    QCoro::Task<void> openForEdit() override { co_return; }
    // "Kembali" of the draft: the conformity step.
    void leaveDraft() override { setStep(MortgageBookStep::Approval); }

    // No map on this page.
    VerificationTile mapCheckTile() const override { return {}; }
    void openMapCheck() override {}
    void openStoredCheck() override {}

protected:
    QList<LandBookSearchRow>& mutableSearchRows() override { return m_rows; }

private:
    void takeSearchRows();

    MortgageBookSearch* m_search;
    QList<LandBookSearchRow> m_rows;
};
