/*
 * Exercises the measurement rules for survey documents and floor plans by running them on small
 * in-memory details and comparing the resulting findings, in order, with literal lists. The
 * factories build a detail that yields only passing findings, and a test then changes the few
 * fields it is about. runLive chains the edition, piece and mapping rules over one detail, with a
 * fake step request that records the identifiers it is asked for. Other tests call the stored-rule
 * functions, the mapping or the edition lookup directly. The message texts are compared literally,
 * so a reworded finding or a changed rule order breaks the expectations.
 */
#include "checks/survey/MeasurementRules.h"

#include "support/Await.h"

#include <gtest/gtest.h>

namespace {

const QString K = QStringLiteral("Kelengkapan");
const QString S = QStringLiteral("Struktur");

// Passing results are findings too, so a clean document is expected to give a list of ok entries,
// not an empty one.
Finding ok(const char* m, const QString& c) { return Finding(QString::fromUtf8(m), c, true, 0); }
// The sequence stays 0 except for the mapping findings about a document with no parcel or unit
// left, which the tests expect with -1.
Finding no(const char* m, const QString& c, qint64 seq = 0) { return Finding(QString::fromUtf8(m), c, false, seq); }

// Builds one polygon with one ring. The braces nest as polygons, rings, points, and the first
// corner is repeated at the end to close the ring, so four corners give five points. The second
// point lies along x from the first, which the floor plan mapping test relies on.
GeoMultiPolygon square(double x, double y, double side)
{
    GeoMultiPolygon g;
    g.coordinates = {{{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}}}};
    return g;
}

// VALIDSAMPAI and STATUSHAPUS stay unset, so the edition is current and not deleted until a test
// says otherwise. All signer fields are filled, which keeps the signer findings out of the clean
// result.
SurveyDocument edition(const QString& id, std::optional<QString> from = QStringLiteral("2020-01-01"))
{
    SurveyDocument e;
    e.SURATUKURID = id;
    e.VALIDSEJAK = std::move(from);
    e.PEGAWAIPEMBUKUAN = QStringLiteral("Pegawai");
    e.PEJABATPEMBUKUAN = QStringLiteral("Kepala Seksi");
    e.TANGGALPEMBUKUAN = QStringLiteral("2020-01-02");
    return e;
}

// Without an argument the parcel is current; a date in until makes it an ended one. Both areas are
// filled because an empty one gives a finding of its own.
Parcel parcel(std::optional<QString> until = std::nullopt)
{
    Parcel p;
    p.VALIDSAMPAI = std::move(until);
    p.LUASTERTULIS = 150;
    p.LUASPETA = 150;
    p.BATASBIDANG = square(115.2, -8.6, 0.0001);
    return p;
}

SurveyDocumentDetail cleanSurvey()
{
    SurveyDocumentDetail d;
    d.rawSuratUkur = {edition(QStringLiteral("su-1"))};
    d.rawPersil = {parcel()};
    return d;
}

FloorPlan plan(const QString& id, std::optional<QString> from = QStringLiteral("2021-03-01"))
{
    FloorPlan e;
    e.GAMBARDENAHID = id;
    e.VALIDSEJAK = std::move(from);
    e.NAMAGEDUNG = QStringLiteral("Menara A");
    e.LANTAI = QStringLiteral("3");
    e.PEGAWAIPEMBUKUAN = QStringLiteral("Pegawai");
    e.PEJABATPEMBUKUAN = QStringLiteral("Kepala Seksi");
    e.TANGGALPEMBUKUAN = QStringLiteral("2021-03-02");
    return e;
}

// Unlike the parcel, the unit is drawn at plain plan coordinates around 1000, 2000 with sides of
// 8, so the mapping has to shift it to an origin and scale it to degrees.
StrataUnit unit(std::optional<QString> until = std::nullopt)
{
    StrataUnit u;
    u.VALIDSAMPAI = std::move(until);
    u.BATASBIDANG = square(1000, 2000, 8);
    return u;
}

FloorPlanDetail cleanFloorPlan()
{
    FloorPlanDetail d;
    d.rawGambarDenah = {plan(QStringLiteral("gd-1"))};
    d.rawUnitRumahSusun = {unit()};
    return d;
}

// Sets both fields, which is what the tests use to get the exemption. Cases that set
// PROSESESURATUKUR alone still expect their findings.
void makeElectronicInProcess(SurveyDocument& e)
{
    e.PROSESESURATUKUR = 1;
    e.ESURATUKUR = QStringLiteral("1");
}

// The live rules in load order: editions, then parcels (units), then the mapping rule.
struct LiveRun {
    // Holds the findings of all three rule groups in the order they ran; editions.findings keeps
    // just those of the first group.
    QList<Finding> findings;
    EditionOutcome editions;
    // Identifiers passed to the step request, in call order. The size is the number of requests,
    // so repeated identifiers are kept.
    QStringList requested;
    MeasurementMapLayers layers;
};

// Runs the live rules for either detail type. stepAnswer is the reply given to every step request,
// and nullopt plays a request that brought back no step.
template <class Detail>
LiveRun runLive(const Detail& detail, std::optional<QString> stepAnswer = QStringLiteral("Mulai"))
{
    LiveRun run;
    const MeasurementView view = measurementView(detail);
    // The exemption is worked out once from the editions and handed to both the edition and the
    // piece rules, so the two groups agree on it.
    const MeasurementRuleOptions options{.stored = false, .exempt = isElectronicDocumentInProcess(view.editions)};
    QStringList* requested = &run.requested;
    // A coroutine lambda reads its captures through the closure, so the closure is kept in a local
    // that lives until the await below has finished. The id is taken by value and therefore lives
    // in the coroutine frame.
    StepRequest request = [requested, stepAnswer](QString id) -> QCoro::Task<std::optional<QString>> {
        requested->append(id);
        co_return stepAnswer;
    };
    run.editions = await(checkMeasurementEditions(view, options, request));
    run.findings = run.editions.findings;
    run.findings.append(checkMeasurementPieces(view, options));
    // The branch not taken is discarded at compile time, so each mapping function only has to
    // accept its own detail type. The mapping gets no options, so the exemption computed above is
    // not passed to it.
    if constexpr (std::is_same_v<Detail, SurveyDocumentDetail>)
        run.findings.append(mapSurveyDocument(detail, run.layers));
    else
        run.findings.append(mapFloorPlan(detail, run.layers));
    return run;
}

struct SurveyCase {
    const char* name;
    std::function<void(SurveyDocumentDetail&)> change;
    QList<Finding> expected;
    int stepRequests;
};

TEST(MeasurementRules, SurveyDocumentFindings)
{
    // The lists are complete and ordered: edition findings, piece findings, then mapping findings.
    // Counting is pinned by the parcel cases: two current parcels with none ended give the same
    // two findings as no current parcel, while one current parcel beside two ended ones gives the
    // "beberapa persil" finding.
    const QList<SurveyCase> cases = {
        {"clean", [](SurveyDocumentDetail&) {},
         {ok("Hanya ada satu surat ukur yang aktif", K), ok("Surat Ukur hanya memiliki satu edisi", S),
          ok("Surat Ukur hanya memiliki satu persil", S)},
         1},
        {"missing signer fields",
         [](SurveyDocumentDetail& d) {
             d.rawSuratUkur[0].PEGAWAIPEMBUKUAN.reset();
             d.rawSuratUkur[0].PEJABATPEMBUKUAN.reset();
             d.rawSuratUkur[0].TANGGALPEMBUKUAN.reset();
         },
         {ok("Hanya ada satu surat ukur yang aktif", K), no("Surat Ukur belum dilengkapi nama penandatangan", K),
          no("Surat Ukur belum dilengkapi jabatan penandatangan", K),
          no("Surat Ukur belum dilengkapi tanggal penandatanganan", K), ok("Surat Ukur hanya memiliki satu edisi", S),
          ok("Surat Ukur hanya memiliki satu persil", S)},
         1},
        {"no current parcel",
         [](SurveyDocumentDetail& d) { d.rawPersil[0].VALIDSAMPAI = QStringLiteral("2022-01-01"); },
         {ok("Hanya ada satu surat ukur yang aktif", K), no("Surat Ukur tidak memiliki edisi", S),
          no("Surat Ukur tidak memiliki persil", K)},
         1},
        {"no current parcel, electronic in process",
         [](SurveyDocumentDetail& d) {
             // Same parcel state as the case before, but the exemption removes both piece
             // findings, so only the edition finding is left.
             d.rawPersil[0].VALIDSAMPAI = QStringLiteral("2022-01-01");
             makeElectronicInProcess(d.rawSuratUkur[0]);
         },
         {ok("Hanya ada satu surat ukur yang aktif", K)},
         1},
        {"two current parcels, none ended", [](SurveyDocumentDetail& d) { d.rawPersil.append(parcel()); },
         {ok("Hanya ada satu surat ukur yang aktif", K), no("Surat Ukur tidak memiliki edisi", S),
          no("Surat Ukur tidak memiliki persil", K)},
         1},
        {"two ended parcels",
         [](SurveyDocumentDetail& d) {
             d.rawPersil.append(parcel(QStringLiteral("2019-01-01")));
             d.rawPersil.append(parcel(QStringLiteral("2018-01-01")));
         },
         {ok("Hanya ada satu surat ukur yang aktif", K), ok("Surat Ukur hanya memiliki satu edisi", S),
          no("Surat Ukur memiliki beberapa persil", S)},
         1},
        {"dead document, first parcel without areas, one edition in process",
         [](SurveyDocumentDetail& d) {
             // The area findings come from the first parcel in the list, even an ended one: the
             // current parcel behind it has 150 for both areas. The dead document finding takes
             // the place of the one about a single parcel.
             d.rawDokumenPengukuran.VALIDSAMPAI = QStringLiteral("2023-01-01");
             d.rawSuratUkur[0].PROSESESURATUKUR = 1;
             Parcel ended = parcel(QStringLiteral("2010-01-01"));
             ended.LUASTERTULIS.reset();
             ended.LUASPETA.reset();
             d.rawPersil.prepend(ended);
         },
         {ok("Hanya ada satu surat ukur yang aktif", K), ok("Surat Ukur hanya memiliki satu edisi", S),
          no("Luas persil (tertulis) tidak boleh kosong", S), no("Luas persil (terpetakan) tidak boleh kosong", S),
          no("Surat Ukur sudah mati namun masih memiliki satu persil aktif", S)},
         1},
        {"two current editions",
         [](SurveyDocumentDetail& d) { d.rawSuratUkur.append(edition(QStringLiteral("su-2"))); },
         {no("Surat ukur yang aktif lebih dari satu", K), no("Surat Ukur memiliki beberapa edisi", S),
          ok("Surat Ukur hanya memiliki satu persil", S)},
         2},
        {"no current edition",
         [](SurveyDocumentDetail& d) { d.rawSuratUkur[0].VALIDSAMPAI = QStringLiteral("2022-01-01"); },
         {no("Tidak ada surat ukur yang aktif", K), no("Tanggal permulaan surat ukur tidak valid", K),
          ok("Surat Ukur hanya memiliki satu edisi", S), ok("Surat Ukur hanya memiliki satu persil", S)},
         0},
        {"edition without start date",
         [](SurveyDocumentDetail& d) {
             // The only edition without VALIDSAMPAI has no start date and is not electronic, so no
             // identifier is found. The finding then comes once per edition, which is why the
             // ended edition, though it has a start date, brings the count to two.
             d.rawSuratUkur[0].VALIDSEJAK.reset();
             SurveyDocument ended = edition(QStringLiteral("su-0"), QStringLiteral("2001-01-01"));
             ended.VALIDSAMPAI = QStringLiteral("2020-01-01");
             d.rawSuratUkur.append(ended);
         },
         {ok("Hanya ada satu surat ukur yang aktif", K), no("Tanggal permulaan surat ukur tidak valid", K),
          no("Tanggal permulaan surat ukur tidak valid", K), ok("Surat Ukur hanya memiliki satu edisi", S),
          ok("Surat Ukur hanya memiliki satu persil", S)},
         0},
        {"only parcel deleted",
         [](SurveyDocumentDetail& d) { d.rawPersil[0].STATUSHAPUS = QStringLiteral("1"); },
         {ok("Hanya ada satu surat ukur yang aktif", K), no("Surat Ukur tidak memiliki edisi", S),
          no("Surat Ukur tidak memiliki persil", K), no("Surat ukur tidak memiliki bidang tanah", K, -1)},
         1},
        {"parcel not mapped, one edition in process",
         [](SurveyDocumentDetail& d) {
             // The parcel still counts as current, so the piece rules pass; only the mapping rule
             // notices the absent boundary.
             d.rawPersil[0].BATASBIDANG.reset();
             d.rawSuratUkur[0].PROSESESURATUKUR = 1;
         },
         {ok("Hanya ada satu surat ukur yang aktif", K), ok("Surat Ukur hanya memiliki satu edisi", S),
          ok("Surat Ukur hanya memiliki satu persil", S), no("Bidang tanah belum dipetakan", K)},
         1},
    };
    // A fresh detail is built for every case, so changes can't leak from one to the next, and the
    // trace puts the case name into a failure message.
    for (const SurveyCase& c : cases) {
        SCOPED_TRACE(c.name);
        SurveyDocumentDetail d = cleanSurvey();
        c.change(d);
        const LiveRun run = runLive(d);
        EXPECT_EQ(run.findings, c.expected);
        EXPECT_EQ(run.requested.size(), c.stepRequests);
    }
}

TEST(MeasurementRules, ThreeEditionsSendThreeStepRequestsAndSumTheirCount)
{
    SurveyDocumentDetail d = cleanSurvey();
    d.rawSuratUkur = {edition(QStringLiteral("su-a"), QStringLiteral("2019-01-01")),
                      edition(QStringLiteral("su-b"), QStringLiteral("2021-01-01")),
                      edition(QStringLiteral("su-c"), QStringLiteral("2020-01-01"))};
    // The expected count is 1 + 2 + 1 = 4. The deleted edition below carries 5, so a sum that
    // included it would be 9.
    d.rawSuratUkur[0].TERBITSUEL = 1;
    d.rawSuratUkur[1].TERBITSUEL = 2;
    d.rawSuratUkur[2].TERBITSUEL = 1;
    // Starts in 2022, later than the other three, so it wins the choice of identifier although it
    // is deleted. It gets no request of its own: three editions remain, hence three requests, all
    // for su-x.
    SurveyDocument deleted = edition(QStringLiteral("su-x"), QStringLiteral("2022-01-01"));
    deleted.STATUSHAPUS = QStringLiteral("1");
    deleted.TERBITSUEL = 5;
    d.rawSuratUkur.append(deleted);
    const LiveRun run = runLive(d, QStringLiteral("TTE"));
    // The pool of the identifier is every edition without VALIDSAMPAI, deleted ones included.
    EXPECT_EQ(run.requested, QStringList(3, QStringLiteral("su-x")));
    EXPECT_EQ(run.editions.editionCount, 4);
    EXPECT_EQ(run.editions.approvalStatus, QStringLiteral("TTE"));
}

TEST(MeasurementRules, StepRequestAtAnotherStatusIsAFindingAndTheRunGoesOn)
{
    const LiveRun run = runLive(cleanSurvey(), std::nullopt);
    // Index 0 is the finding about the single current edition; the failed request adds its finding
    // right after it. The three clean findings plus this one make the 4 checked below, which shows
    // that the later rules still ran.
    EXPECT_EQ(run.findings.at(1),
              no("Gagal mengambil data dari server, silahkan coba kembali beberapa saat lagi", K));
    EXPECT_FALSE(run.editions.approvalStatus.has_value());
    EXPECT_EQ(run.findings.size(), 4);
}

TEST(MeasurementRules, ElectronicStepIdentifierWithoutStartDates)
{
    SurveyDocumentDetail d = cleanSurvey();
    // The electronic state makes the difference here: the same edition without a start date, when
    // not electronic, leads to no request in the table of survey cases.
    makeElectronicInProcess(d.rawSuratUkur[0]);
    d.rawSuratUkur[0].VALIDSEJAK.reset();
    // This edition has ended, yet it still causes a request of its own. Both requests carry su-1,
    // so the expected list has two equal entries.
    SurveyDocument older = edition(QStringLiteral("su-old"), QStringLiteral("2001-01-01"));
    older.VALIDSAMPAI = QStringLiteral("2019-01-01");
    d.rawSuratUkur.append(older);
    // The only edition without a start date is asked for.
    EXPECT_EQ(runLive(d).requested, QStringList(2, QStringLiteral("su-1")));

    // Two editions without a start date: no identifier, the start-date finding, no request.
    d.rawSuratUkur[1].VALIDSEJAK.reset();
    const LiveRun run = runLive(d);
    EXPECT_TRUE(run.requested.isEmpty());
    EXPECT_EQ(run.findings.count(no("Tanggal permulaan surat ukur tidak valid", K)), 2);
}

TEST(MeasurementRules, FloorPlanFindings)
{
    struct Case {
        const char* name;
        std::function<void(FloorPlanDetail&)> change;
        QList<Finding> expected;
        int stepRequests;
    };
    // Floor plans have no passing finding for a single current edition; the building and floor
    // findings come first instead. Two current editions still give the single edition finding
    // here, unlike survey documents, whereas two ended ones beside a current one give "beberapa
    // edisi".
    const QList<Case> cases = {
        {"clean", [](FloorPlanDetail&) {},
         {ok("Nama Gedung telah terisi", K), ok("Nomor Lantai telah terisi", K),
          ok("Gambar Denah hanya memiliki satu edisi", S), ok("Gambar Denah hanya memiliki satu persil", S)},
         1},
        {"every edition ended, fields missing",
         [](FloorPlanDetail& d) {
             // With no current edition there is no identifier, so the start-date finding appears
             // and nothing is requested. The ended edition is still checked for floor and signer,
             // but its filled building name gives no passing finding.
             d.rawGambarDenah[0].VALIDSAMPAI = QStringLiteral("2022-01-01");
             d.rawGambarDenah[0].LANTAI.reset();
             d.rawGambarDenah[0].PEJABATPEMBUKUAN.reset();
         },
         {no("Buku tanah tidak memiliki surat ukur yang masih berlaku", S), no("Nomor Lantai belum terisi", K),
          no("Gambar Denah belum dilengkapi jabatan penandatangan", K),
          no("Tanggal permulaan gambar denah tidak valid", K), ok("Gambar Denah hanya memiliki satu edisi", S),
          ok("Gambar Denah hanya memiliki satu persil", S)},
         0},
        {"two current editions, one without building",
         [](FloorPlanDetail& d) {
             // Building and floor findings are grouped by edition in list order, so the building
             // failure of gd-2 stands between the two floor findings.
             FloorPlan second = plan(QStringLiteral("gd-2"), QStringLiteral("2022-01-01"));
             second.NAMAGEDUNG.reset();
             d.rawGambarDenah.append(second);
         },
         {no("Gambar Denah aktif lebih dari satu", K), ok("Nama Gedung telah terisi", K),
          ok("Nomor Lantai telah terisi", K), no("Nama Gedung belum terisi", K), ok("Nomor Lantai telah terisi", K),
          ok("Gambar Denah hanya memiliki satu edisi", S), ok("Gambar Denah hanya memiliki satu persil", S)},
         2},
        {"two ended editions, dead document",
         [](FloorPlanDetail& d) {
             d.rawDokumenPengukuran.VALIDSAMPAI = QStringLiteral("2024-01-01");
             // The ended editions add a floor finding and a step request each, giving three of
             // both, but no building finding, so that one appears once.
             for (const char* id : {"gd-a", "gd-b"}) {
                 FloorPlan ended = plan(QString::fromLatin1(id), QStringLiteral("2000-01-01"));
                 ended.VALIDSAMPAI = QStringLiteral("2010-01-01");
                 d.rawGambarDenah.append(ended);
             }
         },
         {ok("Nama Gedung telah terisi", K), ok("Nomor Lantai telah terisi", K), ok("Nomor Lantai telah terisi", K),
          ok("Nomor Lantai telah terisi", K), no("Gambar Denah memiliki beberapa edisi", S),
          no("Gambar Denah sudah mati namun masih memiliki satu unit rumah susun aktif", S)},
         3},
        {"electronic in process without GAMBARDENAHID",
         [](FloorPlanDetail& d) {
             // The start date is present, but without an identifier there is nothing to request,
             // and this is reported as the start-date finding. The unit has also ended, and the
             // exemption drops the piece findings this would give.
             d.rawGambarDenah[0].GAMBARDENAHID.reset();
             d.rawGambarDenah[0].PROSESEGAMBARDENAH = 1;
             d.rawGambarDenah[0].EGAMBARDENAH = QStringLiteral("1");
             d.rawUnitRumahSusun[0].VALIDSAMPAI = QStringLiteral("2022-01-01");
         },
         {ok("Nama Gedung telah terisi", K), ok("Nomor Lantai telah terisi", K),
          no("Tanggal permulaan gambar denah tidak valid", K)},
         0},
        {"only unit deleted",
         [](FloorPlanDetail& d) { d.rawUnitRumahSusun[0].STATUSHAPUS = QStringLiteral("1"); },
         {ok("Nama Gedung telah terisi", K), ok("Nomor Lantai telah terisi", K),
          no("Gambar Denah tidak memiliki edisi", S), no("Gambar Denah tidak memiliki persil", K),
          no("Gambar Denah tidak memiliki Unit Rumah Susun", K, -1)},
         1},
        {"unit not mapped",
         [](FloorPlanDetail& d) { d.rawUnitRumahSusun[0].BATASBIDANG.reset(); },
         {ok("Nama Gedung telah terisi", K), ok("Nomor Lantai telah terisi", K),
          ok("Gambar Denah hanya memiliki satu edisi", S), ok("Gambar Denah hanya memiliki satu persil", S),
          no("Unit rumah susun belum dipetakan", K)},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FloorPlanDetail d = cleanFloorPlan();
        c.change(d);
        const LiveRun run = runLive(d);
        EXPECT_EQ(run.findings, c.expected);
        EXPECT_EQ(run.requested.size(), c.stepRequests);
    }
}

TEST(MeasurementRules, FloorPlanOriginMapsToZeroAndFramesSpanHalfTheSurveyFrame)
{
    // This local hides the plan() factory for the rest of the test.
    const LiveRun plan = runLive(cleanFloorPlan());
    ASSERT_EQ(plan.layers.polygons.size(), 1);
    // The origin is the first corner of the unit's square, so that corner maps to 0, 0.
    EXPECT_EQ(plan.layers.originX, 1000);
    EXPECT_EQ(plan.layers.originY, 2000);
    EXPECT_NEAR(plan.layers.polygons.first().outline.first().latitude, 0, 1e-12);
    EXPECT_NEAR(plan.layers.polygons.first().outline.first().longitude, 0, 1e-12);
    // The second corner lies 8 along x. Divided by the radius 6378137 that is about 1.254e-6
    // radians, or 7.19e-5 degrees of longitude.
    EXPECT_NEAR(plan.layers.polygons.first().outline.at(1).longitude, 8 / 6378137.0 * 180 / M_PI, 1e-12);

    const LiveRun survey = runLive(cleanSurvey());
    struct Span {
        const LiveRun* run;
        double lat;
        double lng;
    };
    // Half of 0.001 by 0.00162 is 0.0005 by 0.00081. The spans point at the two runs above, which
    // outlive the loop.
    for (const Span& s : {Span{&survey, 0.001, 0.00162}, Span{&plan, 0.0005, 0.00081}}) {
        // The size checks are fatal on purpose: first() and at() below need a frame with a full
        // ring.
        ASSERT_EQ(s.run->layers.printExtent.size(), 1);
        const QList<MapPosition>& ring = s.run->layers.printExtent.first().points;
        ASSERT_EQ(ring.size(), 5);
        // The ring first goes along latitude, from point 0 to 1, then along longitude, from 1 to
        // 2, and ends where it began. A different corner order would break these differences even
        // if the frame kept its size.
        EXPECT_NEAR(ring.at(1).latitude - ring.at(0).latitude, s.lat, 1e-12);
        EXPECT_NEAR(ring.at(2).longitude - ring.at(1).longitude, s.lng, 1e-12);
        EXPECT_EQ(ring.first(), ring.last());
        EXPECT_EQ(s.run->layers.printExtent.first().width, 4);
    }
}

TEST(MeasurementRules, LayersOfAnEarlierDocumentAreEmptiedByTheNextMapping)
{
    MeasurementMapLayers layers;
    mapSurveyDocument(cleanSurvey(), layers);
    // Guards the test itself: if the first mapping drew nothing, the emptiness checked at the end
    // would prove nothing.
    ASSERT_FALSE(layers.polygons.isEmpty());
    SurveyDocumentDetail nothing = cleanSurvey();
    // A deleted parcel draws nothing, so any polygon or frame found afterwards would be left over
    // from the first call.
    nothing.rawPersil[0].STATUSHAPUS = QStringLiteral("1");
    mapSurveyDocument(nothing, layers);
    EXPECT_TRUE(layers.polygons.isEmpty());
    EXPECT_TRUE(layers.printExtent.isEmpty());
}

TEST(MeasurementRules, StoredSurveyDocumentRulesHaveNoExemption)
{
    SurveyDocumentDetail d = cleanSurvey();
    // In a live run this state can grant the exemption; here the findings must come out
    // regardless.
    makeElectronicInProcess(d.rawSuratUkur[0]);
    SurveyDocument second = edition(QStringLiteral("su-2"));
    second.TANGGALPEMBUKUAN.reset();
    // No start-date finding is expected for this edition, in contrast to the live rules, so just
    // the empty signing date shows up.
    second.VALIDSEJAK.reset();
    d.rawSuratUkur.append(second);
    EXPECT_EQ(await(runStoredSurveyDocumentRules(d)),
              (QList<Finding>{no("Surat ukur yang aktif lebih dari satu", K),
                              no("Surat Ukur belum dilengkapi tanggal penandatanganan", K),
                              no("Surat Ukur memiliki beberapa edisi", S), ok("Surat Ukur hanya memiliki satu persil", S)}));

    // One or no current edition gives no first finding, and no parcel finding is exempt.
    SurveyDocumentDetail none = cleanSurvey();
    // The live rules would drop both piece findings for this same detail, as the electronic case
    // in the survey table shows.
    none.rawPersil[0].VALIDSAMPAI = QStringLiteral("2020-01-01");
    makeElectronicInProcess(none.rawSuratUkur[0]);
    EXPECT_EQ(await(runStoredSurveyDocumentRules(none)),
              (QList<Finding>{no("Surat Ukur tidak memiliki edisi", S), no("Surat Ukur tidak memiliki persil", K)}));
}

TEST(MeasurementRules, StoredFloorPlanRulesTakeTheLiveUnitRulesWithThePagesExemption)
{
    FloorPlanDetail d = cleanFloorPlan();
    d.rawUnitRumahSusun[0].VALIDSAMPAI = QStringLiteral("2020-01-01");
    d.rawGambarDenah[0].LANTAI.reset();
    // These three come out whatever the flag is. It removes only the finding about units, while
    // the live exemption also drops the one about editions.
    const QList<Finding> editions = {ok("Nama Gedung telah terisi", K), no("Nomor Lantai belum terisi", K),
                                     no("Gambar Denah tidak memiliki edisi", S)};
    EXPECT_EQ(await(runStoredFloorPlanRules(d, false)), editions + QList<Finding>{no("Gambar Denah tidak memiliki persil", K)});
    EXPECT_EQ(await(runStoredFloorPlanRules(d, true)), editions);
}

TEST(MeasurementRules, TheSavedBlockIsTheLatestActiveEditionNotTheLastInAnswerOrder)
{
    SurveyDocumentDetail d = cleanSurvey();
    // The later edition is put first, so code that simply took the last current entry would return
    // su-early.
    d.rawSuratUkur = {edition(QStringLiteral("su-late"), QStringLiteral("2022-01-01")),
                      edition(QStringLiteral("su-early"), QStringLiteral("2019-01-01"))};
    // Has the latest start of all, 2030, but an end date too, so it must be left out before the
    // starts are compared.
    SurveyDocument ended = edition(QStringLiteral("su-ended"), QStringLiteral("2030-01-01"));
    ended.VALIDSAMPAI = QStringLiteral("2031-01-01");
    d.rawSuratUkur.append(ended);
    EXPECT_EQ(lastCurrentEditionId(measurementView(d).editions), QStringLiteral("su-late"));
}

} // namespace
