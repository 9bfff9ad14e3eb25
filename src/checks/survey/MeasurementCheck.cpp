#include "checks/survey/MeasurementCheck.h"

#include "documents/StoredVersions.h"
#include "models/StoredVersion.h"
#include "session/DocumentService.h"
#include "session/FailureReason.h"
#include "session/IdCipher.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>

namespace {

const QString serverRetry =
    QStringLiteral("Gagal mengambil data dari server, silahkan coba kembali beberapa saat lagi");

MeasurementPageTexts makeTexts(bool floorPlan)
{
    if (floorPlan)
        return {QStringLiteral("Buku tanah sedang diperbaiki"), QStringLiteral("Maaf terjadi kesalahan pada server "),
                QStringLiteral("Gambar Denah ini belum dapat divalidasi."), QStringLiteral("Gambar denah berhasil dibuka"),
                QStringLiteral("Gambar denah gagal dibuka ")};
    return {QStringLiteral("Surat Ukur sedang diperbaiki. Silahkan diselesaikan terlebih dahulu melalui modul dokumen"),
            QStringLiteral("Permintaan tidak dapat diproses "), QString(), QStringLiteral("Surat Ukur berhasil dibuka"),
            QStringLiteral("Surat ukur gagal dibuka ")};
}

// A load that stopped: its reason for the notice.
struct LoadStopped : std::runtime_error {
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

MeasurementCheck::MeasurementCheck(const MeasurementKind& kind, const QList<MeasurementDocumentSearchRow>* rows,
                                   QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    , m_rows(rows)
    , printScale(kind.floorPlan ? QStringLiteral("500") : QStringLiteral("1000"))
{
}

void MeasurementCheck::notify(NoticeKind kind, const QString& title, const QString& message)
{
    Q_EMIT noticeRequested(kind, title, message);
}

void MeasurementCheck::endLoad(int toStep)
{
    isLoading = false;
    step = toStep;
    Q_EMIT changed();
}

const MeasurementDocument* MeasurementCheck::header() const
{
    if (m_kind.floorPlan)
        return floorPlanDetail ? &floorPlanDetail->rawDokumenPengukuran : nullptr;
    return surveyDetail ? &surveyDetail->rawDokumenPengukuran : nullptr;
}

MeasurementView MeasurementCheck::view() const
{
    if (m_kind.floorPlan)
        return floorPlanDetail ? measurementView(*floorPlanDetail) : MeasurementView{&m_kind, {}, {}, false};
    return surveyDetail ? measurementView(*surveyDetail) : MeasurementView{&m_kind, {}, {}, false};
}

QCoro::Task<void> MeasurementCheck::startCheck(int index)
{
    if (isLoading || index < 0 || index >= m_rows->size())
        co_return;
    QPointer<MeasurementCheck> self(this);
    const MeasurementDocumentSearchRow row = m_rows->at(index);
    const int generation = ++m_generation;
    const MeasurementPageTexts& texts = measurementPageTexts(m_kind.floorPlan);
    isLoading = true;
    // What the previous document left must not carry over: its status would let this one
    // pass the signed gate, its picture would be sent with this one's drafts.
    approvalStatus = QStringLiteral("Mulai");
    hasMapImage = false;
    mapImage.clear();
    Q_EMIT changed();

    QString documentId;
    ApiResponse gate;
    try {
        documentId = IdCipher::decryptValue(row.documentId);
        const QueryParams query{{QStringLiteral("dokumenid"), IdCipher::encryptParam(documentId)}};
        gate = co_await DocumentService::current().get(QStringLiteral("getstatusperbaikandokumen"), query);
    } catch (...) {
        if (!self || generation != m_generation)
            co_return;
        endLoad(0);
        notify(NoticeKind::Failure, QStringLiteral("Kesalahan"),
               texts.gateFailure + FailureReason::of(std::current_exception()));
        co_return;
    }
    if (!self || generation != m_generation)
        co_return;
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
    selectedRow = index;
    m_chosen = row;
    descriptionConfirmed = false;
    isElectronicDocument = false;
    Q_EMIT changed();
    co_await load(documentId, generation);
}

QCoro::Task<void> MeasurementCheck::load(QString documentId, int generation)
{
    QPointer<MeasurementCheck> self(this);
    const MeasurementPageTexts& texts = measurementPageTexts(m_kind.floorPlan);
    DocumentService& service = DocumentService::current();
    try {
        const QueryParams query{
            {QStringLiteral("dokumenid"), IdCipher::percentEncoded(IdCipher::encryptParam(documentId))}};
        const ApiResponse raw = co_await service.get(m_kind.detailOperation, query);
        if (!self || generation != m_generation)
            co_return;
        findings.clear();
        conformityRemarks.clear();
        // Every document's map starts empty, so none shows another's drawing.
        layers = {};
        if (!m_kind.floorPlan) {
            printScale = QStringLiteral("1000");
            printRotation = QStringLiteral("0");
        }
        if (!raw.ok())
            throw LoadStopped(QString::number(raw.status));
        QueryParams flagQuery = query;
        flagQuery.append({QStringLiteral("tipe"), m_kind.electronicType});
        const ApiResponse flag = co_await service.get(QStringLiteral("getstatusdokumenelektronik"), flagQuery);
        if (!self || generation != m_generation)
            co_return;
        if (!flag.ok())
            throw LoadStopped(QString::number(flag.status));
        if (!flag.json().isBool())
            throw LoadStopped(FailureReason::unreadableAnswer);
        isElectronicDocument = flag.json().toBool();

        MeasurementView view;
        if (m_kind.floorPlan) {
            floorPlanDetail = std::make_shared<const FloorPlanDetail>(
                readRecordFromText<FloorPlanDetail>(raw.body, "FloorPlanDetail"));
            view = measurementView(*floorPlanDetail);
        } else {
            surveyDetail = std::make_shared<const SurveyDocumentDetail>(
                readRecordFromText<SurveyDocumentDetail>(raw.body, "SurveyDocumentDetail"));
            view = measurementView(*surveyDetail);
        }
        const MeasurementRuleOptions options{.stored = false, .exempt = isElectronicDocumentInProcess(view.editions)};
        StepRequest request = [&service](QString stepId) -> QCoro::Task<std::optional<QString>> {
            const QueryParams stepQuery{{QStringLiteral("dokumenid"), IdCipher::reencipher(stepId)}};
            const ApiResponse answer = co_await service.get(QStringLiteral("getesuratukurstep"), stepQuery);
            if (!answer.ok())
                co_return std::nullopt;
            co_return answer.json().isString() ? answer.json().toString() : answer.text();
        };
        EditionOutcome editions = co_await checkMeasurementEditions(view, options, request);
        if (!self || generation != m_generation)
            co_return;
        findings.append(editions.findings);
        editionCount = editions.editionCount;
        if (editions.approvalStatus)
            approvalStatus = *editions.approvalStatus;
        findings.append(checkMeasurementPieces(view, options));
        findings.append(m_kind.floorPlan ? mapFloorPlan(*floorPlanDetail, layers) : mapSurveyDocument(*surveyDetail, layers));
        const MeasurementDocument* doc = header();
        descriptionConfirmed = doc->VERIFIKASI.value_or(0) != 0;
    } catch (...) {
        if (!self || generation != m_generation)
            co_return;
        QString reason;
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
    co_await loadImage(header()->DOKUMENPENGUKURANID, generation);
}

QCoro::Task<void> MeasurementCheck::loadImage(QString documentServiceId, int generation)
{
    QPointer<MeasurementCheck> self(this);
    isLoading = false;
    step = 1;
    hasMapImage = header()->PUNYAGAMBAR == QStringLiteral("1");
    Q_EMIT changed();
    ApiResponse picture;
    try {
        const QueryParams query{{QStringLiteral("dokumenid"), IdCipher::reencipher(documentServiceId)}};
        picture = co_await DocumentService::current().get(QStringLiteral("viewgambar"), query, AnswerKind::Bytes);
    } catch (...) {
        if (!self || generation != m_generation)
            co_return;
        // The floor plan says so, and stays on the evaluation rather than leave it.
        if (m_kind.floorPlan)
            notify(NoticeKind::Warning, QStringLiteral("Perhatian"), QStringLiteral("Gambar bidang tanah tidak dapat di unduh"));
        co_return;
    }
    if (!self || generation != m_generation)
        co_return;
    if (picture.ok())
        mapImage = picture.body;
}

bool MeasurementCheck::offersRevision() const
{
    if (m_kind.floorPlan)
        return floorPlanDetail && !floorPlanDetail->rawGambarDenah.isEmpty()
            && floorPlanDetail->rawGambarDenah.last().PERBAIKANDATA == 1;
    return surveyDetail && !surveyDetail->rawSuratUkur.isEmpty() && surveyDetail->rawSuratUkur.last().PERBAIKANDATA == 1;
}

QCoro::Task<void> MeasurementCheck::openForEdit()
{
    if (!m_chosen)
        co_return;
    QPointer<MeasurementCheck> self(this);
    const MeasurementPageTexts& texts = measurementPageTexts(m_kind.floorPlan);
    QString failure;
    try {
        QJsonObject body{{QStringLiteral("dokumenid"), IdCipher::reencipher(m_chosen->documentId)}};
        const ApiResponse answer =
            co_await DocumentService::current().postJson(QStringLiteral("openeditsu"), QJsonDocument(body).toJson(QJsonDocument::Compact));
        if (!self)
            co_return;
        if (answer.ok()) {
            step = 0;
            Q_EMIT changed();
            notify(NoticeKind::Success, QStringLiteral("Sukses"), texts.revisionOpened);
            co_return;
        }
        failure = QString::number(answer.status);
    } catch (...) {
        if (!self)
            co_return;
        failure = FailureReason::of(std::current_exception());
    }
    notify(NoticeKind::Failure, QStringLiteral("Gagal"), texts.revisionFailed + failure);
}

void MeasurementCheck::confirmEvaluation()
{
    for (const Finding& f : findings)
        if (!f.passed) {
            notify(NoticeKind::Warning, QStringLiteral("Perhatian"),
                   QStringLiteral("Masih ada elemen data yang tidak valid. Verifikasi belum dapat dilakukan sebelum "
                                  "seluruh elemen data valid"));
            return;
        }
    step = hasMapImage ? 3 : 2;
    Q_EMIT changed();
}

QCoro::Task<void> MeasurementCheck::loadStoredVersion()
{
    const MeasurementDocument* doc = header();
    const MeasurementView onScreen = view();
    if (!doc)
        co_return;
    QPointer<MeasurementCheck> self(this);
    const auto shown = m_kind.floorPlan ? std::shared_ptr<const void>(floorPlanDetail) : std::shared_ptr<const void>(surveyDetail);
    const bool pageExempt = isElectronicDocumentInProcess(onScreen.editions);
    std::optional<QList<Finding>> stored;
    bool blockMatches = false;
    try {
        if (onScreen.editions.isEmpty())
            throw std::runtime_error("no edition");
        const QString groupId = IdCipher::reencipher(doc->DOKUMENPENGUKURANID);
        const QString tipe = QStringLiteral("Surat Ukur");
        const QueryParams listQuery{{QStringLiteral("groupid"), groupId}, {QStringLiteral("tipe"), tipe}};
        const ApiResponse list = co_await DocumentService::current().get(QStringLiteral("getversidokumenmongo"), listQuery);
        if (!self)
            co_return;
        const std::optional<QString> version = list.ok() ? lastStoredVersion(list.body) : std::nullopt;
        if (!version)
            throw std::runtime_error("no version");
        const QueryParams query{{QStringLiteral("groupid"), groupId}, {QStringLiteral("tipe"), tipe},
                                {QStringLiteral("versi"), *version}};
        const ApiResponse answer = co_await DocumentService::current().get(QStringLiteral("getdetaildokumenmongo"), query);
        if (!self)
            co_return;
        if (!answer.ok())
            throw std::runtime_error("status");
        // The saves write the latest active edition's id as the block's id.
        const std::optional<QString> blockId = lastCurrentEditionId(onScreen.editions);
        if (m_kind.floorPlan) {
            auto block = parseStoredDetail<FloorPlanDetail>(answer.body).data;
            blockMatches = blockId == block.id;
            if (blockMatches)
                stored = co_await runStoredFloorPlanRules(std::move(block.konten), pageExempt);
        } else {
            auto block = parseStoredDetail<SurveyDocumentDetail>(answer.body).data;
            blockMatches = blockId == block.id;
            if (blockMatches)
                stored = co_await runStoredSurveyDocumentRules(std::move(block.konten));
        }
    } catch (...) {
        if (!self)
            co_return;
        // Told as a notice: the live findings stay those of the live check.
        notify(NoticeKind::Failure, QStringLiteral("Gagal"), serverRetry);
        co_return;
    }
    if (!self)
        co_return;
    const auto nowShown = m_kind.floorPlan ? std::shared_ptr<const void>(floorPlanDetail) : std::shared_ptr<const void>(surveyDetail);
    if (nowShown != shown)
        co_return;
    if (!blockMatches) {
        notify(NoticeKind::Warning, QStringLiteral("Perhatian"), QStringLiteral("Blok Data Tidak Ditemukan"));
        co_return;
    }
    storedFindings = *stored;
    step = 9;
    Q_EMIT changed();
}
