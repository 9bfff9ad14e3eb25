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

// The entry (URUTAN 7) of the given type with its stored record, a deleted land right carrying
// it (the dispatcher's link counts deleted rights; the routines make no land-right count).
QList<Finding> runStoredTransferEntry(const QString& type, const QByteArray& record)
{
    RegisterEntry e;
    e.CATATANID = QStringLiteral("transfer-entry");
    e.TIPE = type;
    e.URUTAN = 7;
    auto detail = std::make_shared<LandBookDetail>();
    detail->rawCatatan = QList<RegisterEntry>{e};
    LandRight right;
    right.HAKATASTANAHID = e.CATATANID;
    right.STATUSHAPUS = QStringLiteral("1");
    detail->rawHakAtasTanah = QList<LandRight>{right};
    detail->entryRecords.storeAnswer(e, jsonObjectFromText(record, "stored record"));
    auto findings = std::make_shared<QList<Finding>>();
    await(checkStoredLandBookEntry(storedLandBookEntryCheck(detail, e, findings, [] { return QDateTime(); })));
    return *findings;
}

Finding storedTransferKel(const QString& m, bool passed = false)
{
    return Finding(m, Category::Kelengkapan, passed, 7);
}
Finding storedTransferStr(const QString& m)
{
    return Finding(m, Category::Struktur, false, 7);
}

// Complete registry forms; the routines' document findings follow alone.
const QByteArray kStoredTransferForms =
    R"("rawDaftarIsian":[{"KODEDI":"DI301","NOMOR":"1","TAHUN":2020,"TANGGAL":"t"},{"KODEDI":"DI208","NOMOR":"2","TAHUN":2020,"TANGGAL":"t"}])";

QByteArray storedTransferRecord(const QByteArray& members)
{
    return "{" + kStoredTransferForms + (members.isEmpty() ? QByteArray() : "," + members) + "}";
}

struct StoredTransferCase {
    const char* what;
    const char* type;
    QByteArray record;
    QList<Finding> expected;
};

void expectStoredTransferCases(const QList<StoredTransferCase>& cases)
{
    for (const StoredTransferCase& c : cases)
        EXPECT_EQ(runStoredTransferEntry(QString::fromLatin1(c.type), c.record), c.expected) << c.what;
}

TEST(StoredTransferRules, TaxAmnestyLettersAndDeeds)
{
    expectStoredTransferCases({
        {"nominee: no forms, empty letters", "Peralihan Pengampunan Pajak - Nominee", R"({"rawSurat":[]})",
         {storedTransferStr(QStringLiteral("Peralihan Pengampunan Pajak - Nominee (7) tidak memiliki daftar isian")),
          storedTransferKel(QStringLiteral("Surat (7) harus terisi"))}},
        {"heirs' statement: a deleted letter with nothing filled", "PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS",
         storedTransferRecord(R"("rawSurat":[{"STATUSHAPUS":"1","TIPE":""}])"),
         {storedTransferKel(QStringLiteral("Nomor Surat (7) belum terisi")),
          storedTransferKel(QStringLiteral("Tanggal Surat (7) belum terisi")),
          storedTransferKel(QStringLiteral("Pembuat Surat (7) belum terisi")),
          storedTransferKel(QStringLiteral("Surat belum memiliki selaku (7)"))}},
        {"plain amnesty: no letters", "PERALIHAN PENGAMPUNAN PAJAK", storedTransferRecord(""),
         {storedTransferKel(QStringLiteral("Pengampunan Pajak (7) tidak memiliki surat pendukung"))}},
        {"plain amnesty: a letter without type", "PERALIHAN PENGAMPUNAN PAJAK",
         storedTransferRecord(R"("rawSurat":[{"NOMOR":"1","TANGGAL":"t","SELAKU":"s"}])"),
         {storedTransferKel(QStringLiteral("Pembuat Surat pendukung pengampunan pajak (7) belum terisi")),
          storedTransferStr(QStringLiteral("Surat (7) tidak tidak memiliki tipe "))}},
        {"gift agreement: a deed with nothing", "PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH",
         storedTransferRecord(R"("rawAkta":[{"NAMANOTARIS":"N"}])"),
         {storedTransferKel(QStringLiteral("Nomor Akta Peralihan (7) belum terisi")),
          storedTransferKel(QStringLiteral("Tanggal Akta Peralihan (7) belum terisi")),
          storedTransferKel(QStringLiteral("PPAT pembuat Akta Peralihan (7) belum terisi")),
          storedTransferStr(QStringLiteral("Akta (7) tidak memiliki tipe "))}},
        {"sale agreement: no deeds", "PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI", storedTransferRecord(""),
         {storedTransferKel(QStringLiteral("Peralihan Jual Beli (7) tidak memiliki akta"))}},
        {"exchange agreement: empty deeds", "PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR",
         storedTransferRecord(R"("rawAkta":[])"),
         {storedTransferKel(QStringLiteral("Akta Peralihan (7) harus terisi"))}},
        {"exchange agreement: a deed without type", "PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR",
         storedTransferRecord(R"("rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p"}])"),
         {storedTransferStr(QStringLiteral("Akta (7) tidak tidak memiliki tipe "))}},
    });
}

TEST(StoredTransferRules, NadzirChangeAuctionAndDivision)
{
    expectStoredTransferCases({
        {"nadzir: two letters of wrong types", "Ganti Nadzir",
         storedTransferRecord(R"("rawSurat":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"s","TIPE":"Surat Kuasa"},)"
                              R"({"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"s","TIPE":""},)"
                              R"({"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"s","TIPE":"surat keterangan ganti nadzir"}])"),
         {storedTransferStr(QStringLiteral("Tipe catatan ganti nadzir (7) tidak sesuai, seharusnya SURAT KETERANGAN GANTI NADZIR tetapi terdata Surat Kuasa")),
          storedTransferStr(QStringLiteral("Tipe catatan ganti nadzir (7) tidak sesuai, seharusnya SURAT KETERANGAN GANTI NADZIR tetapi terdata "))}},
        {"nadzir: a letter with nothing", "GANTI NADZIR", storedTransferRecord(R"("rawSurat":[{}])"),
         {storedTransferKel(QStringLiteral("Nomor surat ganti nadzir (7) belum terisi")),
          storedTransferKel(QStringLiteral("Tanggal surat ganti nadzir (7) belum terisi")),
          storedTransferKel(QStringLiteral("Pembuat surat ganti nadzir (7) belum terisi")),
          storedTransferKel(QStringLiteral("Surat belum memiliki selaku (7)")),
          storedTransferStr(QStringLiteral("Dokumen ganti nadzir (7) tidak memiliki tipe dokumen"))}},
        {"auction: both letter types pass, another fails", "Lelang",
         storedTransferRecord(R"("rawSurat":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"s","TIPE":"SURAT LELANG"},)"
                              R"({"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMEN":"p","SELAKU":"s","TIPE":"Risalah Lelang"},)"
                              R"({"TIPE":"Berita Acara"}])"),
         {storedTransferKel(QStringLiteral("Nomor Risalah Lelang (7) belum terisi")),
          storedTransferKel(QStringLiteral("Tanggal Risalah Lelang (7) belum terisi")),
          storedTransferKel(QStringLiteral("Pejabat Pembuat Risalah Lelang (7) belum terisi")),
          storedTransferKel(QStringLiteral("Surat belum memiliki selaku (7)")),
          storedTransferStr(QStringLiteral("Tipe Risalah Lelang (7) tidak sesuai, seharusnya Risalah Lelang/Surat Lelang tetapi terdata Berita Acara"))}},
        {"auction: no letters", "Lelang", storedTransferRecord(""),
         {storedTransferKel(QStringLiteral("Lelang (7) tidak memiliki risalah lelang"))}},
        {"division: two deeds without officials", "PEMBAGIAN HAK BERSAMA",
         storedTransferRecord(R"("rawAkta":[{"TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":"akta pembagian hak bersama"},{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p"}])"),
         {storedTransferKel(QStringLiteral("PEMBAGIAN HAK BERSAMA (7) belum dilengkapi nama PPAT")),
          storedTransferKel(QStringLiteral("Nomor Akta Pembagian Hak Bersama (7) belum terisi")),
          storedTransferStr(QStringLiteral("Dokumen pembagian hak bersama (7) tidak memiliki tipe dokumen"))}},
        {"division: empty deeds, no official test", "PEMBAGIAN HAK BERSAMA", storedTransferRecord(R"("rawAkta":[])"),
         {storedTransferKel(QStringLiteral("Akta Peralihan Pembagian Hak Bersama (7) harus terisi"))}},
    });
}

TEST(StoredTransferRules, InheritanceAndCourtOrders)
{
    expectStoredTransferCases({
        // Letters decide; a filled deed list is a second basis; the letter's type names it.
        {"inheritance: letters and deeds", "PEWARISAN",
         storedTransferRecord(R"("rawSurat":[{"TIPE":"Surat Keterangan Waris"}],"rawAkta":[{}],"rawAmarPengadilan":[])"),
         {storedTransferKel(QStringLiteral("Waris (7) memiliki alas hak lebih dari satu")),
          storedTransferKel(QStringLiteral("Waris (7) memiliki surat"), true),
          storedTransferKel(QStringLiteral("Nomor Surat Surat Keterangan Waris(7) belum terisi")),
          storedTransferKel(QStringLiteral("Tanggal Surat Surat Keterangan Waris(7) belum terisi")),
          storedTransferKel(QStringLiteral("Penanda Tangan suratSurat Keterangan Waris(7) belum terisi")),
          storedTransferKel(QStringLiteral("Surat Surat Keterangan Warisbelum memiliki selaku (7)"))}},
        {"inheritance: deeds, an empty ruling list", "PEWARISAN",
         storedTransferRecord(R"("rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p"}],"rawAmarPengadilan":[])"),
         {storedTransferKel(QStringLiteral("Waris (7) memiliki akta"), true),
          storedTransferKel(QStringLiteral("Penanda Tangan akta (7) belum terisi"))}},
        {"inheritance: rulings named by their type", "PEWARISAN",
         storedTransferRecord(R"("rawAmarPengadilan":[{"TIPE":"Penetapan","NOMOR":"1"}])"),
         {storedTransferKel(QStringLiteral("Waris (7) memiliki amar pengadilan"), true),
          storedTransferKel(QStringLiteral("Tanggal Penetapan (7) belum terisi")),
          storedTransferKel(QStringLiteral("Penanda Tangan Penetapan (7) belum terisi"))}},
        {"inheritance: no basis, empty forms", "PEWARISAN", R"({"rawDaftarIsian":[]})",
         {storedTransferKel(QStringLiteral("Daftar Isian PEWARISAN (7) harus terisi")),
          storedTransferKel(QStringLiteral("Waris (7) tidak memiliki Akta/Amar Pengadilan/Surat"))}},
        {"court order: empty forms have no prefix; rulings and a filled decree list", "PENETAPAN/PUTUSAN PENGADILAN",
         R"({"rawDaftarIsian":[],"rawAmarPengadilan":[{"NOMOR":"1","TANGGAL":"t"}],"rawSuratKeputusan":[{}]})",
         {storedTransferKel(QStringLiteral("PENETAPAN/PUTUSAN PENGADILAN (7) harus terisi")),
          storedTransferKel(QStringLiteral("Putusan Pengadilan (7) memiliki alas hak lebih dari satu")),
          storedTransferKel(QStringLiteral("Putusan Pengadilan (7) memiliki penetapan pengadilan"), true),
          storedTransferKel(QStringLiteral("Penanda Tangan putusan pengadilan (7) belum terisi"))}},
        {"court order: decrees", "PENETAPAN/PUTUSAN PENGADILAN", storedTransferRecord(R"("rawSuratKeputusan":[{"NOMOR":"1","NAMAPEGAWAI":"p"}])"),
         {storedTransferKel(QStringLiteral("Putusan Pengadilan (7) memiliki surat keputusan"), true),
          storedTransferKel(QStringLiteral("Tanggal Surat Keputusan (7) belum terisi"))}},
        {"court order: no basis", "PENETAPAN/PUTUSAN PENGADILAN", storedTransferRecord(""),
         {storedTransferKel(QStringLiteral("Putusan Pengadilan (7) tidak memiliki Penetapan Pengadilan/Keputusan Pengadilan/Surat Keputusan"))}},
    });
}

TEST(StoredTransferRules, CompanyDeeds)
{
    expectStoredTransferCases({
        // The merger's deeds are made by a deed official; every deed is tested.
        {"merger: two deeds", "MERGER",
         storedTransferRecord(R"("rawAkta":[{"NAMANOTARIS":"N","TIPE":"Akta Merger"},{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":"akta penggabungan"}])"),
         {storedTransferKel(QStringLiteral("Nomor Akta Penggabungan (7) belum terisi")),
          storedTransferKel(QStringLiteral("Tanggal Akta Penggabungan (7) belum terisi")),
          storedTransferKel(QStringLiteral("Pembuat Akta Merger (7) belum terisi")),
          storedTransferStr(QStringLiteral("Tipe Akta Penggabungan (7) tidak sesuai, seharusnya AKTA PENGGABUNGAN tetapi terdata Akta Merger"))}},
        {"merger: empty forms, no deeds", "MERGER", R"({"rawDaftarIsian":[]})",
         {storedTransferKel(QStringLiteral("Daftar MERGER (7) harus terisi")),
          storedTransferKel(QStringLiteral("Penggabungan Perseroan (7) tidak memiliki akta"))}},
        {"capital contribution: two deeds", "PEMASUKAN MODAL DALAM PERUSAHAAN",
         R"({"rawDaftarIsian":[],"rawAkta":[{},{}]})",
         {storedTransferKel(QStringLiteral("PEMASUKAN MODAL DALAM PERUSAHAAN (7) harus terisi")),
          storedTransferStr(QStringLiteral("Akta Peralihan Inbreng (7) lebih dari satu"))}},
        {"capital contribution: one deed, no officials", "PEMASUKAN MODAL DALAM PERUSAHAAN",
         storedTransferRecord(R"("rawAkta":[{"NOMOR":"1","TANGGAL":"t","PEMBUATDOKUMENID":"p","TIPE":""}])"),
         {storedTransferKel(QStringLiteral("PEMASUKAN MODAL DALAM PERUSAHAAN (7) belum dilengkapi nama PPAT")),
          storedTransferStr(QStringLiteral("Tipe Akta Inbreng (7) tidak sesuai, seharusnya Akta Pemasukan Modal Ke Perusahaan tetapi terdata "))}},
        // Fusion: a blank-only notary counts as filled; separation: it does not.
        {"fusion", "PELEBURAN",
         storedTransferRecord(R"("rawAkta":[{"NOMOR":"1","TANGGAL":"t","NAMANOTARIS":" ","TIPE":"Akta Peleburan"}])"), {}},
        {"separation: present but empty forms pass", "PEMISAHAN PERSERO ATAU KOPERASI",
         R"({"rawDaftarIsian":[],"rawAkta":[{"NOMOR":"1","TANGGAL":"t","NAMANOTARIS":" "}]})",
         {storedTransferKel(QStringLiteral("Notaris pembuat Akta Pemisahan Perseroan Terbatas (7) belum terisi")),
          storedTransferStr(QStringLiteral("Dokumen pemisahan perseroan terbatas (7) tidak memiliki tipe dokumen"))}},
        {"separation: no forms, no deeds", "PEMISAHAN PERSERO ATAU KOPERASI", "{}",
         {storedTransferStr(QStringLiteral("PEMISAHAN PERSERO ATAU KOPERASI (7) tidak memiliki daftar isian")),
          storedTransferKel(QStringLiteral("PEMISAHAN PERSERO ATAU KOPERASI (7) tidak memiliki akta"))}},
    });
}

} // namespace
