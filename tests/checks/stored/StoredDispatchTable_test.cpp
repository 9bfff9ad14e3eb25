#include "StoredNoteFixture.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(StoredDispatchTable, EveryRowHasItsEntryTableRowAndNoNameIsTakenTwice)
{
    const QList<EntryDispatchRow>& table = storedLandBookDispatchTable();
    EXPECT_EQ(table.size(), 81);
    QSet<QString> seen;
    for (const EntryDispatchRow& r : table) {
        EXPECT_NE(r.record.row, nullptr) << r.routineName;
        for (const QString& name : r.typeNames) {
            EXPECT_FALSE(seen.contains(name)) << name.toStdString();
            seen.insert(name);
        }
    }
    // Types without a stored rule.
    EXPECT_EQ(storedLandBookDispatchRow(QStringLiteral("HAK DIATAS HAK")), nullptr);
    EXPECT_EQ(storedLandBookDispatchRow(QStringLiteral("PENINGKATAN KUALITAS DATA")), nullptr);
    EXPECT_EQ(storedLandBookDispatchRow(QStringLiteral("PENATAAN BATAS"))->routineName,
              std::string("checkStoredLandBookEntryGantiBlanko"));
}

TEST(StoredDispatchTable, EveryRowChecksItsEntry)
{
    // No row may only file its entry's record. A row whose rule makes no finding (the tax debt)
    // runs a routine of its own that finds nothing, so no row is excused for that.
    // Rows of another rule file whose rules are not built yet: none now.
    const QSet<QString> notBuiltYet;
    for (const EntryDispatchRow& r : storedLandBookDispatchTable()) {
        if (notBuiltYet.contains(QString::fromLatin1(r.routineName)))
            EXPECT_TRUE(filesRecordOnly(r)) << r.routineName << " is built: strike it from the list";
        else
            EXPECT_FALSE(filesRecordOnly(r)) << r.routineName << " only files its record";
    }
}

RegisterEntry storedDispatchEntry(const char* type, qint64 sequence)
{
    return StoredNoteVersion::noteEntry(QString::fromUtf8(type), sequence);
}

TEST(StoredDispatch, SignerChecksOnlyForCertificateChecks)
{
    StoredNoteVersion v;
    // Lower case is upper-cased for the match; the messages show the type as stored.
    const QStringList lower = v.check(storedDispatchEntry("pengecekan sertipikat", 3));
    ASSERT_GE(lower.size(), 3);
    EXPECT_EQ(storedNoteLines(lower.mid(0, 3)),
              storedNoteLines({"K- Catatan pengecekan sertipikat (3) belum dilengkapi nama penandatangan",
                               "K- Catatan pengecekan sertipikat (3) belum dilengkapi jabatan penandatangan",
                               "K- Catatan pengecekan sertipikat (3) belum dilengkapi tanggal penandatanganan"}));

    RegisterEntry empty = storedDispatchEntry("PENGECEKAN SERTIPIKAT ONLINE", 4);
    empty.PEGAWAIPENERBITAN = empty.PEJABATPENERBITAN = empty.TANGGALPENERBITAN = QString();
    for (const QString& line : v.check(empty))
        EXPECT_FALSE(line.contains(QStringLiteral("belum dilengkapi"))) << line.toStdString();

    // A data repair gets none in the stored check.
    EXPECT_EQ(v.check(storedDispatchEntry("PERBAIKAN DATA", 5)), QStringList());
}

TEST(StoredDispatch, TypeTestAndLandRightLink)
{
    StoredNoteVersion v;
    RegisterEntry untyped = storedDispatchEntry("HIBAH", 2);
    untyped.TIPE.reset();
    EXPECT_EQ(v.check(untyped), QStringList{"S- Tipe catatan tidak boleh kosong"});

    // No row: a trailing blank, the types without a stored rule, and the mortgage inheritance,
    // whose record the CESSIE rule would not find.
    for (const char* type : {"HIBAH ", "HAK DIATAS HAK", "PENINGKATAN KUALITAS DATA",
                             "PEWARISAN HAK TANGGUNGAN", "PEWARISAN HAK TANGGUNGAN ONLINE", ""})
        EXPECT_EQ(v.check(storedDispatchEntry(type, 3)), QStringList()) << type;

    // No land right carries the transfer: the link finding alone, with its own type and
    // sequence; no right list at all counts as none.
    const QStringList unlinked{"S- Catatan Hibah ke 4 tidak ditemukan pada hakatastanah"};
    EXPECT_EQ(v.check(storedDispatchEntry("Hibah", 4)), unlinked);
    v.landRight(QStringLiteral("lain"), std::nullopt);
    EXPECT_EQ(v.check(storedDispatchEntry("Hibah", 4)), unlinked);

    // A deleted right carries it as well.
    v.landRight(QStringLiteral("catatan-uji"), QStringLiteral("1"));
    for (const QString& line : v.check(storedDispatchEntry("HIBAH", 4)))
        EXPECT_FALSE(line.contains(QStringLiteral("hakatastanah"))) << line.toStdString();
}

TEST(StoredDispatch, ARecordTheRowsListHoldsServesEitherTypeName)
{
    // The book's table knows only the first name; the second reads the same list.
    StoredNoteVersion v;
    v.file(storedDispatchEntry("PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN", 6), R"({"rawDokumenHak":[]})");
    EXPECT_EQ(v.check(storedDispatchEntry("PENDAFTARAN HAK MILIK RUMAH SUSUN", 6)),
              QStringList{"K- PENDAFTARAN HAK MILIK RUMAH SUSUN (6) tidak terikat dengan hak milik satuan rumah susun"});
}

TEST(StoredDispatch, AnEntryWhoseDataFailsIsNamedAndTheCheckGoesOn)
{
    StoredNoteVersion v;
    RegisterEntry badDate = storedDispatchEntry("GANTI NAMA", 2);
    badDate.TANGGALPENERBITAN = QStringLiteral("bukan tanggal");
    v.file(badDate, R"({"rawDaftarIsian":[]})");
    // What the routine found before it failed stays, then the entry is named.
    EXPECT_EQ(storedNoteLines(v.check(badDate)),
              storedNoteLines({"K- Daftar Isian GANTI NAMA (2) harus terisi",
                               "K- Ganti Nama (2) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan/Peraturan",
                               "S- Data catatan GANTI NAMA (2) tidak dapat dibaca pada blok data"}));
    // A missing record ends only its own entry's routine.
    EXPECT_EQ(v.check(storedDispatchEntry("RALAT NAMA", 3)),
              QStringList{"K- Data catatan RALAT NAMA (3) tidak ditemukan pada blok data"});
    EXPECT_EQ(v.check(storedDispatchEntry("PERBAIKAN DATA", 4)), QStringList());
    EXPECT_EQ(v.run->size(), 4);
}

} // namespace
