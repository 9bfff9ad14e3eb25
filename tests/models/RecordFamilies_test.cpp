/*
 * Checks that land book, rights, strata, mortgage and draft parcel records survive being read from
 * JSON, written and read again. Each family test loads one fixture object, picks records out of it
 * by key, compares a few members and sends the record through encode and parse once more. Where a
 * member is read but not written, the expected record is adjusted before the comparison. Small
 * inline objects then show which missing or wrongly typed members end in a ModelError.
 */
#include "models/DraftParcel.h"
#include "models/LandBookRecords.h"
#include "models/MortgageRecords.h"
#include "models/RightsDocuments.h"
#include "models/StrataRecords.h"
#include "TestJson.h"

#include <gtest/gtest.h>

namespace {

// A key missing from the family gives an undefined value, which toObject turns into an empty
// object. A misspelt key is therefore not reported here: the record is read as if it had no
// members, and only a required member or a later check reveals it.
template <class R>
R readMember(const QJsonObject& family, const char* key)
{
    return readRecord<R>(family.value(QLatin1String(key)).toObject());
}

// Goes through the JSON text, so the result holds just what the writer put out. A member the
// writer leaves out comes back at the value the reader gives for an absent key, which is why some
// callers change the original before comparing.
template <class R>
R readBack(const R& record)
{
    return readRecord<R>(objectOf(encodeRecord(record)));
}

TEST(LandBookRecords, RoundTrip)
{
    const QJsonObject f = fixtureObject("land_book_records.json");
    // A fixture that cannot be opened or parsed yields an empty object, so the test stops here
    // instead of reading each record from nothing.
    ASSERT_FALSE(f.isEmpty());

    LandBook book = readMember<LandBook>(f, "landBook");
    EXPECT_EQ(book.PROSESESERTIPIKAT, 1);
    EXPECT_EQ(keysInOrder(encodeLandBook(book)).size(), 21);
    LandBook bookAgain = readBack(book);
    EXPECT_EQ(bookAgain.PROSESESERTIPIKAT, 0); // never written
    // The fixture gives 1 and the copy comes back with 0; with the original set to 0 as well, the
    // comparison is about the other members.
    book.PROSESESERTIPIKAT = 0;
    EXPECT_EQ(bookAgain, book);

    const TitleBasis title = readMember<TitleBasis>(f, "titleBasis");
    EXPECT_EQ(title.ALASHAKID, "9001");
    EXPECT_EQ(title.LUAS, 250.5);
    EXPECT_EQ(title.HARGATANAH, 1500000.0);
    EXPECT_EQ(readBack(title), title);

    const Obligation obligation = readMember<Obligation>(f, "obligation");
    EXPECT_EQ(obligation.KETERANGAN, "Wajib dipelihara");
    EXPECT_EQ(readBack(obligation), obligation);
    const Restriction restriction = readMember<Restriction>(f, "restriction");
    EXPECT_EQ(restriction.KETERANGAN, "42");
    EXPECT_EQ(readBack(restriction), restriction);

    const Parcel parcel = readMember<Parcel>(f, "parcel");
    EXPECT_EQ(parcel.WILAYAHID, "3273010001");
    EXPECT_EQ(parcel.LUASTERTULIS, 250.0);
    ASSERT_TRUE(parcel.BATASBIDANG);
    EXPECT_EQ(parcel.BATASBIDANG->coordinates[0][0][2], (GeoPosition{107.62, -0.91}));
    EXPECT_EQ(parcel.TANGGALVALIDGEOM, std::nullopt);
    EXPECT_EQ(readBack(parcel), parcel);

    SurveyDocument su = readMember<SurveyDocument>(f, "surveyDocument");
    const QStringList keys = keysInOrder(encodeSurveyDocument(su));
    EXPECT_EQ(keys.size(), 27);
    EXPECT_EQ(keys.last(), "ESURATUKUR");
    SurveyDocument suAgain = readBack(su);
    EXPECT_EQ(suAgain.TERBITSUEL, 0);
    EXPECT_EQ(suAgain.PROSESESURATUKUR, 0);
    EXPECT_EQ(suAgain.PERBAIKANDATA, std::nullopt);
    su.TERBITSUEL = su.PROSESESURATUKUR = 0;
    su.PERBAIKANDATA.reset();
    EXPECT_EQ(suAgain, su);
    EXPECT_THROW(parseSurveyDocument(QJsonObject{}), ModelError); // no SURATUKURID
}

TEST(RightsDocuments, RoundTripKeepsTheParentTree)
{
    const QJsonObject f = fixtureObject("rights_documents.json");
    const RightsDocument doc = readMember<RightsDocument>(f, "rightsDocument");
    ASSERT_TRUE(doc.rawHakInduk);
    ASSERT_EQ(doc.rawHakInduk->size(), 2);
    EXPECT_EQ(doc.rawHakInduk->at(0).rawHakInduk->at(0).DOKUMENHAKID, "DH-1");
    // One branch ends in an absent parent list, the other in a present but empty one. These are
    // two states of the optional, and the writer has to keep them apart for the round trip to
    // compare equal.
    EXPECT_EQ(doc.rawHakInduk->at(0).rawHakInduk->at(0).rawHakInduk, std::nullopt);
    EXPECT_TRUE(doc.rawHakInduk->at(1).rawHakInduk->at(0).rawHakInduk->isEmpty());

    const QByteArray json = encodeRightsDocument(doc);
    // The search is case-sensitive: it rejects the capital-R spelling and lets the rawHakInduk key
    // through.
    EXPECT_FALSE(json.contains("RawHakInduk"));
    const QStringList keys = keysInOrder(json);
    EXPECT_EQ(keys.mid(12, 3), QStringList({"TANGGALREVALIDASI", "TANGGALVALIDASI", "STATUSHAPUS"}));
    EXPECT_EQ(keys.last(), "rawHakInduk");
    // Written under the small-r key at every level, and read back whole from it.
    EXPECT_EQ(readBack(doc), doc);
    // A date with an offset is written as it is, not with a Z after the offset.
    EXPECT_EQ(objectOf(json).value("TANGGALVALIDASI").toObject().value("$date").toString(),
              "2021-04-05T10:00:00+07:00");

    const Decree decree = readMember<Decree>(f, "decree");
    EXPECT_EQ(decree.NILAI, 1250000.5);
    EXPECT_EQ(decree.BPHTB, 0.0);
    EXPECT_EQ(readBack(decree), decree);
    // A number given as text is refused for this member, while StrataUnit accepts "36.5" for its
    // area. The tolerance belongs to the member, not to reading in general.
    EXPECT_THROW(parseDecree(objectOf(R"({"NILAI":"1250000.5"})")), ModelError);

    const RegistryForm form = readMember<RegistryForm>(f, "registryForm");
    EXPECT_EQ(form.KODEDI, "DI301");
    EXPECT_EQ(readBack(form), form);
    EXPECT_THROW(parseRegistryForm(objectOf(R"({"TAHUN":"2010"})")), ModelError);
    // An empty form is still read, and its absent id becomes the text "null" rather than an empty
    // value.
    EXPECT_EQ(parseRegistryForm(QJsonObject{}).DIDOKUMENID, "null");

    const RelatedFile file = readMember<RelatedFile>(f, "relatedFile");
    EXPECT_EQ(file.nomor, "5521");
    EXPECT_EQ(readBack(file), file);
    // The reverse of the registry form's rule: there a year as text fails, here a year as a number
    // does.
    EXPECT_THROW(parseRelatedFile(objectOf(R"({"tahun":2010})")), ModelError);
}

TEST(StrataRecords, RoundTrip)
{
    const QJsonObject f = fixtureObject("strata_records.json");
    const StrataBook book = readMember<StrataBook>(f, "strataBook");
    EXPECT_EQ(book.PROSESESERTIPIKAT, 0);
    EXPECT_EQ(keysInOrder(encodeStrataBook(book)).size(), 32);
    EXPECT_EQ(readBack(book), book);
    const SeparationDeed deed = readMember<SeparationDeed>(f, "separationDeed");
    EXPECT_EQ(readBack(deed), deed);

    const StrataUnit unit = parseStrataUnit(objectOf(R"({"LUASTERTULIS":"36.5"})"));
    EXPECT_EQ(unit.LUASTERTULIS, 36.5);
    EXPECT_FALSE(unit.locationConfirmed);
    EXPECT_EQ(objectOf(encodeStrataUnit(unit)).value("LUASTERTULIS"), QJsonValue(36.5));
    // The object above held LUASTERTULIS alone and was read, so it is the absence of that member
    // that fails here.
    EXPECT_THROW(parseStrataUnit(QJsonObject{}), ModelError);

    for (const char* missing : {"NOMOR", "TIPEDOKUMENID", "WILAYAHID", "NAMAWILAYAH"}) {
        // Built anew in each pass, so exactly one of the four keys is missing at a time. Reading
        // the full header first proves that the later error comes from the removed key.
        QJsonObject header{{"NOMOR", "1"}, {"TIPEDOKUMENID", "SU"}, {"WILAYAHID", "1"},
                           {"NAMAWILAYAH", "X"}};
        EXPECT_NO_THROW(parseMeasurementDocument(header));
        header.remove(missing);
        EXPECT_THROW(parseMeasurementDocument(header), ModelError) << missing;
    }
}

TEST(MortgageRecords, RoundTrip)
{
    const QJsonObject f = fixtureObject("mortgage_records.json");
    const MortgageBook book = readMember<MortgageBook>(f, "mortgageBook");
    EXPECT_EQ(book.KANTORID, "3273");
    const QByteArray bookJson = encodeMortgageBook(book);
    EXPECT_EQ(keysInOrder(bookJson).size(), 20);
    // Written without PROSESESERTIPIKAT, the book record still reads back.
    EXPECT_EQ(readBack(book), book);
    // Without number and year the record reads with them absent; a year of another type fails.
    const MortgageBook bare = parseMortgageBook(QJsonObject{});
    EXPECT_FALSE(bare.NOMOR);
    EXPECT_FALSE(bare.TAHUN);
    EXPECT_THROW(parseMortgageBook(objectOf(R"({"TAHUN":"2020"})")), ModelError);

    const MortgageRight right = readMember<MortgageRight>(f, "mortgageRight");
    EXPECT_EQ(right.NILAI, 750000000.0);
    EXPECT_EQ(right.PEMILIKBERSAMAID, std::nullopt);
    ASSERT_TRUE(right.RAWPEMILIK);
    EXPECT_EQ(right.RAWPEMILIK->at(0).NAMA, "PT Bank Sejahtera");
    EXPECT_EQ(readBack(right), right);

    const MortgagedLandRight burdened = readMember<MortgagedLandRight>(f, "mortgagedLandRight");
    EXPECT_EQ(readBack(burdened), burdened);
    EXPECT_THROW(parseMortgagedLandRight(objectOf(R"({"DOKUMENHAKID":77})")), ModelError);

    const MortgageDocument doc = readMember<MortgageDocument>(f, "mortgageDocument");
    EXPECT_EQ(objectOf(encodeMortgageDocument(doc)).value("TANGGALENTRI").toObject().value("$date"),
              QJsonValue("2018-06-01T09:12:00Z"));
    EXPECT_EQ(readBack(doc), doc);
}

TEST(DraftParcel, ReadAndWrittenUnderItsWrittenKeys)
{
    const DraftParcel p = parseDraftParcel(fixtureObject("draft_parcel.json"));
    EXPECT_EQ(p.LUASTERTULIS, 150.0);
    EXPECT_EQ(p.LUASTERHITUNG, 149.5);
    ASSERT_TRUE(p.BATASBIDANGDRAFT);
    ASSERT_EQ(p.BATASBIDANGDRAFT->coordinates.size(), 1);
    EXPECT_EQ(p.BATASBIDANGDRAFT->coordinates[0][0][0], (GeoPosition{0.5, -0.25}));
    EXPECT_EQ(p.TEKSPERSILDRAFT, std::nullopt);

    const QByteArray json = encodeDraftParcel(p);
    const QStringList keys = keysInOrder(json);
    EXPECT_EQ(keys.size(), 28);
    EXPECT_FALSE(keys.contains("BATASBIDANGDRAFT"));
    EXPECT_FALSE(keys.contains("TEKSPERSIL"));
    EXPECT_EQ(keys.mid(17, 2), QStringList({"TEKSBIDANG", "TEKSBIDANGDRAFT"}));
    // isNull is false for a key that is not there, so this also proves that the absent label point
    // is written as an explicit null.
    EXPECT_TRUE(objectOf(json).value("TEKSBIDANGDRAFT").isNull());

    // Read back from the written form, the label points come back from their written keys.
    DraftParcel again = parseDraftParcel(objectOf(json));
    EXPECT_EQ(again.BATASBIDANGDRAFT, std::nullopt);
    // The draft outline is read but has no written key, so it is put back by hand before the
    // comparison.
    again.BATASBIDANGDRAFT = p.BATASBIDANGDRAFT;
    EXPECT_EQ(again, p);

    QJsonObject bad = fixtureObject("draft_parcel.json");
    bad.insert("ORIENTASITEKSPERSIL", "abc");
    try {
        parseDraftParcel(bad);
        // FAIL returns from the test without throwing, so it is reached only if the bad
        // orientation was accepted, and the catch below does not hide it.
        FAIL();
    } catch (const ModelError& e) {
        EXPECT_EQ(e.key(), "ORIENTASITEKSPERSIL");
    }
}

TEST(Dates, ZoneLessDatesGainOneZAndThenStay)
{
    // The input has no zone, so writing appends a Z and the first two records differ. The second
    // already ends in Z and must come back unchanged, without another one.
    const RegistryForm first = parseRegistryForm(objectOf(R"({"TANGGAL":"2010-02-01T00:00:00"})"));
    const RegistryForm second = readBack(first);
    EXPECT_EQ(second.TANGGAL, "2010-02-01T00:00:00Z");
    EXPECT_EQ(readBack(second), second);
}

} // namespace
