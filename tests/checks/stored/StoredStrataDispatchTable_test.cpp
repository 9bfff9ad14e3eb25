/*
 * Holds the strata-title dispatch table to a written-out copy and then runs its entry types
 * through the stored checks. The copy, storedStrataExpectedRows, serves twice: it is compared row
 * by row with the real table, and its names supply the types for the two runs over whole books.
 * Those runs build a sound book with one entry of the type and look for the \"missing\" and
 * \"unreadable\" messages about its record. A new row in the table therefore needs its row in the
 * copy, at the same position, and new totals.
 */
#include "checks/stored/StoredRunnerFixture.h"

#include "checks/stored/StoredLandBookDispatcher.h"
#include "checks/stored/StoredStrataBookDispatcher.h"

#include <gtest/gtest.h>

namespace {

// One expected row: the type names that share a routine, the routine's name as text, and whether
// the row carries the guard that asks for a land right linked to the entry.
struct StrataTableRow {
    QStringList names;
    const char* routine;
    bool landRightLink;
};

// The stored strata-title table as the officers' rules give it, row by row.
const QList<StrataTableRow> storedStrataExpectedRows{
    {{"PENGECEKAN SERTIPIKAT", "PENGECEKAN SERTIPIKAT ONLINE"}, "checkStoredStrataBookEntryPengecekan", false},
    {{"KETERANGAN STATUS TANAH", "SURAT KETERANGAN PENDAFTARAN TANAH"}, "checkStoredStrataBookEntrySkpt", false},
    {{"JUAL BELI", "JUAL BELI HGB BADAN HUKUM"}, "checkStoredStrataBookEntryJualBeli", true},
    {{"PERJANJIAN PENGIKATAN JUAL BELI"}, "checkStoredStrataBookEntryPerjanjianJualBeli", false},
    {{"PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI"}, "checkStoredStrataBookEntryPembatalanPerjanjianJualBeli", false},
    {{"PERJANJIAN UMUM"}, "checkStoredStrataBookEntryPerjanjianUmum", false},
    {{"PENGHAPUSAN PERJANJIAN UMUM"}, "checkStoredStrataBookEntryPembatalanPerjanjianUmum", false},
    {{"TUKAR MENUKAR"}, "checkStoredStrataBookEntryTukarMenukar", true},
    {{"HIBAH"}, "checkStoredStrataBookEntryHibah", true},
    {{"MERGER"}, "checkStoredStrataBookEntryMerger", true},
    {{"PEMASUKAN MODAL DALAM PERUSAHAAN"}, "checkStoredStrataBookEntryInbreng", true},
    {{"PEMBAGIAN HAK BERSAMA"}, "checkStoredStrataBookEntryPembagianHakBersama", true},
    {{"PELEBURAN"}, "checkStoredStrataBookEntryPeleburanPersero", true},
    {{"LELANG"}, "checkStoredStrataBookEntryLelang", true},
    {{"PEMISAHAN PERSERO ATAU KOPERASI"}, "checkStoredStrataBookEntryPemisahanPerseroAtauKoperasi", true},
    {{"PENETAPAN/PUTUSAN PENGADILAN"}, "checkStoredStrataBookEntryPutusanPengadilan", true},
    {{"PEWARISAN"}, "checkStoredStrataBookEntryWaris", true},
    {{"GANTI NADZIR"}, "checkStoredStrataBookEntryGantiNadzir", true},
    {{"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH"}, "checkStoredStrataBookEntryPengampunanPajakPerjanjianHibah", true},
    {{"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI"}, "checkStoredStrataBookEntryPengampunanPajakPerjanjianJualBeli", true},
    {{"PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR"}, "checkStoredStrataBookEntryPengampunanPajakPerjanjianTukarMenukar", true},
    {{"PERALIHAN PENGAMPUNAN PAJAK"}, "checkStoredStrataBookEntryPengampunanPajak", true},
    {{"PERALIHAN PENGAMPUNAN PAJAK - NOMINEE"}, "checkStoredStrataBookEntryPengampunanPajakNominee", true},
    {{"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN"}, "checkStoredStrataBookEntryPengampunanPajakPerjanjianDibawahTangan", true},
    {{"PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS"}, "checkStoredStrataBookEntryPengampunanPajakPernyataanAhliWaris", true},
    {{"HAK TANGGUNGAN", "HAK TANGGUNGAN ONLINE"}, "checkStoredStrataBookEntryHakTanggungan", false},
    {{"HIPOTIK"}, "checkStoredStrataBookEntryHipotik", false},
    {{"CREDIT VERBAND"}, "checkStoredStrataBookEntryCreditVerband", false},
    {{"CESSIE", "CESSIE ONLINE"}, "checkStoredStrataBookEntryCessie", false},
    {{"SUBROGASI", "SUBROGASI ONLINE"}, "checkStoredStrataBookEntrySubrogasi", false},
    {{"MERGER HAK TANGGUNGAN", "MERGER HAK TANGGUNGAN ONLINE"}, "checkStoredStrataBookEntryMergerHakTanggungan", false},
    {{"PELEBURAN KREDITOR", "PELEBURAN KREDITOR ONLINE"}, "checkStoredStrataBookEntryPeleburanKreditor", false},
    {{"PEMISAHAN KREDITOR", "PEMISAHAN KREDITOR ONLINE"}, "checkStoredStrataBookEntryPemisahanKreditor", false},
    {{"GANTI NAMA PEMEGANG HAK TANGGUNGAN", "GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE"}, "checkStoredStrataBookEntryGantiNamaHakTanggungan", false},
    {{"PERUBAHAN DATA"}, "checkStoredStrataBookEntryPerubahanDataHakTanggungan", false},
    {{"ROYA", "ROYA ONLINE"}, "checkStoredStrataBookEntryRoya", false},
    {{"PEMECAHAN"}, "checkStoredStrataBookEntryPemecahan", false},
    {{"PEMISAHAN"}, "checkStoredStrataBookEntryPemisahan", false},
    {{"PENGGABUNGAN"}, "checkStoredStrataBookEntryPenggabungan", false},
    {{"PERPANJANGAN HAK TANAH BERSAMA"}, "checkStoredStrataBookEntryPerpanjanganHakTanahBersama", false},
    {{"PEMBARUAN HAK TANAH BERSAMA"}, "checkStoredStrataBookEntryPembaruanHakTanahBersama", false},
    {{"GANTI DESA", "GANTI WILAYAH KABUPATEN/KOTA"}, "checkStoredStrataBookEntryGantiDesa", false},
    {{"PENGGANTIAN SERTIPIKAT"}, "checkStoredStrataBookEntryGantiSertipikat", false},
    {{"BLOKIR"}, "checkStoredStrataBookEntryBlokir", false},
    {{"BLOKIR KEMENTERIAN"}, "checkStoredStrataBookEntryBlokirKementerian", false},
    {{"PENCABUTAN BLOKIR"}, "checkStoredStrataBookEntryPencabutanBlokir", false},
    {{"PENCABUTAN BLOKIR KEMENTERIAN"}, "checkStoredStrataBookEntryPencabutanBlokirKementerian", false},
    {{"SITA"}, "checkStoredStrataBookEntrySita", false},
    {{"PENGANGKATAN SITA"}, "checkStoredStrataBookEntryPengangkatanSita", false},
    {{"STATUS QUO"}, "checkStoredStrataBookEntryStatusQuo", false},
    {{"GANTI BLANKO", "PENATAAN BATAS"}, "checkStoredStrataBookEntryGantiBlanko", false},
    {{"GANTI BLANKO HT"}, "checkStoredStrataBookEntryGantiBlankoHakTanggungan", false},
    {{"IZIN PERUBAHAN PENGGUNAAN TANAH", "PERUBAHAN PENGGUNAAN TANAH"}, "checkStoredStrataBookEntryIppt", false},
    {{"PELEPASAN SEBAGIAN HAK"}, "checkStoredStrataBookEntryPelepasanSebagian", false},
    {{"PEMBATALAN SERTIPIKAT"}, "checkStoredStrataBookEntryPembatalanSertipikat", false},
    {{"PENGHAPUSAN HAK"}, "checkStoredStrataBookEntryPenghapusanHak", false},
    {{"PEMULIHAN HAK"}, "checkStoredStrataBookEntryPemulihanHak", false},
    {{"HAK MILIK RUMAH SUSUN"}, "checkStoredStrataBookEntryHakMilikRumahSusun", false},
    {{"PEMBATALAN PERALIHAN HAK"}, "checkStoredStrataBookEntryPembatalanPeralihan", false},
    {{"GANTI NAMA"}, "checkStoredStrataBookEntryGantiNama", false},
    {{"PERKARA PERTANAHAN"}, "checkStoredStrataBookEntryPerkaraPertanahan", false},
    {{"TANAH TERINDIKASI TERLANTAR"}, "checkStoredStrataBookEntryTanahTerindikasiTerlantar", false},
    {{"PERBAIKAN DATA"}, "checkStoredStrataBookEntryPerbaikanData", false},
};

// Rows are compared by position, so a reordered table fails even when it holds the same rows.
TEST(StoredStrataDispatchTable, RowsNamesRoutinesAndGuards)
{
    const QList<EntryDispatchRow>& table = storedStrataBookDispatchTable();
    // Both sizes are asserted, not merely expected, because the loop reads the two lists with one
    // index and a shorter copy would be read past its end.
    ASSERT_EQ(table.size(), 63);
    ASSERT_EQ(storedStrataExpectedRows.size(), 63);
    qsizetype names = 0;
    for (qsizetype i = 0; i < table.size(); ++i) {
        const StrataTableRow& want = storedStrataExpectedRows.at(i);
        // The order of the names within a row counts too.
        EXPECT_EQ(table.at(i).typeNames, want.names) << i;
        // Compares the characters of the two C strings; a plain equality would compare their
        // addresses.
        EXPECT_STREQ(table.at(i).routineName, want.routine) << i;
        // The guard is expected on the sale row and on the run of transfers from \"TUKAR MENUKAR\"
        // to the last tax-amnesty row, 19 rows in all. The agreements between them and the rows
        // from \"HAK TANGGUNGAN\" on have none.
        EXPECT_EQ(table.at(i).guard, want.landRightLink) << want.routine;
        EXPECT_FALSE(filesRecordOnly(table.at(i))) << want.routine;
        names += table.at(i).typeNames.size();
    }
    // Of the 63 rows, 14 hold two names and the others one, so 63 + 14 = 77. A name added to a row
    // changes this total even though the row count stays the same.
    EXPECT_EQ(names, 77);
}

// Several of these names lie close to ones the table does have. \"PERPANJANGAN HAK\" is the
// beginning of \"PERPANJANGAN HAK TANAH BERSAMA\", and \"HAK MILIK SATUAN RUMAH SUSUN\" differs
// from a listed name by one word. A lookup by prefix or by likeness would find a row for them, so
// a null result also shows that it does neither.
TEST(StoredStrataDispatchTable, LandBookOnlyTypesHaveNoRow)
{
    for (const char* type : {"WAKAF", "RALAT NAMA", "PEMINDAHAN/PERALIHAN HAK ATAS TANAH", "PEMBATALAN PERJANJIAN UMUM",
                             "PERPANJANGAN HAK", "PEMBARUAN HAK", "PERUBAHAN HAK", "PENINGKATAN HAK", "PENURUNAN HAK",
                             "HAK MILIK SATUAN RUMAH SUSUN", "PENDAFTARAN HAK MILIK RUMAH SUSUN", "DOKUMEN TERHUTANG",
                             "PENETAPAN TANAH TERLANTAR", "PEMBATALAN PENGGANTIAN SERTIPIKAT"})
        EXPECT_EQ(storedStrataBookDispatchRow(QString::fromUtf8(type)), nullptr) << type;
    // An inheritance of a mortgage gets no stored rule in either family.
    for (const char* type : {"PEWARISAN HAK TANGGUNGAN", "PEWARISAN HAK TANGGUNGAN ONLINE"}) {
        // \"PEWARISAN\" alone has a strata-title row, so this longer name must not fall back to
        // it.
        EXPECT_EQ(storedStrataBookDispatchRow(QString::fromUtf8(type)), nullptr) << type;
        EXPECT_EQ(storedLandBookDispatchRow(QString::fromUtf8(type)), nullptr) << type;
    }
    // Names are compared whole.
    EXPECT_STREQ(storedStrataBookDispatchRow(QStringLiteral("MERGER HAK TANGGUNGAN"))->routineName,
                 "checkStoredStrataBookEntryMergerHakTanggungan");
}

} // namespace

namespace {

// Every type of the table on a strata-title version that holds no record of it: the entry's
// record is reported missing, and no body trips over the strata-title detail. The strata-unit
// registration and the two land-use types, whose records a version may rightly lack, get no
// finding for it.
TEST(StoredStrataDispatchTable, EveryTypeWithoutItsRecordIsReportedMissing)
{
    const CipherSettings cipher;
    // These read no record of their own.
    const QStringList recordless{"BLOKIR KEMENTERIAN", "TANAH TERINDIKASI TERLANTAR", "PERBAIKAN DATA"};
    // Three names but two rows, as both land-use names share a routine. These types are still run,
    // unlike the recordless ones, because they too must not be reported as unreadable.
    const QStringList mayLackRecord{"HAK MILIK RUMAH SUSUN", "IZIN PERUBAHAN PENGGUNAAN TANAH",
                                    "PERUBAHAN PENGGUNAAN TANAH"};
    for (const StrataTableRow& row : storedStrataExpectedRows)
        for (const QString& type : row.names) {
            // Skipping these three leaves 74 of the 77 names, each with its own book and its own
            // run.
            if (recordless.contains(type))
                continue;
            // The entry gets the id \"e1\" and the order number 1. The id ties the land right
            // below to it, and the number is the \"(1)\" in the messages built further down.
            StrataBookDetail d = soundStoredStrataBook({entry(QStringLiteral("e1"), 1, type)});
            // The transfers' guard holds: a land right carries the entry's id.
            *d.rawHakAtasTanah += landRight(QStringLiteral("e1"));
            // The book is moved into the run and must not be used after this line; the messages
            // below are put together from the type alone.
            const QStringList got = messages(storedStrataRunOf(std::move(d)));
            // For \"ROYA\" this gives \"Data catatan ROYA (1) tidak ditemukan pada blok data\".
            // The text must match the reported one to the letter: if the wording changed on one
            // side only, the check for a missing record would fail, but the check for an
            // unreadable one would pass without testing anything.
            const QString missing = QStringLiteral("Data catatan ") + type + QStringLiteral(" (1) tidak ditemukan pada blok data");
            const QString unreadable = QStringLiteral("Data catatan ") + type + QStringLiteral(" (1) tidak dapat dibaca pada blok data");
            EXPECT_FALSE(got.contains(unreadable)) << type.toStdString();
            // Works in both directions: a type such as \"ROYA\" must be reported missing, and one
            // that may lack its record must not be. Other findings in the list are ignored.
            EXPECT_EQ(got.contains(missing), !mayLackRecord.contains(type)) << type.toStdString();
        }
}

} // namespace

namespace {

// Every type of the table on a strata-title version that keeps an empty record of it: each body
// reaches the strata-title detail through the family-neutral accessors, so none fails to read.
TEST(StoredStrataDispatchTable, EveryTypeWithAnEmptyRecordIsRead)
{
    const CipherSettings cipher;
    // No type is skipped here, so the three that read no record of their own are run as well and
    // must stay free of both messages.
    for (const StrataTableRow& row : storedStrataExpectedRows)
        for (const QString& type : row.names) {
            // The entry is kept in a variable because it is needed twice, in the book and as the
            // key under which its record is stored. Two entries built apart could drift from each
            // other, and the record would then not be found.
            const RegisterEntry e = entry(QStringLiteral("e1"), 1, type);
            StrataBookDetail d = soundStoredStrataBook({e});
            *d.rawHakAtasTanah += landRight(QStringLiteral("e1"));
            // The record exists but has no fields, so a body meets an absent value wherever it
            // looks for one. This has to happen before the book is moved into the run on the next
            // line.
            d.entryRecords.storeAnswer(e, QJsonObject{});
            const QStringList got = messages(storedStrataRunOf(std::move(d)));
            const QString unreadable = QStringLiteral("Data catatan ") + type + QStringLiteral(" (1) tidak dapat dibaca pada blok data");
            // Findings about unfilled fields are to be expected from an empty record and are not
            // looked at; what counts is that the type's body got through its reading.
            EXPECT_FALSE(got.contains(unreadable)) << type.toStdString();
            // Found; the land-use change, which the strata-title book files no record of, is not
            // reported missing either.
            const QString missing = QStringLiteral("Data catatan ") + type + QStringLiteral(" (1) tidak ditemukan pada blok data");
            // Together with the run without records, this shows that the missing-record finding
            // depends on the stored record: for \"ROYA\" it appears there and is gone here, with
            // the same entry and land right in both books.
            EXPECT_FALSE(got.contains(missing)) << type.toStdString();
        }
}

} // namespace
