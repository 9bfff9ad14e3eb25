// The stored land book's transfers (tax amnesty, nadzir change, inheritance, court orders,
// company deeds, auction, division of a joint right): each run through the stored dispatcher
// over a small stored detail whose land right carries the entry, compared with the exact
// findings.
#include "support/Await.h"

#include "checks/stored/StoredEntryCheck.h"
#include "checks/stored/StoredLandBookDispatcher.h"
#include "models/BookDetails.h"
#include "models/FieldTable.h"

#include <gtest/gtest.h>

namespace {

// The entry (URUTAN 7) of the given type with its stored record (none for an empty text), a
// deleted land right carrying
// it (the dispatcher's link counts deleted rights; the routines make no land-right count).
QList<Finding> runStoredDocsEntry(const QString& type, const QByteArray& record)
{
    // The sequence 7 reaches the findings twice: as their sequence number and as the "(7)" in
    // their texts. Changing it here means changing the expected messages and the two finding
    // helpers below.
    RegisterEntry e;
    e.CATATANID = QStringLiteral("transfer-entry");
    e.TIPE = type;
    e.URUTAN = 7;
    auto detail = std::make_shared<LandBookDetail>();
    detail->rawCatatan = QList<RegisterEntry>{e};
    LandRight right;
    // The right belongs to the entry because its ID equals the entry's CATATANID.
    right.HAKATASTANAHID = e.CATATANID;
    right.STATUSHAPUS = QStringLiteral("1");
    detail->rawHakAtasTanah = QList<LandRight>{right};
    // An empty text and "{}" are different inputs. The first stores nothing, so the entry has no
    // record at all; the second stores a record without members, which goes on to the rules about
    // forms and deeds.
    if (!record.isEmpty())
        detail->entryRecords.storeAnswer(e, jsonObjectFromText(record, "stored record"));
    // The list is shared with the check, which fills it while it runs. It is read only after await
    // has returned, when the check has finished. The callback gives an invalid QDateTime, so a
    // case that depends on the current time would need another one.
    auto findings = std::make_shared<QList<Finding>>();
    await(checkStoredLandBookEntry(storedLandBookEntryCheck(detail, e, findings, [] { return QDateTime(); })));
    return *findings;
}

// Expected completeness finding of entry 7. It is a failed one unless told otherwise; the passed
// ones are those that name the basis of an inheritance or a court order.
Finding storedDocsKel(const QString& m, bool passed = false)
{
    return Finding(m, Category::Kelengkapan, passed, 7);
}
// Expected structure finding of entry 7, which in these cases is a failed one.
Finding storedDocsStr(const QString& m)
{
    return Finding(m, Category::Struktur, false, 7);
}

// Complete registry forms; the routines' document findings follow alone.
const QByteArray kStoredDocsForms =
    R"("rawDaftarIsian":[{"KODEDI":"DI301","NOMOR":"1","TAHUN":2020,"TANGGAL":"t"},{"KODEDI":"DI208","NOMOR":"2","TAHUN":2020,"TANGGAL":"t"}])";

// Puts the complete forms in front of the given members and adds the comma only when there are
// members, so an empty argument still gives valid JSON. Cases about the forms themselves write the
// whole record, because passing rawDaftarIsian here would give the object that key twice.
QByteArray storedDocsRecord(const QByteArray& members)
{
    return "{" + kStoredDocsForms + (members.isEmpty() ? QByteArray() : "," + members) + "}";
}

// One entry to check. The expected list is complete and in order, and the texts are compared
// character by character, with their trailing blanks.
struct StoredDocsCase {
    const char* what;
    const char* type;
    // The full JSON text with its braces, unlike the members that storedDocsRecord takes.
    QByteArray record;
    QList<Finding> expected;
};

void expectStoredDocsCases(const QList<StoredDocsCase>& cases)
{
    for (const StoredDocsCase& c : cases)
        EXPECT_EQ(runStoredDocsEntry(QString::fromLatin1(c.type), c.record), c.expected) << c.what;
}

// An absent list and an empty one are told apart. Without rawSurat the plain amnesty has no
// supporting letter, while the nominee's empty rawSurat "must be filled"; the sale without rawAkta
// and the exchange with an empty one differ in the same way. Missing forms are a structure finding
// and do not stop the tests of the letters.
TEST(StoredTransferDocuments, TaxAmnestyLettersAndDeeds)
{
    // The heirs' letter is tested although it is marked deleted, and its empty type gives no
    // finding, whereas the plain amnesty reports a letter without a type. In the gift deed
    // NAMANOTARIS is filled and the maker is still reported missing; the exchange deed, with
    // PEMBUATDOKUMENID, has no such finding.
    expectStoredDocsCases({
        {"nominee: no forms, empty letters", "Peralihan Pengampunan Pajak - Nominee", R"({"rawSurat":[]})",
         {storedDocsStr(QStringLiteral("Peralihan Pengampunan Pajak - Nominee (7) tidak memiliki daftar isian")),
          storedDocsKel(QStringLiteral("Surat (7) harus terisi"))}},
        {"heirs' statement: a deleted letter with nothing filled", "PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS",
         storedDocsRecord(R"("rawSurat":[{"STATUSHAPUS":"1","TIPE":""}])"),
         {storedDocsKel(QStringLiteral("Nomor Surat (7) belum terisi")),
          storedDocsKel(QStringLiteral("Tanggal Surat (7) belum terisi")),
          storedDocsKel(QStringLiteral("Pembuat Surat (7) belum terisi")),
          storedDocsKel(QStringLiteral("Surat belum memiliki selaku (7)"))}},
        {"plain amnesty: no letters", "PERALIHAN PENGAMPUNAN PAJAK", storedDocsRecord(""),
         {storedDocsKel(QStringLiteral("Pengampunan Pajak (7) tidak memiliki surat pendukung"))}},
        {"plain amnesty: a letter without type", "PERALIHAN PENGAMPUNAN PAJAK",
         storedDocsRecord(R"("rawSurat":[{"NOMOR":"1","TANGGAL":"t","SELAKU":"s"}])"),
         {storedDocsKel(QStringLiteral("Pembuat Surat pendukung pengampunan pajak (7) belum terisi")),
          storedDocsStr(QStringLiteral("Surat (7) tidak tidak memiliki tipe "))}},
        {"gift agreement: a deed with nothing", "PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH",
         storedDocsRecord(R"("rawAkta":[{"NAMANOTARIS":"N"}])"),
         {storedDocsKel(QStringLiteral("Nomor Akta Peralihan (7) belum terisi")),
          storedDocsKel(QStringLiteral("Tanggal Akta Peralihan (7) belum terisi")),
          storedDocsKel(QStringLiteral("PPAT pembuat Akta Peralihan (7) belum terisi")),
          storedDocsStr(QStringLiteral("Akta (7) tidak memiliki tipe "))}},
        {"sale agreement: no deeds", "PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI", storedDocsRecord(""),
         {storedDocsKel(QStringLiteral("Peralihan Jual Beli (7) tidak memiliki akta"))}},
        {"exchange agreement: empty deeds", "PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR",
         storedDocsRecord(R"("rawAkta":[])"),
         {storedDocsKel(QStringLiteral("Akta Peralihan (7) harus terisi"))}},
        {"exchange agreement: a deed without type", "PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR",
         storedDocsRecord(R"("rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p"}])"),
         {storedDocsStr(QStringLiteral("Akta (7) tidak tidak memiliki tipe "))}},
    });
}

// These routines go through every letter or deed and add its findings in turn. Entry types are
// found in any case: "Ganti Nadzir" and "GANTI NADZIR" reach the same routine.
TEST(StoredTransferDocuments, NadzirChangeAuctionAndDivision)
{
    // An empty type and a missing one are different. The nadzir letter with "" is compared and
    // fails as a wrong type, with nothing after "terdata ", while the letter without TIPE is said
    // to have no type. Types are compared without regard to case, so the third letter passes. In
    // the division the first deed lacks its number and the second its type, and the missing
    // officials are reported once, ahead of both; with an empty deed list they are not reported at
    // all.
    expectStoredDocsCases({
        {"nadzir: two letters of wrong types", "Ganti Nadzir",
         storedDocsRecord(R"("rawSurat":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"s","TIPE":"Surat Kuasa"},)"
                              R"({"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"s","TIPE":""},)"
                              R"({"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"s","TIPE":"surat keterangan ganti nadzir"}])"),
         {storedDocsStr(QStringLiteral("Tipe catatan ganti nadzir (7) tidak sesuai, seharusnya SURAT KETERANGAN GANTI NADZIR tetapi terdata Surat Kuasa")),
          storedDocsStr(QStringLiteral("Tipe catatan ganti nadzir (7) tidak sesuai, seharusnya SURAT KETERANGAN GANTI NADZIR tetapi terdata "))}},
        {"nadzir: a letter with nothing", "GANTI NADZIR", storedDocsRecord(R"("rawSurat":[{}])"),
         {storedDocsKel(QStringLiteral("Nomor surat ganti nadzir (7) belum terisi")),
          storedDocsKel(QStringLiteral("Tanggal surat ganti nadzir (7) belum terisi")),
          storedDocsKel(QStringLiteral("Pembuat surat ganti nadzir (7) belum terisi")),
          storedDocsKel(QStringLiteral("Surat belum memiliki selaku (7)")),
          storedDocsStr(QStringLiteral("Dokumen ganti nadzir (7) tidak memiliki tipe dokumen"))}},
        {"auction: both letter types pass, another fails", "Lelang",
         storedDocsRecord(R"("rawSurat":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"s","TIPE":"SURAT LELANG"},)"
                              R"({"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"s","TIPE":"Risalah Lelang"},)"
                              R"({"TIPE":"Berita Acara"}])"),
         {storedDocsKel(QStringLiteral("Nomor Risalah Lelang (7) belum terisi")),
          storedDocsKel(QStringLiteral("Tanggal Risalah Lelang (7) belum terisi")),
          storedDocsKel(QStringLiteral("Pejabat Pembuat Risalah Lelang (7) belum terisi")),
          storedDocsKel(QStringLiteral("Surat belum memiliki selaku (7)")),
          storedDocsStr(QStringLiteral("Tipe Risalah Lelang (7) tidak sesuai, seharusnya Risalah Lelang/Surat Lelang tetapi terdata Berita Acara"))}},
        {"auction: no letters", "Lelang", storedDocsRecord(""),
         {storedDocsKel(QStringLiteral("Lelang (7) tidak memiliki risalah lelang"))}},
        {"division: two deeds without officials", "PEMBAGIAN HAK BERSAMA",
         storedDocsRecord(R"("rawAkta":[{"TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":"akta pembagian hak bersama"},{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p"}])"),
         {storedDocsKel(QStringLiteral("PEMBAGIAN HAK BERSAMA (7) belum dilengkapi nama PPAT")),
          storedDocsKel(QStringLiteral("Nomor Akta Pembagian Hak Bersama (7) belum terisi")),
          storedDocsStr(QStringLiteral("Dokumen pembagian hak bersama (7) tidak memiliki tipe dokumen"))}},
        {"division: empty deeds, no official test", "PEMBAGIAN HAK BERSAMA", storedDocsRecord(R"("rawAkta":[])"),
         {storedDocsKel(QStringLiteral("Akta Peralihan Pembagian Hak Bersama (7) harus terisi"))}},
    });
}

// The entry can rest on several kinds of document, but only one is chosen and has its fields
// tested. A passed finding names the choice. Another kind that is filled adds the finding about
// more than one basis, which comes before it.
TEST(StoredTransferDocuments, InheritanceAndCourtOrders)
{
    // In the first case the deed list [{}] is filled and makes a second basis, yet its missing
    // number is not reported because the letters were chosen; the empty ruling list does not
    // count. In the second case the deed has PEMBUATDOKUMENID and its signer is still reported
    // missing, so inheritance does not take the signer from that field as the amnesty deeds do.
    // For the court order a ruling goes before a decree, and a decree's signer is satisfied by
    // NAMAPEGAWAI.
    expectStoredDocsCases({
        // Letters decide; a filled deed list is a second basis; the letter's type names it.
        {"inheritance: letters and deeds", "PEWARISAN",
         storedDocsRecord(R"("rawSurat":[{"TIPE":"Surat Keterangan Waris"}],"rawAkta":[{}],"rawAmarPengadilan":[])"),
         {storedDocsKel(QStringLiteral("Waris (7) memiliki alas hak lebih dari satu")),
          storedDocsKel(QStringLiteral("Waris (7) memiliki surat"), true),
          storedDocsKel(QStringLiteral("Nomor Surat Surat Keterangan Waris(7) belum terisi")),
          storedDocsKel(QStringLiteral("Tanggal Surat Surat Keterangan Waris(7) belum terisi")),
          storedDocsKel(QStringLiteral("Penanda Tangan suratSurat Keterangan Waris(7) belum terisi")),
          storedDocsKel(QStringLiteral("Surat Surat Keterangan Warisbelum memiliki selaku (7)"))}},
        {"inheritance: deeds, an empty ruling list", "PEWARISAN",
         storedDocsRecord(R"("rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p"}],"rawAmarPengadilan":[])"),
         {storedDocsKel(QStringLiteral("Waris (7) memiliki akta"), true),
          storedDocsKel(QStringLiteral("Penanda Tangan akta (7) belum terisi"))}},
        {"inheritance: rulings named by their type", "PEWARISAN",
         storedDocsRecord(R"("rawAmarPengadilan":[{"TIPE":"Penetapan","NOMOR":"1"}])"),
         {storedDocsKel(QStringLiteral("Waris (7) memiliki amar pengadilan"), true),
          storedDocsKel(QStringLiteral("Tanggal Penetapan (7) belum terisi")),
          storedDocsKel(QStringLiteral("Penanda Tangan Penetapan (7) belum terisi"))}},
        {"inheritance: no basis, empty forms", "PEWARISAN", R"({"rawDaftarIsian":[]})",
         {storedDocsKel(QStringLiteral("Daftar Isian PEWARISAN (7) harus terisi")),
          storedDocsKel(QStringLiteral("Waris (7) tidak memiliki Akta/Amar Pengadilan/Surat"))}},
        {"court order: empty forms have no prefix; rulings and a filled decree list", "PENETAPAN/PUTUSAN PENGADILAN",
         R"({"rawDaftarIsian":[],"rawAmarPengadilan":[{"NOMOR":"1","TANGGAL":"t"}],"rawSuratKeputusan":[{}]})",
         {storedDocsKel(QStringLiteral("PENETAPAN/PUTUSAN PENGADILAN (7) harus terisi")),
          storedDocsKel(QStringLiteral("Putusan Pengadilan (7) memiliki alas hak lebih dari satu")),
          storedDocsKel(QStringLiteral("Putusan Pengadilan (7) memiliki penetapan pengadilan"), true),
          storedDocsKel(QStringLiteral("Penanda Tangan putusan pengadilan (7) belum terisi"))}},
        {"court order: decrees", "PENETAPAN/PUTUSAN PENGADILAN", storedDocsRecord(R"("rawSuratKeputusan":[{"NOMOR":"1","NAMAPEGAWAI":"p"}])"),
         {storedDocsKel(QStringLiteral("Putusan Pengadilan (7) memiliki surat keputusan"), true),
          storedDocsKel(QStringLiteral("Tanggal Surat Keputusan (7) belum terisi"))}},
        {"court order: no basis", "PENETAPAN/PUTUSAN PENGADILAN", storedDocsRecord(""),
         {storedDocsKel(QStringLiteral("Putusan Pengadilan (7) tidak memiliki Penetapan Pengadilan/Keputusan Pengadilan/Surat Keputusan"))}},
    });
}

// Each company routine has its own wording for empty forms and its own field for the maker of a
// deed, so a text or field seen in one case must not be carried over to another.
TEST(StoredTransferDocuments, CompanyDeeds)
{
    // The first merger deed has a notary but no PEMBUATDOKUMENID and is reported without a maker,
    // and its type "Akta Merger" is refused, while "akta penggabungan" passes in lower case. For
    // the capital contribution two deeds give one finding and end the deed tests: neither their
    // empty fields nor the missing officials are reported. A single deed gets both tests, and its
    // empty type is a wrong type. The separation accepts an empty form list and reports only an
    // absent one.
    expectStoredDocsCases({
        // The merger's deeds are made by a deed official; every deed is tested.
        {"merger: two deeds", "MERGER",
         storedDocsRecord(R"("rawAkta":[{"NAMANOTARIS":"N","TIPE":"Akta Merger"},{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":"akta penggabungan"}])"),
         {storedDocsKel(QStringLiteral("Nomor Akta Penggabungan (7) belum terisi")),
          storedDocsKel(QStringLiteral("Tanggal Akta Penggabungan (7) belum terisi")),
          storedDocsKel(QStringLiteral("Pembuat Akta Merger (7) belum terisi")),
          storedDocsStr(QStringLiteral("Tipe Akta Penggabungan (7) tidak sesuai, seharusnya AKTA PENGGABUNGAN tetapi terdata Akta Merger"))}},
        {"merger: empty forms, no deeds", "MERGER", R"({"rawDaftarIsian":[]})",
         {storedDocsKel(QStringLiteral("Daftar MERGER (7) harus terisi")),
          storedDocsKel(QStringLiteral("Penggabungan Perseroan (7) tidak memiliki akta"))}},
        {"capital contribution: two deeds", "PEMASUKAN MODAL DALAM PERUSAHAAN",
         R"({"rawDaftarIsian":[],"rawAkta":[{},{}]})",
         {storedDocsKel(QStringLiteral("PEMASUKAN MODAL DALAM PERUSAHAAN (7) harus terisi")),
          storedDocsStr(QStringLiteral("Akta Peralihan Inbreng (7) lebih dari satu"))}},
        {"capital contribution: one deed, no officials", "PEMASUKAN MODAL DALAM PERUSAHAAN",
         storedDocsRecord(R"("rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":""}])"),
         {storedDocsKel(QStringLiteral("PEMASUKAN MODAL DALAM PERUSAHAAN (7) belum dilengkapi nama PPAT")),
          storedDocsStr(QStringLiteral("Tipe Akta Inbreng (7) tidak sesuai, seharusnya Akta Pemasukan Modal Ke Perusahaan tetapi terdata "))}},
        // Fusion: a blank-only notary counts as filled; separation: it does not.
        {"fusion", "PELEBURAN",
         storedDocsRecord(R"("rawAkta":[{"NOMOR":"1","TANGGAL":"t","NAMANOTARIS":" ","TIPE":"Akta Peleburan"}])"), {}},
        {"separation: present but empty forms pass", "PEMISAHAN PERSERO ATAU KOPERASI",
         R"({"rawDaftarIsian":[],"rawAkta":[{"NOMOR":"1","TANGGAL":"t","NAMANOTARIS":" "}]})",
         {storedDocsKel(QStringLiteral("Notaris pembuat Akta Pemisahan Perseroan Terbatas (7) belum terisi")),
          storedDocsStr(QStringLiteral("Dokumen pemisahan perseroan terbatas (7) tidak memiliki tipe dokumen"))}},
        {"separation: no forms, no deeds", "PEMISAHAN PERSERO ATAU KOPERASI", "{}",
         {storedDocsStr(QStringLiteral("PEMISAHAN PERSERO ATAU KOPERASI (7) tidak memiliki daftar isian")),
          storedDocsKel(QStringLiteral("PEMISAHAN PERSERO ATAU KOPERASI (7) tidak memiliki akta"))}},
    });
}

// Without a stored record there is nothing to test, so the routine's own findings about forms,
// letters and deeds must not follow.
TEST(StoredTransferDocuments, AMissingRecordNamesTheEntryAlone)
{
    // The three types stand for an auction, a deed-based transfer and an inheritance, and the
    // message repeats the type as the entry has it: "Pewarisan" stays in mixed case.
    for (const char* type : {"LELANG", "PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI", "Pewarisan"})
        EXPECT_EQ(runStoredDocsEntry(QString::fromLatin1(type), QByteArray()),
                  QList<Finding>{storedDocsKel(QStringLiteral("Data catatan ") + QString::fromLatin1(type)
                                               + QStringLiteral(" (7) tidak ditemukan pada blok data"))})
            << type;
}

} // namespace
