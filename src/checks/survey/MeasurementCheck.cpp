/*
 * Checks one survey document or floor plan from the chosen search row to its approval. startCheck
 * asks whether the document is under repair, load fetches the detail and runs the rules, and
 * loadImage opens the evaluation and then fetches the picture. One class serves both kinds: the
 * kind decides which of the two details is filled, and header() and view() hide that from the
 * rest. Each request notes the generation of its row, and an answer for an earlier row is dropped.
 * The later methods steer the steps from three shared values: the map image flag, the description
 * tick and the approval status.
 */
#include "checks/survey/MeasurementCheck.h"

#include "base/WorkToFinish.h"
#include "checks/book/StoredBlockFetch.h"
#include "checks/survey/MeasurementDescriptions.h"
#include "checks/survey/MeasurementResultSource.h"
#include "documents/CheckResults.h"
#include "documents/DefaultMapImage.h"
#include "documents/StoredVersions.h"
#include "maps/ImageBytes.h"
#include "models/StoredVersion.h"
#include "search/SearchRowTile.h"
#include "session/DocumentService.h"
#include "session/FailureReason.h"
#include "session/IdCipher.h"
#include "session/SessionStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>

#include <algorithm>

namespace {

const QString serverRetry =
    QStringLiteral("Gagal mengambil data dari server, silahkan coba kembali beberapa saat lagi");

// The values fill the struct by position, so both branches must keep the same order. Texts that
// end in a space get a failure reason appended. The third is empty for the survey document, which
// makes load() show a general text with the reason; the floor plan shows its fixed text without
// one.
MeasurementPageTexts makeTexts(bool floorPlan)
{
    if (floorPlan)
        return {QStringLiteral("Buku tanah sedang diperbaiki"), QStringLiteral("Maaf terjadi kesalahan pada server "),
                QStringLiteral("Gambar Denah ini belum dapat divalidasi."), QStringLiteral("Gambar denah berhasil dibuka"),
                QStringLiteral("Gambar denah gagal dibuka "),
                QStringLiteral("Terdapat kesalahan pada gambar unit rumah susun, silahkan diulangi lagi"),
                QStringLiteral("Gambar Denah Nomor: "), QStringLiteral("Lanjut")};
    return {QStringLiteral("Surat Ukur sedang diperbaiki. Silahkan diselesaikan terlebih dahulu melalui modul dokumen"),
            QStringLiteral("Permintaan tidak dapat diproses "), QString(), QStringLiteral("Surat Ukur berhasil dibuka"),
            QStringLiteral("Surat ukur gagal dibuka "),
            QStringLiteral("Terdapat kesalahan pada gambar bidang tanah, silahkan diulangi lagi"),
            QStringLiteral("Surat Ukur Nomor: "), QStringLiteral("Pengesahan")};
}

BookCheckKind makeMeasurementFrameKind(bool floorPlan)
{
    BookCheckKind k;
    k.results = floorPlan ? &floorPlanResults : &surveyDocumentResults;
    k.detailOperation = floorPlan ? floorPlanKind().detailOperation : surveyDocumentKind().detailOperation;
    k.steps.report = MeasurementStep::Report;
    k.steps.mapCheck = MeasurementStep::Map;
    // The pages of this class have no parcel picture step; -1 stands for none.
    k.steps.parcelPicture = -1;
    k.steps.approval = MeasurementStep::Statement;
    k.steps.draftApproval = MeasurementStep::Draft;
    k.steps.scanUpload = MeasurementStep::ScanUpload;
    k.steps.storedFindings = MeasurementStep::StoredFindings;
    k.steps.uploadBack = MeasurementStep::Report;
    // Leaving the stored findings leads to the report for a floor plan and to the draft for a
    // survey document.
    k.steps.storedFindingsBack = floorPlan ? MeasurementStep::Report : MeasurementStep::Draft;
    k.evaluationRefused = QStringLiteral(
        "Masih ada elemen data yang tidak valid. Verifikasi belum dapat dilakukan sebelum seluruh elemen data valid");
    k.mapImageMissing = makeTexts(floorPlan).mapImageMissing;
    k.storedVersionKind = QStringLiteral("Surat Ukur");
    k.statementTitle = QStringLiteral("3. DRAFT PENGESAHAN");
    k.draftTitle = QStringLiteral("3. DRAFT PENGESAHAN");
    k.captchaButton = floorPlan ? QStringLiteral("Validasi Gambar Denah") : QStringLiteral("Validasi Surat Ukur");
    k.captchaSavesOnce = false;
    k.statementSaveButton = QStringLiteral("Simpan");
    k.draftSaveButton = QStringLiteral("Selesai");
    k.signedTitle = QStringLiteral("3. DRAFT PENGESAHAN");
    k.scanButton = QStringLiteral("Unggah Surat Ukur");
    k.signedLinesAlways = true;
    k.signedGap = floorPlan ? 50 : 10;
    k.printsOnBlank = false;
    return k;
}

const BookCheckKind& measurementFrameKind(bool floorPlan)
{
    // Both variants are built once and live until the program ends, so the frame can be given a
    // plain reference.
    static const BookCheckKind survey = makeMeasurementFrameKind(false);
    static const BookCheckKind plan = makeMeasurementFrameKind(true);
    return floorPlan ? plan : survey;
}

// Translates a measurement row into the row type the shared frame works with; the full number
// takes the place of the book number.
LandBookSearchRow measurementFrameRow(const MeasurementDocumentSearchRow& r)
{
    LandBookSearchRow row;
    row.documentId = r.documentId;
    row.number = r.fullNumber;
    row.validUntil = r.validUntil;
    row.validatedOn = r.validatedOn;
    row.processStatus = r.processStatus;
    return row;
}

// A load that stopped: its reason for the notice.
struct LoadStopped : std::runtime_error {
    // The base class gets a fixed text; the reason travels as a QString so that load() can put it
    // in the notice unchanged.
    explicit LoadStopped(const QString& reason) : std::runtime_error("load stopped"), reason(reason) {}
    QString reason;
};

} // namespace

const MeasurementPageTexts& measurementPageTexts(bool floorPlan)
{
    static const MeasurementPageTexts survey = makeTexts(false);
    static const MeasurementPageTexts plan = makeTexts(true);
    return floorPlan ? plan : survey;
}

// The rows belong to the caller and are only pointed to, so the list must outlive this object.
MeasurementCheck::MeasurementCheck(const MeasurementKind& kind, QList<MeasurementDocumentSearchRow>* rows,
                                   QObject* parent)
    : BookCheckState(measurementFrameKind(kind.floorPlan), parent)
    , printScale(kind.floorPlan ? QStringLiteral("500") : QStringLiteral("1000"))
    , m_measurementKind(kind)
    , m_rows(rows)
{
    // The lambdas read the members at the moment of the call, so the results see the document
    // loaded last and not the state at construction. Only the getter of the kind in use is set.
    MeasurementResultInputs inputs;
    if (kind.floorPlan)
        inputs.floorPlanDetail = [this] { return floorPlanDetail.get(); };
    else
        inputs.surveyDetail = [this] { return surveyDetail.get(); };
    inputs.findings = [this] { return &findings; };
    inputs.remarks = [this] { return conformityRemarks; };
    inputs.hasMapImage = [this] { return hasMapImage; };
    m_resultSource = std::make_unique<MeasurementResultSource>(std::move(inputs));
    // Written as this->kind() because the constructor's parameter hides the method of the same
    // name.
    attachResults(new CheckResults(*this->kind().results, m_resultSource.get(), this));
    // Must follow attachResults, since mapImage() is a reference into the attached results object.
    mapImage() = placeholderMapImage();
    isElectronicOffice = SessionStore::electronicOffice() == QStringLiteral("1");
}

// Puts the default picture in place of the document's own and raises the flag with it, so the
// later steps treat the map as present.
void MeasurementCheck::takeDefaultMapImage()
{
    mapImage() = loadDefaultMapImage();
    hasMapImage = true;
    setStep(MeasurementStep::TextualCheck);
}

// Defined here, where MeasurementResultSource is a complete type, as its unique_ptr needs for
// deletion.
MeasurementCheck::~MeasurementCheck() = default;

QByteArray& MeasurementCheck::mapImage() const
{
    return results().mapImage;
}

// Rebuilds the frame's rows from the real ones on every call. The returned reference is to one
// reused list, so the next call replaces its contents.
const QList<LandBookSearchRow>& MeasurementCheck::searchRows() const
{
    m_frameRows.clear();
    for (const MeasurementDocumentSearchRow& r : *m_rows)
        m_frameRows.append(measurementFrameRow(r));
    return m_frameRows;
}

QList<LandBookSearchRow>& MeasurementCheck::mutableSearchRows()
{
    // Called for its effect of refilling m_frameRows. The caller gets copies: a change to them
    // does not reach m_rows and is gone after the next rebuild, which is why a removal has to go
    // through rowRemoved.
    searchRows();
    return m_frameRows;
}

void MeasurementCheck::rowRemoved(const QString& documentId)
{
    m_rows->removeIf([&](const MeasurementDocumentSearchRow& r) { return r.documentId == documentId; });
}

const MeasurementDocumentSearchRow* MeasurementCheck::chosenRow() const
{
    // Points into the stored copy of the row, so it stays valid when the search list changes,
    // until another row is chosen.
    return m_chosen ? &*m_chosen : nullptr;
}

void MeasurementCheck::endLoad(int toStep)
{
    endRow(toStep);
}

// Null until a detail of this kind has been read; callers test it before use.
const MeasurementDocument* MeasurementCheck::header() const
{
    if (m_measurementKind.floorPlan)
        return floorPlanDetail ? &floorPlanDetail->rawDokumenPengukuran : nullptr;
    return surveyDetail ? &surveyDetail->rawDokumenPengukuran : nullptr;
}

MeasurementView MeasurementCheck::view() const
{
    // Without a detail the view has the kind and no editions, so callers can loop over the
    // editions without a separate test.
    if (m_measurementKind.floorPlan)
        return floorPlanDetail ? measurementView(*floorPlanDetail) : MeasurementView{&m_measurementKind, {}, {}, false};
    return surveyDetail ? measurementView(*surveyDetail) : MeasurementView{&m_measurementKind, {}, {}, false};
}

QCoro::Task<void> MeasurementCheck::startCheck(int index)
{
    // A tap during a running load is ignored, as is an index outside the list.
    if (loading || index < 0 || index >= m_rows->size())
        co_return;
    QPointer<MeasurementCheck> self(this);
    // Copied, because the list can be changed by a new search while the requests below are
    // awaited.
    const MeasurementDocumentSearchRow row = m_rows->at(index);
    // The generation marks this attempt. After each await the code compares it, so that a late
    // answer cannot touch a newer row.
    const int generation = beginRow(row.documentId);
    const MeasurementPageTexts& texts = measurementPageTexts(m_measurementKind.floorPlan);
    Q_EMIT changed();

    QString documentId;
    ApiResponse gate;
    try {
        documentId = IdCipher::decryptValue(row.documentId);
        const QueryParams query{{QStringLiteral("dokumenid"), IdCipher::encryptParam(documentId)}};
        gate = co_await DocumentService::current().get(QStringLiteral("getstatusperbaikandokumen"), query);
    } catch (...) {
        // The pointer is tested first: isCurrentGeneration is a member call and needs a living
        // object.
        if (!self || !isCurrentGeneration(generation))
            co_return;
        endLoad(0);
        notify(NoticeKind::Failure, QStringLiteral("Kesalahan"),
               texts.gateFailure + FailureReason::of(std::current_exception()));
        co_return;
    }
    if (!self || !isCurrentGeneration(generation))
        co_return;
    // A refused request becomes an undefined JSON value, so one test covers both failures below:
    // status 500 is shown as "500", while a 200 that holds anything but true or false is shown as
    // an unreadable answer.
    const QJsonValue underRepair = gate.ok() ? gate.json() : QJsonValue();
    if (!underRepair.isBool()) {
        endLoad(0);
        notify(NoticeKind::Failure, QStringLiteral("Kesalahan"),
               texts.gateFailure + (gate.ok() ? FailureReason::unreadableAnswer : QString::number(gate.status)));
        co_return;
    }
    if (underRepair.toBool()) {
        endLoad(0);
        notify(NoticeKind::Warning, QStringLiteral("Perhatian"), texts.underRepair);
        co_return;
    }
    // What the previous document left must not carry over: its status would let this one
    // pass the signed gate, its picture would be sent with this one's drafts. A row refused by
    // the gate leaves the document on screen as the officer left it.
    m_chosen = row;
    descriptionConfirmed = false;
    hasMapImage = false;
    chooseRow(index, measurementFrameRow(row));
    // Until the document's own picture arrives; a failed picture request leaves it.
    mapImage() = placeholderMapImage();
    co_await load(documentId, generation);
}

// The parameters are taken by value because a coroutine can outlast the caller's variables.
QCoro::Task<void> MeasurementCheck::load(QString documentId, int generation)
{
    QPointer<MeasurementCheck> self(this);
    const MeasurementPageTexts& texts = measurementPageTexts(m_measurementKind.floorPlan);
    DocumentService& service = DocumentService::current();
    try {
        const QueryParams query{
            {QStringLiteral("dokumenid"), IdCipher::percentEncoded(IdCipher::encryptParam(documentId))}};
        const ApiResponse raw = co_await service.get(m_measurementKind.detailOperation, query);
        if (!self || !isCurrentGeneration(generation))
            co_return;
        // Cleared as soon as the answer is known to be for this row, before its status is tested,
        // so a refused request leaves no findings of the previous document either.
        findings.clear();
        conformityRemarks.clear();
        // Every document's map starts empty, so none shows another's drawing.
        layers = {};
        // Rotation and scale go back to their start values only for survey documents; a floor plan
        // keeps what was set.
        if (!m_measurementKind.floorPlan) {
            printScale = QStringLiteral("1000");
            printRotation = QStringLiteral("0");
        }
        // From here each failure is thrown, so that the handler below is the one place that ends
        // the load and tells the officer.
        if (!raw.ok())
            throw LoadStopped(QString::number(raw.status));
        QueryParams flagQuery = query;
        flagQuery.append({QStringLiteral("tipe"), m_measurementKind.electronicType});
        const ApiResponse flag = co_await service.get(QStringLiteral("getstatusdokumenelektronik"), flagQuery);
        if (!self || !isCurrentGeneration(generation))
            co_return;
        if (!flag.ok())
            throw LoadStopped(QString::number(flag.status));
        // A missing or differently typed answer must not be read as "not electronic", since
        // routeApproval chooses its road by this value.
        if (!flag.json().isBool())
            throw LoadStopped(FailureReason::unreadableAnswer);
        electronicDocument = flag.json().toBool();

        MeasurementView view;
        if (m_measurementKind.floorPlan) {
            floorPlanDetail = std::make_shared<const FloorPlanDetail>(
                readRecordFromText<FloorPlanDetail>(raw.body, "FloorPlanDetail"));
            view = measurementView(*floorPlanDetail);
        } else {
            surveyDetail = std::make_shared<const SurveyDocumentDetail>(
                readRecordFromText<SurveyDocumentDetail>(raw.body, "SurveyDocumentDetail"));
            view = measurementView(*surveyDetail);
        }
        const MeasurementRuleOptions options{.stored = false, .exempt = isElectronicDocumentInProcess(view.editions)};
        // Kept in a named local so that the closure and its captured reference live in this
        // coroutine's frame while the edition check awaits it. A refused step request gives
        // nullopt; a JSON string is unwrapped, and any other answer is passed on as its raw text.
        StepRequest request = [&service](QString stepId) -> QCoro::Task<std::optional<QString>> {
            const QueryParams stepQuery{{QStringLiteral("dokumenid"), IdCipher::reencipher(stepId)}};
            const ApiResponse answer = co_await service.get(QStringLiteral("getesuratukurstep"), stepQuery);
            if (!answer.ok())
                co_return std::nullopt;
            co_return answer.json().isString() ? answer.json().toString() : answer.text();
        };
        EditionOutcome editions = co_await checkMeasurementEditions(view, options, request);
        if (!self || !isCurrentGeneration(generation))
            co_return;
        findings.append(editions.findings);
        editionCount = editions.editionCount;
        // The count is also given to the results object, which keeps its own copy.
        results().bookVersionCount = editionCount;
        // Rules that reach no status leave the present one untouched.
        if (editions.approvalStatus)
            approvalStatus = *editions.approvalStatus;
        findings.append(checkMeasurementPieces(view, options));
        // The mapping call does two things: it fills the layers to draw and returns the findings
        // met on the way.
        findings.append(m_measurementKind.floorPlan ? mapFloorPlan(*floorPlanDetail, layers) : mapSurveyDocument(*surveyDetail, layers));
        // Cannot be null here, because the detail of this kind was set a few steps above.
        const MeasurementDocument* doc = header();
        // An absent value counts as 0, so the description starts unconfirmed; 1, for example,
        // starts it confirmed.
        descriptionConfirmed = doc->VERIFIKASI.value_or(0) != 0;
    } catch (...) {
        // An overtaken load ends silently, since its notice would appear over another document.
        if (!self || !isCurrentGeneration(generation))
            co_return;
        QString reason;
        // Thrown again to tell the two cases apart: LoadStopped brings its own reason, anything
        // else is turned into one by FailureReason.
        try {
            throw;
        } catch (const LoadStopped& stopped) {
            reason = stopped.reason;
        } catch (...) {
            reason = FailureReason::of(std::current_exception());
        }
        endLoad(0);
        notify(NoticeKind::Failure, QStringLiteral("Kesalahan"),
               texts.loadFailure.isEmpty() ? QStringLiteral("Permintaan anda belum dapat diproses ") + reason
                                           : texts.loadFailure);
        co_return;
    }
    // Outside the try block, so a failing picture is not reported as a failed load.
    co_await loadImage(header()->DOKUMENPENGUKURANID, generation);
}

QCoro::Task<void> MeasurementCheck::loadImage(QString documentServiceId, int generation)
{
    QPointer<MeasurementCheck> self(this);
    // Follows the header and not the download: if the picture request fails, the flag stays true
    // while the placeholder is still in place. continueToApproval tests the picture's size
    // separately.
    hasMapImage = header()->PUNYAGAMBAR == QStringLiteral("1");
    // The run ends before the picture is requested, so the officer can read the evaluation while
    // it is still on its way.
    loading = false;
    step = MeasurementStep::Evaluation;
    Q_EMIT changed();
    finishRun();
    std::optional<ApiResponse> picture;
    try {
        const QueryParams query{{QStringLiteral("dokumenid"), IdCipher::reencipher(documentServiceId)}};
        picture = co_await DocumentService::current().get(QStringLiteral("viewgambar"), query, AnswerKind::Bytes);
    } catch (...) {
        // A failure here is not passed on; the empty value stands for "no answer" in the tests
        // below.
        picture.reset();
    }
    if (!self || !isCurrentGeneration(generation))
        co_return;
    bool whole = false;
    if (picture && picture->ok()) {
        // Decoding runs on a worker to keep the page responsive, hence another await and another
        // test of the generation.
        QFuture<bool> decoding = isWholeImageOnWorker(picture->body);
        whole = co_await std::move(decoding);
        if (!self || !isCurrentGeneration(generation))
            co_return;
    }
    if (whole) {
        mapImage() = picture->body;
        co_return;
    }
    // A 200 that is no whole image fails as no answer does; another status changes nothing. The
    // floor plan says so, and stays on the evaluation rather than leave it.
    if (m_measurementKind.floorPlan && (!picture || picture->ok()))
        notify(NoticeKind::Failure, QStringLiteral("Perhatian"), QStringLiteral("Gambar bidang tanah tidak dapat di unduh"));
}

// Only the last edition in the list counts. The emptiness test has to come first, because last()
// may not be called on an empty list.
bool MeasurementCheck::offersRevision() const
{
    if (m_measurementKind.floorPlan)
        return floorPlanDetail && !floorPlanDetail->rawGambarDenah.isEmpty()
            && floorPlanDetail->rawGambarDenah.last().PERBAIKANDATA == 1;
    return surveyDetail && !surveyDetail->rawSuratUkur.isEmpty() && surveyDetail->rawSuratUkur.last().PERBAIKANDATA == 1;
}

QCoro::Task<void> MeasurementCheck::openForEdit()
{
    if (!m_chosen)
        co_return;
    // It changes the document on the service: finished and told as a save is, should its page
    // close or the next document be chosen meanwhile.
    QPointer<MeasurementCheck> self(this);
    // The generation at the time of the request; it decides later whether the step on screen may
    // move.
    const int asked = generation();
    const MeasurementPageTexts& texts = measurementPageTexts(m_measurementKind.floorPlan);
    // Taken before the await, so that the result can still be told when this object no longer
    // exists.
    const SaveTeller teller = results().boundTeller();
    WorkToFinish unfinished(revisionAwaited(results().kind()));
    // Captures locals of this coroutine by reference, so it must not be stored or used after the
    // coroutine ends. The object pointer may be null by the time it is called.
    const auto tell = [&self, &teller](NoticeKind kind, const QString& title, const QString& message) {
        tellBound(teller, self.data(), kind, title, message);
    };
    QString failure;
    try {
        QJsonObject body{{QStringLiteral("dokumenid"), IdCipher::reencipher(m_chosen->documentId)}};
        const ApiResponse answer =
            co_await DocumentService::current().postJson(QStringLiteral("openeditsu"), QJsonDocument(body).toJson(QJsonDocument::Compact));
        if (answer.ok()) {
            // The step of the document on screen moves only for its own answer.
            if (self && self->isCurrentGeneration(asked))
                self->setStep(MeasurementStep::Help);
            tell(NoticeKind::Success, QStringLiteral("Sukses"), texts.revisionOpened);
            co_return;
        }
        failure = QString::number(answer.status);
    } catch (...) {
        failure = FailureReason::of(std::current_exception());
    }
    // Reached by a refused answer and by an exception; success has already returned.
    unfinished.markFailed();
    tell(NoticeKind::Failure, QStringLiteral("Gagal"), texts.revisionFailed + failure);
}

void MeasurementCheck::confirmMeasurementEvaluation()
{
    // Stops at the first failed finding, so there is one notice however many failed. An empty list
    // refuses nothing and goes on.
    for (const Finding& f : findings)
        if (!f.passed) {
            notify(NoticeKind::Warning, QStringLiteral("Perhatian"),
                   QStringLiteral("Masih ada elemen data yang tidak valid. Verifikasi belum dapat dilakukan sebelum "
                                  "seluruh elemen data valid"));
            return;
        }
    setStep(mapOrTextualStep());
}

namespace {

// The last stored version of the group, and its stored rules when its block is the one the
// page's saves write; none when it is another's. Throws when nothing could be fetched.
template <class Detail, class Rules>
QCoro::Task<std::optional<QList<Finding>>> checkStoredBlock(QString groupId, QString tipe,
                                                            std::optional<QString> blockId, Rules rules)
{
    // Three outcomes leave this function: an exception when nothing was fetched, nullopt when the
    // block has another id, and the list of findings when the rules have run.
    auto fetch = fetchLastStoredBlock<Detail>(groupId, tipe);
    StoredBlockFetch<Detail> fetched = co_await std::move(fetch);
    if (fetched.failed())
        throw std::runtime_error("no stored block");
    // Compared before the rules run, so a block of another edition costs no rule requests.
    if (blockId != fetched.block->id)
        co_return std::nullopt;
    // The content is moved because the block is not used again after this.
    auto run = rules(std::move(fetched.block->konten));
    QList<Finding> found = co_await std::move(run);
    co_return found;
}

} // namespace

QCoro::Task<void> MeasurementCheck::loadStoredVersion()
{
    const MeasurementDocument* doc = header();
    // Taken before the first await, so the edition and the exemption are those on screen when the
    // button was used, even if another document loads meanwhile.
    const MeasurementView onScreen = view();
    if (!doc)
        co_return;
    QPointer<MeasurementCheck> self(this);
    const int asked = generation();
    const bool pageExempt = isElectronicDocumentInProcess(onScreen.editions);
    const QString tipe = kind().storedVersionKind;
    // The saves write the latest active edition's id as the block's id.
    const std::optional<QString> blockId = lastCurrentEditionId(onScreen.editions);
    std::optional<QList<Finding>> stored;
    bool blockMatches = false;
    try {
        // Thrown to share the failure notice below: without an edition there is no block id to
        // compare.
        if (onScreen.editions.isEmpty())
            throw std::runtime_error("no edition");
        const QString groupId = IdCipher::reencipher(doc->DOKUMENPENGUKURANID);
        if (m_measurementKind.floorPlan) {
            auto check = checkStoredBlock<FloorPlanDetail>(groupId, tipe, blockId,
                                                           [pageExempt](FloorPlanDetail konten) {
                                                               // The floor plan rules take the exemption of the
                                                               // live page; the survey document rules take the
                                                               // content alone.
                                                               return runStoredFloorPlanRules(std::move(konten), pageExempt);
                                                           });
            stored = co_await std::move(check);
        } else {
            auto check = checkStoredBlock<SurveyDocumentDetail>(groupId, tipe, blockId, runStoredSurveyDocumentRules);
            stored = co_await std::move(check);
        }
        if (!self)
            co_return;
        blockMatches = stored.has_value();
    } catch (...) {
        // The page may have gone or moved on to another row; in both cases nothing is told.
        if (!self || !isCurrentGeneration(asked))
            co_return;
        // Told as a notice: the live findings stay those of the live check.
        notify(NoticeKind::Failure, QStringLiteral("Gagal"), serverRetry);
        co_return;
    }
    if (!self || !isCurrentGeneration(asked))
        co_return;
    // The fetch worked but the block belongs to another edition, so this is a warning and not a
    // failure, and the step does not change.
    if (!blockMatches) {
        notify(NoticeKind::Warning, QStringLiteral("Perhatian"), QStringLiteral("Blok Data Tidak Ditemukan"));
        co_return;
    }
    storedFindings = *stored;
    setStep(MeasurementStep::StoredFindings);
}

int MeasurementCheck::mapOrTextualStep() const
{
    // With a map image the next work is the textual check; without one the map has to be drawn
    // first.
    return hasMapImage ? MeasurementStep::TextualCheck : MeasurementStep::Map;
}

bool MeasurementCheck::offersDescription() const
{
    const MeasurementDocument* doc = header();
    if (!doc)
        return false;
    // The floor plan hides it when the header says nothing.
    if (m_measurementKind.floorPlan)
        return doc->VERIFIKASI && *doc->VERIFIKASI == 0;
    return doc->VERIFIKASI.value_or(0) == 0;
}

bool MeasurementCheck::offersMapRepair() const
{
    const MeasurementDocument* doc = header();
    // Also offered before a detail exists; once there is one, only a header value of "1" hides it.
    return !doc || doc->PUNYAGAMBAR != QStringLiteral("1");
}

void MeasurementCheck::repairMapImage()
{
    // Lowered before the step changes, so that mapOrTextualStep keeps leading to the map until a
    // picture is taken again.
    hasMapImage = false;
    setStep(MeasurementStep::Map);
}

void MeasurementCheck::continueToApproval()
{
    const MeasurementPageTexts& texts = measurementPageTexts(m_measurementKind.floorPlan);
    // Tested before everything else, whatever the status: a picture below the minimum size blocks
    // each road to approval.
    if (mapImage().size() < measurementMapImageMinimum) {
        notify(NoticeKind::Warning, QStringLiteral("Perhatian"), texts.mapImageMissing);
        return;
    }
    const bool started = approvalStatus.toUpper() == QStringLiteral("MULAI");
    // The flag and the tick are demanded only while the status is MULAI, in any letter case. With
    // the status TTE, for example, an unconfirmed description does not hold the officer back.
    if ((!hasMapImage || !descriptionConfirmed) && started) {
        notify(NoticeKind::Warning, QStringLiteral("Perhatian"), QStringLiteral("Masih ada elemen data yang belum diverifikasi"));
        return;
    }
    const MeasurementDocumentSearchRow* row = chosenRow();
    const bool electronicRow = row && row->processStatus == QStringLiteral("Elektronik");
    // The survey page also asks for a status; the floor-plan page does not look at it.
    if (electronicRow && (m_measurementKind.floorPlan || !approvalStatus.isEmpty())) {
        setStep(MeasurementStep::Draft);
        return;
    }
    setStep(MeasurementStep::Statement);
}

RecordPageContent MeasurementCheck::descriptionPage()
{
    // If the detail of the current kind is not loaded, this empty page is returned and no remark
    // is written.
    RecordPageContent page;
    if (surveyDetail && !m_measurementKind.floorPlan)
        page = buildSurveyDocumentParcelDescription(*surveyDetail, descriptionConfirmed);
    else if (floorPlanDetail && m_measurementKind.floorPlan)
        page = buildFloorPlanUnitDescription(*floorPlanDetail, descriptionConfirmed);
    else
        return page;
    // Every drawing of a document with its map image writes the description as its remark.
    if (hasMapImage)
        conformityRemarks.insert(0, page.pageText);
    return page;
}

void MeasurementCheck::toggleDescriptionConfirmed(bool checked, const QString& descriptionText)
{
    // Remark and tick change together: ticking stores the text at 0, and taking the tick away
    // removes it.
    if (checked)
        conformityRemarks.insert(0, descriptionText);
    else
        conformityRemarks.remove(0);
    descriptionConfirmed = checked;
    Q_EMIT changed();
}

void MeasurementCheck::leaveDescriptionStep()
{
    setStep(mapOrTextualStep());
}

EvaluationSummary MeasurementCheck::evaluationSummary() const
{
    // The evaluation of these pages lists the findings under its header, without summary lines.
    EvaluationSummary s;
    // Total and passed count come from the same list, so passed cannot exceed total; both are 0
    // when there are no findings.
    s.total = findings.size();
    s.passed = passedCount(findings);
    s.score = validityScore(s.passed, s.total);
    return s;
}

ApprovalRoad MeasurementCheck::routeApproval()
{
    // A document that is not electronic takes the captcha road at every step, before status or
    // editions are looked at.
    if (!electronicDocument)
        return ApprovalRoad::Captcha;
    const bool started = approvalStatus.toUpper() == QStringLiteral("MULAI");
    const MeasurementView v = view();
    if (step == MeasurementStep::Draft) {
        // Only the first current edition decides, in the order of the detail.
        const auto current = std::find_if(v.editions.begin(), v.editions.end(),
                                          [](const MeasurementEdition& e) { return !e.validUntil; });
        // The end test must come first, since current cannot be dereferenced when no edition is
        // open. An open edition that is not electronic gives the status line as well.
        if (current == v.editions.end() || current->electronic != QStringLiteral("1"))
            return ApprovalRoad::StatusLine;
        return started ? ApprovalRoad::Draft : ApprovalRoad::SignedBook;
    }
    const qsizetype inProcess = std::count_if(v.editions.begin(), v.editions.end(), [](const MeasurementEdition& e) {
        return !e.validUntil && e.notDeleted() && e.inProcess == 1;
    });
    // Exactly one edition in process is required. None or two lead to the captcha; with one, MULAI
    // leads to the statement and any other status to the status line.
    if (inProcess != 1)
        return ApprovalRoad::Captcha;
    return started ? ApprovalRoad::Statement : ApprovalRoad::StatusLine;
}

namespace {

// The card's signer and date: the first current, not deleted edition.
template <class Edition>
std::pair<QString, QString> measurementSigning(const QList<Edition>& editions)
{
    for (const Edition& e : editions) {
        // An edition is skipped when it has an end date or is marked deleted; an absent
        // STATUSHAPUS counts as "0". Of three editions, the first ended, the second with
        // STATUSHAPUS "1" and the third with neither, the third supplies the card.
        if (e.VALIDSAMPAI || !(!e.STATUSHAPUS || *e.STATUSHAPUS == QLatin1String("0")))
            continue;
        return {e.PEGAWAIPEMBUKUAN.value_or(QString()),
                e.TANGGALPEMBUKUAN ? indonesianDate(*e.TANGGALPEMBUKUAN) : QString()};
    }
    // No edition fits, so both texts are empty and the card shows its labels alone.
    return {};
}

} // namespace

SignedBookSummary MeasurementCheck::signedBookSummary() const
{
    SignedBookSummary s;
    // Compared exactly, unlike MULAI, which is compared after upper-casing; "tte" would not count
    // as signed.
    s.isSigned = approvalStatus == QStringLiteral("TTE");
    const MeasurementDocument* doc = header();
    s.book = measurementPageTexts(m_measurementKind.floorPlan).cardNumber
             + (doc && doc->NOMORLENGKAP ? *doc->NOMORLENGKAP : QString());
    // Each fallback spells out the pair type because both sides of a conditional need a common
    // type. A detail that is not loaded gives two empty texts.
    const auto [signer, date] = m_measurementKind.floorPlan
                                    ? (floorPlanDetail ? measurementSigning(floorPlanDetail->rawGambarDenah)
                                                       : std::pair<QString, QString>())
                                    : (surveyDetail ? measurementSigning(surveyDetail->rawSuratUkur)
                                                    : std::pair<QString, QString>());
    s.signer = QStringLiteral("Ditandatangani oleh: ") + signer;
    s.date = QStringLiteral("Tanggal: ") + date;
    s.status = QStringLiteral("Status Pengesahan: ") + approvalStatus;
    return s;
}
