#include "rules/mortgage/MortgageEntryFixture.h"

#include "models/BookEntryTable.h"

namespace {

// The dispatch table as the mortgage-book check defines it: names, routine, guard, operation,
// how often the entry id is percent-encoded, and what the fetch-failure finding names (empty:
// the entry's TIPE).
struct ExpectedRow {
    QStringList names;
    const char* routine;
    bool guard;
    const char* operation;
    bool twice;
    const char* failureWord;
};

const ExpectedRow kExpectedRows[] = {
    {{"PENETAPAN/PUTUSAN PENGADILAN"}, "checkMortgageBookEntryPutusanPengadilan", true, "getrawdataputusanpengadilan", false, "putusan pengadilan"},
    {{"PEWARISAN HAK TANGGUNGAN ONLINE"}, "checkMortgageBookEntryPewarisanHakTanggungan", true, "getrawdatawarisbtht", false, "waris"},
    {{"CESSIE", "CESSIE ONLINE"}, "checkMortgageBookEntryCessie", false, "getrawdatacessiebtht", false, "cessie"},
    {{"SUBROGASI", "SUBROGASI ONLINE"}, "checkMortgageBookEntrySubrogasi", false, "getrawdatasubrogasibtht", false, "Subrogasi"},
    {{"MERGER HAK TANGGUNGAN", "MERGER HAK TANGGUNGAN ONLINE"}, "checkMortgageBookEntryMergerHakTanggungan", false, "getrawdatamergerhtbtht", false, "merger"},
    {{"GANTI NAMA PEMEGANG HAK TANGGUNGAN", "GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE"}, "checkMortgageBookEntryGantiNamaPemegangHakTanggungan", false, "getrawdatagantinamahtbtht", false, "ganti nama"},
    {{"ROYA", "ROYA ONLINE"}, "checkMortgageBookEntryRoya", false, "getrawdataroyabtht", false, "roya"},
    {{"PERUBAHAN DATA"}, "checkMortgageBookEntryPerubahanData", false, "getrawdataperubahandatahtbtht", false, ""},
    {{"PEMECAHAN"}, "checkMortgageBookEntryPemecahan", false, "getrawdatapemecahan", false, "pemecahan"},
    {{"PEMISAHAN"}, "checkMortgageBookEntryPemisahan", false, "getrawdatapemisahan", false, "pemisahan"},
    {{"PENURUNAN HAK"}, "checkMortgageBookEntryPenurunanHak", false, "getrawdatapenurunanhak", false, "penurunan hak"},
    {{"PENINGKATAN HAK"}, "checkMortgageBookEntryPeningkatanHak", false, "getrawdatapeningkatanhak", false, "peningkatan hak"},
    {{"GANTI DESA", "GANTI WILAYAH KABUPATEN/KOTA"}, "checkMortgageBookEntryGantiDesa", false, "getrawdatagantidesa", false, "ganti desa"},
    {{"BLOKIR"}, "checkMortgageBookEntryBlokir", false, "getrawdatablokir", true, "blokir"},
    {{"BLOKIR KEMENTERIAN"}, "checkMortgageBookEntryBlokirKementerian", false, "getrawdatablokirkementerian", true, "blokir"},
    {{"PENCABUTAN BLOKIR"}, "checkMortgageBookEntryPencabutanBlokir", false, "getrawdatacabutblokir", true, "pencabutan blokir"},
    {{"SITA"}, "checkMortgageBookEntrySita", false, "getrawdatasita", true, "sita"},
    {{"PENGANGKATAN SITA"}, "checkMortgageBookEntryPengangkatanSita", false, "getrawdatacabutsita", true, "pencabutan sita"},
    {{"GANTI BLANKO HT", "SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA HILANG ONLINE", "SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA RUSAK ONLINE"}, "checkMortgageBookEntryGantiBlankoHakTanggungan", false, "getrawdatagantiblankohtbtht", true, ""},
    {{"PEMBATALAN SERTIPIKAT"}, "checkMortgageBookEntryPembatalanSertipikat", false, "getrawdatapembatalansertipikat", false, "pembatalan sertipikat"},
    {{"PENGHAPUSAN HAK"}, "checkMortgageBookEntryPenghapusanHak", false, "getrawdatapenghapusanhak", false, "penghapusan hak"},
    {{"HAK MILIK RUMAH SUSUN"}, "checkMortgageBookEntryHakMilikRumahSusun", false, "getrawdatahmsrs", false, "pemberian hak milik satuan rumah susun"},
    {{"PERKARA PERTANAHAN"}, "checkMortgageBookEntryPerkaraPertanahan", false, "getrawdatacatatanperkara", false, "perkara"},
};

TEST(MortgageDispatcherTable, RowsInOrderWithRoutineGuardAndFailureWord)
{
    const auto& table = mortgageBookDispatchTable();
    ASSERT_EQ(table.size(), std::size(kExpectedRows));
    for (qsizetype i = 0; i < table.size(); ++i) {
        const ExpectedRow& want = kExpectedRows[i];
        EXPECT_EQ(table[i].typeNames, want.names) << "row " << i + 1;
        EXPECT_STREQ(table[i].routineName, want.routine) << "row " << i + 1;
        EXPECT_EQ(table[i].guard, want.guard) << "row " << i + 1;
        EXPECT_EQ(table[i].record.failureWord, QString::fromUtf8(want.failureWord)) << "row " << i + 1;
        EXPECT_EQ(table[i].record.failureCategory, Category::Sistem);
    }
}

class MortgageDispatcher : public MortgageEntryTest {};

// Every name reaches its operation with the entry id encoded as the table says; a status other
// than 200 leaves only the row's failure finding.
TEST_F(MortgageDispatcher, EveryNameOnTheWireAndItsFailureFinding)
{
    int n = 0;
    for (const ExpectedRow& row : kExpectedRows) {
        for (const QString& type : row.names) {
            const QString name = QStringLiteral("wire-%1").arg(++n);
            book->rawHakTanggungan->append(mortgageRightOf(name, QStringLiteral("1")));
            const QString op = QString::fromLatin1(row.operation);
            fake.answer(op, FakeDocumentService::status(500));
            const RegisterEntry e = entry(name, n, type);
            const QString word = *row.failureWord ? QString::fromUtf8(row.failureWord) : type;
            EXPECT_EQ(lines(check(e)),
                      QStringList{"Gagal mengambil data " + word + " dari server. Cobalah beberapa saat lagi|Sistem|gagal|"
                                  + QString::number(n)})
                << qPrintable(type);
            const QList<ApiRequest> sent = fake.requestsFor(op);
            ASSERT_FALSE(sent.isEmpty()) << qPrintable(type);
            const QString enciphered = IdCipher::reencipher(e.CATATANID);
            EXPECT_EQ(fake.queryValue(op, "catatanid", sent.size() - 1),
                      row.twice ? IdCipher::percentEncoded(enciphered) : enciphered)
                << qPrintable(type);
        }
    }
    EXPECT_EQ(n, 31);
}

TEST_F(MortgageDispatcher, SignerTypeAndNoRoutine)
{
    // The mortgage type itself is in no row: the signer findings with TIPE as stored, no request.
    EXPECT_EQ(lines(check(entry("s", 3, QStringLiteral("Hak Tanggungan"), false))),
              (QStringList{"Catatan Hak Tanggungan (3) belum dilengkapi nama penandatangan|Kelengkapan|gagal|3",
                           "Catatan Hak Tanggungan (3) belum dilengkapi jabatan penandatangan|Kelengkapan|gagal|3",
                           "Catatan Hak Tanggungan (3) belum dilengkapi tanggal penandatanganan|Kelengkapan|gagal|3"}));
    EXPECT_EQ(lines(check(entry("t", 4, std::nullopt, false))),
              QStringList{"Tipe catatan tidak boleh kosong|Struktur|gagal|4"});
    for (const char* type : {"PEWARISAN HAK TANGGUNGAN", "HAPUSNYA HAK TANGGUNGAN", "PEMISAHAN KREDITOR",
                             "PELEBURAN KREDITOR"})
        EXPECT_EQ(lines(check(entry(type, 5, QString::fromLatin1(type)))), QStringList{}) << type;
    // Signers are asked for every type, data repairs and certificate checks included.
    EXPECT_EQ(lines(check(entry("r", 6, QStringLiteral("PERBAIKAN DATA"), false))).size(), 3);
    EXPECT_TRUE(fake.requests().isEmpty());

    electronic = true;
    fake.answerJson("getrawdatacatatanperkara", R"({"NOMORPERKARA":"1"})");
    EXPECT_EQ(lines(check(entry("e", 7, QStringLiteral("PERKARA PERTANAHAN"), false))),
              QStringList{"PERKARA PERTANAHAN (7) memiliki catatan perkara|Struktur|lulus|7"});
}

TEST_F(MortgageDispatcher, LinkGuard)
{
    fake.answerJson("getrawdatawarisbtht", R"({"rawDaftarIsian":[],"rawSurat":[]})");
    // A deleted right still carries the entry.
    book->rawHakTanggungan->append(mortgageRightOf("dead", QStringLiteral("1")));
    EXPECT_EQ(lines(check(entry("dead", 2, QStringLiteral("PEWARISAN HAK TANGGUNGAN ONLINE")))),
              QStringList{"Surat waris (2) harus terisi|Kelengkapan|gagal|2"});
    EXPECT_EQ(lines(check(entry("none", 3, QStringLiteral("pewarisan hak tanggungan online")))),
              QStringList{"Catatan pewarisan hak tanggungan online ke 3 tidak ditemukan pada haktanggungan|Struktur|gagal|3"});
    EXPECT_EQ(fake.requestsFor("getrawdatawarisbtht").size(), 1);
    // A book without a right list: the guard's finding, the run goes on.
    book->rawHakTanggungan.reset();
    EXPECT_EQ(lines(check(entry("list", 4, QStringLiteral("PENETAPAN/PUTUSAN PENGADILAN")))),
              QStringList{"Catatan PENETAPAN/PUTUSAN PENGADILAN ke 4 tidak ditemukan pada haktanggungan|Struktur|gagal|4"});
}

// The signer, type and guard findings of all entries reach the run's list in entry order before
// any routine's answer; the routines' findings follow as their answers come.
TEST_F(MortgageDispatcher, DispatchOrderBeforeAnswers)
{
    fake.answerJson("getrawdatacatatanperkara", R"({"NOMORPERKARA":"1"})");
    fake.answerJson("getrawdatasita", "{}");
    fake.setHolding(true);
    const RegisterEntry sita = entry("a", 1, QStringLiteral("SITA"), false);
    const RegisterEntry perkara = entry("b", 2, QStringLiteral("PERKARA PERTANAHAN"));
    const RegisterEntry guarded = entry("c", 3, QStringLiteral("PEWARISAN HAK TANGGUNGAN ONLINE"));
    book->rawCatatan->append({sita, perkara, guarded});
    auto a = checkMortgageBookEntry(mortgageBookEntryCheck(context(), sita));
    auto b = checkMortgageBookEntry(mortgageBookEntryCheck(context(), perkara));
    auto c = checkMortgageBookEntry(mortgageBookEntryCheck(context(), guarded));
    EXPECT_EQ(runFindings->size(), 4);
    fake.releaseInReverse();
    await(std::move(a));
    await(std::move(b));
    await(std::move(c));
    const QStringList got = lines(*runFindings);
    ASSERT_EQ(got.size(), 7);
    EXPECT_EQ(got[3], "Catatan PEWARISAN HAK TANGGUNGAN ONLINE ke 3 tidak ditemukan pada haktanggungan|Struktur|gagal|3");
    EXPECT_EQ(got[4], "PERKARA PERTANAHAN (2) memiliki catatan perkara|Struktur|lulus|2");
    EXPECT_EQ(got[5], "SITA (1) tidak memiliki daftar isian|Struktur|gagal|1");
}

} // namespace
