/*
 * Checks the two builders that turn a survey document or a floor plan into a description, and the
 * check object that stores that description as a remark. Fixture functions return a fresh detail
 * record on each call, so a test can alter its own copy freely. Each build yields two streams that
 * differ on purpose: `pageText`, the newline-separated remark, and `details`, which
 * `screenOutline` flattens into a list of screen lines. Two tests fix both streams in full, a
 * table and an unsigned-document test vary the fixtures, and the last test follows the remark
 * through drawing and the checkbox.
 */
#include "checks/survey/MeasurementCheck.h"
#include "checks/survey/MeasurementDescriptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds one origin or result link. With a full number the description prints it as it stands, as
// in "00007/Sukamaju/1998"; without one it joins number and year, so "00040" and 2015 give
// "00040/2015". A missing year prints as a dash: "00031/-".
MeasurementDocumentLink descLink(const char* full, const char* number, std::optional<qint64> year, const char* village)
{
    MeasurementDocumentLink l;
    // A null `full` leaves the field at its default instead of assigning a string, which is what
    // selects the number/year form.
    if (full)
        l.NOMORLENGKAP = QString::fromUtf8(full);
    l.NOMOR = QString::fromUtf8(number);
    l.TAHUN = year;
    l.NAMAWILAYAH = QString::fromUtf8(village);
    return l;
}

// `type` becomes the prefix of the printed number: "SU" gives "SU.00012/Sukamaju/2019" and "GD"
// gives "GD.00012/Sukamaju/2019".
MeasurementDocument descHeader(const char* type)
{
    MeasurementDocument h;
    h.DOKUMENPENGUKURANID = QStringLiteral("DOC");
    h.TIPEDOKUMENID = QString::fromUtf8(type);
    h.NOMORLENGKAP = QStringLiteral("00012/Sukamaju/2019");
    // 00:30 at +07:00 is still the day before in UTC: the description names the written day.
    h.VALIDSEJAK = QStringLiteral("2019-05-02T00:30:00+07:00");
    // An end date makes the header status read "Tidak" followed by this date. The "active header"
    // case removes it to get "Masih aktif".
    h.VALIDSAMPAI = QStringLiteral("2020-01-06T00:00:00.000Z");
    h.VALIDATOR = QStringLiteral("Budi");
    h.TANGGALVALIDASI = QStringLiteral("2021-06-01T08:00:00");
    return h;
}

// A signed survey document with one origin of each number form and one result.
SurveyDocumentDetail descSurvey()
{
    SurveyDocumentDetail d;
    Parcel p;
    p.NOMOR = QStringLiteral("10010101000001");
    // The whole number and the fraction cover both area formats: 150 prints as "150.0", while
    // 149.75 keeps its two decimals.
    p.LUASTERTULIS = 150;
    p.LUASPETA = 149.75;
    p.DIATASHAK = 1;
    p.STATUSGEOMETRI = 0;
    p.VALIDSEJAK = QStringLiteral("2019-05-02T00:30:00+07:00");
    // The four sheet fields are joined by dashes in the order map, map number, sheet, box, giving
    // "48.1-12-3-C".
    p.PETA = QStringLiteral("48.1");
    p.NOPETA = QStringLiteral("12");
    p.LEMBAR = QStringLiteral("3");
    p.KOTAK = QStringLiteral("C");
    // No boundary validator and no validation date are set here. The missing name prints as "-",
    // but the missing date leaves its line empty after the label.
    p.VALIDATOR = QStringLiteral("Ani");
    d.rawPersil = {p};
    d.rawDokumenPengukuran = descHeader("SU");
    SurveyDocument e;
    e.SURATUKURID = QStringLiteral("E1");
    e.TANGGALPEMBUKUAN = QStringLiteral("2019-05-01T10:00:00");
    e.NAMAPEGAWAIPEMBUKUAN = QStringLiteral("Dedi Kurnia");
    e.NAMAPEJABATPEMBUKUAN = QStringLiteral("Kepala Seksi");
    e.KEADAANTANAH = QStringLiteral("Tanah kosong");
    e.ESURATUKUR = QStringLiteral("1");
    // The value 0 is what makes this edition count as signed; tests set it to 1 to get the
    // unsigned wording.
    e.PROSESESURATUKUR = 0;
    d.rawSuratUkur = {e};
    d.rawDokumenPengukuranAsal = {descLink("00007/Sukamaju/1998", "00007", 1998, "Sukamaju"),
                                  descLink(nullptr, "00031", std::nullopt, "Cibinong")};
    d.rawDokumenPengukuranHasil = {descLink(nullptr, "00040", 2015, "Bogor")};
    return d;
}

FloorPlanDetail descFloorPlan()
{
    FloorPlanDetail d;
    StrataUnit u;
    u.NOMOR = QStringLiteral("10010102100001");
    u.LUASTERTULIS = 48;
    u.LUASTERHITUNG = 47.5;
    u.VALIDSEJAK = QStringLiteral("2022-03-01T00:00:00");
    // Only the map number is set. Each absent sheet field prints as a dash between the joining
    // dashes, so the line becomes "--7----".
    u.NOPETA = QStringLiteral("7");
    d.rawUnitRumahSusun = {u};
    d.rawDokumenPengukuran = descHeader("GD");
    FloorPlan f;
    f.GAMBARDENAHID = QStringLiteral("G1");
    f.NAMAGEDUNG = QStringLiteral("Menara Cibinong");
    f.BLOK = QStringLiteral("A");
    f.LANTAI = QStringLiteral("3");
    f.NOMORPINTU = QStringLiteral("3A");
    f.TANGGALPEMBUKUAN = QStringLiteral("2022-03-01T00:00:00");
    f.NAMAPEGAWAIPEMBUKUAN = QStringLiteral("Rina Lestari");
    f.HALLAIN = QStringLiteral("Tidak ada catatan");
    // `PROSESEGAMBARDENAH` stays at its default, which the builder treats as signed.
    f.EGAMBARDENAH = QStringLiteral("1");
    d.rawGambarDenah = {f};
    d.rawDokumenPengukuranAsal = {descLink("00001/Cibinong/2020", "00001", 2020, "Cibinong")};
    return d;
}

// The split keeps empty parts, so an index into the result matches the line's position in the
// remark, and a stray trailing newline would show up as an extra empty entry.
QStringList textLines(const RecordPageContent& c)
{
    return c.pageText.split(u'\n');
}

} // namespace

TEST(MeasurementDescriptions, SurveyDocumentToTheCharacter)
{
    // The second argument sets the checkbox state of the returned page, read back through
    // `checked` below.
    const RecordPageContent c = buildSurveyDocumentParcelDescription(descSurvey(), true);
    EXPECT_EQ(c.pageText,
              "Luas persil di SU: 150.0, luas persil berdasarkan perhitungan koordinat gambar: 149.75\n"
              "Nomor induk bidang: 10010101000001\n"
              "Diatas hak atas tanah? Ya\n"
              "Toponim (jika ada): tidak ada\n"
              "Status batas bidang: Tidak valid\n"
              "Tercatat sejak: Kamis, 02 Mei 2019\n"
              "Status bidang tanah: Masih aktif\n"
              "Lembar: 48.1-12-3-C\n"
              "Validator batas bidang: -\n"
              "Validator tekstual: Ani\n"
              "Tanggal validasi: \n"
              "Nomor GS/SU: SU.00012/Sukamaju/2019\n"
              "Tercatat sejak: Kamis, 02 Mei 2019\n"
              "Status GS/SU: Tidak  (Senin, 06 Januari 2020)\n"
              "Tercatat sejak: Kamis, 02 Mei 2019\n"
              "Validator tekstual: Budi\n"
              "Tanggal validasi: Selasa, 01 Juni 2021\n"
              "Tanggal Pembukuan: Rabu, 01 Mei 2019, Oleh: Dedi Kurnia, Selaku: Kepala Seksi\n"
              "Keadaan tanah: Tanah kosong\n"
              "Penunjukan batas: -\n"
              "Hal lain: -\n"
              "Tanggal penomoran: \n"
              "Surat Ukur Asal: \n"
              "00007/Sukamaju/1998 Desa : Sukamaju\n"
              "00031/- Desa : Cibinong\n"
              "Surat Ukur Hasil: \n"
              "00040/2015 Desa : Bogor");
    const QStringList lines = textLines(c);
    const QStringList expected = lines.mid(0, 11) + QStringList{""} + lines.mid(11, 3) + lines.mid(15, 7)
        + QStringList{"", "Surat ukur asal:", lines[23], lines[24], "", "Surat ukur hasil:", lines[26]};
    EXPECT_EQ(screenOutline(c.details), expected);
    EXPECT_EQ(c.checkboxLabel, "Isian surat ukur ini sudah sesuai");
    EXPECT_TRUE(c.checked);
    EXPECT_TRUE(c.title.isEmpty());
}

TEST(MeasurementDescriptions, FloorPlanToTheCharacter)
{
    // An active unit shows its start date in the status line, unlike an active parcel, whose
    // status line carries no date.
    const RecordPageContent c = buildFloorPlanUnitDescription(descFloorPlan(), false);
    EXPECT_EQ(c.pageText,
              "Luas unit di GD: 48.0, luas unit berdasarkan perhitungan koordinat gambar: 47.5\n"
              "Nomor induk bidang: 10010102100001\n"
              "Toponim (jika ada): tidak ada\n"
              "Tercatat sejak: Selasa, 01 Maret 2022\n"
              "Status unit rumah susun: Masih aktif (Selasa, 01 Maret 2022)\n"
              "Lembar: --7----\n"
              "Nama Gedung: Menara Cibinong\n"
              "Blok: A\n"
              "Lantai: 3\n"
              "Nomor Pintu: 3A\n"
              "Nomor GD: GD.00012/Sukamaju/2019\n"
              "Tercatat sejak: Kamis, 02 Mei 2019\n"
              "Status GD: Tidak  (Senin, 06 Januari 2020)\n"
              "Tercatat sejak: Kamis, 02 Mei 2019\n"
              "Validator tekstual: Budi\n"
              "Tanggal validasi: Selasa, 01 Juni 2021\n"
              "Tanggal Pembukuan: Selasa, 01 Maret 2022, Oleh: Rina Lestari, Selaku: -\n"
              "Hal lain: Tidak ada catatan\n"
              "Tanggal pembukuan: Selasa, 01 Maret 2022\n"
              "Gambar Denah Asal: \n"
              "00001/Cibinong/2020 Desa : Cibinong");
    const QStringList lines = textLines(c);
    const QStringList expected = lines.mid(0, 6) + QStringList{""} + lines.mid(6, 7) + lines.mid(14, 2) + lines.mid(17, 2)
        + QStringList{"", "Gambar denah asal:", lines[20], ""};
    EXPECT_EQ(screenOutline(c.details), expected);
    EXPECT_EQ(c.checkboxLabel, "Isian gambar denah ini sudah sesuai");
    EXPECT_FALSE(c.checked);
}

// Each case changes the signed fixture and names lines the remark text must hold and lines
// neither stream may hold; `screen` lines must be on the screen.
struct DescriptionCase {
    const char* name;
    // Exactly one of the two functions is set per case. The loop tests `survey` first and
    // otherwise calls `floorPlan`, and calling an empty `std::function` throws.
    std::function<void(SurveyDocumentDetail&)> survey;
    std::function<void(FloorPlanDetail&)> floorPlan;
    // Lines are compared whole, not as substrings, so an entry must include trailing spaces, as
    // the heading "Gambar Denal Hasil: " does.
    QStringList text;
    QStringList screen;
    QStringList nowhere;
};

TEST(MeasurementDescriptions, EdgeCases)
{
    const auto unsignedSurvey = [](SurveyDocumentDetail& d) { d.rawSuratUkur[0].PROSESESURATUKUR = 1; };
    const auto unsignedPlan = [](FloorPlanDetail& d) { d.rawGambarDenah[0].PROSESEGAMBARDENAH = 1; };
    const QList<DescriptionCase> cases{
        {"no map area", [](SurveyDocumentDetail& d) { d.rawPersil[0].LUASPETA.reset(); }, {},
         {"Luas persil di SU: 150.0, luas persil berdasarkan perhitungan koordinat gambar: 0.0"},
         {"Luas persil di SU: 150.0, luas persil berdasarkan perhitungan koordinat gambar: 0.0"}, {}},
        {"flags absent",
         [](SurveyDocumentDetail& d) {
             d.rawPersil[0].DIATASHAK.reset();
             // Geometry status 2 prints "Valid" where the fixture's 0 prints "Tidak valid". The
             // missing rights flag above reads the same as a plain no.
             d.rawPersil[0].STATUSGEOMETRI = 2;
         },
         {}, {"Diatas hak atas tanah? Tidak", "Status batas bidang: Valid"}, {}, {}},
        {"no sheet fields",
         [](SurveyDocumentDetail& d) {
             Parcel& p = d.rawPersil[0];
             // With all four fields gone, four placeholder dashes and three joining dashes make
             // the seven in "-------".
             p.PETA.reset();
             p.NOPETA.reset();
             p.LEMBAR.reset();
             p.KOTAK.reset();
         },
         {}, {"Lembar: -------"}, {"Lembar: -------"}, {}},
        {"ended parcel", [](SurveyDocumentDetail& d) { d.rawPersil[0].VALIDSAMPAI = QStringLiteral("2023-07-17T23:59:00+07:00"); },
         {}, {"Status bidang tanah: Tidak aktif (Senin, 17 Juli 2023)"}, {}, {}},
        {"active header", [](SurveyDocumentDetail& d) { d.rawDokumenPengukuran.VALIDSAMPAI.reset(); }, {},
         {"Status GS/SU: Masih aktif"}, {"Status GS/SU: Masih aktif"}, {}},
        {"unsigned survey document", unsignedSurvey, {}, {}, {"Surat Ukur Belum ditandatangani"},
         {"Status GS/SU: Tidak  (Senin, 06 Januari 2020)"}},
        {"two open editions: the first",
         [](SurveyDocumentDetail& d) {
             // The copy is taken before `HALLAIN` is set, so "pertama" belongs to the first
             // edition alone and shows which of the two was used.
             SurveyDocument second = d.rawSuratUkur[0];
             second.KEADAANTANAH = QStringLiteral("Bangunan");
             d.rawSuratUkur[0].HALLAIN = QStringLiteral("pertama");
             d.rawSuratUkur.append(second);
         },
         {}, {"Keadaan tanah: Tanah kosong", "Hal lain: pertama"}, {}, {"Keadaan tanah: Bangunan"}},
        {"ended unit", {},
         [](FloorPlanDetail& d) { d.rawUnitRumahSusun[0].VALIDSAMPAI = QStringLiteral("2023-07-17T00:00:00"); },
         {"Status unit rumah susun: Tidak aktif (Selasa, 01 Maret 2022 - Senin, 17 Juli 2023)"}, {}, {}},
        {"first floor-plan record ended", {},
         [](FloorPlanDetail& d) {
             // Copied while the first record has no end date, so the copy stays open after the
             // first is ended. The building name and door number are then expected from this open
             // record, but "Hal lain" still from the first one in the list.
             FloorPlan open = d.rawGambarDenah[0];
             open.NAMAGEDUNG = QStringLiteral("Menara Baru");
             open.NOMORPINTU.reset();
             open.HALLAIN = QStringLiteral("kedua");
             d.rawGambarDenah[0].VALIDSAMPAI = QStringLiteral("2022-12-31T00:00:00");
             d.rawGambarDenah.append(open);
         },
         {"Nama Gedung: Menara Baru", "Nomor Pintu: -", "Hal lain: Tidak ada catatan"}, {}, {"Hal lain: kedua"}},
        {"unsigned floor plan", {}, unsignedPlan, {}, {"Gambar Denah Belum ditandatangani"},
         {"Status GD: Tidak  (Senin, 06 Januari 2020)"}},
        {"floor plan with results", {},
         [](FloorPlanDetail& d) { d.rawDokumenPengukuranHasil = {descLink(nullptr, "00002", 2021, "Bogor")}; },
         {"Gambar Denal Hasil: ", "00002/2021 Desa : Bogor"}, {"Gambar denah hasil:", "00002/2021 Desa : Bogor"}, {}},
    };
    for (const DescriptionCase& c : cases) {
        // Adds the case name to each failure message, since all cases share the same assertions.
        SCOPED_TRACE(c.name);
        RecordPageContent content;
        if (c.survey) {
            // A new fixture per case keeps one case's changes out of the next.
            SurveyDocumentDetail d = descSurvey();
            c.survey(d);
            content = buildSurveyDocumentParcelDescription(d, false);
        } else {
            FloorPlanDetail d = descFloorPlan();
            c.floorPlan(d);
            content = buildFloorPlanUnitDescription(d, false);
        }
        const QStringList text = textLines(content);
        const QStringList screen = screenOutline(content.details);
        for (const QString& line : c.text)
            EXPECT_TRUE(text.contains(line)) << line.toStdString();
        for (const QString& line : c.screen)
            EXPECT_TRUE(screen.contains(line)) << line.toStdString();
        for (const QString& line : c.nowhere)
            EXPECT_FALSE(text.contains(line) || screen.contains(line)) << line.toStdString();
    }
}

// An unsigned document: no status line and one header start date in the remark; the screen
// says it is unsigned twice in their place.
TEST(MeasurementDescriptions, UnsignedHeaderLines)
{
    SurveyDocumentDetail survey = descSurvey();
    survey.rawSuratUkur[0].PROSESESURATUKUR = 1;
    // With both link lists empty the remark drops their headings too, so it ends at the numbering
    // date.
    survey.rawDokumenPengukuranAsal.clear();
    survey.rawDokumenPengukuranHasil.clear();
    const RecordPageContent s = buildSurveyDocumentParcelDescription(survey, false);
    const QStringList text = textLines(s);
    EXPECT_EQ(text.mid(11, 4), (QStringList{"Nomor GS/SU: SU.00012/Sukamaju/2019", "Tercatat sejak: Kamis, 02 Mei 2019",
                                            "Validator tekstual: Budi", "Tanggal validasi: Selasa, 01 Juni 2021"}));
    EXPECT_EQ(text.last(), "Tanggal penomoran: ") << "nothing after the last edition line";
    const QStringList screen = screenOutline(s.details);
    // Screen index 12 matches remark index 11 because of the gap after the parcel lines. The two
    // notices take the places of the start date and the status.
    EXPECT_EQ(screen.mid(12, 3), (QStringList{"Nomor GS/SU: SU.00012/Sukamaju/2019", "Surat Ukur Belum ditandatangani",
                                              "Surat Ukur Belum ditandatangani"}));
    EXPECT_EQ(screen.mid(screen.size() - 3), (QStringList{"Tanggal penomoran: ", "", ""}))
        << "nothing between the two gaps without origins and results";

    FloorPlanDetail plan = descFloorPlan();
    plan.rawGambarDenah[0].PROSESEGAMBARDENAH = 1;
    const QStringList planText = textLines(buildFloorPlanUnitDescription(plan, false));
    // The unit and building lines fill indexes 0 to 9, so the header starts at 10. The validator
    // follows the single start date directly, with no status line between them.
    EXPECT_EQ(planText.mid(10, 3), (QStringList{"Nomor GD: GD.00012/Sukamaju/2019", "Tercatat sejak: Kamis, 02 Mei 2019",
                                                "Validator tekstual: Budi"}));
}

// Each drawing of the description writes it as remark 0 while the document has its map image;
// the checkbox removes it, and the next drawing writes it again.
TEST(MeasurementDescriptions, DrawingWritesTheRemark)
{
    // The check receives a pointer to this list, so the list is declared first and outlives it.
    QList<MeasurementDocumentSearchRow> rows;
    MeasurementCheck check(surveyDocumentKind(), &rows);
    check.surveyDetail = std::make_shared<const SurveyDocumentDetail>(descSurvey());
    // The expected text comes from a separate build of the same fixture; the checkbox argument
    // does not affect the comparison, which uses only the text.
    const QString text = buildSurveyDocumentParcelDescription(descSurvey(), false).pageText;

    check.hasMapImage = false;
    EXPECT_EQ(check.descriptionPage().pageText, text);
    EXPECT_FALSE(check.conformityRemarks.contains(0)) << "no map image: only the checkbox writes it";
    check.toggleDescriptionConfirmed(true, text);
    EXPECT_EQ(check.conformityRemarks.value(0), text);

    check.hasMapImage = true;
    // Clears remark 0 left by the earlier confirmation, so that its return below can only come
    // from the redraw.
    check.toggleDescriptionConfirmed(false, text);
    EXPECT_FALSE(check.conformityRemarks.contains(0));
    // This call both draws and writes. The page reports the state from before its own write, so it
    // is unchecked even though remark 0 exists once the call returns.
    EXPECT_FALSE(check.descriptionPage().checked);
    EXPECT_EQ(check.conformityRemarks.value(0), text) << "the redraw writes it again";
}
