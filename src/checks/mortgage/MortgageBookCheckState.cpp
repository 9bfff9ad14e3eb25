/*
 * Sets up the shared book check for mortgage books and adds what differs: its kind table, its
 * search and two step decisions. A search fills the rows of m_search, which are then converted to
 * the land-book row type and stored in m_rows. The step methods read the findings or the chosen
 * row and move the page with setStep.
 */
#include "checks/mortgage/MortgageBookCheckState.h"

#include "checks/book/BookCheckImpl.h"
#include "checks/mortgage/MortgageBookRecordPageChoice.h"

// Instantiates the template here, with the member bodies that BookCheckImpl.h brings in.
template class BookCheck<MortgageBookDetail>;

namespace {

const BookCheckKind& mortgageBookCheckKind()
{
    // Built on the first call and kept to the end of the program, so the reference handed to
    // BookCheck stays valid.
    static const BookCheckKind kind = [] {
        BookCheckKind k;
        k.results = &mortgageBookResults;
        k.detailOperation = QStringLiteral("getrawdetailbtht");
        // -1 stands for a step this book kind does not have.
        k.steps.mapCheck = -1;
        k.steps.parcelPicture = -1;
        k.steps.approval = MortgageBookStep::Approval;
        k.steps.draftApproval = MortgageBookStep::DraftApproval;
        k.steps.scanUpload = -1;
        k.steps.storedFindings = -1;
        k.evaluationRefused = QStringLiteral(
            "Masih ada elemen data yang tidak valid. Cek kesesuaian belum dapat dilakukan sebelum seluruh elemen data valid");
        k.storedVersionKind = QStringLiteral("Buku Tanah");
        k.statementTitle = QStringLiteral("3. DRAFT PENGESAHAN");
        k.statementCircles = 4;
        k.statementMarked = 0;
        k.phaseCircles = 4;
        k.draftTitle = QStringLiteral("4. DRAFT PENGESAHAN");
        k.printsOnBlank = false;
        k.printsDraftDirectly = true;
        k.followUpLabel = QStringLiteral("Rekomendasi: ");
        // The entries keep the answer's order until a draft operation sorts them; a tile shows
        // only its sequence and type.
        k.sortsEntries = false;
        k.entryTileDates = false;
        return k;
    }();
    return kind;
}

// The page has no stored-version check.
QCoro::Task<QList<Finding>> noStoredFindings(std::shared_ptr<MortgageBookDetail>)
{
    co_return QList<Finding>{};
}

// Copies field by field because the two row types are distinct, even where their fields agree.
LandBookSearchRow frameRow(const MortgageBookSearchRow& r)
{
    LandBookSearchRow row;
    row.documentId = r.documentId;
    row.number = r.number;
    row.validUntil = r.validUntil;
    row.validatedOn = r.validatedOn;
    row.revalidatedOn = r.revalidatedOn;
    row.processStatus = r.processStatus;
    return row;
}

} // namespace

MortgageBookCheckState::MortgageBookCheckState(QObject* parent)
    : BookCheck<MortgageBookDetail>(
          mortgageBookCheckKind(), runMortgageBookRules, noStoredFindings,
          [](const MortgageBookDetail& d, const QString& entryId, QDateTime at) {
              return makeMortgageBookRecordPage(d, entryId, at);
          },
          parent)
    , m_search(new MortgageBookSearch(this))
{
}

QCoro::Task<void> MortgageBookCheckState::findMortgageBooks(QString year, QString number)
{
    QPointer<MortgageBookCheckState> self(this);
    try {
        auto find = m_search->findMortgageBooks(year, number);
        co_await std::move(find);
    } catch (...) {
        // Rows are taken over after a failure too, so m_rows matches what the search left behind
        // before the error goes on to the caller. self is null if the state was destroyed during
        // the wait.
        if (self)
            takeSearchRows();
        throw;
    }
    if (self)
        takeSearchRows();
}

void MortgageBookCheckState::continueMortgageBookToConformity()
{
    // All findings have to pass: 11 passed of 12 gives the warning and the step stays.
    if (passedCount(findings) == findings.size()) {
        setStep(MortgageBookStep::Verification);
        return;
    }
    notify(NoticeKind::Warning, QStringLiteral("Perhatian"), kind().evaluationRefused);
}

void MortgageBookCheckState::takeSearchRows()
{
    m_rows.clear();
    for (const MortgageBookSearchRow& r : m_search->rows)
        m_rows.append(frameRow(r));
}

void MortgageBookCheckState::saveMortgageBookValidationScore()
{
    results().saveValidationScore();
}

void MortgageBookCheckState::continueMortgageBookConfirmation()
{
    // The row as it was chosen: a later search replaces the rows, not the book on screen.
    const LandBookSearchRow* row = selectedRow();
    // The status "Elektronik" leads to DraftApproval; another status, or no chosen row, to
    // Approval. The null test has to come first.
    setStep(row && row->processStatus == QStringLiteral("Elektronik") ? MortgageBookStep::DraftApproval
                                                                       : MortgageBookStep::Approval);
}
