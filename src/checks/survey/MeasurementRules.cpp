/*
 * Judges a survey document or floor plan by its editions and pieces, and turns its boundary into
 * map layers. measurementView() reduces either document to one common form, which the rule
 * functions read together with a MeasurementKind that holds the messages and settings of the kind.
 * checkMeasurementEditions() is a coroutine because it may ask for an approval status along the
 * way, while checkMeasurementPieces() runs straight through. The two map functions work on the raw
 * detail and fill the layers used for drawing and printing. No state is kept between calls beyond
 * the two constant kinds.
 */
#include "checks/survey/MeasurementRules.h"

#include "maps/MapGeometry.h"
#include "maps/ParcelMap.h"
#include "maps/PrintExtent.h"
#include "maps/UnitMap.h"

#include <algorithm>

namespace {

MeasurementKind makeSurveyKind()
{
    MeasurementKind k;
    k.floorPlan = false;
    k.detailOperation = QStringLiteral("getrawdetailsuratukurdraft");
    k.electronicType = QStringLiteral("SU");
    // setFrame() draws the opening print extent at this scale. It equals the first entry of
    // surveyDocumentPrintScales(), as the floor plan's 500 equals the first of
    // floorPlanPrintScales().
    k.firstScale = 1000;
    k.signerName = QStringLiteral("Surat Ukur belum dilengkapi nama penandatangan");
    k.signerPost = QStringLiteral("Surat Ukur belum dilengkapi jabatan penandatangan");
    k.signerDate = QStringLiteral("Surat Ukur belum dilengkapi tanggal penandatanganan");
    k.startDateInvalid = QStringLiteral("Tanggal permulaan surat ukur tidak valid");
    k.severalEditions = QStringLiteral("Surat Ukur memiliki beberapa edisi");
    k.oneEdition = QStringLiteral("Surat Ukur hanya memiliki satu edisi");
    k.noEdition = QStringLiteral("Surat Ukur tidak memiliki edisi");
    k.severalPieces = QStringLiteral("Surat Ukur memiliki beberapa persil");
    k.noPiece = QStringLiteral("Surat Ukur tidak memiliki persil");
    k.onePiece = QStringLiteral("Surat Ukur hanya memiliki satu persil");
    k.deadWithPiece = QStringLiteral("Surat Ukur sudah mati namun masih memiliki satu persil aktif");
    k.nothingDrawable = QStringLiteral("Surat ukur tidak memiliki bidang tanah");
    k.notMapped = QStringLiteral("Bidang tanah belum dipetakan");
    return k;
}

MeasurementKind makeFloorPlanKind()
{
    MeasurementKind k;
    k.floorPlan = true;
    k.detailOperation = QStringLiteral("getrawdetailGambarDenah");
    k.electronicType = QStringLiteral("GD");
    k.firstScale = 500;
    k.signerName = QStringLiteral("Gambar Denah belum dilengkapi nama penandatangan");
    k.signerPost = QStringLiteral("Gambar Denah belum dilengkapi jabatan penandatangan");
    k.signerDate = QStringLiteral("Gambar Denah belum dilengkapi tanggal penandatanganan");
    k.startDateInvalid = QStringLiteral("Tanggal permulaan gambar denah tidak valid");
    k.severalEditions = QStringLiteral("Gambar Denah memiliki beberapa edisi");
    k.oneEdition = QStringLiteral("Gambar Denah hanya memiliki satu edisi");
    k.noEdition = QStringLiteral("Gambar Denah tidak memiliki edisi");
    k.severalPieces = QStringLiteral("Gambar Denah memiliki beberapa persil");
    k.noPiece = QStringLiteral("Gambar Denah tidak memiliki persil");
    k.onePiece = QStringLiteral("Gambar Denah hanya memiliki satu persil");
    k.deadWithPiece = QStringLiteral("Gambar Denah sudah mati namun masih memiliki satu unit rumah susun aktif");
    k.nothingDrawable = QStringLiteral("Gambar Denah tidak memiliki Unit Rumah Susun");
    k.notMapped = QStringLiteral("Unit rumah susun belum dipetakan");
    return k;
}

Finding failed(const QString& message, Category category)
{
    return Finding(message, category, false, 0);
}

Finding passed(const QString& message, Category category)
{
    return Finding(message, category, true, 0);
}

template <class Pred>
qsizetype countOf(const QList<MeasurementEdition>& editions, Pred pred)
{
    return std::count_if(editions.cbegin(), editions.cend(), pred);
}

// Editions in process: current with the process flag (the second area rule asks for one).
qsizetype editionsInProcess(const QList<MeasurementEdition>& editions)
{
    return countOf(editions, [](const MeasurementEdition& e) { return e.current() && e.inProcess == 1; });
}

// The id of the pool's first edition ordered by start date, latest first; none when the
// pool is empty or an edition of it has no start date.
std::optional<QString> latestStartedId(QList<MeasurementEdition> pool)
{
    if (pool.isEmpty())
        return std::nullopt;
    // One edition without a start date voids the whole result. The comparison below relies on
    // this, as it dereferences validFrom without a check.
    for (const MeasurementEdition& e : pool)
        if (!e.validFrom)
            return std::nullopt;
    // The pool is this function's own copy, so the view keeps its order. Start dates compare as
    // they stand, later first: "2021-05-01" comes before "2020-12-31". Editions with equal dates
    // keep their order, so the earliest listed of them wins.
    std::stable_sort(pool.begin(), pool.end(),
                     [](const MeasurementEdition& a, const MeasurementEdition& b) { return *a.validFrom > *b.validFrom; });
    return pool.first().id;
}

// Only validUntil decides: an edition with a deletion mark but no end date stays in the pool.
QList<MeasurementEdition> withoutValidUntil(const QList<MeasurementEdition>& editions)
{
    QList<MeasurementEdition> pool;
    for (const MeasurementEdition& e : editions)
        if (!e.validUntil)
            pool.append(e);
    return pool;
}

MeasurementPiece pieceOf(const Parcel& p)
{
    // The areas are reduced to present or absent, so a written area of 0 still counts as present.
    return {p.VALIDSAMPAI, p.STATUSHAPUS, p.LUASTERTULIS.has_value(), p.LUASPETA.has_value()};
}

MeasurementPiece pieceOf(const StrataUnit& u)
{
    // The area rules are for parcels only, so a unit reports both areas as present.
    return {u.VALIDSAMPAI, u.STATUSHAPUS, true, true};
}

void setFrame(MeasurementMapLayers& layers, double firstScale)
{
    // Without a polygon there is no box to centre on, and the extent stays empty.
    if (layers.polygons.isEmpty())
        return;
    // The extent is centred on the midpoint between the south-west and north-east corners of the
    // first polygon's box; further polygons do not shift it.
    const GeoBounds box = boundsOf(layers.polygons.first().outline);
    const MapPosition centre = UnitMap::greatCircleMidpoint({box.south, box.west}, {box.north, box.east});
    layers.printExtent = {PrintExtent::line(PrintExtent::ring(centre, firstScale, 0, PrintExtent::choiceFactor))};
}

const Colour unitColour{255, 87, 34};
const Colour shapeColour{33, 150, 243};

} // namespace

const MeasurementKind& surveyDocumentKind()
{
    // Built on first use and kept until the program ends, so the pointer each view holds to its
    // kind stays valid.
    static const MeasurementKind kind = makeSurveyKind();
    return kind;
}

const MeasurementKind& floorPlanKind()
{
    static const MeasurementKind kind = makeFloorPlanKind();
    return kind;
}

namespace {

// One reader for both kinds: the fields their editions share, then what each names its own way
// (id, electronic mark, process and issue flags, the floor plan's building and floor).
template <class Edition, class Piece, class Own>
MeasurementView readMeasurementView(const MeasurementKind& kind, const QList<Edition>& editions,
                                    const QList<Piece>& pieces, const MeasurementDocument& header, Own own)
{
    MeasurementView view;
    view.kind = &kind;
    for (const Edition& e : editions) {
        MeasurementEdition m;
        m.validFrom = e.VALIDSEJAK;
        m.validUntil = e.VALIDSAMPAI;
        m.deletedMark = e.STATUSHAPUS;
        // Only presence is kept for the three signer fields: a field that holds an empty text
        // counts as filled.
        m.hasSignerName = e.PEGAWAIPEMBUKUAN.has_value();
        m.hasSignerPost = e.PEJABATPEMBUKUAN.has_value();
        m.hasSignerDate = e.TANGGALPEMBUKUAN.has_value();
        own(m, e);
        view.editions.append(m);
    }
    for (const Piece& p : pieces)
        view.pieces.append(pieceOf(p));
    // Read from the document header, not from an edition. checkMeasurementPieces() uses it to tell
    // a document that has ended but still has a current piece.
    view.documentEnded = header.VALIDSAMPAI.has_value();
    return view;
}

} // namespace

MeasurementView measurementView(const SurveyDocumentDetail& detail)
{
    return readMeasurementView(surveyDocumentKind(), detail.rawSuratUkur, detail.rawPersil, detail.rawDokumenPengukuran,
                               [](MeasurementEdition& m, const SurveyDocument& e) {
                                   m.id = e.SURATUKURID;
                                   m.electronic = e.ESURATUKUR;
                                   m.inProcess = e.PROSESESURATUKUR;
                                   m.issuedElectronically = e.TERBITSUEL;
                               });
}

MeasurementView measurementView(const FloorPlanDetail& detail)
{
    return readMeasurementView(floorPlanKind(), detail.rawGambarDenah, detail.rawUnitRumahSusun,
                               detail.rawDokumenPengukuran, [](MeasurementEdition& m, const FloorPlan& e) {
                                   m.id = e.GAMBARDENAHID;
                                   m.electronic = e.EGAMBARDENAH;
                                   m.inProcess = e.PROSESEGAMBARDENAH;
                                   m.issuedElectronically = e.TERBITGDEL;
                                   // Only floor plans fill the building name and the floor. For
                                   // survey documents they keep their defaults, and the rules do
                                   // not read them there.
                                   m.buildingName = e.NAMAGEDUNG;
                                   m.floor = e.LANTAI;
                               });
}

bool isElectronicDocumentInProcess(const QList<MeasurementEdition>& editions)
{
    // Exactly one such edition is meant: two of them give false just as none does.
    return countOf(editions, [](const MeasurementEdition& e) { return e.electronicInProcess(); }) == 1;
}

bool isElectronicSurveyDocumentInProcess(const SurveyDocumentDetail& detail)
{
    return isElectronicDocumentInProcess(measurementView(detail).editions);
}

bool isElectronicFloorPlanInProcess(const FloorPlanDetail& detail)
{
    return isElectronicDocumentInProcess(measurementView(detail).editions);
}

// Picks the edition whose id goes into the approval request. Take A from "2019" and B from "2021".
// If both are open-ended, B is picked. If B has ended, A is picked, except on an exempt survey
// page, which ranks ended editions too and still picks B.
std::optional<QString> stepIdentifier(const MeasurementView& view, bool exempt)
{
    const QList<MeasurementEdition>& all = view.editions;
    const qsizetype withoutStart = countOf(all, [](const MeasurementEdition& e) { return !e.validFrom; });
    if (exempt) {
        // The search cannot run to the end here, because exactly one edition without a start date
        // has just been counted; that is what allows the direct dereference.
        if (withoutStart == 1)
            return std::find_if(all.cbegin(), all.cend(), [](const MeasurementEdition& e) { return !e.validFrom; })->id;
        // The survey document orders all its editions, the floor plan only those still valid.
        return latestStartedId(view.kind->floorPlan ? withoutValidUntil(all) : all);
    }
    // Ended editions count here too: a single one without a start date leaves the page without an
    // identifier, although only open-ended editions are ranked below.
    if (withoutStart > 0)
        return std::nullopt;
    return latestStartedId(withoutValidUntil(all));
}

// View, options and request are taken by value, because the coroutine may be suspended in a
// request after the caller's own objects are gone. The findings come in a fixed order: the count
// of current editions, then the fields and approval of each edition, then the verdict on the
// structure.
QCoro::Task<EditionOutcome> checkMeasurementEditions(MeasurementView view, MeasurementRuleOptions options,
                                                     StepRequest request)
{
    const MeasurementKind& k = *view.kind;
    // The exemption has effect only in a run that is not `stored`; with `stored` set it is
    // ignored.
    const bool exempt = !options.stored && options.exempt;
    const QList<MeasurementEdition>& editions = view.editions;
    EditionOutcome out;
    QList<Finding>& f = out.findings;

    const qsizetype currents = countOf(editions, [](const MeasurementEdition& e) { return e.current(); });
    if (!k.floorPlan) {
        // Two or more current editions fail in a stored run as well, while the verdicts for one or
        // none are left to the other run. An exempt page is spared the first finding but still
        // gets the one for no current edition.
        if (currents >= 2) {
            if (!exempt)
                f.append(failed(QStringLiteral("Surat ukur yang aktif lebih dari satu"), Category::Kelengkapan));
        } else if (!options.stored) {
            if (currents == 1)
                f.append(passed(QStringLiteral("Hanya ada satu surat ukur yang aktif"), Category::Kelengkapan));
            else
                f.append(failed(QStringLiteral("Tidak ada surat ukur yang aktif"), Category::Kelengkapan));
        }
    } else if (withoutValidUntil(editions).isEmpty()) {
        if (!exempt)
            f.append(failed(QStringLiteral("Buku tanah tidak memiliki surat ukur yang masih berlaku"), Category::Struktur));
    } else if (currents > 1 && !exempt) {
        f.append(failed(QStringLiteral("Gambar Denah aktif lebih dari satu"), Category::Kelengkapan));
    }

    // Looks at all editions, deleted ones too, so a deleted edition without a start date also
    // keeps a page that is not exempt from sending requests.
    const bool anyWithoutStart =
        countOf(editions, [](const MeasurementEdition& e) { return !e.validFrom; }) > 0;
    for (const MeasurementEdition& e : editions) {
        if (!e.notDeleted())
            continue;
        // Adds up the issue counts rather than the editions: three editions with counts 1, 0 and 2
        // give 3.
        if (!options.stored)
            out.editionCount += e.issuedElectronically;
        if (k.floorPlan) {
            // The building name is judged only for current editions, the floor number below for
            // each edition that is not deleted, ended ones included.
            if (e.current())
                f.append(e.buildingName ? passed(QStringLiteral("Nama Gedung telah terisi"), Category::Kelengkapan)
                                        : failed(QStringLiteral("Nama Gedung belum terisi"), Category::Kelengkapan));
            f.append(e.floor ? passed(QStringLiteral("Nomor Lantai telah terisi"), Category::Kelengkapan)
                             : failed(QStringLiteral("Nomor Lantai belum terisi"), Category::Kelengkapan));
        }
        if (!exempt) {
            if (!e.hasSignerName)
                f.append(failed(k.signerName, Category::Kelengkapan));
            if (!e.hasSignerPost)
                f.append(failed(k.signerPost, Category::Kelengkapan));
            if (!e.hasSignerDate)
                f.append(failed(k.signerDate, Category::Kelengkapan));
        }
        // A stored run leaves the loop body here, before any request. This is why the stored
        // callers below can pass an empty StepRequest; moving the request above this line would
        // call it.
        if (options.stored)
            continue;
        // A step identifier that cannot be found reads as an invalid start date: no request.
        const std::optional<QString> stepId = (!exempt && anyWithoutStart) ? std::nullopt : stepIdentifier(view, exempt);
        if (!stepId) {
            f.append(failed(k.startDateInvalid, Category::Kelengkapan));
            continue;
        }
        // Counted before the wait, so a request that fails is included. The count goes by edition:
        // two editions that are not deleted send two requests, both with the id that
        // stepIdentifier() picks for the whole view.
        ++out.stepRequests;
        const QString id = *stepId;
        const std::optional<QString> answer = co_await request(id);
        // Each answer replaces the one before, so the status is that of the last request answered.
        // A request without an answer adds a finding and leaves an earlier status in place.
        if (answer)
            out.approvalStatus = *answer;
        else
            f.append(failed(QStringLiteral("Gagal mengambil data dari server, silahkan coba kembali beberapa saat lagi"),
                            Category::Kelengkapan));
    }

    const qsizetype lastCount = k.floorPlan
        ? countOf(editions, [](const MeasurementEdition& e) { return e.ended(); })
        : countOf(editions, [](const MeasurementEdition& e) { return e.current(); });
    const qsizetype currentPieces =
        std::count_if(view.pieces.cbegin(), view.pieces.cend(), [](const MeasurementPiece& p) { return p.current(); });
    if (lastCount >= 2)
        f.append(failed(k.severalEditions, Category::Struktur));
    else if (currentPieces == 1)
        f.append(passed(k.oneEdition, Category::Struktur));
    else if (!exempt)
        f.append(failed(k.noEdition, Category::Struktur));
    co_return out;
}

// Gives at most one verdict on the pieces, with the area findings, if any, ahead of it. The list
// can be empty: an exempt page gets no finding for lacking a current piece.
QList<Finding> checkMeasurementPieces(const MeasurementView& view, MeasurementRuleOptions options)
{
    const MeasurementKind& k = *view.kind;
    const bool exempt = !options.stored && options.exempt;
    QList<Finding> f;
    const auto& pieces = view.pieces;
    const qsizetype ended = std::count_if(pieces.cbegin(), pieces.cend(), [](const MeasurementPiece& p) { return p.ended(); });
    const qsizetype currents =
        std::count_if(pieces.cbegin(), pieces.cend(), [](const MeasurementPiece& p) { return p.current(); });
    if (ended >= 2) {
        f.append(failed(k.severalPieces, Category::Struktur));
    } else if (currents == 1) {
        // The area rules read the list's first parcel, whichever is current.
        if (!k.floorPlan && !options.stored) {
            // first() is valid here, since one current piece means that the list is not empty.
            if (!pieces.first().hasWrittenArea)
                f.append(failed(QStringLiteral("Luas persil (tertulis) tidak boleh kosong"), Category::Struktur));
            // The mapped area is required only while exactly one edition is in process; with none
            // or two a missing area goes unreported.
            if (editionsInProcess(view.editions) == 1 && !pieces.first().hasMappedArea)
                f.append(failed(QStringLiteral("Luas persil (terpetakan) tidak boleh kosong"), Category::Struktur));
        }
        // With one current piece the document itself decides: the piece passes while the document
        // is open and fails once the document has an end date.
        f.append(view.documentEnded ? failed(k.deadWithPiece, Category::Struktur) : passed(k.onePiece, Category::Struktur));
    } else if (!exempt) {
        f.append(failed(k.noPiece, Category::Kelengkapan));
    }
    return f;
}

QList<Finding> mapSurveyDocument(const SurveyDocumentDetail& detail, MeasurementMapLayers& layers)
{
    const MeasurementKind& k = surveyDocumentKind();
    // Cleared first, so that each early return below leaves empty layers instead of those of the
    // document mapped before.
    layers = {};
    // Only the first drawable parcel is mapped; later ones are neither drawn nor reported.
    const auto parcel = std::find_if(detail.rawPersil.cbegin(), detail.rawPersil.cend(),
                                     [](const Parcel& p) { return pieceOf(p).drawable(); });
    if (parcel == detail.rawPersil.cend())
        return {Finding(k.nothingDrawable, Category::Kelengkapan, false, -1)};
    if (!parcel->BATASBIDANG) {
        // A missing boundary is a finding only while exactly one edition is in process. Otherwise
        // the result has no finding and the layers stay empty.
        if (editionsInProcess(measurementView(detail).editions) == 1)
            return {failed(k.notMapped, Category::Kelengkapan)};
        return {};
    }
    layers.polygons = ParcelMap::polygonsOf(*parcel->BATASBIDANG, ParcelMap::deepOrange);
    // Must follow the polygons, because setFrame() centres the extent on the first of them.
    setFrame(layers, k.firstScale);
    return {};
}

namespace {

// Local floor-plan metres, shifted by the origin and read as Web-Mercator metres.
QList<MapPosition> localRing(const QList<GeoPosition>& ring, double originX, double originY)
{
    QList<MapPosition> out;
    out.reserve(ring.size());
    // With origin (100, 200), the point (103, 204) becomes (3, 4) metres, close to latitude and
    // longitude 0. A position with fewer than two coordinates is dropped, so the ring can come out
    // shorter than its input.
    for (const GeoPosition& p : ring)
        if (p.size() >= 2)
            out.append(WebMercator::unproject({p.at(0) - originX, p.at(1) - originY}));
    return out;
}

// The first ring of a polygon is its outline and the others are holes. A polygon without rings is
// skipped, so the result can hold fewer polygons than the input.
QList<MapPolygon> localPolygons(const QList<QList<QList<GeoPosition>>>& polygons, double originX, double originY,
                                const Colour& fill, const Colour& border, double borderWidth)
{
    QList<MapPolygon> out;
    for (const auto& rings : polygons) {
        if (rings.isEmpty())
            continue;
        MapPolygon polygon;
        polygon.outline = localRing(rings.first(), originX, originY);
        for (qsizetype i = 1; i < rings.size(); ++i)
            polygon.holes.append(localRing(rings.at(i), originX, originY));
        polygon.fill = fill;
        polygon.border = border;
        polygon.borderWidth = borderWidth;
        out.append(polygon);
    }
    return out;
}

} // namespace

QList<Finding> mapFloorPlan(const FloorPlanDetail& detail, MeasurementMapLayers& layers)
{
    const MeasurementKind& k = floorPlanKind();
    layers = {};
    const auto unit = std::find_if(detail.rawUnitRumahSusun.cbegin(), detail.rawUnitRumahSusun.cend(),
                                   [](const StrataUnit& u) { return pieceOf(u).drawable(); });
    if (unit == detail.rawUnitRumahSusun.cend())
        return {Finding(k.nothingDrawable, Category::Kelengkapan, false, -1)};
    // Unlike a survey parcel, a unit without a boundary is reported whatever the state of its
    // editions.
    if (!unit->BATASBIDANG)
        return {failed(k.notMapped, Category::Kelengkapan)};
    const auto& boundary = unit->BATASBIDANG->coordinates;
    // The boundary's first point becomes the origin, which moves the drawing next to the equator,
    // where Web Mercator keeps lengths nearly true. Each level is tested before the next first(),
    // which must not be called on an empty list. If a test fails, the origin keeps its initial
    // value.
    if (!boundary.isEmpty() && !boundary.first().isEmpty() && !boundary.first().first().isEmpty()
        && boundary.first().first().first().size() >= 2) {
        layers.originX = boundary.first().first().first().at(0);
        layers.originY = boundary.first().first().first().at(1);
    }
    // The origin stays in the layers as well, because MeasurementMap::printJob() hands the same
    // one to the print.
    const double ox = layers.originX;
    const double oy = layers.originY;
    layers.polygons = localPolygons(boundary, ox, oy, unitColour, unitColour, 0.2);
    // Shapes and lines are shifted by the boundary's origin, not by their own, so they keep their
    // place inside the unit. An absent list counts as empty.
    for (const UnitPolygon& shape : unit->POLIGON.value_or(QList<UnitPolygon>()))
        layers.shapePolygons.append(localPolygons(shape.coordinates, ox, oy, Colour{0, 0, 0, 0}, shapeColour, 0.3));
    for (const UnitLine& line : unit->GARIS.value_or(QList<UnitLine>()))
        for (const QList<GeoPosition>& points : line.coordinates)
            layers.lines.append({localRing(points, ox, oy), shapeColour, 1});
    setFrame(layers, k.firstScale);
    return {};
}

QCoro::Task<QList<Finding>> runStoredSurveyDocumentRules(SurveyDocumentDetail stored)
{
    const MeasurementView view = measurementView(stored);
    // Both rule functions run as stored, so there are no approval requests and no area findings.
    const MeasurementRuleOptions options{.stored = true, .exempt = false};
    EditionOutcome editions = co_await checkMeasurementEditions(view, options, StepRequest());
    QList<Finding> findings = editions.findings;
    findings.append(checkMeasurementPieces(view, options));
    co_return findings;
}

QCoro::Task<QList<Finding>> runStoredFloorPlanRules(FloorPlanDetail stored, bool pageExempt)
{
    const MeasurementView view = measurementView(stored);
    EditionOutcome editions =
        co_await checkMeasurementEditions(view, MeasurementRuleOptions{.stored = true, .exempt = false}, StepRequest());
    QList<Finding> findings = editions.findings;
    // The pieces are judged with `stored` false, since otherwise the page's exemption would be
    // ignored. The area rules still stay out, as they skip floor plans.
    findings.append(checkMeasurementPieces(view, MeasurementRuleOptions{.stored = false, .exempt = pageExempt}));
    co_return findings;
}

std::optional<QString> lastCurrentEditionId(const QList<MeasurementEdition>& editions)
{
    QList<MeasurementEdition> current = withoutValidUntil(editions);
    if (current.isEmpty())
        return std::nullopt;
    // Dated editions come first in ascending order and undated ones after them: "2021", none and
    // "2019" become "2019", "2021", none, and the undated edition is returned. Answering false
    // whenever `a` has no date, even if `b` has none either, keeps the ordering strict, as the
    // sort demands. Among equals the one listed last wins, the reverse of latestStartedId().
    std::stable_sort(current.begin(), current.end(), [](const MeasurementEdition& a, const MeasurementEdition& b) {
        if (!a.validFrom)
            return false;
        if (!b.validFrom)
            return true;
        return *a.validFrom < *b.validFrom;
    });
    return current.last().id;
}
