/*
 * Drives the wizard of a book check, from a chosen search row through evaluation, verification and
 * approval to the reset after a save. A run takes a generation number when it begins, and an
 * answer carrying an older number belongs to another check and must not move the step. Register
 * entries come from the derived page through entries(), while documents and saves go through
 * CheckResults, whose signals lead back into the step changes and resets here. The chosen row is
 * kept as a copy, so the check survives a search that replaces the list. State is changed before
 * changed() goes out, because pages redraw from it on that signal.
 */
#include "checks/book/BookCheckState.h"

#include "base/WorkToFinish.h"
#include "checks/book/BookCheckEntries.h"
#include "documents/CheckResults.h"
#include "recordpages/RecordTexts.h"
#include "session/DocumentService.h"
#include "session/ExpiredSession.h"
#include "session/FailureReason.h"
#include "session/IdCipher.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>
#include <cmath>

using namespace BookCheckEntries;

namespace {

const QString perhatian = QStringLiteral("Perhatian");
const QString kesalahan = QStringLiteral("Kesalahan");
const QString gagal = QStringLiteral("Gagal");
// Upper case, because it is compared with the result of upper() on an entry's TIPE.
const QString alihMedia = QStringLiteral("ALIH MEDIA");

} // namespace

int validityScore(qsizetype passed, qsizetype total)
{
    if (total <= 0)
        return 0;
    // 1 of 8 gives 12.5 and so 13; 299 of 300 gives 99.67 and so 100. A score of 100 therefore
    // does not prove that every finding passed.
    return static_cast<int>(std::lround(static_cast<double>(passed) / static_cast<double>(total) * 100.0));
}

// The kind is held by reference, so it must outlive this object.
BookCheckState::BookCheckState(const BookCheckKind& kind, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
{
}

// Must run before a row is chosen or an approval action starts, since those use m_results without
// a null check. A save of the book on screen resets the page, while a save of an earlier book only
// takes its row away.
void BookCheckState::attachResults(CheckResults* results)
{
    m_results = results;
    connect(m_results, &CheckResults::changed, this, &BookCheckState::changed);
    connect(m_results, &CheckResults::noticeRequested, this, &BookCheckState::noticeRequested);
    connect(m_results, &CheckResults::stepRequested, this, &BookCheckState::setStep);
    connect(m_results, &CheckResults::bookSaved, this, &BookCheckState::resetAfterSave);
    connect(m_results, &CheckResults::earlierBookSaved, this, &BookCheckState::dropSavedRow);
}

// Points into the member copy, which the next chooseRow() overwrites: take what is needed from it
// before a co_await, not after.
const LandBookSearchRow* BookCheckState::selectedRow() const
{
    return m_chosenRow ? &*m_chosenRow : nullptr;
}

// Static, so a save that outlives its page can still report. With neither a bound notice nor a
// living page, the message is dropped.
void BookCheckState::tellBound(const SaveTeller& teller, BookCheckState* page, NoticeKind kind, const QString& title,
                               const QString& message)
{
    if (teller.notice)
        teller.notice(kind, title, message);
    else if (page)
        page->notify(kind, title, message);
}

void BookCheckState::notify(NoticeKind kind, const QString& title, const QString& message)
{
    Q_EMIT noticeRequested(kind, title, message);
}

void BookCheckState::setStep(int newStep)
{
    step = newStep;
    Q_EMIT changed();
}

// Sets the step directly instead of through setStep(), so that pages redraw once, with loading and
// the pending flag already cleared.
void BookCheckState::endRow(int toStep)
{
    step = toStep;
    loading = false;
    m_runPending = false;
    Q_EMIT changed();
    Q_EMIT runEnded();
}

void BookCheckState::endWithServerFault(const QString& reason)
{
    endRow(BookStep::Help);
    notify(NoticeKind::Failure, kesalahan, QStringLiteral("Maaf terjadi kesalahan pada server (") + reason + u')');
}

void BookCheckState::failRun()
{
    endRow(BookStep::Help);
    notify(NoticeKind::Failure, kesalahan,
           QStringLiteral("Buku Tanah ini belum dapat divalidasi. Coba simpan ulang semua catatan pendaftaran dan urutkan."));
}

// Touches neither the step nor the loading flag; those belong to the run. The row is copied, so
// later changes to the search list do not reach it.
void BookCheckState::chooseRow(int index, const LandBookSearchRow& row)
{
    m_results->startCheck(row.documentId);
    selectedRowIndex = index;
    m_chosenRow = row;
    findings.clear();
    storedFindings.clear();
    entryRemarks.clear();
    selectedEntryId.clear();
    verificationScroll = 0;
    approvalStatus = QStringLiteral("Mulai");
    electronicDocument = false;
    // The code typed for the earlier book would be prefixed to the one typed for this book.
    captchaInput.clear();
    Q_EMIT changed();
}

// The caller keeps the returned number and passes it to isCurrentGeneration() after each wait, to
// learn whether its answer still counts.
int BookCheckState::beginRow(const QString& documentId)
{
    loading = true;
    m_runPending = true;
    m_runDocumentId = documentId;
    return nextGeneration();
}

// Does nothing unless the pending run is for this very document, so saving one book cannot stop
// the run of another. It does not emit changed(); the callers do so once their own state is set.
void BookCheckState::letSavedRunGo(const QString& documentId)
{
    if (!m_runPending || m_runDocumentId != documentId)
        return;
    // Its save has ended the document's check: the run's answers, however late, are another
    // check's from here on.
    nextGeneration();
    runLetGo();
    loading = false;
    m_runPending = false;
    Q_EMIT runEnded();
}

// Unlike endRow(), leaves the step and the loading flag alone and asks for no redraw.
void BookCheckState::finishRun()
{
    m_runPending = false;
    Q_EMIT runEnded();
}

bool BookCheckState::offersRevision() const
{
    const QList<RegisterEntry>* list = entries();
    if (!list || list->isEmpty())
        return false;
    // Only the first entry decides, so the answer depends on the order in which the list is kept.
    return upper(list->first().TIPE) == QStringLiteral("PERBAIKAN DATA");
}

void BookCheckState::confirmEvaluation()
{
    if (const QList<RegisterEntry>* list = entries()) {
        for (const RegisterEntry& entry : *list) {
            const QString type = upper(entry.TIPE);
            if (type != alihMedia && type != QStringLiteral("PERBAIKAN DATA"))
                continue;
            // Remarks are keyed by URUTAN, with a missing number counted as 0, so entries with the
            // same number share one remark. They are written before the findings are judged and
            // stay even when the evaluation is refused.
            entryRemarks.insert(entry.URUTAN.value_or(0),
                                QStringLiteral("Kolom 1: ") + cleanKolomText(entry.KOLOM1)
                                    + QStringLiteral("\nKolom 2: ") + cleanKolomText(entry.KOLOM2)
                                    + QStringLiteral("\nKolom 3: ") + cleanKolomText(entry.KOLOM3)
                                    + QStringLiteral("\nKolom 4: ") + cleanKolomText(entry.KOLOM4));
        }
    }
    // Compares counts rather than the rounded score, which can read 100 with one finding failed.
    // With no findings, 0 equals 0 and the step moves on.
    if (passedCount(findings) == findings.size()) {
        setStep(BookStep::Verification);
        return;
    }
    notify(NoticeKind::Warning, perhatian, m_kind.evaluationRefused);
}

QCoro::Task<void> BookCheckState::openForEdit()
{
    if (revisionBusy)
        co_return;
    // It changes the book on the service: finished and told as a save is, should its page close
    // or the next book be chosen meanwhile.
    QPointer<BookCheckState> self(this);
    // Generation and teller are both taken before the wait: afterwards the page may be gone or
    // show another book.
    const int asked = generation();
    const SaveTeller teller = results().boundTeller();
    WorkToFinish unfinished(revisionAwaited(results().kind()));
    revisionBusy = true;
    Q_EMIT changed();
    const auto tell = [&self, &teller](NoticeKind kind, const QString& title, const QString& message) {
        tellBound(teller, self.data(), kind, title, message);
    };
    QString failure;
    try {
        const LandBookSearchRow* row = selectedRow();
        // Thrown inside the try block, so a missing row clears the busy flag and is reported like
        // any other failure.
        if (!row)
            throw FailureReason::Described(QStringLiteral("baris pencarian tidak ditemukan"));
        QJsonObject request;
        request.insert(QString::fromLatin1("dokumenid"), IdCipher::reencipher(row->documentId));
        const QByteArray body = QJsonDocument(request).toJson(QJsonDocument::Compact);
        const ApiResponse answer = co_await DocumentService::current().postJson(QString::fromLatin1("openedit"), body);
        const bool current = self && self->isCurrentGeneration(asked);
        if (self) {
            // Cleared even if another book is on screen by now, or "Revisi" would stay blocked for
            // it. It comes before setStep(), whose signal makes the page read the flag.
            self->revisionBusy = false;
            // The step of the book on screen moves only for its own answer.
            if (current && answer.ok())
                self->setStep(BookStep::Help);
            else
                Q_EMIT self->changed();
        }
        if (answer.ok()) {
            tell(NoticeKind::Success, QStringLiteral("Sukses"), QStringLiteral("Buku tanah berhasil dibuka"));
            co_return;
        }
        failure = answer.status == 401 ? expiredSessionMessage()
                                       : QStringLiteral("Buku tanah gagal dibuka ") + u'(' + QString::number(answer.status) + u')';
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (self) {
            // An exception before the answer skips the reset above, so the flag is cleared here
            // too. The step stays where it was.
            self->revisionBusy = false;
            Q_EMIT self->changed();
        }
        failure = QStringLiteral("Buku tanah gagal dibuka ") + u'(' + FailureReason::of(error) + u')';
    }
    // Reached only after a refusal or an exception, as success has already returned.
    unfinished.markFailed();
    tell(NoticeKind::Failure, gagal, failure);
}

QCoro::Task<void> BookCheckState::createValidationReport()
{
    return m_results->createValidationReport();
}

QList<VerificationTile> BookCheckState::entryTiles() const
{
    const EntryTileRows rows = entryTileRows();
    QList<VerificationTile> tiles;
    tiles.reserve(rows.count);
    for (int row = 0; row < rows.count; ++row)
        tiles.append(rows.tileAt(row));
    return tiles;
}

EntryTileRows BookCheckState::entryTileRows() const
{
    const QList<RegisterEntry>* list = entries();
    if (!list)
        return {0, {}, {}};
    // The rows read copies that share the page's lists until the page changes them, so a list
    // on screen stays whole whatever the page does meanwhile.
    const QList<RegisterEntry> shown = *list;
    const QMap<qint64, QString> remarks = entryRemarks;
    const bool dates = m_kind.entryTileDates;
    // Captures copies and not the page itself, so a view may go on calling it after the page has
    // changed or closed.
    const auto tileAt = [shown, remarks, dates](int row) {
        const RegisterEntry& entry = shown.at(row);
        VerificationTile tile;
        tile.catatanId = entry.CATATANID;
        tile.done = entryVerifiedWith(entry, remarks);
        // URUTAN 3 without a TIPE reads "3. tidak ada tipe catatan"; without a URUTAN the title
        // starts at the dot.
        tile.title = (entry.URUTAN ? QString::number(*entry.URUTAN) : QString()) + QStringLiteral(". ")
                     + entry.TIPE.value_or(QStringLiteral("tidak ada tipe catatan"));
        if (dates)
            tile.subtitle = entry.TANGGALPENERBITAN ? indonesianDate(*entry.TANGGALPENERBITAN)
                                                    : QStringLiteral("Tanggal pencatatan tidak terdata");
        return tile;
    };
    // The separate id function lets a view find a row by its id without building the tile and
    // formatting its date.
    return {int(shown.size()), tileAt, [shown](int row) { return shown.at(row).CATATANID; }};
}

// The pointer leads into the live list and holds only until that list is changed or replaced.
const RegisterEntry* BookCheckState::selectedEntry() const
{
    const QList<RegisterEntry>* list = entries();
    if (!list)
        return nullptr;
    for (const RegisterEntry& entry : *list)
        if (entry.CATATANID == selectedEntryId)
            return &entry;
    return nullptr;
}

void BookCheckState::openEntry(const QString& catatanId)
{
    const QList<RegisterEntry>* list = entries();
    if (!list)
        return;
    for (const RegisterEntry& entry : *list) {
        if (entry.CATATANID != catatanId)
            continue;
        // Only the stored VERIFIKASI bars an entry. A tick made on the record page sets the
        // checked flag instead, so that entry can be opened again and the tick withdrawn.
        if (entry.VERIFIKASI == QStringLiteral("1")) {
            notify(NoticeKind::Warning, perhatian, QStringLiteral("Catatan tersebut sudah diverifikasi"));
            return;
        }
        // Set before the step moves, because the redraw that follows looks up the selected entry.
        selectedEntryId = catatanId;
        setStep(BookStep::RecordPage);
        return;
    }
}

// Unverified entries stop it first. An "Elektronik" book whose approval is not at "Persiapan" then
// needs its map image and goes straight to the draft; any other book goes to the approval step. A
// missing or empty entry list counts as fully verified.
void BookCheckState::approveVerification()
{
    const QList<RegisterEntry>* list = entries();
    const qsizetype total = list ? list->size() : 0;
    if (list && std::count_if(list->begin(), list->end(), [this](const RegisterEntry& e) { return entryVerified(e); })
                    != total) {
        notify(NoticeKind::Warning, perhatian, QStringLiteral("Masih ada elemen data yang belum diverifikasi"));
        return;
    }
    const LandBookSearchRow* row = selectedRow();
    if (row && row->processStatus == QStringLiteral("Elektronik") && approvalStatus != QStringLiteral("Persiapan")) {
        // A size of exactly 200 still counts as no picture; 201 is accepted.
        if (m_results->mapImage.size() <= 200) {
            notify(NoticeKind::Warning, perhatian, m_kind.mapImageMissing);
            return;
        }
        setStep(m_kind.steps.draftApproval);
        return;
    }
    setStep(m_kind.steps.approval);
}

bool BookCheckState::entryVerified(const RegisterEntry& entry) const
{
    return entryVerifiedWith(entry, entryRemarks);
}

// Takes the remarks as an argument so that tiles can call it with their own copy. A remark alone
// verifies only "ALIH MEDIA"; the one confirmEvaluation() writes for "PERBAIKAN DATA" does not.
bool BookCheckState::entryVerifiedWith(const RegisterEntry& entry, const QMap<qint64, QString>& remarks)
{
    // An entry without a record page is verified by the remark "Verifikasi" wrote for it.
    return isVerifiedEntry(entry) || (upper(entry.TIPE) == alihMedia && remarks.contains(entry.URUTAN.value_or(0)));
}

void BookCheckState::onEntryChecked(bool checked, const QString& pageText)
{
    if (recordEntryCheck(selectedEntryId, checked, pageText))
        Q_EMIT changed();
}

bool BookCheckState::recordEntryCheck(const QString& catatanId, bool checked, const QString& pageText)
{
    QList<RegisterEntry>* list = entries();
    if (!list)
        return false;
    // Walking the list as non-const detaches it from the copies held by entryTileRows(), so tiles
    // already handed out keep the old tick until they are asked for anew.
    for (RegisterEntry& entry : *list) {
        if (entry.CATATANID != catatanId)
            continue;
        const qint64 sequence = entry.URUTAN.value_or(0);
        if (checked)
            entryRemarks.insert(sequence, pageText);
        else
            entryRemarks.remove(sequence);
        entry.checked = checked;
        return true;
    }
    return false;
}

// The signed-book view needs the draft as well, so both roads request it. Captcha and StatusLine
// request nothing.
void BookCheckState::startApprovalDocument(ApprovalRoad road)
{
    if (road == ApprovalRoad::Draft || road == ApprovalRoad::SignedBook)
        m_results->generateDraftBook();
    else if (road == ApprovalRoad::Statement)
        m_results->createConformityStatement();
}

void BookCheckState::checkCaptcha()
{
    if (m_results->scoreSaved && m_kind.captchaSavesOnce)
        return;
    // Only the typed text is trimmed, and case matters: " aB3 " matches "aB3", "ab3" does not. The
    // test for an empty code keeps an empty input from matching before a code is drawn.
    if (captchaInput.trimmed() == captchaText && !captchaText.isEmpty()) {
        m_results->saveValidationScore();
        return;
    }
    notify(NoticeKind::Warning, perhatian, QStringLiteral("Captcha tidak sesuai"));
}

// Mirrors approveVerification(): an electronic book reached the draft without the approval step,
// so it goes back past it too. Without a chosen row it returns to the approval step.
void BookCheckState::leaveDraft()
{
    const LandBookSearchRow* row = selectedRow();
    setStep(row && row->processStatus == QStringLiteral("Elektronik") ? BookStep::Verification
                                                                       : m_kind.steps.approval);
}

void BookCheckState::leaveStatement()
{
    m_results->leaveStatement();
}

// The chosen row's copy is kept, so chosenRowOnList() finds nothing until a search lists the book
// again or another is chosen. The step is set directly, so listeners hear of the change only after
// rows, run and status are all settled.
void BookCheckState::resetAfterSave()
{
    // The book that was checked leaves the list, wherever a later search put it.
    QList<LandBookSearchRow>& rows = mutableSearchRows();
    if (m_chosenRow) {
        const QString checked = m_chosenRow->documentId;
        rows.removeIf([&](const LandBookSearchRow& r) { return r.documentId == checked; });
        rowRemoved(checked);
        letSavedRunGo(checked);
    }
    selectedRowIndex = 0;
    approvalStatus = QStringLiteral("Mulai");
    step = BookStep::Help;
    Q_EMIT rowsChanged();
    Q_EMIT changed();
}

// With rows A, B, C and C chosen at index 2, saving A leaves C at index 1; the index is looked up
// again so that it keeps pointing at C.
void BookCheckState::dropSavedRow(const QString& documentId)
{
    mutableSearchRows().removeIf([&](const LandBookSearchRow& r) { return r.documentId == documentId; });
    rowRemoved(documentId);
    // Chosen again while its save was on its way: its check, still before its choice, ends.
    if (m_runPending && m_runDocumentId == documentId) {
        // Only when the pending run is for the saved document does the page go back to the help;
        // otherwise the step on screen is left alone.
        letSavedRunGo(documentId);
        step = BookStep::Help;
        Q_EMIT changed();
    }
    // A row that left above it moves the chosen row up.
    if (const std::optional<int> chosen = chosenRowOnList())
        selectedRowIndex = *chosen;
    Q_EMIT rowsChanged();
}

// A book still listed only gets its new index, without a redraw. One that is gone sends the page
// to the help, unless the help already shows or a run is pending, which will set the step itself.
void BookCheckState::searchEnded()
{
    if (const std::optional<int> chosen = chosenRowOnList()) {
        selectedRowIndex = *chosen;
        return;
    }
    if (step == BookStep::Help || m_runPending)
        return;
    step = BookStep::Help;
    Q_EMIT changed();
}

// Matches by document id, because an index means nothing once a search has replaced the rows. If
// the id occurs twice, the first row counts.
std::optional<int> BookCheckState::chosenRowOnList() const
{
    if (!m_chosenRow)
        return std::nullopt;
    const QList<LandBookSearchRow>& rows = searchRows();
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).documentId == m_chosenRow->documentId)
            return i;
    return std::nullopt;
}
