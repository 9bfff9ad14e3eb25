/*
 * Fits the shared book check to land books. The constructor hands the base class one fixed table
 * of texts and step numbers, the rules to run, and callbacks for stored versions and record pages.
 * The methods add what differs for land books: the search rows, the way into the map steps, and
 * the data-quality entry, whose draft parcel is fetched and kept on the book before its tick can
 * bring in a new map image.
 */
#include "checks/landbook/LandBookCheckState.h"

#include "checks/book/BookCheckImpl.h"
#include "checks/landbook/LandBookRecordPageChoice.h"
#include "checks/landbook/LandBookSearch.h"
#include "documents/CheckResults.h"
#include "recordpages/RecordTexts.h"
#include "rules/kit/LiveRecords.h"
#include "session/DocumentService.h"
#include "session/IdCipher.h"

#include <QJsonObject>

#include <algorithm>
#include <stdexcept>

template class BookCheck<LandBookDetail>;

namespace {

// Built once, on the first call; the reference stays valid until the program ends.
const BookCheckKind& landBookCheckKind()
{
    static const BookCheckKind kind = [] {
        BookCheckKind k;
        k.results = &landBookResults;
        k.detailOperation = QStringLiteral("getrawdetailbt");
        k.steps.mapCheck = LandBookStep::MapCheck;
        k.steps.parcelPicture = LandBookStep::ParcelPicture;
        k.steps.approval = LandBookStep::Approval;
        k.steps.draftApproval = LandBookStep::DraftApproval;
        k.steps.scanUpload = LandBookStep::ScanUpload;
        k.steps.storedFindings = LandBookStep::StoredFindings;
        k.evaluationRefused = QStringLiteral(
            "Masih ada elemen data yang tidak valid. Verifikasi belum dapat dilakukan sebelum seluruh elemen data valid");
        k.mapImageMissing = QStringLiteral("Terdapat kesalahan pada gambar bidang tanah, silahkan diulangi lagi");
        k.storedVersionKind = QStringLiteral("Buku Tanah");
        k.statementTitle = QStringLiteral("3. DRAFT PENGESAHAN");
        k.draftTitle = QStringLiteral("3. DRAFT PENGESAHAN");
        k.blankSerialMaxLength = 15;
        return k;
    }();
    return kind;
}

} // namespace

// The base is constructed before storedValidator and m_search, so the callback that captures this
// may be stored during construction but must not run until it is over.
LandBookCheckState::LandBookCheckState(QObject* parent)
    : BookCheck<LandBookDetail>(
          landBookCheckKind(), runLandBookRules,
          [this](std::shared_ptr<LandBookDetail> stored) {
              return storedValidator.checkStoredLandBookVersion(std::move(stored));
          },
          [](const LandBookDetail& d, const QString& entryId, QDateTime at) {
              return makeLandBookRecordPage(d, entryId, at);
          },
          parent)
    , m_search(new LandBookSearch(this))
{
}

const QList<LandBookSearchRow>& LandBookCheckState::searchRows() const
{
    return m_search->searchRows;
}

QList<LandBookSearchRow>& LandBookCheckState::mutableSearchRows()
{
    return m_search->searchRows;
}

VerificationTile LandBookCheckState::mapCheckTile() const
{
    return mapCheckTileOf(detail ? detail->rawPersil : std::nullopt, measurementHasImage);
}

void LandBookCheckState::openMapCheck()
{
    // Each test guards the next one, and only the first parcel counts: with two parcels of which
    // just the second has BATASBIDANG, the warning appears and the step stays as it was.
    if (detail && detail->rawPersil && !detail->rawPersil->isEmpty() && detail->rawPersil->first().BATASBIDANG) {
        setStep(measurementHasImage ? LandBookStep::ParcelPicture : LandBookStep::MapCheck);
        return;
    }
    notify(NoticeKind::Warning, QStringLiteral("Perhatian"), QStringLiteral("Bidang tanah belum terpetakan"));
}

bool LandBookCheckState::selectedEntryIsDataQuality() const
{
    const RegisterEntry* entry = selectedEntry();
    // Without a selected entry the answer is false; the letter case of TIPE does not matter.
    return entry && BookCheckEntries::upper(entry->TIPE) == QStringLiteral("PENINGKATAN KUALITAS DATA");
}

QCoro::Task<PeningkatanKualitasDataRawRecord> LandBookCheckState::loadDraftParcel(QString catatanId)
{
    // This copy keeps the book alive across the request. If another book is chosen meanwhile, the
    // answer still goes to the book it was asked for.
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
    // Tested before toObject(), which would turn an array or a plain value into an empty object
    // and hide the bad answer.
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
            // Only the draft parcel is replaced, so whatever else the kept record holds survives a
            // reload.
            if (auto* kept = book->entryRecords.recordOf<PeningkatanKualitasDataRawRecord>(entry))
                kept->draftParcel = record.draftParcel;
            break;
        }
    }
    co_return record;
}

// The image is replaced only when recordEntryCheck returns true; otherwise the earlier map image
// stays.
void LandBookCheckState::onDataQualityEntryChecked(const QString& catatanId, bool checked, const QString& pageText,
                                                   const QByteArray& mapImage)
{
    // The preview image becomes the book's map image; no redraw: the preview draws its box.
    if (recordEntryCheck(catatanId, checked, pageText))
        results().mapImage = mapImage;
}
