/*
 * Round-trips land, strata and mortgage book details through JSON and checks how the records
 * fetched for register entries are filed in named slots. A book's entry table turns an entry type
 * into a row, which gives the slot, the record class, the request and its encoding. storeAnswer
 * parses an answer and files the record under its entry, and the encoder writes the slots after
 * the detail's own members. The land and strata parsers restore those slots. A list slot keeps
 * arrival order, while a single slot writes the record with the highest sequence.
 */
#include "base/AppConfig.h"
#include "base/InstallationSettings.h"
#include "models/BookDetails.h"
#include "models/StoredVersion.h"
#include "session/IdCipher.h"
#include "session/RawDataQuery.h"
#include "TestJson.h"

#include "support/CipherSettings.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// Detail is deduced from the parser passed in, so a call names no type. The fixture's name also
// goes to the JSON reader beside the bytes.
template <class Detail>
Detail readFixture(const char* name, Detail (*parse)(const QJsonObject&))
{
    return parse(jsonObjectFromText(fixtureBytes(QLatin1String(name)), name));
}

// The type is kept in the case given, which lets a test pass "pemecahan" or "Blokir" and rely on
// the table's lookup ignoring case.
RegisterEntry entry(const QString& id, const char* type, qint64 sequence)
{
    RegisterEntry e;
    e.CATATANID = id;
    e.TIPE = QLatin1String(type);
    e.URUTAN = sequence;
    return e;
}

// An answer every raw-record class reads, with a form whose number tells the entries apart.
QJsonObject answerFor(const EntryTypeRow& row, const QString& formNumber)
{
    QJsonObject relation{{"CATATANID", "CAT-R"}, {"REFERENSI", "CAT-0001"}};
    // Record classes are told apart by the address of their type descriptor. This class takes
    // rawCatatanRelasi as a single object where the others get an array; a member of the wrong
    // shape makes storeAnswer throw ModelError.
    const bool singleRelation =
        row.recordType == &rawRecordType<PembatalanPenggantianSertipikatRawRecord>();
    return QJsonObject{
        {"rawDaftarIsian", QJsonArray{QJsonObject{{"KODEDI", "DI301"}, {"NOMOR", formNumber},
                                                  {"TANGGAL", "2020-01-02T00:00:00"}}}},
        {"rawCatatanRelasi", singleRelation ? QJsonValue(relation) : QJsonArray{relation}},
        {"NOMORPERKARA", formNumber},
    };
}

// Stores two records for every entry type of a book that has a slot, in table order.
template <class Detail>
void fillEverySlot(Detail& d)
{
    // The counter runs on across the rows, so ids are unique in the book and sequences rise in
    // storing order: the first row with a slot gets CAT-0001 and CAT-0002 with sequences 1 and 2.
    // The check of single slots relies on that order.
    int n = 0;
    for (const EntryTypeRow& row : d.entryRecords.table().rows()) {
        if (!row.slot)
            continue;
        for (int k = 0; k < 2; ++k) {
            ++n;
            // Padded to four digits, so 7 gives CAT-0007. The same text serves as form number,
            // which ties an answer to its entry.
            const QString id = QStringLiteral("CAT-%1").arg(n, 4, 10, QLatin1Char('0'));
            d.entryRecords.storeAnswer(entry(id, row.entryType, n), answerFor(row, id));
        }
    }
}

// Needs a detail that went through fillEverySlot: ids.last() below must exist and must belong to
// the highest sequence. A failed ASSERT leaves just this helper, and the calling test goes on.
template <class Detail>
void expectEverySlotWrittenAndRestored(const Detail& filled, const QByteArray& json,
                                       Detail (*parse)(const QJsonObject&))
{
    const QJsonObject written = objectOf(json);
    const Detail back = parse(written);
    for (const auto& slot : filled.entryRecords.table().slotList()) {
        const QStringList ids = filled.entryRecords.entryIds(slot.name);
        // A slot kept in memory must leave no key at all in the JSON, not even a null, and so
        // comes back absent.
        if (slot.kept == SlotKept::InMemory) {
            EXPECT_FALSE(written.contains(QLatin1String(slot.name))) << slot.name;
            EXPECT_TRUE(back.entryRecords.isAbsent(slot.name)) << slot.name;
            continue;
        }
        const QJsonValue v = written.value(QLatin1String(slot.name));
        if (slot.shape == SlotShape::List) {
            ASSERT_TRUE(v.isArray()) << slot.name;
            // QStringList compares position by position, so this covers the order of the records
            // as well as their ids.
            EXPECT_EQ(back.entryRecords.entryIds(slot.name), ids) << slot.name;
        } else {
            // The single form holds the record of the entry with the highest sequence.
            ASSERT_TRUE(v.isObject()) << slot.name;
            // Several records went in but one comes back. With CAT-0001 and CAT-0002 stored under
            // sequences 1 and 2, the slot restores CAT-0002 alone.
            EXPECT_EQ(back.entryRecords.entryIds(slot.name), QStringList{ids.last()}) << slot.name;
        }
    }
}

TEST(LandBookDetail, ReadFromTheServiceAndWrittenAtOnce)
{
    const LandBookDetail d = readFixture("land_book_detail.json", parseLandBookDetail);
    ASSERT_TRUE(d.rawCatatan);
    EXPECT_EQ(d.rawCatatan->size(), 4);
    EXPECT_FALSE(d.rawPerjanjianUmum);
    ASSERT_TRUE(d.rawDokumenHak);
    EXPECT_EQ(d.rawDokumenHak->DOKUMENHAKID, "DH-77");

    const QByteArray json = encodeLandBookDetail(d);
    // The order is taken from the bytes, because QJsonObject sorts its keys and would lose the
    // order written.
    const QStringList keys = keysInOrder(json);
    // 16 members of the detail itself, at positions 0 to 15, and the 84 slots of the land book
    // table.
    ASSERT_EQ(keys.size(), 100);
    EXPECT_EQ(keys.mid(0, 3), (QStringList{"rawCatatan", "rawHakAtasTanah", "rawPerjanjianHakAtasTanah"}));
    EXPECT_EQ(keys.mid(12, 4), (QStringList{"rawHakInduk", "rawDokumenHak", "rawSuratKeputusan", "rawBerkasTerkait"}));
    EXPECT_EQ(keys.at(16), "catatanPengecekan");
    EXPECT_EQ(keys.last(), "pembatalanPenggantianSertipikatRecords");
    const QJsonObject written = objectOf(json);
    // An empty slot is written as null. A missing key would fail here too, since value() then
    // gives Undefined, for which isNull() is false.
    for (const QString& k : keys.mid(16))
        EXPECT_TRUE(written.value(k).isNull()) << qPrintable(k);
}

TEST(LandBookDetail, EveryFilledSlotIsWrittenAndReadBack)
{
    LandBookDetail d = readFixture("land_book_detail.json", parseLandBookDetail);
    fillEverySlot(d);
    const QByteArray json = encodeLandBookDetail(d);
    expectEverySlotWrittenAndRestored(d, json, parseLandBookDetail);
    const LandBookDetail back = parseLandBookDetail(objectOf(json));
    // The bytes agree although d holds more records than back: a single slot writes one record in
    // both cases, so the extra ones never reach the JSON.
    EXPECT_EQ(encodeLandBookDetail(back), json);
}

TEST(LandBookDetail, StoredVersionGivesTheRecordsBackByEntry)
{
    LandBookDetail d = readFixture("land_book_detail.json", parseLandBookDetail);
    const RegisterEntry sale = d.rawCatatan->at(1);
    // The number 77 marks this answer. It has to survive encoding, the wrapping as stored content
    // and parsing, and then be found again through the same entry.
    d.entryRecords.storeAnswer(sale, answerFor(*landBookEntryTable().rowFor("JUAL BELI"), "77"));
    const QJsonObject answer{
        {"err", false}, {"message", ""},
        {"data", QJsonObject{{"_id", "65a1"}, {"versi", "1"}, {"group_id", "G-1"},
                             {"dokumen", "Buku Tanah"}, {"id", "BLOK-1"},
                             {"created_at", QJsonObject{{"$date", "2026-01-02T03:04:05Z"}}},
                             {"updated_at", QJsonObject{{"$date", "2026-01-02T03:04:05Z"}}},
                             {"konten", objectOf(encodeLandBookDetail(d))}}}};
    const auto stored = parseStoredDetail<LandBookDetail>(answer);
    const auto* record = stored.data.konten.entryRecords.recordOf<JualBeliRawRecord>(sale);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->rawDaftarIsian->at(0).NOMOR, "77");
}

TEST(StrataBookDetail, EveryFilledSlotIsWrittenAndReadBack)
{
    StrataBookDetail d = readFixture("strata_book_detail.json", parseStrataBookDetail);
    ASSERT_TRUE(d.rawSuratKeputusan);
    // Every slot is written, the table's last two (strata-title registrations, land-use permits)
    // included, in its order.
    const QStringList keys = keysInOrder(encodeStrataBookDetail(d));
    // 14 members of the detail itself and the 65 slots of the strata table, all present even while
    // empty.
    EXPECT_EQ(keys.size(), 14 + 65);
    EXPECT_EQ(keys.mid(keys.size() - 3),
              (QStringList{"catatanPerbaikanData", "catatanHakMilikRumahSusun", "catatanIPPT"}));
    fillEverySlot(d);
    const QByteArray json = encodeStrataBookDetail(d);
    expectEverySlotWrittenAndRestored(d, json, parseStrataBookDetail);
    EXPECT_EQ(encodeStrataBookDetail(parseStrataBookDetail(objectOf(json))), json);
}

TEST(StrataBookDetail, RightsDocumentRequiredDecreeNot)
{
    QJsonObject o = objectOf(fixtureBytes("strata_book_detail.json"));
    // The decree goes first and the parse must still succeed; the object stays without it, so the
    // later failure has to name the rights document and not the decree.
    o.remove("rawSuratKeputusan");
    EXPECT_FALSE(parseStrataBookDetail(o).rawSuratKeputusan);
    o.remove("rawDokumenHak");
    try {
        parseStrataBookDetail(o);
        // Reached when the parser did not throw; without it the test would pass silently in that
        // case.
        ADD_FAILURE() << "read without a rights document";
    } catch (const ModelError& e) {
        EXPECT_EQ(e.key(), "rawDokumenHak");
    }
}

TEST(EntrySlots, SingleSlotWrittenByHighestSequenceWhateverTheArrivalOrder)
{
    const RegisterEntry first = entry("CAT-0005", "PEMECAHAN", 5);
    // Lower case on purpose: both spellings have to reach the same slot, or the two records would
    // not compete for it.
    const RegisterEntry second = entry("CAT-0003", "pemecahan", 3);
    const EntryTypeRow& row = *landBookEntryTable().rowFor("PEMECAHAN");
    QByteArray writtenSlot[2];
    for (int order = 0; order < 2; ++order) {
        // A fresh detail for each pass: pass 0 stores sequence 5 and then 3, pass 1 stores 3 and
        // then 5.
        LandBookDetail d;
        const RegisterEntry& a = order ? second : first;
        const RegisterEntry& b = order ? first : second;
        d.entryRecords.storeAnswer(a, answerFor(row, a.CATATANID));
        d.entryRecords.storeAnswer(b, answerFor(row, b.CATATANID));
        // Each entry's page finds its own record.
        for (const RegisterEntry* e : {&first, &second}) {
            const auto* r = d.entryRecords.recordOf<PemecahanRawRecord>(*e);
            ASSERT_TRUE(r);
            // The form number equals the entry's id, so a lookup that returned the slot's winner
            // for both entries would fail for CAT-0003.
            EXPECT_EQ(r->rawDaftarIsian->at(0).NOMOR, e->CATATANID);
        }
        const QJsonObject slot = objectOf(encodeLandBookDetail(d))["catatanPemecahan"].toObject();
        // Sequence 5 beats 3 in both passes. Letting the last arrival win would write CAT-0003 in
        // pass 0.
        EXPECT_EQ(slot["CATATANID"].toString(), "CAT-0005");
        writtenSlot[order] = QJsonDocument(slot).toJson();
    }
    EXPECT_EQ(writtenSlot[0], writtenSlot[1]);
}

TEST(EntrySlots, ListSlotsKeepArrivalOrderAndMadeRecords)
{
    LandBookDetail d;
    const EntryTypeRow& row = *landBookEntryTable().rowFor("BLOKIR");
    d.entryRecords.storeAnswer(entry("CAT-0009", "BLOKIR", 9), answerFor(row, "9"));
    d.entryRecords.storeAnswer(entry("CAT-0002", "Blokir", 2), answerFor(row, "2"));
    // 9 stays ahead of 2: a list slot is not sorted by sequence.
    EXPECT_EQ(d.entryRecords.entryIds("catatanBlokir"), (QStringList{"CAT-0009", "CAT-0002"}));
    EXPECT_EQ(d.entryRecords.records<BlokirRawRecord>("catatanBlokir")->size(), 2);
    // A slot that holds nothing gives a null list, not an empty one.
    EXPECT_FALSE(d.entryRecords.records<BlokirRawRecord>("catatanSita"));

    // The rules of these types make their record without a request.
    const RegisterEntry quality = entry("CAT-0010", "PENINGKATAN KUALITAS DATA", 10);
    // A row without an operation has no request to send, so its record is passed to store() ready
    // made instead of to storeAnswer().
    EXPECT_FALSE(landBookEntryTable().rowFor("PENINGKATAN KUALITAS DATA")->operation);
    d.entryRecords.store(quality, PeningkatanKualitasDataRawRecord{});
    // recordOf gives access to the record held in the slot, so the draft is set in place after
    // storing.
    d.entryRecords.recordOf<PeningkatanKualitasDataRawRecord>(quality)->draftParcel = DraftParcel{};
    // The record was stored blank, yet it is written with its entry's id. The draft parcel set
    // above stays out of the JSON.
    EXPECT_EQ(objectOf(encodeLandBookDetail(d))["catatanPeningkatanKualitasData"].toArray(),
              (QJsonArray{QJsonObject{{"CATATANID", "CAT-0010"}}}));

    // Certificate-replacement cancellations go out with the detail: the stored check reads them.
    const RegisterEntry cancel = entry("CAT-0011", "PEMBATALAN PENGGANTIAN SERTIPIKAT", 11);
    // The relation is a bare object here, the shape this record class reads, and the answer
    // carries no id of its own: CAT-0011 comes from the entry.
    d.entryRecords.storeAnswer(cancel, objectOf(R"({"rawCatatanRelasi":{"REFERENSI":"CAT-0004"}})"));
    ASSERT_TRUE(d.entryRecords.recordOf<PembatalanPenggantianSertipikatRawRecord>(cancel));
    EXPECT_EQ(parseLandBookDetail(objectOf(encodeLandBookDetail(d)))
                  .entryRecords.entryIds("pembatalanPenggantianSertipikatRecords"),
              QStringList{"CAT-0011"});
}

TEST(EntrySlots, MalformedAnswersAndStoredSlotsFailByName)
{
    LandBookDetail d;
    const RegisterEntry blokir = entry("CAT-0001", "BLOKIR", 1);
    d.entryRecords.storeAnswer(blokir, objectOf(R"({"rawSurat":{"SURATID":"S1"}})"));
    // rawSurat is an object in this class, so the array is refused. The parse fails before
    // anything is filed, which leaves the slot with its first record.
    EXPECT_THROW(d.entryRecords.storeAnswer(entry("CAT-0002", "BLOKIR", 2),
                                            objectOf(R"({"rawSurat":[{"SURATID":"S2"}]})")),
                 ModelError);
    EXPECT_EQ(d.entryRecords.entryIds("catatanBlokir"), QStringList{"CAT-0001"});

    struct Case { const char* json; const char* key; };
    // In turn: an object for a list slot, a list for a single slot, an array for an object member,
    // a number among records, and an array for the rights document. The third is spelt RAWSURAT,
    // so members match in any case, and the error gives the declared name of the inner member
    // rather than the slot.
    const Case cases[] = {
        {R"({"catatanJualBeli":{"CATATANID":"C"}})", "catatanJualBeli"},
        {R"({"catatanWakaf":[{"CATATANID":"C"}]})", "catatanWakaf"},
        {R"({"catatanBlokir":[{"CATATANID":"C","RAWSURAT":[]}]})", "rawSurat"},
        {R"({"catatanRoya":[1]})", "catatanRoya"},
        {R"({"rawDokumenHak":[]})", "rawDokumenHak"},
    };
    for (const Case& c : cases) {
        try {
            parseLandBookDetail(objectOf(c.json));
            ADD_FAILURE() << c.json;
        } catch (const ModelError& e) {
            EXPECT_EQ(e.key(), c.key) << c.json;
        }
    }
    // For the land book a null rights document reads as none, whereas the strata parser throws
    // when the member is missing.
    EXPECT_FALSE(parseLandBookDetail(objectOf(R"({"rawDokumenHak":null})")).rawDokumenHak);
    const LandBookDetail stored = parseLandBookDetail(
        objectOf(R"({"catatanWakaf":{"CATATANID":"W1"},"catatanJualBeli":[{"CATATANID":"J1"},{"CATATANID":"J2"}]})"));
    EXPECT_EQ(stored.entryRecords.written<WakafRawRecord>("catatanWakaf")->CATATANID, "W1");
    // Looks for the second record, so a search that stopped at the head of the list would fail.
    EXPECT_TRUE(stored.entryRecords.find<JualBeliRawRecord>("catatanJualBeli", "J2"));
}

TEST(MortgageBookDetail, RenamedMembersAndTwoWrittenSlots)
{
    MortgageBookDetail d = readFixture("mortgage_book_detail.json", parseMortgageBookDetail);
    const auto& table = mortgageBookEntryTable();
    d.entryRecords.storeAnswer(entry("CAT-0001", "ROYA", 1), answerFor(*table.rowFor("ROYA"), "1"));
    d.entryRecords.storeAnswer(entry("CAT-0002", "BLOKIR", 2), answerFor(*table.rowFor("BLOKIR"), "2"));
    // A type without a slot is read but kept nowhere.
    EXPECT_FALSE(table.rowFor("PEMECAHAN")->slot);
    // The empty answer still has to parse; with no slot to go to, the record is dropped without an
    // error.
    d.entryRecords.storeAnswer(entry("CAT-0003", "PEMECAHAN", 3), objectOf("{}"));
    EXPECT_EQ(d.entryRecords.entryIds("catatanBlokir"), QStringList{"CAT-0002"});

    const QByteArray json = encodeMortgageBookDetail(d);
    // catatanBlokir holds CAT-0002 in memory but has no key here. Of this table's 19 slots two are
    // written, and catatanPerkaraPertanahan appears although nothing was stored in it.
    EXPECT_EQ(keysInOrder(json),
              (QStringList{"rawDokumenHak", "rawCatatan", "rawHakTanggungan", "rawBukuTanahHT",
                           "rawHATDitanggungkan", "rawAkta", "rawPpat", "RawDokumenHakDitanggungkan",
                           "rawDIDokumen", "catatanRoya", "catatanPerkaraPertanahan"}));
    const QJsonObject written = objectOf(json);
    EXPECT_EQ(written["rawHATDitanggungkan"].toArray().size(), 1);
    EXPECT_EQ(written["rawPpat"].toArray()[0].toObject()["NAMA"].toString(), "Rina Kusuma");
    EXPECT_EQ(written["RawDokumenHakDitanggungkan"].toArray()[0].toObject()["NOMOR"].toString(), "01234");
    EXPECT_EQ(written["catatanRoya"].toArray()[0].toObject()["CATATANID"].toString(), "CAT-0001");
    // The mortgage-book reader never restores slots.
    EXPECT_TRUE(parseMortgageBookDetail(written).entryRecords.isAbsent("catatanRoya"));
}

TEST(BookEntryTables, OperationsAndTheirEncoding)
{
    for (const BookEntryTable* t :
         {&landBookEntryTable(), &strataBookEntryTable(), &mortgageBookEntryTable()}) {
        QStringList types;
        for (const EntryTypeRow& r : t->rows()) {
            // rowFor gives one row for a type, so a repeated type would leave the second row out
            // of reach.
            EXPECT_FALSE(types.contains(r.entryType)) << r.entryType;
            types << r.entryType;
            if (r.operation)
                EXPECT_TRUE(QByteArray(r.operation).startsWith("getrawdata")) << r.operation;
        }
    }
    EXPECT_EQ(landBookEntryTable().slotList().size(), 84);
    EXPECT_EQ(strataBookEntryTable().slotList().size(), 65);
    EXPECT_EQ(mortgageBookEntryTable().slotList().size(), 19);
    // The trailing space counts: the lookup ignores case but does not trim.
    EXPECT_FALSE(landBookEntryTable().rowFor("JUAL BELI "));

    const CipherSettings cipherSettings;
    // The query starts from the office form of the id, yet must carry encryptParam of the plain
    // id, so the expected value is built from "CAT-0001" and not from this string.
    const QString id = IdCipher::encryptOfficeId("CAT-0001");
    const QString once = IdCipher::encryptParam("CAT-0001");
    const auto* blokir = landBookEntryTable().rowFor("BLOKIR");
    const auto* jualBeli = landBookEntryTable().rowFor("JUAL BELI");
    EXPECT_EQ(blokir->encoding, QueryEncoding::Twice);
    // Twice percent-encodes the encrypted value before it goes into the parameters; Once puts it
    // in as it is.
    EXPECT_EQ(rawDataQuery(*blokir, id), (QueryParams{{"catatanid", IdCipher::percentEncoded(once)}}));
    EXPECT_EQ(rawDataQuery(*jualBeli, id), (QueryParams{{"catatanid", once}}));
    // The same entry type is encoded differently in two books, so the encoding has to be read from
    // the book's own row and not derived from the type's name.
    EXPECT_EQ(mortgageBookEntryTable().rowFor("PERUBAHAN DATA")->encoding, QueryEncoding::Once);
    EXPECT_EQ(landBookEntryTable().rowFor("PERUBAHAN DATA")->encoding, QueryEncoding::Twice);
}

TEST(BookEntryTables, TypesFoundWholeInAnyCase)
{
    for (const BookEntryTable* t :
         {&landBookEntryTable(), &strataBookEntryTable(), &mortgageBookEntryTable()}) {
        for (const EntryTypeRow& r : t->rows()) {
            const QString name = QString::fromLatin1(r.entryType);
            // Pointers are compared, so the lookup must return this very row and not one with
            // equal contents.
            EXPECT_EQ(t->rowFor(name), &r) << r.entryType;
            EXPECT_EQ(t->rowFor(name.toLower()), &r) << r.entryType;
            // One letter short or one too many must find nothing, which rules out matching by
            // prefix.
            EXPECT_FALSE(t->rowFor(name.chopped(1))) << r.entryType;
            EXPECT_FALSE(t->rowFor(name + QLatin1Char('X'))) << r.entryType;
        }
        EXPECT_FALSE(t->rowFor(QString()));
    }
    // Letters outside ASCII that upper-case into it find their row, as QString::toUpper reads them.
    const BookEntryTable& land = landBookEntryTable();
    EXPECT_EQ(land.rowFor(QString::fromUtf8("\xc5\xbfita")), land.rowFor("SITA")); // long s
    EXPECT_EQ(land.rowFor(QString::fromUtf8("blok\xc4\xb1r")), land.rowFor("BLOKIR")); // dotless i
    // This letter stays outside ASCII when upper-cased, so it must not be folded to a plain O and
    // match BLOKIR.
    EXPECT_FALSE(land.rowFor(QString::fromUtf8("BL\xc3\x96KIR")));
}

TEST(BookEntryTables, EntryTypesUpperCasedAsQtDoes)
{
    // Covers the empty string, mixed case, and letters whose upper case leaves or enters ASCII;
    // the sharp s even grows into SS. Its literal is split because the hex escape would otherwise
    // take the following e as another digit.
    for (const char* type : {"", "JUAL BELI", "Jual beli", "hak tanggungan online", "Stra\xc3\x9f" "e",
                             "\xc5\xbfita", "blok\xc4\xb1r", "\xc3\xa9tat 1"}) {
        const QString t = QString::fromUtf8(type);
        EXPECT_EQ(upperEntryType(t), t.toUpper()) << type;
        // The expected value is computed through toUpper, so the comparison must agree with Qt on
        // a mismatch as well as on a match.
        EXPECT_EQ(entryTypeIs(t, "JUAL BELI"), t.toUpper() == QLatin1String("JUAL BELI")) << type;
        EXPECT_EQ(entryTypeIs(t, "SITA"), t.toUpper() == QLatin1String("SITA")) << type;
    }
}

} // namespace
