// The stored land-book bodies that the strata-title rows bind with options of their own: one
// entry of each through both stored dispatchers over the same stored records, each family's
// findings in full.
#include "checks/stored/StoredNoteFixture.h"

#include <gtest/gtest.h>

namespace {

// The entry (URUTAN 3) with its record kept in both versions, a land right carrying it, through
// one family's stored dispatcher.
QStringList storedFamilyRun(const char* type, const QByteArray& record, bool strata)
{
    // A new version for each run, so no record or finding of one case or family reaches the next.
    StoredNoteVersion v;
    // Every case uses sequence 3, which is the (3) in the expected messages.
    const RegisterEntry e = StoredNoteVersion::noteEntry(QString::fromUtf8(type), 3);
    // Both books list the entry itself. The general-agreement case relies on this: its relation
    // refers to catatan-uji, the entry's own id, so the lookup finds the cancellation and names
    // its type as the wrong one.
    v.detail->rawCatatan = QList<RegisterEntry>{e};
    v.strata->rawCatatan = v.detail->rawCatatan;
    // Without a right carrying the entry, a transfer such as HIBAH would get the finding that it
    // is missing from hakatastanah. The "1" marks the right as deleted, which still counts as a
    // link.
    v.landRight(e.CATATANID, QStringLiteral("1"));
    v.file(e, record.constData());
    // A fixed clock keeps the findings independent of the day the test runs.
    auto now = [] { return QDateTime(QDate(2024, 8, 17), QTime(9, 0)); };
    // The strata-title check is also handed a view of the land rights, built from the strata
    // version; the land-book check gets the version alone.
    if (strata)
        await(checkStoredStrataBookEntry(
            storedStrataBookEntryCheck(v.strata, e, v.run, now, RightsView::landRightsOf(v.strata))));
    else
        await(checkStoredLandBookEntry(storedLandBookEntryCheck(v.detail, e, v.run, now)));
    // Both dispatchers write to the same run, so the result is read from there whichever branch
    // was taken.
    return storedFindingTags(*v.run);
}

// A JSON fragment without braces: each case puts "{" before it and its own fields after a comma.
// With these forms complete, no finding about forms mixes into the expected lists.
const QByteArray kFamilyTransferForms = storedCompleteForms({"DI301", "DI208"});
const QByteArray kFamilyAgreementForms = storedCompleteForms({"DI303", "DI307"});

// One entry type and one record with two expectations, so any difference between the lists comes
// from the family and not from the data.
struct StoredFamilyCase {
    const char* what;
    const char* type;
    // The text of a whole JSON object, braces included. A field left out and a field holding an
    // empty list are different inputs to the rules.
    QByteArray record;
    // The full list in the order found, repeated lines included.
    QStringList landBook;
    QStringList strataBook;
};

// Where a rule gives both families the same result, both lists are still written out, so a change
// to one family's options shows up even when the other stays right.
TEST(StoredFamilyOptions, EachFamilyByItsTexts)
{
    const CipherSettings cipher;
    // One owner with a share but no currency or value. The land book reports both gaps, the
    // strata-title book neither, which is why its lists for the older mortgage forms are two lines
    // shorter.
    const QByteArray holderRight =
        R"("rawHakTanggungan":[{"RAWPEMILIK":[{"PORSI":"1","TIPEPEMILIKID":2,"NAMA":"Bank"}]}])";
    // Shared by HIPOTIK and CREDIT VERBAND. The empty rawAkta brings the finding that the deed
    // must be filled, and the mortgage book has a number and year but no entries, so it counts as
    // filled yet lacks its first entry.
    const QByteArray olderForm = "{" + kFamilyTransferForms + R"(,"rawHTHat":[{}],)" + holderRight
                                 + R"(,"rawAkta":[],"rawBukuTanahHT":{"NOMOR":"1","TAHUN":2020}})";
    // Some lines that look like slips are what the rules yield. Two gift deeds without a number
    // give the same line twice, and only the strata-title book adds that there is more than one
    // deed. A cessie without forms is reported twice in the land book and once in the other. For a
    // partial release, an empty form list is a finding in the land book alone, while an absent one
    // is a finding in both; an empty decree list still gives the line that a decree is there.
    const QList<StoredFamilyCase> cases{
        {"a gift with two deeds lacking their number and no PPAT list", "HIBAH",
         "{" + kFamilyTransferForms
             + R"(,"rawAkta":[{"TANGGAL":"2021-01-01","PEMBUATDOKUMENID":"p"},{"TANGGAL":"2021-01-01","PEMBUATDOKUMENID":"p"}]})",
         {"K3 HIBAH (3) belum dilengkapi nama PPAT", "+K3 Hibah (3) memiliki akta",
          "K3 Nomor Akta (3) belum terisi", "K3 Nomor Akta (3) belum terisi"},
         {"S3 Akta Hibah (3) lebih dari satu", "K3 HIBAH (3) belum dilengkapi nama PPAT",
          "+K3 Hibah (3) memiliki akta", "K3 Nomor Akta (3) belum terisi", "K3 Nomor Akta (3) belum terisi"}},
        {"a sale-agreement cancellation without relations", "PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI",
         "{" + kFamilyAgreementForms + R"(,"rawAkta":[{"NOMOR":"1","TANGGAL":"2021-01-01"}]})",
         {"K3 Notaris pembuat Perjanjian Pengikatan Jual Beli (3) belum terisi",
          "K3 Perjanjian Jual Beli yang dibatalkan oleh pembatalan Perjanjian Jual Beli belum terisi"},
         {"K3 Notaris pembuat Perjanjian Pengikatan Jual Beli (3) belum terisi"}},
        // The relation's entry is looked up in whichever book the check works on.
        {"a general-agreement cancellation related to an entry of another type", "PENGHAPUSAN PERJANJIAN UMUM",
         "{" + kFamilyAgreementForms
             + R"(,"rawAkta":[{"NOMOR":"1","TANGGAL":"2021-01-01","NAMANOTARIS":"Rina"}],"rawCatatanRelasi":[{"CATATANID":"r","REFERENSI":"catatan-uji"}]})",
         {"S3 Pembatalan Perjanjian berelasi dengan PENGHAPUSAN PERJANJIAN UMUM seharusnya Perjanjian Umum"},
         {"S3 Pembatalan Perjanjian berelasi dengan PENGHAPUSAN PERJANJIAN UMUM seharusnya Perjanjian Umum"}},
        {"a company merger deed without its maker", "MERGER",
         "{" + kFamilyTransferForms
             + R"(,"rawAkta":[{"NOMOR":"1","TANGGAL":"2021-01-01","NAMANOTARIS":"Rina","TIPE":"Akta Penggabungan"}]})",
         {"K3 Pembuat Akta Merger (3) belum terisi"},
         {"K3 Pembuat Akta Penggabungan (3) belum terisi"}},
        {"a consolidation deed of another type", "PELEBURAN",
         "{" + kFamilyTransferForms
             + R"(,"rawAkta":[{"NOMOR":"1","TANGGAL":"2021-01-01","NAMANOTARIS":"Rina","TIPE":"Akta Jual Beli"}]})",
         {"S3 Tipe Akta Peleburan (3) tidak sesuai, seharusnya AKTA PELEBURAN tetapi terdata Akta Jual Beli"},
         {"S3 Tipe Akta Merger (3) tidak sesuai, seharusnya AKTA PELEBURAN tetapi terdata Akta Jual Beli"}},
        {"a hypothec on one land right, its mortgage right without currency or value", "HIPOTIK", olderForm,
         {"+K0 Data pemilik pada catatan HIPOTIK sudah valid", "S3 Hipotik (3) tidak memiliki tipe mata uang",
          "S3 Hipotik (3) tidak memiliki nilai", "+S3 Hipotik (3) terikat dengan satu hak atas tanah",
          "S3 Hipotik (3) tidak memiliki catatan pertama pada Buku Tanah HT", "K3 Hipotik (3) harus terisi",
          "+S3 Buku Tanah Hipotik (3) telah terisi"},
         {"+K0 Data pemilik pada catatan HIPOTIK sudah valid", "+S3 Hipotik (3) terikat dengan satu hak atas tanah",
          "S3 Hipotik (3) tidak memiliki catatan pertama pada Buku Tanah Hipotik", "K3 Akta Hipotik (3) harus terisi",
          "+S3 Buku Tanah Hipotik (3) telah terisi"}},
        {"a credit verband the same", "CREDIT VERBAND", olderForm,
         {"+K0 Data pemilik pada catatan CREDIT VERBAND sudah valid", "S3 Credit Verband (3) tidak memiliki tipe mata uang",
          "S3 Credit Verband (3) tidak memiliki nilai", "+S3 Credit Verband (3) terikat dengan satu hak atas tanah",
          "S3 Credit Verband (3) tidak memiliki catatan pertama pada Buku Tanah HT", "K3 Credit Verband (3) harus terisi",
          "+S3 Buku Tanah Credit Verband (3) telah terisi"},
         {"+K0 Data pemilik pada catatan CREDIT VERBAND sudah valid",
          "+S3 Credit Verband (3) terikat dengan satu hak atas tanah",
          "S3 Credit Verband (3) tidak memiliki catatan pertama pada Buku Tanah Credit Verband",
          "K3 Akta Credit Verband (3) harus terisi", "+S3 Buku Tanah Credit Verband (3) telah terisi"}},
        {"a cessie without forms, links, mortgage-book entry or deeds", "CESSIE", "{}",
         {"S3 CESSIE (3) tidak memiliki daftar isian", "S3 CESSIE (3) tidak memiliki daftar isian",
          "+S3 Cessie (3) tidak memiliki hak atas tanah", "S3 Cessie (3) tidak memiliki catatan pada Buku Tanah HT",
          "K3 Catatan Cessie (3) tidak memiliki akta"},
         {"S3 CESSIE (3) tidak memiliki daftar isian", "+S3 Cessie (3) tidak memiliki hak atas tanah",
          "S3 Cessie (3) tidak memiliki catatan pada Buku Tanah HT", "K3 Catatan Cessie (3) tidak memiliki akta"}},
        {"a partial release with an empty form list and a decree beside regulations", "PELEPASAN SEBAGIAN HAK",
         R"({"rawDaftarIsian":[],"rawSuratKeputusan":[{"TANGGAL":"2021-01-01","NAMAPEGAWAI":"Budi"}],"rawPeraturan":[{}]})",
         {"K3 Daftar PELEPASAN SEBAGIAN HAK (3) harus terisi", "+K3 Penghapusan Sebagian Hak (3) memiliki surat keputusan",
          "K3 Nomor Surat Keputusan (3) belum terisi"},
         {"+K3 Pelepasan Sebagian Hak (3) memiliki surat keputusan", "K3 Nomor Surat Keputusan (3) belum terisi"}},
        {"a partial release without forms", "PELEPASAN SEBAGIAN HAK", R"({"rawSuratKeputusan":[]})",
         {"S3 PELEPASAN SEBAGIAN HAK (3) tidak memiliki daftar isian", "+K3 Penghapusan Sebagian Hak (3) memiliki surat keputusan"},
         {"S3 PELEPASAN SEBAGIAN HAK (3) tidak memiliki daftar isian", "+K3 Pelepasan Sebagian Hak (3) memiliki surat keputusan"}},
        {"a certificate cancellation in mixed case without a basis", "Pembatalan Sertipikat", "{" + kFamilyTransferForms + "}",
         {"K3 Penghapusan Hak (3) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan"},
         {"K3 Pembatalan Sertipikat (3) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan"}},
        {"a deletion without forms, resting on a regulation without its subject", "PENGHAPUSAN HAK",
         R"({"rawPeraturan":[{"NOMOR":"1","TANGGAL":"2021-01-01","NAMAKETENTUAN":"PP"}]})",
         {"+K3 Penghapusan Hak (3) memiliki peraturan", "K3 Uraian peraturan (3) belum terisi"},
         {"S3 PENGHAPUSAN HAK (3) tidak memiliki daftar isian", "+K3 Penghapusan Hak (3) memiliki peraturan",
          "K3 Uraian peraturan (3) belum terisi"}},
    };
    // The expectations do not stop the loop, so one run shows every case that differs, in either
    // family.
    for (const StoredFamilyCase& c : cases) {
        // Joined into one text, the lists must match in content, order and number of lines, and a
        // failure prints them line by line.
        EXPECT_EQ(storedFamilyRun(c.type, c.record, false).join('\n').toStdString(), c.landBook.join('\n').toStdString())
            << "land book: " << c.what;
        // The same type and record again, with only the family switched; the run builds its own
        // version, so the order of the two calls does not matter.
        EXPECT_EQ(storedFamilyRun(c.type, c.record, true).join('\n').toStdString(), c.strataBook.join('\n').toStdString())
            << "strata-title book: " << c.what;
    }
}

} // namespace
