/*
 * Drives one table of entry types through checkLandBookEntry in two ways. The first test uses
 * FakeDocumentService to fail a fetch and to answer a record that does not read, and compares the
 * findings exactly. The second sends the same types through ApiClient to StandIn and compares the
 * requests it received. Both tests depend on the table: its rows supply the expected operation, id
 * encoding, message and category, so a routine that changes any of these needs its row changed
 * too.
 */
#include "EntryRuleCases.h"

#include "support/StandIn.h"

#include "session/ApiClient.h"

namespace {

using namespace entrycases;

// One entry type with what its routine asks for and what it reports when that goes wrong. The one
// failure text serves both kinds of failure, a refused fetch and a record that does not read.
struct FailureRow {
    const char* type;
    const char* operation;
    bool twice; // the entry id travels percent-encoded twice
    const char* failure;
    // Rows that leave this out expect Sistem. The two IPPT rows and STATUS QUO name Struktur,
    // because their routines file the same kind of failure under that category.
    Category category = Category::Sistem;
};

// The routines of the name-change, registration, cancellation, deletion, land-use, block,
// seizure, replacement, village-change and change-of-right types.
const FailureRow kRows[] = {
    {"GANTI NAMA", "getrawdatagantinama", false, "Gagal mengambil data jual beli dari server. Cobalah beberapa saat lagi"},
    {"RALAT NAMA", "getrawdataralatnama", false, "Gagal mengambil data jual beli dari server. Cobalah beberapa saat lagi"},
    {"PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN", "getrawdatahmsrs", false, "Gagal mengambil data pemberian hak milik satuan rumah susun dari server. Cobalah beberapa saat lagi"},
    {"PEMBATALAN PERALIHAN HAK", "getrawdatapembatalanperalihan", false, "Gagal mengambil data jual beli dari server. Cobalah beberapa saat lagi"},
    {"PEMULIHAN HAK", "getrawdatapemulihanhak", false, "Gagal mengambil data jual beli dari server. Cobalah beberapa saat lagi"},
    {"PEMBATALAN SERTIPIKAT", "getrawdatapembatalansertipikat", false, "Gagal mengambil data pembatalan sertipikat dari server. Cobalah beberapa saat lagi"},
    {"PEMBATALAN PENGGANTIAN SERTIPIKAT", "getrawdatapembatalangantiblanko", true, "Gagal mengambil data PEMBATALAN PENGGANTIAN SERTIPIKAT dari server. Cobalah beberapa saat lagi"},
    {"PENGHAPUSAN HAK DIATAS HAK", "getrawdatapenghapusanhakdiatashak", false, "Gagal mengambil data penghapusan hak diatas hak dari server. Cobalah beberapa saat lagi"},
    {"PENGHAPUSAN HAK", "getrawdatapenghapusanhak", false, "Gagal mengambil data jual beli dari server. Cobalah beberapa saat lagi"},
    {"PELEPASAN SEBAGIAN HAK", "getrawdatapelepasansebagian", false, "Gagal mengambil data jual beli dari server. Cobalah beberapa saat lagi"},
    {"IZIN PERUBAHAN PENGGUNAAN TANAH", "getrawdataIPPT", true, "Gagal mengambil data IPPT dari server. Cobalah beberapa saat lagi", Category::Struktur},
    {"PERUBAHAN PENGGUNAAN TANAH", "getrawdataIPPT", true, "Gagal mengambil data IPPT dari server. Cobalah beberapa saat lagi", Category::Struktur},
    {"BLOKIR", "getrawdatablokir", true, "Gagal mengambil data blokir dari server. Cobalah beberapa saat lagi"},
    {"BLOKIR KEMENTERIAN", "getrawdatablokirkementerian", true, "Gagal mengambil data blokir dari server. Cobalah beberapa saat lagi"},
    {"PENCABUTAN BLOKIR", "getrawdatacabutblokir", true, "Gagal mengambil data pencabutan blokir dari server. Cobalah beberapa saat lagi"},
    {"PENCABUTAN BLOKIR KEMENTERIAN", "getrawdatacabutblokir", true, "Gagal mengambil data pencabutan blokir dari server. Cobalah beberapa saat lagi"},
    {"SITA", "getrawdatasita", true, "Gagal mengambil data sita dari server. Cobalah beberapa saat lagi"},
    {"PENGANGKATAN SITA", "getrawdatacabutsita", true, "Gagal mengambil data pencabutan sita dari server. Cobalah beberapa saat lagi"},
    {"STATUS QUO", "getrawdatastatusquo", true, "Gagal mengambil data status quo dari server. Cobalah beberapa saat lagi", Category::Struktur},
    {"GANTI BLANKO", "getrawdatagantiblanko", true, "Gagal mengambil data GANTI BLANKO dari server. Cobalah beberapa saat lagi"},
    {"PENATAAN BATAS", "getrawdatagantiblanko", true, "Gagal mengambil data PENATAAN BATAS dari server. Cobalah beberapa saat lagi"},
    {"GANTI BLANKO HT", "getrawdatagantiblankoht", true, "Gagal mengambil data GANTI BLANKO HT dari server. Cobalah beberapa saat lagi"},
    {"PENGGANTIAN SERTIPIKAT", "getrawdatagantidesa", false, "Gagal mengambil data ganti sertipikat dari server. Cobalah beberapa saat lagi"},
    {"GANTI DESA", "getrawdatagantidesa", false, "Gagal mengambil data ganti desa dari server. Cobalah beberapa saat lagi"},
    {"GANTI WILAYAH KABUPATEN/KOTA", "getrawdatagantidesa", false, "Gagal mengambil data ganti desa dari server. Cobalah beberapa saat lagi"},
    {"PERUBAHAN HAK", "getrawdatapenurunanhak", false, "Gagal mengambil data perubahan hak dari server. Cobalah beberapa saat lagi"},
    {"PENINGKATAN HAK", "getrawdatapeningkatanhak", false, "Gagal mengambil data peningkatan hak dari server. Cobalah beberapa saat lagi"},
    {"PENURUNAN HAK", "getrawdatapenurunanhak", false, "Gagal mengambil data penurunan hak dari server. Cobalah beberapa saat lagi"},
    {"PEMBARUAN HAK TANAH BERSAMA", "getrawdatapembaruanhakbersama", false, "Gagal mengambil data pembaruan dari server. Cobalah beberapa saat lagi"},
};

// Another status gives the routine's one failure finding and keeps no record; a record that
// does not read gives the entry the same finding, and the next entry is checked as usual.
TEST(EntryRuleFailures, FailedFetchAndUnreadableRecord)
{
    CipherSettings cipher;
    for (const FailureRow& row : kRows) {
        FakeDocumentService service;
        // The three entries differ in id and sequence, so each finding can be traced to its entry:
        // 3 for the failed fetch, 4 for the unreadable record, 6 for the entry that follows.
        const RegisterEntry failed = entry("f", 3, QString::fromLatin1(row.type));
        const RegisterEntry unreadable = entry("u", 4, QString::fromLatin1(row.type));
        const RegisterEntry next = entry("n", 6, QStringLiteral("PELUNASAN DOKUMEN"));
        // The 500 is filed under both forms of the id, encoded and not, so that one loop body
        // serves rows with and without the extra encoding. Which form is really sent is settled by
        // the wire test below.
        service.answer(row.operation, IdCipher::reencipher(failed.CATATANID), FakeDocumentService::status(500));
        service.answer(row.operation, IdCipher::percentEncoded(IdCipher::reencipher(failed.CATATANID)),
                       FakeDocumentService::status(500));
        // This answer names no id, so it serves the entry "u", which has none of its own. Text
        // stands where the records hold lists, in three members at once, so that one body suits
        // every row.
        service.answerJson(row.operation,
                           R"({"rawDaftarIsian":"x","rawCatatanRelasi":"x","rawDokumenHak":"x"})");
        // An empty record is readable, so the third entry gives its own ordinary finding rather
        // than a failure. That finding shows that the run still works after two failures.
        service.answerJson("getrawdatapelunasanbphtbterhutang", "{}");
        auto run = makeRun(service, soundBook());
        await(checkLandBookEntry(run, failed));
        // Records are kept under a slot name, not under the entry type, so the type is first
        // turned into its slot.
        const int slot = landBookEntryTable().slotOf(QString::fromLatin1(row.type));
        const char* slotName = landBookEntryTable().slotList()[slot].name;
        // Asked before the unreadable entry runs, so that only the failed fetch can have put a
        // record there.
        EXPECT_TRUE(run->detail->entryRecords.entryIds(slotName).isEmpty()) << row.type;
        await(checkLandBookEntry(run, unreadable));
        await(checkLandBookEntry(run, next));
        // The whole list is compared, so a second finding for either failure, or a different
        // order, fails the row.
        EXPECT_EQ(described(run->findings),
                  described({Finding(QString::fromUtf8(row.failure), row.category, false, 3),
                             Finding(QString::fromUtf8(row.failure), row.category, false, 4),
                             S("PELUNASAN DOKUMEN (6) tidak terikat dengan catatan BPHTB terhutang", 6)}))
            << row.type;
    }
}

// Each routine's operation and its entry id as the stand-in receives them, deciphered there.
TEST(EntryRuleFailures, EveryOperationOnTheWire)
{
    // StandIn is configured before the first request goes out, and it lives until the end of the
    // test because its recorded requests are read last.
    StandIn standIn;
    standIn.configureApp();
    auto run = std::make_shared<LandBookRun>();
    run->service = &ApiClient::instance();
    run->detail = std::make_shared<LandBookDetail>(soundBook());
    int n = 0;
    QList<RegisterEntry> sent;
    for (const FailureRow& row : kRows) {
        const RegisterEntry e = entry(QStringLiteral("wire-%1").arg(++n), n, QString::fromLatin1(row.type));
        await(checkLandBookEntry(run, e));
        // Kept in table order, so that request i, entry i and row i belong together in the loop
        // below.
        sent.append(e);
    }
    // Other findings are allowed here, since the records are not made to be sound. Only the
    // failure texts are excluded, and each of those in the table begins with "Gagal".
    EXPECT_TRUE(std::none_of(run->findings.begin(), run->findings.end(),
                             [](const Finding& f) { return f.message.startsWith("Gagal"); }))
        << qPrintable(messages(run->findings).join(" | "));
    const QList<StandInRequest> received = standIn.requests();
    // One request per row is what makes the pairing by index valid. It is an ASSERT because a
    // surplus request would otherwise lead the loop past the end of the table and the sent
    // entries.
    ASSERT_EQ(received.size(), qsizetype(std::size(kRows)));
    for (qsizetype i = 0; i < received.size(); ++i) {
        // Enciphering the id again must give the same text as the one sent, so this comparison
        // needs reencipher to be repeatable for the same id.
        const QString once = IdCipher::reencipher(sent[i].CATATANID);
        EXPECT_EQ(received[i].op, QString::fromLatin1(kRows[i].operation)) << kRows[i].type;
        // encodeQuery encodes the value once for any row. A row marked twice has percentEncoded
        // applied before that, which makes the second layer.
        EXPECT_EQ(received[i].query,
                  ApiClient::encodeQuery({{"catatanid", kRows[i].twice ? IdCipher::percentEncoded(once) : once}}))
            << kRows[i].type;
    }
}

} // namespace
