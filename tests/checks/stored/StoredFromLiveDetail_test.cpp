// The live check's detail, written as the version block carries it and read back as a stored
// version: the stored check finds each entry's record where the live check filed it.
#include "checks/stored/StoredRunnerFixture.h"

#include "checks/landbook/LandBookRun.h"
#include "models/StoredVersion.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct StoredFromLiveCase {
    const char* type;
    const char* operation;
    QByteArray answer; // the live record as the service answers it
    QStringList expected; // the stored findings of the entry (sequence 1), in order
};

// A live run over the sound book with one entry of the type, its record answered by the fake.
QList<Finding> storedFindingsOfLiveDetail(const StoredFromLiveCase& c)
{
    FakeDocumentService fake;
    fake.answerJson(QString::fromUtf8(c.operation), c.answer);
    fake.answerJson(QStringLiteral("getesertipikatstep"), "\"Mulai\"");
    fake.answerJson(QStringLiteral("getrawpemilik"), "[]");
    LandBookDetail book = soundStoredBook({entry(QStringLiteral("e1"), 1, QString::fromUtf8(c.type))});
    LandRight made = landRight(QStringLiteral("e1"));
    made.STATUSHAPUS = QStringLiteral("1");
    book.rawHakAtasTanah->append(made);
    auto run = makeRun(fake, book);
    await(runLandBookRules(run));

    const QJsonObject date{{"$date", "2026-01-02T03:04:05Z"}};
    const QJsonObject answer{
        {"err", false}, {"message", ""},
        {"data", QJsonObject{{"_id", "65a1"}, {"versi", "1.1"}, {"group_id", "G-1"}, {"dokumen", "Buku Tanah"},
                             {"id", "B-1"}, {"created_at", date}, {"updated_at", date},
                             {"konten", QJsonDocument::fromJson(encodeLandBookDetail(*run->detail)).object()}}}};
    LandBookDetail stored = parseStoredDetail<LandBookDetail>(answer).data.konten;
    QList<Finding> entryFindings;
    for (const Finding& f : storedRunOf(std::move(stored)))
        if (f.sequence == 1)
            entryFindings.append(f);
    return entryFindings;
}

TEST(StoredFromLiveDetail, EntryRecordsWrittenByTheLiveCheckAreCheckedFromTheVersion)
{
    const CipherSettings storedCipher;
    const QByteArray forms = R"("rawDaftarIsian":[{"KODEDI":"DI301","NOMOR":"7","TAHUN":2019,"TANGGAL":"2019-03-11T00:00:00Z"},)"
                             R"({"KODEDI":"DI208","NOMOR":"8","TAHUN":2019,"TANGGAL":"2019-03-18T00:00:00Z"}])";
    const QList<StoredFromLiveCase> cases{
        {"JUAL BELI", "getrawdatajualbeli",
         "{" + forms + R"(,"rawAkta":[{"TIPE":"Akta Jual Beli","NOMOR":"112/2019","TANGGAL":"2019-03-04T00:00:00Z","PEMBUATDOKUMENID":"P-7"}],"rawPPAT":[{"PPATID":"P-7","NAMA":"Sari"}]})",
         {}},
        {"JUAL BELI", "getrawdatajualbeli",
         "{" + forms + R"(,"rawAkta":[{"TIPE":"AKTA TUKAR MENUKAR","NOMOR":"1","TANGGAL":"2019-03-04T00:00:00Z","PEMBUATDOKUMENID":"P-7"}],"rawPPAT":[{"PPATID":"P-7","NAMA":"Sari"}]})",
         {"Tipe Akta Jual Beli (1) tidak sesuai, seharusnya Akta Jual Beli tetapi terdata AKTA TUKAR MENUKAR"}},
    };
    for (const StoredFromLiveCase& c : cases)
        EXPECT_EQ(messages(storedFindingsOfLiveDetail(c)), c.expected) << c.type << " " << c.answer.toStdString();
}

} // namespace

namespace {

// The stored findings of a strata-title book written as the version block carries it and read
// back, by entry sequence ("passed category message").
std::function<QStringList(qint64)> storedStrataFindingsOfWritten(const StrataBookDetail& book)
{
    const QJsonObject date{{"$date", "2026-01-02T03:04:05Z"}};
    const QJsonObject answer{
        {"err", false}, {"message", ""},
        {"data", QJsonObject{{"_id", "65a1"}, {"versi", "1.1"}, {"group_id", "G-1"}, {"dokumen", "Buku Tanah"},
                             {"id", "B-1"}, {"created_at", date}, {"updated_at", date},
                             {"konten", QJsonDocument::fromJson(encodeStrataBookDetail(book)).object()}}}};
    const QList<Finding> run = storedStrataRunOf(parseStoredDetail<StrataBookDetail>(answer).data.konten);
    return [run](qint64 sequence) {
        QStringList got;
        for (const Finding& f : run)
            if (f.sequence == sequence)
                got << QStringLiteral("%1 %2 %3").arg(f.passed).arg(f.category, f.message);
        return got;
    };
}

// A strata-title book whose mortgage entries' records were filed as the live check files them,
// written and read back as a stored version: the creditor merger and split are found in their
// own records, and the inheritance of a mortgage gets no rule.
TEST(StoredFromLiveDetail, StrataMortgageTransfersAreFoundWhereTheLiveCheckFiledThem)
{
    const CipherSettings storedCipher;
    const QList<RegisterEntry> entries{
        entry(QStringLiteral("m1"), 1, QStringLiteral("PEWARISAN HAK TANGGUNGAN")),
        entry(QStringLiteral("m2"), 2, QStringLiteral("Pewarisan Hak Tanggungan Online")),
        entry(QStringLiteral("m3"), 3, QStringLiteral("PELEBURAN KREDITOR")),
        entry(QStringLiteral("m4"), 4, QStringLiteral("PEMISAHAN KREDITOR ONLINE")),
        entry(QStringLiteral("m5"), 5, QStringLiteral("CESSIE")),
    };
    StrataBookDetail book = soundStoredStrataBook(entries);
    const QJsonObject record = QJsonDocument::fromJson(
        R"({"rawDaftarIsian":[{"KODEDI":"DI301","NOMOR":"7","TAHUN":2019,"TANGGAL":"2019-03-11T00:00:00Z"},)"
        R"({"KODEDI":"DI208","NOMOR":"8","TAHUN":2019,"TANGGAL":"2019-03-18T00:00:00Z"}],)"
        R"("rawHTHat":[{"STATUSHAPUS":"0"}],"rawHakTanggungan":[],"rawDokumenHT":[{}],)"
        R"("rawCatatan":{"TANGGALPENERBITAN":"2020-01-02T00:00:00Z","NAMAPEJABATPENERBITAN":"Kepala","NAMAPEGAWAIPENERBITAN":"Budi"},)"
        R"("rawAkta":[{"TIPE":"Akta Keterangan Hak Waris","NOMOR":"4/2020","TANGGAL":"2020-01-01T00:00:00Z","NAMANOTARIS":"Sari"}]})").object();
    for (const RegisterEntry& e : entries)
        book.entryRecords.storeAnswer(e, record);
    const auto ofEntry = storedStrataFindingsOfWritten(book);
    EXPECT_EQ(ofEntry(1), QStringList{});
    EXPECT_EQ(ofEntry(2), QStringList{});
    EXPECT_EQ(ofEntry(3), (QStringList{"1 Struktur PELEBURAN KREDITOR (3) terikat dengan satu hak atas tanah",
                                       "1 Kelengkapan PELEBURAN KREDITOR (3) memiliki akta"}));
    EXPECT_EQ(ofEntry(4), (QStringList{"1 Struktur PEMISAHAN KREDITOR ONLINE (4) terikat dengan satu hak atas tanah",
                                       "1 Kelengkapan PEMISAHAN KREDITOR ONLINE (4) memiliki akta"}));
    // The cessie itself is still checked, deed type and all.
    EXPECT_EQ(ofEntry(5), (QStringList{"1 Struktur Cessie (5) terikat dengan satu hak atas tanah",
                                       "0 Struktur Tipe Akta Cessie tidak sesuai, seharusnya Akta Cessie tetapi terdata Akta Keterangan Hak Waris"}));
}

// The strata-unit registration's and the land-use permit's records go out with the detail and
// come back with the version, so their stored rules judge them.
TEST(StoredFromLiveDetail, StrataRegistrationAndLandUseRecordsAreFoundInTheVersion)
{
    const CipherSettings storedCipher;
    const RegisterEntry unit = entry(QStringLiteral("u1"), 1, QStringLiteral("HAK MILIK RUMAH SUSUN"));
    const RegisterEntry permit = entry(QStringLiteral("p2"), 2, QStringLiteral("IZIN PERUBAHAN PENGGUNAAN TANAH"));
    StrataBookDetail book = soundStoredStrataBook({unit, permit});
    book.entryRecords.storeAnswer(unit, QJsonDocument::fromJson(R"({"rawDokumenHak":[{"STATUSHAPUS":"1"}]})").object());
    book.entryRecords.storeAnswer(permit, QJsonObject{});
    const auto ofEntry = storedStrataFindingsOfWritten(book);
    EXPECT_EQ(ofEntry(1), QStringList{"0 Kelengkapan HAK MILIK RUMAH SUSUN (1) tidak terikat dengan hak milik satuan rumah susun"});
    EXPECT_EQ(ofEntry(2), (QStringList{"0 Struktur IZIN PERUBAHAN PENGGUNAAN TANAH (2) tidak memiliki daftar isian",
                                       "0 Kelengkapan IPPT (2) tidak memiliki daftar isian"}));
}

} // namespace
