/*
 * Checks the raw records, one class per kind of register entry, in both directions: from a service
 * answer into the class and from the class into its written JSON. Two macro-driven tests run over
 * the class lists of the header, first with an empty answer to pin keys and order, then with a
 * full answer to prove that members are really read. The later tests follow single fixtures,
 * renamed keys, the way back through restoreRawRecord, and malformed answers. The entry id stays
 * empty after parsing, so tests that need one set it themselves.
 */
#include "models/raw/RawRecords.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// EXPECT is used because ASSERT can only stand in a function returning void. A missing fixture is
// thus reported, but the caller goes on with an empty object and may fail again further down.
QJsonObject answer(const char* fixture)
{
    QFile f(QStringLiteral(LUMORA_TEST_DIR "/models/raw/fixtures/") + QLatin1String(fixture));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fixture;
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Text that does not parse gives an empty object here, so broken output shows up in the callers as
// missing keys rather than as a parse error.
QJsonObject objectOf(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// What each class writes for an answer without any member: its keys, in order, all null.
std::map<std::string, QByteArray> writtenForEmptyAnswer()
{
    std::map<std::string, QByteArray> out;
// Expands to one statement per class. For Blokir it stores
// encodeBlokirRawRecord(parseRawRecord<BlokirRawRecord>({})) under "BlokirRawRecord". Shape is
// part of the list's signature and is not used here.
#define WRITE_EMPTY(Name, Shape)                                                                 \
    out[#Name "RawRecord"] = encode##Name##RawRecord(parseRawRecord<Name##RawRecord>({}));
    LUMORA_ALL_RAW_RECORDS(WRITE_EMPTY)
#undef WRITE_EMPTY
    return out;
}

// Builds the expected text from a space-separated key list: "CATATANID RAWAKTA" becomes
// {"CATATANID":"","RAWAKTA":null}. The first key is skipped by mid(1) because the id is written as
// an empty text, not as null, and a list of one key gives just that.
QByteArray allNull(const QString& keys)
{
    QByteArray json = "{\"CATATANID\":\"\"";
    for (const QString& k : keys.split(u' ').mid(1))
        json += ",\"" + k.toLatin1() + "\":null";
    return json + "}";
}

TEST(RawRecords, EveryClassWritesItsKeysInOrder)
{
    // The keys are listed in the order they must be written, since the comparison is made on the
    // text. The rows themselves may stand in any order, because each is looked up by its class
    // name.
    struct Case { const char* name; const char* keys; };
    const Case cases[] = {
        {"BlokirRawRecord", "CATATANID RAWDAFTARISIAN RAWSURAT RAWCATATANRELASI RAWSURATRELASI"},
        {"CessieRawRecord", "CATATANID RAWDAFTARISIAN RAWCATATANRELASI RAWHAKTANGGUNGAN RAWCATATANHT RAWHTHAT RAWDOKUMENHT RAWSURATKEPUTUSAN RAWAKTA RAWPPAT"},
        {"DokumenTerhutangRawRecord", "CATATANID RAWCATATANRELASI"},
        {"GantiBlankoHmsrsRawRecord", "CATATANID RAWDAFTARISIAN RAWBUKUTANAHHMSRS RAWSURAT"},
        {"GantiBlankoHtRawRecord", "CATATANID RAWDAFTARISIAN RAWBUKUTANAHHT"},
        {"GantiBlankoRawRecord", "CATATANID RAWDAFTARISIAN RAWBUKUTANAHHAT RAWSURAT"},
        {"GantiDesaRawRecord", "CATATANID RAWCATATANRELASI RAWDOKUMENHAK"},
        {"GantiNadzirRawRecord", "CATATANID RAWDAFTARISIAN RAWSURAT"},
        {"GantiNamaRawRecord", "CATATANID RAWDOKUMENHAT RAWDAFTARISIAN RAWAKTA RAWSURAT RAWSURATKEPUTUSAN RAWAMARPENGADILAN RAWPERATURAN"},
        {"HakDiatasHakRawRecord", "CATATANID RAWDAFTARISIAN RAWCATATANRELASI RAWDOKUMENHAK"},
        {"HakTanggunganRawRecord", "CATATANID RAWDAFTARISIAN RAWHTHAT RAWCATATANRELASI RAWCATATANHT RAWHAKTANGGUNGAN RAWBUKUTANAHHT RAWDOKUMENHAK RAWAKTA RAWPPAT"},
        {"HibahRawRecord", "CATATANID RAWDOKUMENHAT RAWDAFTARISIAN RAWAKTA RAWPPAT RAWSURAT RAWSURATKEPUTUSAN RAWAMARPENGADILAN RAWBERITAACARA"},
        {"IzinPerubahanPenggunaanTanahRawRecord", "CATATANID RAWDAFTARISIAN"},
        {"JualBeliRawRecord", "CATATANID RAWDAFTARISIAN RAWAKTA RAWPPAT"},
        {"LelangRawRecord", "CATATANID RAWDAFTARISIAN RAWSURAT"},
        {"MergerRawRecord", "CATATANID RAWDAFTARISIAN RAWAKTA"},
        {"PeleburanPerseroRawRecord", "CATATANID RAWDAFTARISIAN RAWAKTA"},
        {"PelepasanSebagianHakRawRecord", "CATATANID RAWDAFTARISIAN RAWAKTA RAWSURAT RAWSURATKEPUTUSAN RAWAMARPENGADILAN RAWPERATURAN"},
        {"PembaruanHakRawRecord", "CATATANID RAWDAFTARISIAN RAWCATATANRELASI RAWDOKUMENHAK RAWSURATKEPUTUSAN"},
        {"PembaruanHakTanahBersamaHmsrsRawRecord", "CATATANID RAWDAFTARISIAN RAWCATATANRELASI RAWDOKUMENHAK RAWSURATKEPUTUSAN"},
        {"PembaruanHakTanahBersamaRawRecord", "CATATANID RAWDAFTARISIAN RAWCATATANRELASI RAWDOKUMENHAK RAWSURATKEPUTUSAN"},
        {"PembatalanPenggantianSertipikatRawRecord", "CATATANID RAWDAFTARISIAN RAWBUKUTANAHHAT RAWCATATANRELASI"},
        {"PembatalanPeralihanHakRawRecord", "CATATANID RAWCATATANRELASI RAWDAFTARISIAN RAWAKTA RAWSURAT RAWSURATKEPUTUSAN RAWAMARPENGADILAN"},
        {"PembatalanPerjanjianPengikatanJualBeliRawRecord", "CATATANID RAWDAFTARISIAN RAWAKTA RAWCATATANRELASI"},
        {"PembatalanSertipikatRawRecord", "CATATANID RAWCATATANRELASI RAWDAFTARISIAN RAWAKTA RAWSURAT RAWSURATKEPUTUSAN RAWAMARPENGADILAN"},
        {"PemberianHakDiatasHakRawRecord", "CATATANID RAWDAFTARISIAN RAWCATATANRELASI RAWDOKUMENHAK RAWSURATKEPUTUSAN"},
        {"PemecahanRawRecord", "CATATANID RAWDAFTARISIAN RAWCATATANRELASI RAWDOKUMENHAK"},
        {"PemisahanPerseroAtauKoperasiRawRecord", "CATATANID RAWDAFTARISIAN RAWAKTA"},
        {"PemulihanHakRawRecord", "CATATANID RAWCATATANRELASI RAWDAFTARISIAN RAWAKTA RAWSURAT RAWSURATKEPUTUSAN RAWAMARPENGADILAN"},
        {"PencabutanBlokirRawRecord", "CATATANID RAWDAFTARISIAN RAWSURAT RAWCATATANRELASI RAWSURATRELASI"},
        {"PendaftaranHakDiatasHakRawRecord", "CATATANID RAWDAFTARISIAN RAWCATATANRELASI RAWDOKUMENHAK RAWAKTA RAWPPAT"},
        {"PenetapanTanahTerlantarRawRecord", "CATATANID RAWDAFTARISIAN RAWSURATKEPUTUSAN"},
        {"PengecekanSertipikatRawRecord", "CATATANID RAWDAFTARISIAN"},
        {"PenggantianSertipikatRawRecord", "CATATANID RAWDAFTARISIAN RAWCATATANRELASI RAWDOKUMENHAK"},
        {"PenghapusanHakDiatasHakRawRecord", "CATATANID RAWDAFTARISIAN RAWCATATANRELASI RAWDOKUMENHAK RAWAKTA RAWSURAT RAWSURATKEPUTUSAN RAWAMARPENGADILAN RAWPERATURAN"},
        {"PenghapusanHakRawRecord", "CATATANID RAWCATATANRELASI RAWDAFTARISIAN RAWAKTA RAWSURAT RAWSURATKEPUTUSAN RAWAMARPENGADILAN RAWPERATURAN"},
        {"PenghapusanPerjanjianUmumRawRecord", "CATATANID RAWDAFTARISIAN RAWAKTA RAWCATATANRELASI"},
        {"PeningkatanHakRawRecord", "CATATANID RAWDAFTARISIAN RAWCATATANRELASI RAWDOKUMENHAK RAWSURATKEPUTUSAN"},
        {"PeningkatanKualitasDataRawRecord", "CATATANID"},
        {"PerbaikanDataRawRecord", "CATATANID"},
        {"PerjanjianPengikatanJualBeliRawRecord", "CATATANID RAWDAFTARISIAN RAWAKTA"},
        {"PerjanjianUmumRawRecord", "CATATANID RAWDAFTARISIAN RAWAKTA RAWPERJANJIAN"},
        {"PerkaraPertanahanRawRecord", "CATATANID NOMORPERKARA KAMAR STATUS VALIDSEJAK VALIDSAMPAI RAWCATATANRELASI STATUSHAPUS"},
        {"PerpanjanganHakRawRecord", "CATATANID RAWDAFTARISIAN RAWCATATANRELASI RAWDOKUMENHAK RAWSURATKEPUTUSAN"},
        {"PerpanjanganHakTanahBersamaHmsrsRawRecord", "CATATANID RAWDAFTARISIAN RAWCATATANRELASI RAWDOKUMENHAK RAWSURATKEPUTUSAN"},
        {"PerpanjanganHakTanahBersamaRawRecord", "CATATANID RAWDAFTARISIAN RAWCATATANRELASI RAWDOKUMENHAK RAWSURATKEPUTUSAN"},
        {"PewarisanHakTanggunganRawRecord", "CATATANID RAWDAFTARISIAN RAWCATATANRELASI RAWHAKTANGGUNGAN RAWCATATANHT RAWHTHAT RAWDOKUMENHT RAWSURAT RAWAKTA RAWAMARPENGADILAN"},
        {"PewarisanRawRecord", "CATATANID RAWDAFTARISIAN RAWSURAT RAWAKTA RAWAMARPENGADILAN"},
        {"PutusanPengadilanRawRecord", "CATATANID RAWDOKUMENHAT RAWDAFTARISIAN RAWSURATKEPUTUSAN RAWAMARPENGADILAN"},
        {"RalatNamaRawRecord", "CATATANID RAWDOKUMENHAT RAWDAFTARISIAN RAWSURAT RAWPERATURAN"},
        {"RoyaRawRecord", "CATATANID RAWDAFTARISIAN RAWHTHAT RAWCATATANRELASI RAWHAKTANGGUNGAN RAWSURATROYA RAWPERATURAN"},
        {"SuratKeteranganPendaftaranTanahRawRecord", "CATATANID RAWDAFTARISIAN RAWSKPT"},
        {"TanahTerindikasiTerlantarRawRecord", "CATATANID"},
        {"TukarMenukarRawRecord", "CATATANID RAWDAFTARISIAN RAWPENUKAR RAWAKTA RAWPPAT"},
        {"WakafRawRecord", "CATATANID RAWDAFTARISIAN RAWAKTA RAWCATATANRELASI RAWDOKUMENHAK RAWBERITAACARA"},
    };
    const auto written = writtenForEmptyAnswer();
    // The count catches a class that was added to LUMORA_ALL_RAW_RECORDS without a row in the
    // table, and the lookup in the loop catches a row whose class is not in that list. A new class
    // therefore needs its row here.
    EXPECT_EQ(written.size(), std::size(cases));
    for (const Case& c : cases) {
        // Stops before at() is called, which would throw for an unknown name.
        ASSERT_TRUE(written.count(c.name)) << c.name;
        EXPECT_EQ(written.at(c.name), allNull(QLatin1String(c.keys))) << c.name;
    }
}

TEST(RawRecords, EveryClassReadsAnAnswerHoldingAllItsMembers)
{
    // One answer serves all the classes, each of which picks out its own members. Because a few
    // classes want a single record where the others want a list, the map below names the member to
    // be reshaped for them.
    const QJsonObject all = answer("every_member_answer.json");
    // The members that these classes hold as one record; the fixture has every member as a list.
    const std::map<std::string, const char*> single = {
        {"BlokirRawRecord", "rawSurat"},
        {"PencabutanBlokirRawRecord", "rawSurat"},
        {"GantiBlankoRawRecord", "rawSurat"},
        {"GantiBlankoHmsrsRawRecord", "rawSurat"},
        {"RoyaRawRecord", "rawSurat"},
        {"PembatalanPenggantianSertipikatRawRecord", "rawCatatanRelasi"},
        {"HakTanggunganRawRecord", "rawDokumenHak"},
    };
    int classes = 0;
// Each expansion works on its own copy of the answer, so replacing a list by its first element for
// one class does not reach the next. The record is then parsed and written, and a null under a
// written key means that the member was not read, for instance because its name in the answer is
// spelt differently. The id is exempt as it does not come from the answer, and so is RAWPPAT of
// Cessie, which is written but not read.
#define READ_ALL(Name, Shape)                                                                    \
    {                                                                                            \
        const std::string name = #Name "RawRecord";                                              \
        QJsonObject a = all;                                                                     \
        if (single.count(name))                                                                  \
            a[single.at(name)] = a[single.at(name)].toArray().first();                           \
        const QJsonObject written = objectOf(encode##Name##RawRecord(parse##Name##RawRecord(a))); \
        for (const QString& key : written.keys())                                                \
            if (key != "CATATANID" && !(name == "CessieRawRecord" && key == "RAWPPAT"))           \
                EXPECT_FALSE(written[key].isNull()) << name << " " << qPrintable(key);           \
        ++classes;                                                                               \
    }
    LUMORA_READ_RAW_RECORDS(READ_ALL)
#undef READ_ALL
    EXPECT_EQ(classes, 52);
}

TEST(RawRecords, BlockReadFromItsAnswer)
{
    const BlokirRawRecord r = parseBlokirRawRecord(answer("blokir_answer.json"));
    EXPECT_EQ(r.CATATANID, ""); // the entry rule sets it
    // Checks presence and size before at(0) is used in the lines below, which would otherwise read
    // from an absent or empty list.
    ASSERT_TRUE(r.rawDaftarIsian && r.rawDaftarIsian->size() == 1);
    EXPECT_EQ(r.rawDaftarIsian->at(0).KODEDI, "DI301");
    EXPECT_EQ(r.rawDaftarIsian->at(0).TAHUN, 2022);
    // Reading keeps the date as it stands, without a zone. The Z appears only in the written text,
    // as the startsWith check further down shows.
    EXPECT_EQ(r.rawDaftarIsian->at(0).TANGGAL, "2022-05-10T00:00:00.000");
    ASSERT_TRUE(r.rawSurat);
    EXPECT_EQ(r.rawSurat->SURATID, "SRT-9");
    EXPECT_EQ(r.rawSurat->SELAKU, "Penyidik");
    EXPECT_EQ(r.rawSurat->NILAI, 0.5);
    EXPECT_FALSE(r.rawSurat->CATATAN);
    ASSERT_TRUE(r.rawCatatanRelasi);
    EXPECT_EQ(r.rawCatatanRelasi->at(0).REFERENSI, "CAT-0002");
    ASSERT_TRUE(r.rawSuratRelasi);
    // An empty list in the answer stays a present, empty list and is written as [], whereas an
    // absent one would be written as null.
    EXPECT_TRUE(r.rawSuratRelasi->isEmpty());

    const QByteArray json = encodeBlokirRawRecord(r);
    // The prefix fixes several things at once: the empty id comes first, the form list is an
    // array, the letter is a single object, and the date is wrapped in $date with its Z.
    EXPECT_TRUE(json.startsWith(R"({"CATATANID":"","RAWDAFTARISIAN":[{"KODEDI":"DI301","NOMOR":"4411","TAHUN":2022,"TANGGAL":{"$date":"2022-05-10T00:00:00.000Z"},"STATUSHAPUS":"0"}],"RAWSURAT":{"SURATID":"SRT-9",)"))
        << json.constData();
    EXPECT_TRUE(json.endsWith(R"("RAWSURATRELASI":[]})"));
}

TEST(RawRecords, MortgageRecordsAndTheirRenamedKeys)
{
    const HakTanggunganRawRecord ht = parseHakTanggunganRawRecord(answer("hak_tanggungan_answer.json"));
    ASSERT_TRUE(ht.rawCatatanHT && ht.rawBukuTanahHT && ht.rawDokumenHak);
    EXPECT_EQ(ht.rawCatatanHT->NAMAPEGAWAIPENERBITAN, "Sri");
    EXPECT_EQ(ht.rawDokumenHak->DOKUMENHAKID, "DH-77");
    ASSERT_TRUE(ht.rawAkta);
    // The deed id is held as text, so it is compared with "77" and not with a number.
    EXPECT_EQ(ht.rawAkta->at(0).AKTAID, "77");
    ASSERT_TRUE(ht.rawPPAT);
    EXPECT_EQ(ht.rawPPAT->at(0).GELARBELAKANG, "S.H., M.Kn.");
    const QJsonObject htWritten = objectOf(encodeHakTanggunganRawRecord(ht));
    // The entry nested under RAWCATATANHT has an id of its own, read from the answer, unlike the
    // outer record, whose id is still empty here.
    EXPECT_EQ(htWritten["RAWCATATANHT"].toObject()["CATATANID"].toString(), "CAT-H1");
    // This class holds one rights document, so an object is written where most of the other
    // classes with this key write a list.
    EXPECT_TRUE(htWritten["RAWDOKUMENHAK"].isObject());
    // The official keeps its seven members only; the personal data is not written.
    EXPECT_EQ(htWritten["RAWPPAT"].toArray()[0].toObject().keys().size(), 7);
    EXPECT_FALSE(htWritten["RAWPPAT"].toArray()[0].toObject().contains("NIK"));

    const CessieRawRecord cessie = parseCessieRawRecord(answer("cessie_answer.json"));
    EXPECT_FALSE(cessie.rawPPAT); // never read, although the answer has it
    EXPECT_FALSE(cessie.rawSuratKeputusan);
    ASSERT_TRUE(cessie.rawCatatan);
    const QByteArray cessieJson = encodeCessieRawRecord(cessie);
    // The key is still written, as null and in last place, although the member is not read.
    EXPECT_TRUE(cessieJson.endsWith(R"("RAWPPAT":null})"));
    // Cessie reads this entry from rawCatatan, and HakTanggungan reads it from rawCatatanHT, yet
    // both write it as RAWCATATANHT.
    EXPECT_EQ(objectOf(cessieJson)["RAWCATATANHT"].toObject()["CATATANID"].toString(), "CAT-H4");

    const RoyaRawRecord roya = parseRoyaRawRecord(answer("roya_answer.json"));
    const QJsonObject royaWritten = objectOf(encodeRoyaRawRecord(roya));
    // The letter is read from rawSurat like in other classes but is written under RAWSURATROYA,
    // and the plain key must not appear beside it.
    EXPECT_EQ(royaWritten["RAWSURATROYA"].toObject()["NOMOR"].toString(), "ROYA/01/2023");
    EXPECT_FALSE(royaWritten.contains("RAWSURAT"));
    EXPECT_EQ(royaWritten["RAWPERATURAN"].toArray()[0].toObject()["TENTANG"].toString(), "Hak Tanggungan");
}

TEST(RawRecords, TransfersAgreementsLettersAndCaseNotes)
{
    const QJsonObject exchange = objectOf(encodeTukarMenukarRawRecord(
        parseTukarMenukarRawRecord(answer("tukar_menukar_answer.json"))));
    // The exchanged rights come in as rawDokumenHak and go out as RAWPENUKAR. Both elements are
    // kept in their order, and the usual key RAWDOKUMENHAK is absent.
    EXPECT_EQ(exchange["RAWPENUKAR"].toArray().size(), 2);
    EXPECT_EQ(exchange["RAWPENUKAR"].toArray()[1].toObject()["NOMOR"].toString(), "00081");
    EXPECT_FALSE(exchange.contains("RAWDOKUMENHAK"));

    const SuratKeteranganPendaftaranTanahRawRecord skpt =
        parseSuratKeteranganPendaftaranTanahRawRecord(answer("skpt_answer.json"));
    ASSERT_TRUE(skpt.rawSKPT);
    EXPECT_EQ(skpt.rawSKPT->LUAS, 312.5);
    const QJsonObject letter =
        objectOf(encodeSuratKeteranganPendaftaranTanahRawRecord(skpt))["RAWSKPT"].toObject();
    EXPECT_EQ(letter["NAMAKKECA"].toString(), "SKPT LELANG");
    // The letter is written with a choice of members: TIPE is not among them.
    EXPECT_FALSE(letter.contains("TIPE"));

    // One answer, two classes: each keeps only its own members.
    const QJsonObject umum = answer("perjanjian_umum_answer.json");
    const PerjanjianUmumRawRecord agreement = parsePerjanjianUmumRawRecord(umum);
    ASSERT_TRUE(agreement.rawPerjanjian);
    EXPECT_EQ(agreement.rawPerjanjian->KETERANGAN, "Sewa 10 tahun");
    const PenghapusanPerjanjianUmumRawRecord deletion = parsePenghapusanPerjanjianUmumRawRecord(umum);
    ASSERT_TRUE(deletion.rawCatatanRelasi);
    EXPECT_EQ(deletion.rawCatatanRelasi->at(0).REFERENSI, "CAT-0010");

    // The same three empty lists go to two classes. GantiDesa has no form list and ignores that
    // member, while PenggantianSertipikat writes all three, each in its own key order.
    const QJsonObject villageAnswer =
        objectOf(R"({"rawDaftarIsian": [], "rawCatatanRelasi": [], "rawDokumenHak": []})");
    EXPECT_EQ(encodeGantiDesaRawRecord(parseGantiDesaRawRecord(villageAnswer)),
              R"({"CATATANID":"","RAWCATATANRELASI":[],"RAWDOKUMENHAK":[]})");
    EXPECT_EQ(encodePenggantianSertipikatRawRecord(parsePenggantianSertipikatRawRecord(villageAnswer)),
              R"({"CATATANID":"","RAWDAFTARISIAN":[],"RAWCATATANRELASI":[],"RAWDOKUMENHAK":[]})");

    PerkaraPertanahanRawRecord perkara = parsePerkaraPertanahanRawRecord(answer("perkara_answer.json"));
    // Parsing leaves the id empty, so it is set by hand to stand in the expected text. The
    // CATATANID inside the relation is separate: it comes from the answer and would be the same
    // without this line.
    perkara.CATATANID = "CAT-0012";
    EXPECT_EQ(encodePerkaraPertanahanRawRecord(perkara),
              R"({"CATATANID":"CAT-0012","NOMORPERKARA":"12/Pdt.G/2023/PN Bdg","KAMAR":"Perdata",)"
              R"("STATUS":"PERTAMA","VALIDSEJAK":{"$date":"2023-03-01T00:00:00.000Z"},"VALIDSAMPAI":null,)"
              R"("RAWCATATANRELASI":[{"CATATANID":"CAT-0012","REFERENSI":"CAT-0001","STATUSHAPUS":"0"}],)"
              R"("STATUSHAPUS":"0"})");
}

TEST(RawRecords, MadeRecordsWriteTheEntryIdOnly)
{
    PeningkatanKualitasDataRawRecord quality;
    quality.CATATANID = "CAT-0020";
    // Filled on purpose, to show that a draft parcel held by the record does not reach the written
    // form.
    quality.draftParcel = DraftParcel{};
    EXPECT_EQ(encodePeningkatanKualitasDataRawRecord(quality), R"({"CATATANID":"CAT-0020"})");
    PerbaikanDataRawRecord repair;
    repair.CATATANID = "CAT-0021";
    EXPECT_EQ(encodePerbaikanDataRawRecord(repair), R"({"CATATANID":"CAT-0021"})");
}

TEST(RawRecords, WrittenFormReadsBackWithItsEntryId)
{
    HakTanggunganRawRecord ht = parseHakTanggunganRawRecord(answer("hak_tanggungan_answer.json"));
    ht.CATATANID = "CAT-0003";
    const QByteArray written = encodeHakTanggunganRawRecord(ht);
    // restoreRawRecord reads the written names, such as RAWCATATANHT, and takes the entry id with
    // them, while the parse functions read the names of the service answer and leave the id empty.
    // The two are not interchangeable.
    const auto back = restoreRawRecord<HakTanggunganRawRecord>(objectOf(written));
    EXPECT_EQ(back.CATATANID, "CAT-0003");
    // Comparing the two texts covers every written member in its order, without needing an
    // equality operator on the record.
    EXPECT_EQ(encodeHakTanggunganRawRecord(back), written);

    RoyaRawRecord roya = parseRoyaRawRecord(answer("roya_answer.json"));
    roya.CATATANID = "CAT-0011";
    const auto royaBack = restoreRawRecord<RoyaRawRecord>(objectOf(encodeRoyaRawRecord(roya)));
    ASSERT_TRUE(royaBack.rawSurat); // back from "RAWSURATROYA"
    EXPECT_EQ(royaBack.rawSurat->TANGGAL, "2023-01-20T00:00:00Z"); // as written
    // The restored date already ends in Z, so equal texts also prove that writing it once more
    // adds no second one.
    EXPECT_EQ(encodeRoyaRawRecord(royaBack), encodeRoyaRawRecord(roya));

    TukarMenukarRawRecord exchange = parseTukarMenukarRawRecord(answer("tukar_menukar_answer.json"));
    const auto exchangeBack =
        restoreRawRecord<TukarMenukarRawRecord>(objectOf(encodeTukarMenukarRawRecord(exchange)));
    // Restoring has to undo the renaming: the list was written as RAWPENUKAR and must return to
    // rawDokumenHak with both of its elements.
    ASSERT_TRUE(exchangeBack.rawDokumenHak);
    EXPECT_EQ(exchangeBack.rawDokumenHak->size(), 2);

    // A service answer never sets the entry id, even when it carries one.
    EXPECT_EQ(parseLelangRawRecord(objectOf(R"({"CATATANID":"X"})")).CATATANID, "");
}

// One malformed input with the error it must cause. The read is stored as a function and not run
// while the table is built, so that the exception is thrown inside the try block of the loop.
struct Malformed {
    const char* what;
    std::function<void()> read;
    const char* record; // innermost record named by the error
    const char* key;
};

// R does not appear in the parameters, so callers must name the class. The lambda keeps only the
// pointer to the text, which is valid as long as the callers pass string literals.
template <class R>
std::function<void()> reading(const char* json)
{
    return [json] { (void)parseRawRecord<R>(QJsonDocument::fromJson(json).object()); };
}

// For the supporting records, which are read by a parse function of their own instead of
// parseRawRecord. The function is captured by value and, as in reading, the text only by its
// pointer.
template <class F>
std::function<void()> readingWith(F parse, const char* json)
{
    return [parse, json] { (void)parse(QJsonDocument::fromJson(json).object()); };
}

TEST(RawRecords, MalformedAnswersFailWithANamedError)
{
    // The key is expected in the spelling of the answer, such as rawSurat, not in the written one.
    // For a failure inside a nested record the inner name counts: in the Wakaf case the second
    // form lacks its code, so the error names RegistryFormRef and KODEDI, not WakafRawRecord and
    // rawDaftarIsian.
    const Malformed cases[] = {
        {"list given as one object", reading<JualBeliRawRecord>(R"({"rawDaftarIsian":{"KODEDI":"DI301"}})"),
         "JualBeliRawRecord", "rawDaftarIsian"},
        {"null list element", reading<JualBeliRawRecord>(R"({"rawAkta":[null]})"), "JualBeliRawRecord",
         "rawAkta"},
        {"single letter given as a list", reading<BlokirRawRecord>(R"({"rawSurat":[{"SURATID":"1"}]})"),
         "BlokirRawRecord", "rawSurat"},
        {"single relation given as a list",
         reading<PembatalanPenggantianSertipikatRawRecord>(R"({"rawCatatanRelasi":[]})"),
         "PembatalanPenggantianSertipikatRawRecord", "rawCatatanRelasi"},
        {"mortgage rights document given as a list",
         reading<HakTanggunganRawRecord>(R"({"rawDokumenHak":[]})"), "HakTanggunganRawRecord",
         "rawDokumenHak"},
        {"register entry given as a list", reading<CessieRawRecord>(R"({"rawCatatan":[]})"),
         "CessieRawRecord", "rawCatatan"},
        {"agreement given as a list", reading<PerjanjianUmumRawRecord>(R"({"rawPerjanjian":[]})"),
         "PerjanjianUmumRawRecord", "rawPerjanjian"},
        {"case number as a number", reading<PerkaraPertanahanRawRecord>(R"({"NOMORPERKARA":12})"),
         "PerkaraPertanahanRawRecord", "NOMORPERKARA"},
        {"case date as a number", reading<PerkaraPertanahanRawRecord>(R"({"VALIDSEJAK":5})"),
         "PerkaraPertanahanRawRecord", "VALIDSEJAK"},
        {"form year as text", readingWith(parseRegistryFormRef, R"({"KODEDI":"DI301","TAHUN":"2021"})"),
         "RegistryFormRef", "TAHUN"},
        {"form without its code", readingWith(parseRegistryFormRef, R"({"NOMOR":"1"})"),
         "RegistryFormRef", "KODEDI"},
        {"form code nested in a record",
         reading<WakafRawRecord>(R"({"rawDaftarIsian":[{"KODEDI":"DI301"},{"NOMOR":"2"}]})"),
         "RegistryFormRef", "KODEDI"},
        {"report without its type", readingWith(parseOfficialReport, R"({"NOMOR":"1"})"),
         "OfficialReport", "TIPE"},
        {"agreement id as a number",
         readingWith(parseAgreement, R"({"PERJANJIANID":1,"DOKUMENID":"D"})"), "Agreement",
         "PERJANJIANID"},
        {"agreement without its document", readingWith(parseAgreement, R"({"PERJANJIANID":"P"})"),
         "Agreement", "DOKUMENID"},
        {"identity number of an official as a number",
         readingWith(parseDeedOfficial, R"({"PPATID":"1","NIK":3273})"), "DeedOfficial", "NIK"},
        {"birth date of an official as a number",
         readingWith(parseDeedOfficial, R"({"TANGGALLAHIR":19800101})"), "DeedOfficial",
         "TANGGALLAHIR"},
        {"deed value as text", readingWith(parseDeed, R"({"NILAI":"1000"})"), "Deed", "NILAI"},
        {"area of a letter as text",
         reading<SuratKeteranganPendaftaranTanahRawRecord>(R"({"rawSKPT":{"LUAS":"12,5"}})"),
         "RegistrationInfoLetter", "LUAS"},
    };
    for (const Malformed& c : cases) {
        try {
            c.read();
            // Reached only when the read did not throw. ADD_FAILURE does not leave the test, so
            // the remaining cases still run, and the text in what tells which one was accepted.
            ADD_FAILURE() << c.what << ": read without error";
        } catch (const ModelError& e) {
            EXPECT_EQ(e.record(), c.record) << c.what;
            EXPECT_EQ(e.key(), c.key) << c.what;
        }
    }
}

TEST(SupportingRecords, IdsOfficialsAndDeedOrder)
{
    // A deed takes its id in any of these forms: absent becomes the text "null" and the number 77
    // becomes "77". Agreement is stricter and refuses a numeric id, as the table of malformed
    // answers shows.
    EXPECT_EQ(parseDeed(objectOf("{}")).AKTAID, "null");
    EXPECT_EQ(parseDeed(objectOf(R"({"AKTAID":77})")).AKTAID, "77");
    // STATUSHAPUS is written last, after NAMAPPAIW, although the input names it first.
    EXPECT_TRUE(encodeDeed(parseDeed(objectOf(R"({"STATUSHAPUS":"1","NAMAPPAIW":"Ali"})")))
                    .endsWith(R"("NAMAPPAIW":"Ali","STATUSHAPUS":"1"})"));

    // Without any of the tested-only keys an official reads normally.
    EXPECT_EQ(encodeDeedOfficial(parseDeedOfficial(objectOf(R"({"PPATID":"P1 ","TIPEPPATID":2})"))),
              R"({"PPATID":"P1","TIPEPPATID":2,"NAMA":null,"TEMPATKEDUDUKANNOTARIS":null,)"
              R"("GELARDEPAN":null,"GELARBELAKANG":null,"STATUSHAPUS":null})");
    // A region id of any type is accepted: it is read as an id text and dropped.
    EXPECT_NO_THROW(parseDeedOfficial(objectOf(R"({"WILAYAHID":{"a":1}})")));
}

} // namespace
