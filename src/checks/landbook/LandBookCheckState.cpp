#include "checks/landbook/LandBookCheckState.h"

#include "checks/landbook/LandBookRecordPageChoice.h"
#include "checks/landbook/LandBookSearch.h"
#include "documents/CheckResults.h"
#include "documents/StoredVersions.h"
#include "models/StoredVersion.h"
#include "recordpages/RecordTexts.h"
#include "search/SearchRowTile.h"
#include "session/BodyReading.h"
#include "session/DocumentService.h"
#include "session/FailureReason.h"
#include "session/IdCipher.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const QString perhatian = QStringLiteral("Perhatian");
const QString kesalahan = QStringLiteral("Kesalahan");
const QString gagal = QStringLiteral("Gagal");

// The failure notice of the row choice for an answer the page cannot use.
QString serverFault(const QString& reason)
{
    return QStringLiteral("Maaf terjadi kesalahan pada server (") + reason + u')';
}

bool isAbsentOrZero(const std::optional<QString>& value)
{
    return !value || *value == u"0";
}

QString upper(const std::optional<QString>& text)
{
    return text ? text->toUpper() : QString();
}

void sortBySequenceDescending(QList<RegisterEntry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const RegisterEntry& a, const RegisterEntry& b) {
        return a.URUTAN.value_or(0) > b.URUTAN.value_or(0);
    });
}

bool isVerifiedEntry(const RegisterEntry& entry)
{
    return entry.VERIFIKASI == QStringLiteral("1") || entry.checked;
}

} // namespace

int validityScore(qsizetype passed, qsizetype total)
{
    if (total <= 0)
        return 0;
    return static_cast<int>(std::lround(static_cast<double>(passed) / static_cast<double>(total) * 100.0));
}

LandBookCheckState::LandBookCheckState(QObject* parent)
    : QObject(parent)
    , m_search(new LandBookSearch(this))
    , m_results(new CheckResults(landBookResults, &m_resultSource, this))
    , m_rules(runLandBookRules)
{
    connect(m_results, &CheckResults::changed, this, &LandBookCheckState::changed);
    connect(m_results, &CheckResults::noticeRequested, this, &LandBookCheckState::noticeRequested);
    connect(m_results, &CheckResults::stepRequested, this, &LandBookCheckState::setStep);
    connect(m_results, &CheckResults::bookSaved, this, &LandBookCheckState::resetLandBookCheckPage);
}

const QList<LandBookSearchRow>& LandBookCheckState::searchRows() const
{
    return m_search->searchRows;
}

const LandBookSearchRow* LandBookCheckState::selectedRow() const
{
    return m_chosenRow ? &*m_chosenRow : nullptr;
}

void LandBookCheckState::notify(NoticeKind kind, const QString& title, const QString& message)
{
    Q_EMIT noticeRequested(kind, title, message);
}

void LandBookCheckState::setStep(int newStep)
{
    step = newStep;
    Q_EMIT changed();
}

void LandBookCheckState::endRow(int toStep)
{
    step = toStep;
    loading = false;
    m_runPending = false;
    Q_EMIT changed();
    Q_EMIT runEnded();
}

void LandBookCheckState::endWithServerFault(const QString& reason)
{
    endRow(LandBookStep::Help);
    notify(NoticeKind::Failure, kesalahan, serverFault(reason));
}

void LandBookCheckState::failRun()
{
    endRow(LandBookStep::Help);
    notify(NoticeKind::Failure, kesalahan,
           QStringLiteral("Buku Tanah ini belum dapat divalidasi. Coba simpan ulang semua catatan pendaftaran dan urutkan."));
}

QCoro::Task<void> LandBookCheckState::startLandBookCheck(int index)
{
    if (loading || index < 0 || index >= m_search->searchRows.size())
        co_return;
    QPointer<LandBookCheckState> self(this);
    const LandBookSearchRow row = m_search->searchRows.at(index);
    loading = true;
    m_runPending = true;
    // A run still fetching its picture belongs to the earlier book from here on.
    m_run.reset();
    Q_EMIT changed();

    DocumentService& service = DocumentService::current();
    ApiResponse gate;
    QString documentId;
    try {
        documentId = IdCipher::decryptValue(row.documentId);
        const QueryParams query{{QString::fromLatin1("dokumenid"), IdCipher::encryptParam(documentId)}};
        gate = co_await service.get(QString::fromLatin1("getstatusperbaikandokumen"), query);
    } catch (...) {
        if (!self)
            co_return;
        // No answer at all: end the spinner rather than wait for ever.
        endWithServerFault(FailureReason::of(std::current_exception()));
        co_return;
    }
    if (!self)
        co_return;
    if (!gate.ok()) {
        endWithServerFault(QString::number(gate.status));
        co_return;
    }
    const QJsonValue underRepair = gate.json();
    if (!underRepair.isBool()) {
        endWithServerFault(FailureReason::unreadableAnswer);
        co_return;
    }
    if (underRepair.toBool()) {
        endRow(LandBookStep::Help);
        notify(NoticeKind::Warning, perhatian, QStringLiteral("Buku tanah sedang diperbaiki"));
        co_return;
    }

    m_results->startCheck(row.documentId);
    selectedRowIndex = index;
    m_chosenRow = row;
    approvalStatus = QStringLiteral("Mulai");
    electronicDocument = false;
    Q_EMIT changed();

    auto run = std::make_shared<LandBookRun>();
    run->service = &service;
    run->selectedRowProcessStatus = row.processStatus.value_or(QString());
    m_run = run;
    co_await runCheck(run, documentId);
}

QCoro::Task<void> LandBookCheckState::runCheck(std::shared_ptr<LandBookRun> run, QString documentId)
{
    QPointer<LandBookCheckState> self(this);
    DocumentService& service = *run->service;
    try {
        // The service reads this id encoded twice.
        const QueryParams query{
            {QString::fromLatin1("dokumenid"), IdCipher::percentEncoded(IdCipher::encryptParam(documentId))}};
        const ApiResponse raw = co_await service.get(QString::fromLatin1("getrawdetailbt"), query);
        if (!self || !isCurrent(run))
            co_return;
        findings.clear();
        entryRemarks.clear();
        if (!raw.ok()) {
            // Not an evaluation of nothing: say so and stay with the search.
            endWithServerFault(QString::number(raw.status));
            co_return;
        }
        QueryParams flagQuery = query;
        flagQuery.append({QString::fromLatin1("tipe"), QString::fromLatin1("BT")});
        const ApiResponse flag = co_await service.get(QString::fromLatin1("getstatusdokumenelektronik"), flagQuery);
        if (!self || !isCurrent(run))
            co_return;
        if (!flag.ok()) {
            endWithServerFault(QString::number(flag.status));
            co_return;
        }
        const QJsonValue electronic = flag.json();
        if (!electronic.isBool())
            throw std::runtime_error("unreadable answer");
        // A large detail is read on a worker, so the loop keeps turning meanwhile.
        auto read = readBody<LandBookDetail>(raw.body, parseLandBookDetail);
        LandBookDetail readDetail = co_await std::move(read);
        if (!self || !isCurrent(run))
            co_return;
        run->electronicDocument = electronic.toBool();
        run->detail = std::make_shared<LandBookDetail>(std::move(readDetail));

        co_await m_rules(run);
        if (!self || !isCurrent(run))
            co_return;
        if (run->detail->rawCatatan)
            sortBySequenceDescending(*run->detail->rawCatatan);
        detail = run->detail;
        findings = run->findings;
        electronicDocument = run->electronicDocument;
        approvalStatus = run->approvalStatus;
        m_results->bookVersionCount = run->electronicIssueCount;

        co_await loadLandBookImage(run);
        if (!self || !isCurrent(run))
            co_return;
        m_runPending = false;
        Q_EMIT runEnded();
    } catch (...) {
        if (!self || !isCurrent(run))
            co_return;
        failRun();
    }
}

QCoro::Task<void> LandBookCheckState::loadLandBookImage(std::shared_ptr<LandBookRun> run)
{
    QPointer<LandBookCheckState> self(this);
    const auto isCurrentDocument = [](const MeasurementDocument& d) {
        return isAbsentOrZero(d.STATUSHAPUS) && !d.VALIDSAMPAI;
    };
    const QList<MeasurementDocument> documents = run->detail->rawDokumenPengukuran.value_or(QList<MeasurementDocument>());
    const auto current = std::find_if(documents.begin(), documents.end(), isCurrentDocument);

    loading = false;
    step = LandBookStep::Evaluation;
    m_results->mapImage.clear();
    if (current != documents.end())
        hasParcelPicture = current->PUNYAGAMBAR == QStringLiteral("1");
    Q_EMIT changed();

    if (documents.isEmpty())
        throw std::runtime_error("no measurement document");
    MeasurementDocument chosen;
    if (current != documents.end()) {
        chosen = *current;
    } else {
        for (const MeasurementDocument& d : documents)
            if (!d.VALIDSEJAK)
                throw std::runtime_error("measurement document without VALIDSEJAK");
        chosen = *std::max_element(documents.begin(), documents.end(), [](const auto& a, const auto& b) {
            return *a.VALIDSEJAK < *b.VALIDSEJAK;
        });
        hasParcelPicture = chosen.PUNYAGAMBAR == QStringLiteral("1");
    }
    const QueryParams query{{QString::fromLatin1("dokumenid"), IdCipher::reencipher(chosen.DOKUMENPENGUKURANID)}};
    ApiResponse picture;
    try {
        picture = co_await run->service->get(QString::fromLatin1("viewgambar"), query, AnswerKind::Bytes);
    } catch (const RequestFailed&) {
        // No answer leaves the picture empty, as any answer but a 200 does; the evaluation on
        // screen stays.
        co_return;
    }
    if (!self || !isCurrent(run))
        co_return;
    // Kept without a redraw: the picture step reads it when it is drawn; the draft sends it
    // as "peta.png".
    if (picture.ok())
        m_results->mapImage = picture.body;
}

EvaluationSummary LandBookCheckState::evaluationSummary() const
{
    EvaluationSummary s;
    s.total = findings.size();
    s.passed = passedCount(findings);
    s.score = validityScore(s.passed, s.total);
    const std::optional<RightsDocument> rights = detail ? detail->rawDokumenHak : std::nullopt;
    const QString number = rights && rights->NOMOR ? *rights->NOMOR : QStringLiteral("-");
    const QString village = rights && rights->NAMAWILAYAH ? *rights->NAMAWILAYAH : QStringLiteral("-");
    s.heading = QStringLiteral("Evaluasi Validitas Buku Tanah: ") + number + QStringLiteral(", Desa/Kelurahan: ") + village;
    s.recap = QStringLiteral("Rekap: ") + QString::number(s.passed) + QStringLiteral(" item sudah valid dari sejumlah ")
              + QString::number(s.total) + QStringLiteral(" item yang dievaluasi");
    s.scoreLine = QStringLiteral("Skor validitas: ") + QString::number(s.score) + u'%';
    s.followUp = QStringLiteral("Tindak Lanjut: ")
                 + (s.passed == s.total ? QStringLiteral("Lanjutkan kepada pengecekan kesesuaian data")
                                        : QStringLiteral("Perbaiki item yang belum valid"));
    return s;
}

bool LandBookCheckState::offersRevision() const
{
    if (!detail || !detail->rawCatatan || detail->rawCatatan->isEmpty())
        return false;
    return upper(detail->rawCatatan->first().TIPE) == QStringLiteral("PERBAIKAN DATA");
}

void LandBookCheckState::confirmLandBookEvaluation()
{
    if (detail && detail->rawCatatan) {
        for (const RegisterEntry& entry : *detail->rawCatatan) {
            const QString type = upper(entry.TIPE);
            if (type != QStringLiteral("ALIH MEDIA") && type != QStringLiteral("PERBAIKAN DATA"))
                continue;
            entryRemarks.insert(entry.URUTAN.value_or(0),
                                QStringLiteral("Kolom 1: ") + cleanKolomText(entry.KOLOM1)
                                    + QStringLiteral("\nKolom 2: ") + cleanKolomText(entry.KOLOM2)
                                    + QStringLiteral("\nKolom 3: ") + cleanKolomText(entry.KOLOM3)
                                    + QStringLiteral("\nKolom 4: ") + cleanKolomText(entry.KOLOM4));
        }
    }
    if (passedCount(findings) == findings.size()) {
        setStep(LandBookStep::Verification);
        return;
    }
    notify(NoticeKind::Warning, perhatian,
           QStringLiteral("Masih ada elemen data yang tidak valid. Verifikasi belum dapat dilakukan sebelum seluruh elemen data valid"));
}

QCoro::Task<void> LandBookCheckState::openLandBookForEdit()
{
    if (revisionBusy)
        co_return;
    QPointer<LandBookCheckState> self(this);
    revisionBusy = true;
    Q_EMIT changed();
    try {
        const LandBookSearchRow* row = selectedRow();
        if (!row)
            throw FailureReason::Described(QStringLiteral("baris pencarian tidak ditemukan"));
        QJsonObject request;
        request.insert(QString::fromLatin1("dokumenid"), IdCipher::reencipher(row->documentId));
        const QByteArray body = QJsonDocument(request).toJson(QJsonDocument::Compact);
        const ApiResponse answer = co_await DocumentService::current().postJson(QString::fromLatin1("openedit"), body);
        if (!self)
            co_return;
        revisionBusy = false;
        if (answer.ok()) {
            setStep(LandBookStep::Help);
            notify(NoticeKind::Success, QStringLiteral("Sukses"), QStringLiteral("Buku tanah berhasil dibuka"));
        } else {
            Q_EMIT changed();
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self)
            co_return;
        revisionBusy = false;
        Q_EMIT changed();
        notify(NoticeKind::Failure, gagal,
               QStringLiteral("Buku tanah gagal dibuka ") + u'(' + FailureReason::of(error) + u')');
    }
}

QCoro::Task<void> LandBookCheckState::createLandBookValidationReport()
{
    return m_results->createValidationReport();
}

VerificationTile LandBookCheckState::mapCheckTile() const
{
    VerificationTile tile;
    tile.title = QStringLiteral("Cek Peta");
    const QList<Parcel> parcels = detail && detail->rawPersil ? *detail->rawPersil : QList<Parcel>();
    const auto live = std::find_if(parcels.begin(), parcels.end(),
                                   [](const Parcel& p) { return isAbsentOrZero(p.STATUSHAPUS); });
    tile.done = !(!hasParcelPicture && live != parcels.end() && !live->VALIDSAMPAI);
    tile.subtitle = parcels.size() == 1 && parcels.first().VALIDSEJAK ? indonesianDate(*parcels.first().VALIDSEJAK)
                                                                       : QStringLiteral("Tanggal tidak tersedia");
    return tile;
}

QList<VerificationTile> LandBookCheckState::entryTiles() const
{
    QList<VerificationTile> tiles;
    if (!detail || !detail->rawCatatan)
        return tiles;
    for (const RegisterEntry& entry : *detail->rawCatatan) {
        VerificationTile tile;
        tile.catatanId = entry.CATATANID;
        tile.done = isVerifiedEntry(entry);
        tile.title = (entry.URUTAN ? QString::number(*entry.URUTAN) : QString()) + QStringLiteral(". ")
                     + entry.TIPE.value_or(QStringLiteral("tidak ada tipe catatan"));
        tile.subtitle = entry.TANGGALPENERBITAN ? indonesianDate(*entry.TANGGALPENERBITAN)
                                                : QStringLiteral("Tanggal pencatatan tidak terdata");
        tiles.append(tile);
    }
    return tiles;
}

const RegisterEntry* LandBookCheckState::selectedEntry() const
{
    if (!detail || !detail->rawCatatan)
        return nullptr;
    for (const RegisterEntry& entry : *detail->rawCatatan)
        if (entry.CATATANID == selectedEntryId)
            return &entry;
    return nullptr;
}

std::optional<RecordPageContent> LandBookCheckState::selectedRecordPage() const
{
    if (!detail)
        return std::nullopt;
    return makeLandBookRecordPage(*detail, selectedEntryId, now());
}

void LandBookCheckState::openLandBookEntry(const QString& catatanId)
{
    if (!detail || !detail->rawCatatan)
        return;
    for (const RegisterEntry& entry : *detail->rawCatatan) {
        if (entry.CATATANID != catatanId)
            continue;
        if (entry.VERIFIKASI == QStringLiteral("1")) {
            notify(NoticeKind::Warning, perhatian, QStringLiteral("Catatan tersebut sudah diverifikasi"));
            return;
        }
        selectedEntryId = catatanId;
        setStep(LandBookStep::RecordPage);
        return;
    }
}

void LandBookCheckState::openLandBookMapCheck()
{
    if (detail && detail->rawPersil && !detail->rawPersil->isEmpty() && detail->rawPersil->first().BATASBIDANG) {
        setStep(hasParcelPicture ? LandBookStep::ParcelPicture : LandBookStep::MapCheck);
        return;
    }
    notify(NoticeKind::Warning, perhatian, QStringLiteral("Bidang tanah belum terpetakan"));
}

void LandBookCheckState::approveLandBookVerification()
{
    const QList<RegisterEntry> entries = detail && detail->rawCatatan ? *detail->rawCatatan : QList<RegisterEntry>();
    if (std::count_if(entries.begin(), entries.end(), isVerifiedEntry) != entries.size()) {
        notify(NoticeKind::Warning, perhatian, QStringLiteral("Masih ada elemen data yang belum diverifikasi"));
        return;
    }
    const LandBookSearchRow* row = selectedRow();
    if (row && row->processStatus == QStringLiteral("Elektronik") && approvalStatus != QStringLiteral("Persiapan")) {
        if (m_results->mapImage.size() <= 200) {
            notify(NoticeKind::Warning, perhatian,
                   QStringLiteral("Terdapat kesalahan pada gambar bidang tanah, silahkan diulangi lagi"));
            return;
        }
        setStep(LandBookStep::DraftApproval);
        return;
    }
    setStep(LandBookStep::Approval);
}

void LandBookCheckState::onEntryChecked(bool checked, const QString& pageText)
{
    if (recordEntryCheck(selectedEntryId, checked, pageText))
        Q_EMIT changed();
}

bool LandBookCheckState::recordEntryCheck(const QString& catatanId, bool checked, const QString& pageText)
{
    if (!detail || !detail->rawCatatan)
        return false;
    for (RegisterEntry& entry : *detail->rawCatatan) {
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

bool LandBookCheckState::selectedEntryIsDataQuality() const
{
    const RegisterEntry* entry = selectedEntry();
    return entry && upper(entry->TIPE) == QStringLiteral("PENINGKATAN KUALITAS DATA");
}

QCoro::Task<PeningkatanKualitasDataRawRecord> LandBookCheckState::loadDraftParcel(QString catatanId)
{
    const std::shared_ptr<LandBookDetail> book = detail;
    if (!book || !book->rawPersil || book->rawPersil->isEmpty())
        throw std::out_of_range("buku tanah tidak memiliki persil");
    const QueryParams query{{QString::fromLatin1("persilid"),
                             IdCipher::percentEncoded(IdCipher::reencipher(book->rawPersil->first().PERSILID))}};
    const QString operation = QString::fromLatin1("getrawdetailpersildraft");
    const ApiResponse answer = co_await DocumentService::current().get(operation, query);
    if (!answer.ok())
        throw std::runtime_error("permintaan persil draft gagal (" + std::to_string(answer.status) + ")");
    const QJsonValue body = answer.json();
    if (!body.isObject())
        throw std::runtime_error("jawaban persil draft bukan objek JSON");
    PeningkatanKualitasDataRawRecord record;
    record.CATATANID = catatanId;
    record.draftParcel = parseDraftParcel(body.toObject());
    // The record kept for the entry holds the answer that arrived last.
    if (book->rawCatatan) {
        for (const RegisterEntry& entry : *book->rawCatatan) {
            if (entry.CATATANID != catatanId)
                continue;
            if (auto* kept = book->entryRecords.recordOf<PeningkatanKualitasDataRawRecord>(entry))
                kept->draftParcel = record.draftParcel;
            break;
        }
    }
    co_return record;
}

void LandBookCheckState::onDataQualityEntryChecked(const QString& catatanId, bool checked, const QString& pageText,
                                                   const QByteArray& mapImage)
{
    // The preview image becomes the book's map image; no redraw: the preview draws its box.
    if (recordEntryCheck(catatanId, checked, pageText))
        m_results->mapImage = mapImage;
}

namespace {

bool isInProcessBookRecord(const LandBook& book)
{
    return !book.VALIDSAMPAI && isAbsentOrZero(book.STATUSHAPUS) && book.PROSESESERTIPIKAT == 1;
}

} // namespace

ApprovalRoad LandBookCheckState::routeLandBookApproval()
{
    if (!hasParcelPicture || !electronicDocument)
        return ApprovalRoad::Captcha;
    const bool started = approvalStatus.toUpper() == QStringLiteral("MULAI");
    if (step == LandBookStep::DraftApproval) {
        bool unissuedRepair = false;
        if (detail && detail->rawCatatan && !detail->rawCatatan->isEmpty()) {
            sortBySequenceDescending(*detail->rawCatatan);
            const RegisterEntry& latest = detail->rawCatatan->first();
            unissuedRepair = upper(latest.TIPE) == QStringLiteral("PERBAIKAN DATA") && latest.TANPAPENERBITAN == 1;
        }
        if (!unissuedRepair)
            return started ? ApprovalRoad::Draft : ApprovalRoad::SignedBook;
    }
    const QList<LandBook> books = detail && detail->rawBukuTanah ? *detail->rawBukuTanah : QList<LandBook>();
    if (std::count_if(books.begin(), books.end(), isInProcessBookRecord) != 1)
        return ApprovalRoad::Captcha;
    return started ? ApprovalRoad::Statement : ApprovalRoad::StatusLine;
}

void LandBookCheckState::startApprovalDocument(ApprovalRoad road)
{
    if (road == ApprovalRoad::Draft || road == ApprovalRoad::SignedBook)
        m_results->generateDraftBook();
    else if (road == ApprovalRoad::Statement)
        m_results->createConformityStatement();
}

void LandBookCheckState::checkLandBookCaptcha()
{
    if (captchaInput.trimmed() == captchaText && !captchaText.isEmpty()) {
        m_results->saveValidationScore();
        return;
    }
    notify(NoticeKind::Warning, perhatian, QStringLiteral("Captcha tidak sesuai"));
}

void LandBookCheckState::leaveLandBookDraft()
{
    const LandBookSearchRow* row = selectedRow();
    setStep(row && row->processStatus == QStringLiteral("Elektronik") ? LandBookStep::Verification
                                                                       : LandBookStep::Approval);
}

SignedBookSummary LandBookCheckState::signedBookSummary() const
{
    SignedBookSummary s;
    s.isSigned = approvalStatus == QStringLiteral("TTE");
    s.status = QStringLiteral("Status Pengesahan: ") + approvalStatus;
    const std::optional<RightsDocument> rights = detail ? detail->rawDokumenHak : std::nullopt;
    s.book = QStringLiteral("Buku Tanah: ") + (rights && rights->NOMOR ? *rights->NOMOR : QStringLiteral("-"));
    const QList<LandBook> books = detail && detail->rawBukuTanah ? *detail->rawBukuTanah : QList<LandBook>();
    const auto current = std::find_if(books.begin(), books.end(), [](const LandBook& b) { return !b.VALIDSAMPAI; });
    const std::optional<LandBook> signer = current != books.end() ? std::optional<LandBook>(*current)
                                           : books.isEmpty()      ? std::nullopt
                                                                  : std::optional<LandBook>(books.last());
    s.signer = QStringLiteral("Ditandatangani oleh: ") + (signer ? signer->NAMAPEGAWAIPEMBUKUAN.value_or(QString()) : QString());
    const QString date = signer && signer->TANGGALPEMBUKUAN ? indonesianDate(*signer->TANGGALPEMBUKUAN) : QString();
    s.date = QStringLiteral("Tanggal: ") + (date.isEmpty() ? QStringLiteral("-") : date);
    return s;
}

void LandBookCheckState::openStoredLandBookCheck()
{
    loadStoredLandBookVersion();
}

QCoro::Task<void> LandBookCheckState::runStoredLandBookCheck(std::shared_ptr<LandBookDetail> stored)
{
    QPointer<LandBookCheckState> self(this);
    storedFindings.clear();
    auto run = storedValidator.checkStoredLandBookVersion(std::move(stored));
    const QList<Finding> found = co_await std::move(run);
    if (!self)
        co_return;
    storedFindings.append(found);
}

QCoro::Task<void> LandBookCheckState::loadStoredLandBookVersion()
{
    if (storedCheckBusy || !detail || !detail->rawDokumenHak)
        co_return;
    QPointer<LandBookCheckState> self(this);
    const std::shared_ptr<LandBookDetail> book = detail;
    storedCheckBusy = true;
    // What failed, for the notice; empty while nothing has.
    QString listFailure;
    QString versionFailure;
    std::optional<StoredDataBlock<LandBookDetail>> block;
    try {
        const QString groupId = IdCipher::reencipher(book->rawDokumenHak->DOKUMENHAKID);
        const QString kind = QStringLiteral("Buku Tanah");
        const QueryParams listQuery{{QStringLiteral("groupid"), groupId}, {QStringLiteral("tipe"), kind}};
        auto listRequest = DocumentService::current().get(QStringLiteral("getversidokumenmongo"), listQuery);
        const ApiResponse list = co_await std::move(listRequest);
        if (!self)
            co_return;
        std::optional<QString> version;
        if (!list.ok()) {
            listFailure = QString::number(list.status);
        } else {
            try {
                version = lastStoredVersion(list.body);
            } catch (const std::exception&) {
                listFailure = FailureReason::unreadableAnswer;
            }
        }
        if (version) {
            try {
                const QueryParams query{{QStringLiteral("groupid"), groupId},
                                        {QStringLiteral("tipe"), kind},
                                        {QStringLiteral("versi"), *version}};
                auto versionRequest = DocumentService::current().get(QStringLiteral("getdetaildokumenmongo"), query);
                const ApiResponse answer = co_await std::move(versionRequest);
                if (!self)
                    co_return;
                if (!answer.ok()) {
                    versionFailure = QString::number(answer.status);
                } else {
                    // Text that is no object, or a version of the wrong shape, throws.
                    auto read = readBody<StoredDocumentDetail<LandBookDetail>>(
                        answer.body, parseStoredDetail<LandBookDetail>);
                    StoredDocumentDetail<LandBookDetail> stored = co_await std::move(read);
                    if (!self)
                        co_return;
                    block = std::move(stored.data);
                }
            } catch (const RequestFailed&) {
                if (!self)
                    co_return;
                versionFailure = FailureReason::noResponse;
            } catch (const std::exception&) {
                if (!self)
                    co_return;
                versionFailure = FailureReason::unreadableAnswer;
            }
        }
    } catch (...) {
        if (!self)
            co_return;
        listFailure = FailureReason::of(std::current_exception());
    }
    if (!listFailure.isEmpty() || !versionFailure.isEmpty() || !block || detail != book) {
        storedCheckBusy = false;
        if (!listFailure.isEmpty())
            notify(NoticeKind::Failure, gagal,
                   QStringLiteral("Daftar versi buku tanah gagal diambil (") + listFailure + u')');
        else if (!versionFailure.isEmpty())
            notify(NoticeKind::Failure, gagal,
                   QStringLiteral("Versi buku tanah gagal diambil (") + versionFailure + u')');
        co_return;
    }
    QList<RegisterEntry> noEntries;
    QList<RegisterEntry>& entries = book->rawCatatan ? *book->rawCatatan : noEntries;
    const QString blockId = findBlockEntryId(entries, bookRecordIds(*book));
    if (blockId != block->id) {
        storedCheckBusy = false;
        notify(NoticeKind::Warning, perhatian, QStringLiteral("Blok Data Tidak Ditemukan"));
        co_return;
    }
    bool ran = false;
    try {
        auto run = runStoredLandBookCheck(std::make_shared<LandBookDetail>(std::move(block->konten)));
        co_await std::move(run);
        ran = true;
    } catch (...) {
        // A stored version the check cannot go through shows no findings.
    }
    if (!self)
        co_return;
    storedCheckBusy = false;
    if (ran && detail == book)
        setStep(LandBookStep::StoredFindings);
    else
        Q_EMIT changed();
}

void LandBookCheckState::resetLandBookCheckPage()
{
    // The book that was checked leaves the list, wherever a later search put it.
    QList<LandBookSearchRow>& rows = m_search->searchRows;
    if (m_chosenRow) {
        const QString checked = m_chosenRow->documentId;
        rows.removeIf([&](const LandBookSearchRow& r) { return r.documentId == checked; });
    }
    selectedRowIndex = 0;
    approvalStatus = QStringLiteral("Mulai");
    step = LandBookStep::Help;
    Q_EMIT rowsChanged();
    Q_EMIT changed();
}
