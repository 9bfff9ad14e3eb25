#include "checks/StrataSignIn.h"
#include "support/StoredSample.h"

#include "documents/BookResultSource.h"
#include "models/BookDetails.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Type names the stored strata-title check has a rule for.
const QStringList& storedStrataTypeNames()
{
    static const QStringList names{
        "PENGECEKAN SERTIPIKAT", "PENGECEKAN SERTIPIKAT ONLINE", "KETERANGAN STATUS TANAH",
        "SURAT KETERANGAN PENDAFTARAN TANAH", "JUAL BELI", "JUAL BELI HGB BADAN HUKUM",
        "PERJANJIAN PENGIKATAN JUAL BELI", "PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI", "PERJANJIAN UMUM",
        "PENGHAPUSAN PERJANJIAN UMUM", "TUKAR MENUKAR", "HIBAH", "MERGER", "PEMASUKAN MODAL DALAM PERUSAHAAN",
        "PEMBAGIAN HAK BERSAMA", "PELEBURAN", "LELANG", "PEMISAHAN PERSERO ATAU KOPERASI",
        "PENETAPAN/PUTUSAN PENGADILAN", "PEWARISAN", "GANTI NADZIR",
        "PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH", "PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI",
        "PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR", "PERALIHAN PENGAMPUNAN PAJAK",
        "PERALIHAN PENGAMPUNAN PAJAK - NOMINEE", "PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN",
        "PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS", "HAK TANGGUNGAN", "HAK TANGGUNGAN ONLINE",
        "HIPOTIK", "CREDIT VERBAND", "CESSIE",
        "CESSIE ONLINE", "SUBROGASI", "SUBROGASI ONLINE", "MERGER HAK TANGGUNGAN", "MERGER HAK TANGGUNGAN ONLINE",
        "PELEBURAN KREDITOR", "PELEBURAN KREDITOR ONLINE", "PEMISAHAN KREDITOR", "PEMISAHAN KREDITOR ONLINE",
        "GANTI NAMA PEMEGANG HAK TANGGUNGAN", "GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE", "PERUBAHAN DATA",
        "ROYA", "ROYA ONLINE", "PEMECAHAN", "PEMISAHAN", "PENGGABUNGAN", "PERPANJANGAN HAK TANAH BERSAMA",
        "PEMBARUAN HAK TANAH BERSAMA", "GANTI DESA", "GANTI WILAYAH KABUPATEN/KOTA", "PENGGANTIAN SERTIPIKAT",
        "BLOKIR", "BLOKIR KEMENTERIAN", "PENCABUTAN BLOKIR", "PENCABUTAN BLOKIR KEMENTERIAN", "SITA",
        "PENGANGKATAN SITA", "STATUS QUO", "GANTI BLANKO", "PENATAAN BATAS", "GANTI BLANKO HT",
        "IZIN PERUBAHAN PENGGUNAAN TANAH", "PERUBAHAN PENGGUNAAN TANAH", "PELEPASAN SEBAGIAN HAK",
        "PEMBATALAN SERTIPIKAT", "PENGHAPUSAN HAK", "PEMULIHAN HAK", "HAK MILIK RUMAH SUSUN",
        "PEMBATALAN PERALIHAN HAK", "GANTI NAMA", "PERKARA PERTANAHAN", "TANAH TERINDIKASI TERLANTAR",
        "PERBAIKAN DATA",
    };
    return names;
}

// The signed strata-title sample book, opened through the login and the home page.
class StrataSignedSampleTest : public StrataBookWalk {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StrataBookWalk::SetUp());
        ASSERT_NO_FATAL_FAILURE(openSampleBook(QStringLiteral("00003/1")));
    }
    StrataBookDetail& detail() const { return *page->state().detail; }
};

// The signed book carries a later entry of every type of the stored check, and the live check
// passes every finding over the records the service hands out for them.
TEST_F(StrataSignedSampleTest, EveryStoredTypeAndEveryLiveFindingPassed)
{
    QStringList types;
    for (const RegisterEntry& e : *detail().rawCatatan)
        if (e.URUTAN.value_or(0) > 0)
            types.append(e.TIPE.value_or(QString()));
    for (const QString& name : storedStrataTypeNames())
        EXPECT_TRUE(types.contains(name)) << name.toStdString();
    const QStringList failed = failedFindings(state().findings);
    EXPECT_TRUE(failed.isEmpty()) << failed.join(u'\n').toStdString();
}

// A sample file's detail: the file itself, or (blockMember set) the detail that the first block of
// a stored-version file holds under that member.
QJsonObject sampleDetail(const QString& path, const char* blockMember)
{
    QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    return !blockMember ? doc.object()
                        : doc.array().at(0).toObject().value(QLatin1String(blockMember)).toObject();
}

// The sorted ids of a detail's list (its "CATATANID"s), or of the entries of one type.
QStringList sampleIds(const QJsonObject& detail, const char* list, const QString& type = {})
{
    QStringList ids;
    for (const QJsonValue& e : detail.value(QLatin1String(list)).toArray())
        if (type.isEmpty() || e.toObject().value("TIPE").toString() == type)
            ids.append(e.toObject().value("CATATANID").toString());
    ids.sort();
    return ids;
}

// The stored version the stand-in keeps was written from the book as it stands: the same entries,
// and the records of the strata-unit registration and the land-use permit among them.
TEST(StrataSignedSampleFiles, StoredVersionHoldsTheBooksEntries)
{
    const QJsonObject book = sampleDetail(QStringLiteral("strata/SRS-3201-0003.json"), nullptr);
    const QJsonObject stored = sampleDetail(QStringLiteral("stored/SRS-3201-0003.json"), "konten");
    ASSERT_GT(sampleIds(book, "rawCatatan").size(), 70);
    EXPECT_EQ(sampleIds(stored, "rawCatatan"), sampleIds(book, "rawCatatan"));
    const QStringList units = sampleIds(book, "rawCatatan", QStringLiteral("HAK MILIK RUMAH SUSUN"));
    const QStringList permits = sampleIds(book, "rawCatatan", QStringLiteral("IZIN PERUBAHAN PENGGUNAAN TANAH"));
    ASSERT_EQ(units.size(), 1);
    ASSERT_EQ(permits.size(), 1);
    EXPECT_EQ(sampleIds(stored, "catatanHakMilikRumahSusun"), units);
    EXPECT_EQ(sampleIds(stored, "catatanIPPT"), permits);
}

// Writes the stand-in's stored version of the signed book: the detail as the live check wrote it,
// with the block id and group of the book.
TEST_F(StrataSignedSampleTest, WriteStoredSample)
{
    const QString path = qEnvironmentVariable("LUMORA_WRITE_STORED_SAMPLE");
    if (path.isEmpty())
        GTEST_SKIP() << "writes sandbox/data/stored/ when asked";
    StrataBookDetail& d = detail();
    const QString blockId = findBlockEntryId(*d.rawCatatan, bookRecordIds(d));
    const QJsonArray file = storedSampleFile(QJsonDocument::fromJson(encodeStrataBookDetail(d)).object(),
                                             d.rawDokumenHak.DOKUMENHAKID, blockId,
                                             QStringLiteral("65e1b2c3d4e5f60718293b01"),
                                             QStringLiteral("2024-05-01T02:00:00.000Z"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(file).toJson(QJsonDocument::Indented));
}

} // namespace
