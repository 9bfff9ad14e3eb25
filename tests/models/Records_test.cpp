/*
 * Checks findings, print status, register entries, land rights and owners one record at a time,
 * from fixtures and short inline JSON. Records are read, compared member by member, written, and
 * checked for key order and for a faithful second read. The failing cases catch ModelError and
 * compare its record, key or full message, so the wording and the path in that message are part of
 * what is tested.
 */
#include "models/Finding.h"
#include "models/LandRights.h"
#include "models/RegisterEntry.h"
#include "TestJson.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

TEST(Finding, WrittenWithItsFourKeysInOrder)
{
    const Finding f("Indeks catatan sudah berurutan", Category::Struktur, true, 0);
    // Compared as text because the order of the keys counts; a parsed object would no longer show
    // it.
    EXPECT_EQ(encodeFinding(f),
              R"({"RESULT":"Indeks catatan sudah berurutan","CATEGORY":"Struktur","STATUS":true,"SEQUENCE":0})");
    EXPECT_EQ(encodeFindings({}), "[]");
}

TEST(Finding, SortedBySequenceAndCounted)
{
    const QList<Finding> list{{"c", Category::Sistem, false, 3},
                              {"a", Category::Kelengkapan, true, 0},
                              {"b", Category::Sistem, false, 1}};
    // The sequences 3, 0, 1 belong to c, a, b, so the sorted order is a, b, c. The gap between 1
    // and 3 does not matter.
    const QList<Finding> sorted = sortedBySequence(list);
    EXPECT_EQ(sorted[0].message, "a");
    EXPECT_EQ(sorted[1].message, "b");
    EXPECT_EQ(sorted[2].message, "c");
    EXPECT_EQ(passedCount(list), 1);
    EXPECT_EQ(passedCount({}), 0);
}

TEST(PrintStatus, BothMembersRequiredWithTheirTypes)
{
    // Required means present, not filled: an empty message is accepted, while a missing one or a
    // status given as the text "true" is refused.
    EXPECT_EQ(parsePrintStatus(objectOf(R"({"status":true,"message":""})")),
              (PrintStatus{true, ""}));
    for (const char* bad : {R"({"status":"true","message":""})", R"({"status":true})",
                            R"({"message":"x"})"})
        EXPECT_THROW(parsePrintStatus(objectOf(bad)), ModelError) << bad;
}

TEST(RegisterEntry, ReadWrittenAndReadAgain)
{
    const RegisterEntry e = parseRegisterEntry(fixtureObject("register_entry.json"));
    EXPECT_EQ(e.CATATANID, "CAT-0001");
    EXPECT_EQ(e.URUTAN, 2);
    EXPECT_EQ(e.KOLOM1, "Jual beli<br />Akta no. 12<br />");
    EXPECT_EQ(e.TANPAPENERBITAN, 1);
    EXPECT_FALSE(e.checked);

    const QByteArray json = encodeRegisterEntry(e);
    const QStringList keys = keysInOrder(json);
    EXPECT_EQ(keys.size(), 26);
    EXPECT_EQ(keys.first(), "CATATANID");
    EXPECT_EQ(keys.last(), "STATUSPEMULIHAN");
    EXPECT_FALSE(keys.contains("TANPAPENERBITAN"));

    RegisterEntry again = parseRegisterEntry(objectOf(json));
    EXPECT_EQ(again.TANPAPENERBITAN, 0); // never written
    again.TANPAPENERBITAN = e.TANPAPENERBITAN;
    EXPECT_EQ(again, e);
}

TEST(RegisterEntry, AbsentMembersWrittenAsNullAndIdAsNullText)
{
    const RegisterEntry e = parseRegisterEntry(QJsonObject{});
    EXPECT_EQ(e.CATATANID, "null");
    EXPECT_EQ(e.URUTAN, std::nullopt);
    const QJsonObject written = objectOf(encodeRegisterEntry(e));
    // All 26 keys are written even though nothing was read, and isNull would be false for a key
    // that had been left out.
    EXPECT_EQ(written.size(), 26);
    EXPECT_TRUE(written.value("KOLOM1").isNull());
    EXPECT_TRUE(written.value("TANGGALPENERBITAN").isNull());
}

TEST(RegisterEntry, ColumnGivenAsNumberFailsTheRead)
{
    try {
        parseRegisterEntry(objectOf(R"({"KOLOM2":7})"));
        FAIL();
    } catch (const ModelError& e) {
        EXPECT_STREQ(e.what(), "RegisterEntry.KOLOM2: is not a text");
    }
}

TEST(LandRight, ReadWrittenAndReadAgain)
{
    const LandRight r = parseLandRight(fixtureObject("land_right.json"));
    EXPECT_EQ(r.PEMILIKBERSAMAID, std::nullopt);
    ASSERT_TRUE(r.RAWPEMILIK);
    ASSERT_EQ(r.RAWPEMILIK->size(), 2);
    EXPECT_EQ(r.RAWPEMILIK->at(0).PORSI, 0.5);
    EXPECT_EQ(r.RAWPEMILIK->at(1).PORSI, 0.5);
    EXPECT_EQ(r.RAWPEMILIK->at(0).WALIID, "null");
    EXPECT_EQ(r.RAWPEMILIK->at(1).TANGGALLAHIR, "1971-02-03T00:00:00.000Z");

    const QByteArray json = encodeLandRight(r);
    EXPECT_EQ(keysInOrder(json),
              QStringList({"HAKATASTANAHID", "PEMILIKID", "TIPE", "PEMILIKBERSAMAID", "VALIDSEJAK",
                           "VALIDSAMPAI", "RAWPEMILIK", "STATUSHAPUS"}));
    EXPECT_EQ(parseLandRight(objectOf(json)), r);
}

TEST(LandRight, OwnerWithoutNumericShareFailsTheRight)
{
    // In turn: no share, a share with a decimal comma, owners given as one object instead of a
    // list, and a null in the list.
    for (const char* bad : {R"({"RAWPEMILIK":[{"NAMA":"x"}]})",
                            R"({"RAWPEMILIK":[{"PORSI":"0,5"}]})",
                            R"({"RAWPEMILIK":{"PORSI":1}})", R"({"RAWPEMILIK":[null]})"})
        EXPECT_THROW(parseLandRight(objectOf(bad)), ModelError) << bad;
    try {
        // The first owner is valid, so the error has to name index 1. record and key describe the
        // innermost failure, while the message carries the whole path from the right down to the
        // owner.
        parseLandRight(objectOf(R"({"RAWPEMILIK":[{"PORSI":1},{"PORSI":"abc"}]})"));
        FAIL();
    } catch (const ModelError& e) {
        EXPECT_EQ(e.record(), "Owner");
        EXPECT_EQ(e.key(), "PORSI");
        EXPECT_STREQ(e.what(), "LandRight.RAWPEMILIK[1] > Owner.PORSI: is not a number");
    }
}

TEST(Owner, OwnerAnswerIsAnArrayOfOwners)
{
    // A share may come as text or as a number: "1" and 0.25 are both read.
    const QList<Owner> owners =
        parseOwners(jsonArrayFromText(R"([{"PORSI":"1","NAMA":"A"},{"PORSI":0.25}])", "Owner"));
    ASSERT_EQ(owners.size(), 2);
    EXPECT_EQ(owners[1].PORSI, 0.25);
}

} // namespace
