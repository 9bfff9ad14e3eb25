/*
 * Checks how a land-book entry is matched to the record page it opens. A row table is searched by
 * the entry's type, the first row naming that type is taken, and its page is made from the record
 * stored for that entry in the book's entryRecords. The table tests hold the program's rows
 * against a list written out here, while the behaviour tests build small books in memory, store
 * records for some entries and ask for pages by entry id. Records must be stored before the page
 * is asked for, and an entry with sequence zero gets the book's opening page instead.
 */
#include "checks/landbook/LandBookRecordPageChoice.h"

#include "recordpages/AdministrationPages.h"

#include <gtest/gtest.h>

namespace {

// The type is kept exactly as passed, so tests can hand in mixed case or a leading space and see
// how matching treats it. The sequence matters too: zero marks the opening entry, so entries meant
// to reach the row table need another number.
RegisterEntry choiceEntry(const QString& id, qint64 sequence, const QString& type)
{
    RegisterEntry e;
    e.CATATANID = id;
    e.URUTAN = sequence;
    e.TIPE = type;
    // The column text is derived from the id, so a page can be traced to its entry: id c1 gives
    // "isi c1", which the MustHold test finds again as "Kolom 1: isi c1".
    e.KOLOM1 = QStringLiteral("isi ") + id;
    return e;
}

// Fills in the rights document as well as the entries, because the opening page for sequence zero
// is written from it and is not made without it. No record is stored here; each test stores the
// ones it needs, and the entries left without one cover the missing-record case.
LandBookDetail choiceBook(QList<RegisterEntry> entries)
{
    LandBookDetail d;
    d.rawCatatan = std::move(entries);
    RightsDocument doc;
    doc.NOMOR = QStringLiteral("10010203100001");
    doc.NAMAWILAYAH = QStringLiteral("Sukamaju");
    doc.TIPEDOKUMENID = QStringLiteral("BT1");
    d.rawDokumenHak = doc;
    return d;
}

// The serial sits on the nested land book, not on the record itself, and comes out at the very end
// of the page text. Giving each record a different serial is what lets a test tell two pages of
// the same type apart.
GantiBlankoRawRecord blankRecord(const QString& seri)
{
    GantiBlankoRawRecord r;
    LandBook b;
    b.SERI = seri;
    r.rawBukuTanahHAT = b;
    return r;
}

// Test pages that say which record they were given.
RecordPageContent villagePage(const RecordPageInput<GantiDesaRawRecord, LandBookDetail>& in)
{
    RecordPageContent c;
    // Reads the record without a null check, so this page belongs only in a row whose lookup hands
    // over a record. The test stores records without setting their CATATANID, so getting "desa c1"
    // and "desa c2" also shows that the entry's id reaches the record on the way to the page.
    c.pageText = QStringLiteral("desa ") + in.record->CATATANID;
    return c;
}

// Ignores its input and returns a fixed text, so the text alone tells which row was chosen. It
// takes NoRecord because its row is built with noRecord and has no slot to read.
RecordPageContent firstPage(const RecordPageInput<NoRecord, LandBookDetail>&)
{
    RecordPageContent c;
    c.pageText = QStringLiteral("first");
    return c;
}

RecordPageContent secondPage(const RecordPageInput<NoRecord, LandBookDetail>&)
{
    RecordPageContent c;
    c.pageText = QStringLiteral("second");
    return c;
}

TEST(LandBookRecordPageChoice, RowsFollowTheChainAndUseTheEntryTablesSlots)
{
    const QList<RecordPageRow<LandBookDetail>>& rows = landBookRecordPageRows();
    // The count is exact, so adding or removing a row means changing this number along with the
    // expected table below. Being an ASSERT, it also stops the test before first() and last()
    // could run on an empty list.
    ASSERT_EQ(rows.size(), 82);
    EXPECT_EQ(rows.first().types, (QStringList{"PENGECEKAN SERTIPIKAT", "PENGECEKAN SERTIPIKAT ONLINE"}));
    EXPECT_EQ(rows.last().types, QStringList{"PENINGKATAN KUALITAS DATA"});
    const LandBookDetail empty;
    for (const RecordPageRow<LandBookDetail>& row : rows) {
        // The slot name must be present before it is looked up; a row built with noRecord would
        // not belong in this table.
        ASSERT_TRUE(row.slot);
        const int slot = landBookEntryTable().slotIndex(row.slot);
        // A name the entry table doesn't know must end the test here, because the index is used on
        // slotList right after and a negative one would read outside the list.
        ASSERT_GE(slot, 0) << row.slot;
        // The row and the entry table each state a record type for the slot. They have to agree,
        // or the page would be made for a different class than the one the slot keeps.
        EXPECT_EQ(landBookEntryTable().slotList()[slot].recordType, row.recordType) << row.slot;
    }
}

// The choice table as the land-book page's record-page choice gives it: per row the type
// names, the slot and its record class, how the record is found, and the page. The tax-amnesty
// exchange row also takes the name its dispatcher row files the record under.
struct ExpectedChoiceRow {
    // Compared as a whole list, so the order of the alternative names counts as well as their
    // spelling.
    QStringList types;
    const char* slot;
    // Held as text and compared with the name carried by the row's record type, so the table can
    // be written without naming the C++ types themselves.
    const char* recordClass;
    // ById, Single or MustHold. The tests further down show that under each of the three an entry
    // gets the record stored for it, not that of a neighbour with the same type.
    RecordLookup lookup;
    const char* page;
};

// Built once, on the first call, and returned by reference, so the loop below can index it
// repeatedly without copying. Position is part of the expectation, since rows are compared index
// by index. Slots, record classes and pages may repeat: JUAL BELI and JUAL BELI HGB BADAN HUKUM
// share catatanJualBeli, while PEMBAGIAN HAK BERSAMA has a slot of its own but the same record
// class and page.
const QList<ExpectedChoiceRow>& expectedChoiceRows()
{
    static const QList<ExpectedChoiceRow> rows{
        {{"PENGECEKAN SERTIPIKAT", "PENGECEKAN SERTIPIKAT ONLINE"}, "catatanPengecekan", "PengecekanSertipikatRawRecord", RecordLookup::ById, "LandBookPengecekanSertipikatRecordPage"},
        {{"IZIN PERUBAHAN PENGGUNAAN TANAH", "PERUBAHAN PENGGUNAAN TANAH"}, "catatanIPPT", "IzinPerubahanPenggunaanTanahRawRecord", RecordLookup::ById, "LandBookPerubahanPenggunaanTanahRecordPage"},
        {{"MERGER"}, "catatanMerger", "MergerRawRecord", RecordLookup::ById, "LandBookMergerRecordPage"},
        {{"PELEBURAN"}, "catatanPeleburanPersero", "PeleburanPerseroRawRecord", RecordLookup::ById, "LandBookPeleburanRecordPage"},
        {{"PEMISAHAN PERSERO ATAU KOPERASI"}, "catatanPemisahanPerseroAtauKoperasi", "PemisahanPerseroAtauKoperasiRawRecord", RecordLookup::ById, "LandBookPemisahanPerseroRecordPage"},
        {{"PERJANJIAN UMUM"}, "catatanPerjanjianUmum", "PerjanjianUmumRawRecord", RecordLookup::ById, "LandBookPerjanjianUmumRecordPage"},
        {{"PENGHAPUSAN PERJANJIAN UMUM"}, "catatanPenghapusanPerjanjianUmum", "PenghapusanPerjanjianUmumRawRecord", RecordLookup::ById, "LandBookPenghapusanPerjanjianUmumRecordPage"},
        {{"PERJANJIAN PENGIKATAN JUAL BELI"}, "catatanPerjanjianJualBeli", "PerjanjianPengikatanJualBeliRawRecord", RecordLookup::ById, "LandBookPerjanjianPengikatanJualBeliRecordPage"},
        {{"PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI"}, "catatanPembatalanPerjanjianJualBeli", "PembatalanPerjanjianPengikatanJualBeliRawRecord", RecordLookup::ById, "LandBookPembatalanPerjanjianPengikatanJualBeliRecordPage"},
        {{"JUAL BELI"}, "catatanJualBeli", "JualBeliRawRecord", RecordLookup::ById, "LandBookJualBeliRecordPage"},
        {{"JUAL BELI HGB BADAN HUKUM"}, "catatanJualBeli", "JualBeliRawRecord", RecordLookup::ById, "LandBookJualBeliRecordPage"},
        {{"PEMINDAHAN/PERALIHAN HAK ATAS TANAH"}, "catatanPemindahanHak", "LelangRawRecord", RecordLookup::ById, "LandBookPeralihanHakAtasTanahRecordPage"},
        {{"HIBAH"}, "catatanHibah", "HibahRawRecord", RecordLookup::ById, "LandBookHibahRecordPage"},
        {{"PEMASUKAN MODAL DALAM PERUSAHAAN"}, "catatanInbreng", "JualBeliRawRecord", RecordLookup::ById, "LandBookJualBeliRecordPage"},
        {{"PEMBAGIAN HAK BERSAMA"}, "catatanPembagianHakBersama", "JualBeliRawRecord", RecordLookup::ById, "LandBookJualBeliRecordPage"},
        {{"TUKAR MENUKAR"}, "catatanTukarMenukar", "TukarMenukarRawRecord", RecordLookup::ById, "LandBookTukarMenukarRecordPage"},
        {{"LELANG"}, "catatanLelang", "LelangRawRecord", RecordLookup::ById, "LandBookPeralihanHakAtasTanahRecordPage"},
        {{"PEWARISAN"}, "catatanWaris", "PewarisanRawRecord", RecordLookup::ById, "LandBookPewarisanRecordPage"},
        {{"GANTI NADZIR"}, "catatanGantiNadzir", "GantiNadzirRawRecord", RecordLookup::ById, "LandBookGantiNadzirRecordPage"},
        {{"PENETAPAN/PUTUSAN PENGADILAN"}, "catatanPutusanPengadilan", "PutusanPengadilanRawRecord", RecordLookup::ById, "LandBookPutusanPengadilanRecordPage"},
        {{"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH"}, "catatanPengampunanPajakPerjanjianHibah", "JualBeliRawRecord", RecordLookup::ById, "LandBookJualBeliRecordPage"},
        {{"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI"}, "catatanPengampunanPajakPerjanjianJualBeli", "JualBeliRawRecord", RecordLookup::ById, "LandBookJualBeliRecordPage"},
        {{"PERALIHAN PENGAMPUNAN PAJAK - TUKAR MENUKAR", "PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR"}, "catatanPengampunanPajakPerjanjianTukarMenukar", "TukarMenukarRawRecord", RecordLookup::ById, "LandBookTukarMenukarRecordPage"},
        {{"PERALIHAN PENGAMPUNAN PAJAK"}, "catatanPengampunanPajak", "LelangRawRecord", RecordLookup::ById, "LandBookPeralihanHakAtasTanahRecordPage"},
        {{"HAK TANGGUNGAN", "HAK TANGGUNGAN ONLINE"}, "catatanHakTanggungan", "HakTanggunganRawRecord", RecordLookup::ById, "LandBookHakTanggunganRecordPage"},
        {{"HIPOTIK"}, "catatanHipotik", "HakTanggunganRawRecord", RecordLookup::ById, "LandBookHakTanggunganRecordPage"},
        {{"CREDIT VERBAND"}, "catatanCreditVerband", "HakTanggunganRawRecord", RecordLookup::ById, "LandBookHakTanggunganRecordPage"},
        {{"ROYA", "ROYA ONLINE"}, "catatanRoya", "RoyaRawRecord", RecordLookup::ById, "LandBookRoyaRecordPage"},
        {{"PEMECAHAN"}, "catatanPemecahan", "PemecahanRawRecord", RecordLookup::Single, "LandBookPemecahanRecordPage"},
        {{"PENGGABUNGAN"}, "catatanPenggabungan", "PemecahanRawRecord", RecordLookup::Single, "LandBookPemecahanRecordPage"},
        {{"PEMISAHAN"}, "catatanPemisahan", "PemecahanRawRecord", RecordLookup::ById, "LandBookPemecahanRecordPage"},
        {{"HAK DIATAS HAK"}, "catatanHakDiatasHak", "HakDiatasHakRawRecord", RecordLookup::ById, "LandBookHakDiatasHakRecordPage"},
        {{"PENDAFTARAN HAK DIATAS HAK"}, "catatanPendaftaranHakDiatasHak", "PendaftaranHakDiatasHakRawRecord", RecordLookup::ById, "LandBookPendaftaranHakDiatasHakRecordPage"},
        {{"PEMBERIAN HAK DIATAS HAK"}, "catatanPemberianHakDiatasHak", "PemberianHakDiatasHakRawRecord", RecordLookup::ById, "LandBookPemberianHakDiatasHakRecordPage"},
        {{"HAK MILIK SATUAN RUMAH SUSUN", "HAK MILIK RUMAH SUSUN"}, "catatanHakMilikRumahSusun", "PemecahanRawRecord", RecordLookup::ById, "LandBookPemecahanRecordPage"},
        {{"PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN", "PENDAFTARAN HAK MILIK RUMAH SUSUN"}, "catatanPendaftaranHakMilikRumahSusun", "PemecahanRawRecord", RecordLookup::ById, "LandBookPemecahanRecordPage"},
        {{"WAKAF"}, "catatanWakaf", "WakafRawRecord", RecordLookup::MustHold, "LandBookWakafRecordPage"},
        {{"PERPANJANGAN HAK"}, "catatanPerpanjanganHak", "PerpanjanganHakRawRecord", RecordLookup::ById, "LandBookPerpanjanganHakRecordPage"},
        {{"PERPANJANGAN HAK LANJUTAN"}, "catatanPerpanjanganHakLanjutan", "PerpanjanganHakRawRecord", RecordLookup::ById, "LandBookPerpanjanganHakLanjutanRecordPage"},
        {{"PERPANJANGAN HAK TANAH BERSAMA"}, "catatanPerpanjanganHakTanahBersama", "PerpanjanganHakTanahBersamaRawRecord", RecordLookup::ById, "LandBookPerpanjanganHakTanahBersamaRecordPage"},
        {{"PEMBARUAN HAK TANAH BERSAMA"}, "catatanPembaruanHakTanahBersama", "PembaruanHakTanahBersamaRawRecord", RecordLookup::ById, "LandBookPembaruanHakTanahBersamaRecordPage"},
        {{"PEMBARUAN HAK"}, "catatanPembaruanHak", "PembaruanHakRawRecord", RecordLookup::ById, "LandBookPembaruanHakRecordPage"},
        {{"PEMBARUAN HAK LANJUTAN"}, "catatanPembaruanHakLanjutan", "PembaruanHakRawRecord", RecordLookup::ById, "LandBookPembaruanHakLanjutanRecordPage"},
        {{"GANTI DESA"}, "catatanGantiDesa", "GantiDesaRawRecord", RecordLookup::Single, "LandBookGantiDesaRecordPage"},
        {{"PENGGANTIAN SERTIPIKAT"}, "catatanGantiSertipikat", "PenggantianSertipikatRawRecord", RecordLookup::Single, "LandBookPenggantianSertipikatRecordPage"},
        {{"PERUBAHAN HAK"}, "catatanPerubahanHak", "PeningkatanHakRawRecord", RecordLookup::ById, "LandBookPerubahanHakRecordPage"},
        {{"PENINGKATAN HAK"}, "catatanPeningkatanHak", "PeningkatanHakRawRecord", RecordLookup::Single, "LandBookPerubahanHakRecordPage"},
        {{"PENURUNAN HAK"}, "catatanPenurunanHak", "PeningkatanHakRawRecord", RecordLookup::Single, "LandBookPerubahanHakRecordPage"},
        {{"KETERANGAN STATUS TANAH", "SURAT KETERANGAN PENDAFTARAN TANAH"}, "catatanSkpt", "SuratKeteranganPendaftaranTanahRawRecord", RecordLookup::ById, "LandBookKeteranganStatusTanahRecordPage"},
        {{"PEWARISAN HAK TANGGUNGAN", "PEWARISAN HAK TANGGUNGAN ONLINE"}, "catatanPewarisanHakTanggungan", "PewarisanHakTanggunganRawRecord", RecordLookup::ById, "LandBookPewarisanHakTanggunganRecordPage"},
        {{"CESSIE", "CESSIE ONLINE"}, "catatanCessie", "CessieRawRecord", RecordLookup::ById, "LandBookCessieRecordPage"},
        {{"SUBROGASI", "SUBROGASI ONLINE"}, "catatanSubrogasi", "CessieRawRecord", RecordLookup::ById, "LandBookSubrogasiRecordPage"},
        {{"MERGER HAK TANGGUNGAN", "MERGER HAK TANGGUNGAN ONLINE"}, "catatanMergerHakTanggungan", "CessieRawRecord", RecordLookup::ById, "LandBookMergerHakTanggunganRecordPage"},
        {{"PELEBURAN KREDITOR", "PELEBURAN KREDITOR ONLINE"}, "catatanPeleburanKreditor", "CessieRawRecord", RecordLookup::ById, "LandBookMergerHakTanggunganRecordPage"},
        {{"PEMISAHAN KREDITOR", "PEMISAHAN KREDITOR ONLINE"}, "catatanPemisahanKreditor", "CessieRawRecord", RecordLookup::ById, "LandBookMergerHakTanggunganRecordPage"},
        {{"GANTI NAMA PEMEGANG HAK TANGGUNGAN", "GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE"}, "catatanGantiNamaHakTanggungan", "CessieRawRecord", RecordLookup::ById, "LandBookGantiNamaPemegangHakTanggunganRecordPage"},
        {{"PERUBAHAN DATA"}, "catatanPerubahanDataHakTanggungan", "HakTanggunganRawRecord", RecordLookup::ById, "LandBookPerubahanDataHakTanggunganRecordPage"},
        {{"BLOKIR"}, "catatanBlokir", "BlokirRawRecord", RecordLookup::ById, "LandBookBlokirRecordPage"},
        {{"BLOKIR KEMENTERIAN"}, "catatanBlokirKementerian", "BlokirRawRecord", RecordLookup::ById, "LandBookBlokirKementerianRecordPage"},
        {{"PENCABUTAN BLOKIR"}, "catatanPencabutanBlokir", "PencabutanBlokirRawRecord", RecordLookup::ById, "LandBookPencabutanBlokirRecordPage"},
        {{"PENCABUTAN BLOKIR KEMENTERIAN"}, "catatanPencabutanBlokirKementerian", "PencabutanBlokirRawRecord", RecordLookup::ById, "LandBookPencabutanBlokirKementerianRecordPage"},
        {{"SITA"}, "catatanSita", "BlokirRawRecord", RecordLookup::ById, "LandBookSitaRecordPage"},
        {{"PENGANGKATAN SITA"}, "catatanPengangkatanSita", "PencabutanBlokirRawRecord", RecordLookup::ById, "LandBookPengangkatanSitaRecordPage"},
        {{"STATUS QUO"}, "catatanStatusQuo", "BlokirRawRecord", RecordLookup::ById, "LandBookStatusQuoRecordPage"},
        {{"GANTI BLANKO", "PENATAAN BATAS"}, "catatanPenggantianBlankoHakAtasTanah", "GantiBlankoRawRecord", RecordLookup::ById, "LandBookGantiBlankoRecordPage"},
        {{"PEMBATALAN PENGGANTIAN SERTIPIKAT"}, "pembatalanPenggantianSertipikatRecords", "PembatalanPenggantianSertipikatRawRecord", RecordLookup::ById, "LandBookPembatalanPenggantianSertipikatRecordPage"},
        {{"GANTI BLANKO HT"}, "catatanPenggantianBlankoHakTanggungan", "GantiBlankoHtRawRecord", RecordLookup::ById, "LandBookGantiBlankoHakTanggunganRecordPage"},
        {{"PELEPASAN SEBAGIAN HAK"}, "catatanPelepasanSebagian", "PelepasanSebagianHakRawRecord", RecordLookup::ById, "LandBookPelepasanSebagianHakRecordPage"},
        {{"PEMBATALAN SERTIPIKAT"}, "catatanPembatalanSertipikat", "PembatalanSertipikatRawRecord", RecordLookup::ById, "LandBookPembatalanSertipikatRecordPage"},
        {{"PENGHAPUSAN HAK"}, "catatanPenghapusanHak", "PenghapusanHakRawRecord", RecordLookup::ById, "LandBookPenghapusanHakRecordPage"},
        {{"PENGHAPUSAN HAK DIATAS HAK"}, "catatanPenghapusanHakDiatasHak", "PenghapusanHakDiatasHakRawRecord", RecordLookup::ById, "LandBookPenghapusanHakDiatasHakRecordPage"},
        {{"PEMBATALAN PERALIHAN HAK"}, "catatanPembatalanPeralihan", "PembatalanPeralihanHakRawRecord", RecordLookup::ById, "LandBookPembatalanPeralihanHakRecordPage"},
        {{"PEMULIHAN HAK"}, "catatanPemulihanHak", "PemulihanHakRawRecord", RecordLookup::ById, "LandBookPemulihanHakRecordPage"},
        {{"RALAT NAMA"}, "catatanRalatNama", "RalatNamaRawRecord", RecordLookup::ById, "LandBookRalatNamaRecordPage"},
        {{"GANTI NAMA"}, "catatanGantiNama", "GantiNamaRawRecord", RecordLookup::ById, "LandBookGantiNamaRecordPage"},
        {{"PERKARA PERTANAHAN"}, "catatanPerkaraPertanahan", "PerkaraPertanahanRawRecord", RecordLookup::ById, "LandBookPerkaraPertanahanRecordPage"},
        {{"DOKUMEN TERHUTANG"}, "catatanBPHTBTerhutang", "DokumenTerhutangRawRecord", RecordLookup::Single, "LandBookDokumenTerhutangRecordPage"},
        {{"PELUNASAN DOKUMEN"}, "catatanPelunasanBPHTBTerhutang", "DokumenTerhutangRawRecord", RecordLookup::Single, "LandBookPelunasanDokumenRecordPage"},
        {{"PENETAPAN TANAH TERLANTAR"}, "catatanPenetapanTanahTerlantar", "PenetapanTanahTerlantarRawRecord", RecordLookup::ById, "LandBookPenetapanTanahTerlantarRecordPage"},
        {{"TANAH TERINDIKASI TERLANTAR"}, "catatanTanahTerindikasiTerlantar", "TanahTerindikasiTerlantarRawRecord", RecordLookup::MustHold, "LandBookTanahTerindikasiTerlantarRecordPage"},
        {{"PERBAIKAN DATA"}, "catatanPerbaikanData", "PerbaikanDataRawRecord", RecordLookup::MustHold, "LandBookPerbaikanDataRecordPage"},
        {{"PENINGKATAN KUALITAS DATA"}, "catatanPeningkatanKualitasData", "PeningkatanKualitasDataRawRecord", RecordLookup::MustHold, "LandBookPeningkatanKualitasDataRecordPage"},
    };
    return rows;
}

TEST(LandBookRecordPageChoice, RowsAreTheChoiceTable)
{
    const QList<RecordPageRow<LandBookDetail>>& rows = landBookRecordPageRows();
    // Must stop the test on a mismatch, because the loop uses one index for both lists and would
    // run past the end of the shorter one.
    ASSERT_EQ(rows.size(), expectedChoiceRows().size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const ExpectedChoiceRow& want = expectedChoiceRows()[i];
        // Names the row in any failure below, counting from one: index 0 reads "row 1 PENGECEKAN
        // SERTIPIKAT". It relies on each expected row having at least one type.
        SCOPED_TRACE("row " + std::to_string(i + 1) + " " + want.types.first().toStdString());
        EXPECT_EQ(rows[i].types, want.types);
        // Slot, class and page names are C strings, so they are compared by content; EXPECT_EQ
        // would compare the pointers, which need not be equal for equal text.
        EXPECT_STREQ(rows[i].slot, want.slot);
        // Ends the test on a null record type, since the next check reads its name through the
        // pointer.
        ASSERT_TRUE(rows[i].recordType);
        EXPECT_STREQ(rows[i].recordType->name, want.recordClass);
        EXPECT_EQ(rows[i].lookup, want.lookup);
        EXPECT_STREQ(rows[i].page, want.page);
    }
}

// The tax-amnesty exchange entry, filed under the dispatcher's name, reaches its exchange page.
TEST(LandBookRecordPageChoice, TaxAmnestyExchangeUnderTheDispatchersNameHasItsPage)
{
    // The two entries carry the two spellings of one row. The first has PERJANJIAN before the
    // dash, the second lacks that word and is in mixed case, and both must lead to the same page.
    LandBookDetail d = choiceBook({choiceEntry("t1", 1, "PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR"),
                                   choiceEntry("t2", 2, "Peralihan Pengampunan Pajak - Tukar Menukar")});
    // Only the first entry gets a record, so only that one is taken as far as a finished page. The
    // second is checked through its row, which can be found without a record.
    d.entryRecords.store(d.rawCatatan->at(0), TukarMenukarRawRecord{});
    const std::optional<RecordPageContent> page = makeLandBookRecordPage(d, "t1", {});
    ASSERT_TRUE(page) << "not Kosong";
    EXPECT_EQ(page->title, "CATATAN PENDAFTARAN : PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR");
    // The page name is a C string; turning it into a QString makes this a comparison of text and
    // not of addresses.
    EXPECT_EQ(QString::fromUtf8(recordPageRowFor(landBookRecordPageRows(), d.rawCatatan->at(1))->page),
              "LandBookTukarMenukarRecordPage");
}

// Uses a table of its own in which "A" stands in both rows. Type "a" must give "first", which
// shows that order decides and case does not matter; "B" is only in the second row, where it is
// the first of two names, and must give "second".
TEST(LandBookRecordPageChoice, TheFirstRowHoldingTheTypeWins)
{
    const QList<RecordPageRow<LandBookDetail>> rows{
        noRecord<LandBookDetail>({QStringLiteral("A")}, "First", firstPage),
        noRecord<LandBookDetail>({QStringLiteral("B"), QStringLiteral("A")}, "Second", secondPage),
    };
    // An empty book is enough, because the rows need no record and chooseRecordPage is handed the
    // entry directly instead of finding it by id.
    const LandBookDetail d;
    EXPECT_EQ(chooseRecordPage(rows, d, choiceEntry("c1", 1, "a"), {})->pageText, "first");
    EXPECT_EQ(chooseRecordPage(rows, d, choiceEntry("c1", 1, "B"), {})->pageText, "second");
    // A leading space is enough to miss both rows. Type names therefore have to match in full
    // apart from case.
    EXPECT_FALSE(chooseRecordPage(rows, d, choiceEntry("c1", 1, " A"), {})) << "types are not trimmed";
}

TEST(LandBookRecordPageChoice, ByIdEveryEntryShowsItsOwnRecord)
{
    // Three entries share one type and only two of them get a record. The opening entry in front
    // shifts them, so c1 is at index 1 of the list and c2 at index 2, which are the indexes used
    // for storing.
    LandBookDetail d = choiceBook({choiceEntry("c0", 0, "KONVERSI"), choiceEntry("c1", 1, "GANTI BLANKO"),
                                   choiceEntry("c2", 2, "Ganti Blanko"), choiceEntry("c3", 3, "GANTI BLANKO")});
    d.entryRecords.store(d.rawCatatan->at(1), blankRecord("A1"));
    d.entryRecords.store(d.rawCatatan->at(2), blankRecord("B2"));
    const std::optional<RecordPageContent> first = makeLandBookRecordPage(d, "c1", {});
    const std::optional<RecordPageContent> second = makeLandBookRecordPage(d, "c2", {});
    ASSERT_TRUE(first && second);
    // The serial differs per record, so a lookup that took the first or the last record of the
    // slot for both entries would fail one of these two checks.
    EXPECT_TRUE(first->pageText.endsWith("Nomor Blanko Baru: A1"));
    EXPECT_TRUE(second->pageText.endsWith("Nomor Blanko Baru: B2"));
    // The entry was typed "Ganti Blanko"; the title shows it in capitals.
    EXPECT_EQ(second->title, "CATATAN PENDAFTARAN : GANTI BLANKO");
    // The slot does hold two records at this point, but neither belongs to c3, and no other
    // entry's record may stand in for it. The id after this one is not in the book at all and
    // gives the same empty result.
    EXPECT_FALSE(makeLandBookRecordPage(d, "c3", {})) << "no record kept for the entry";
    EXPECT_FALSE(makeLandBookRecordPage(d, "nobody", {}));
}

// Despite the lookup's name, two entries of the same type each get their own record.
TEST(LandBookRecordPageChoice, SingleSlotsGiveEachEntryItsOwnRecord)
{
    LandBookDetail d = choiceBook({choiceEntry("c1", 1, "GANTI DESA"), choiceEntry("c2", 2, "GANTI DESA")});
    d.entryRecords.store(d.rawCatatan->at(0), GantiDesaRawRecord{});
    d.entryRecords.store(d.rawCatatan->at(1), GantiDesaRawRecord{});
    // A one-row table with the test page is used because villagePage prints the record's id, which
    // makes it visible whose record arrived. The slot name is the one the program's own row uses,
    // so the stored records are found.
    const QList<RecordPageRow<LandBookDetail>> rows{
        single<GantiDesaRawRecord, LandBookDetail>({QStringLiteral("GANTI DESA")}, "catatanGantiDesa", "Village",
                                                   villagePage)};
    EXPECT_EQ(chooseRecordPage(rows, d, d.rawCatatan->at(0), {})->pageText, "desa c1");
    EXPECT_EQ(chooseRecordPage(rows, d, d.rawCatatan->at(1), {})->pageText, "desa c2");
    // Ties the local row to the program's table: the row there must use the Single lookup too, or
    // the checks above would say nothing about it.
    EXPECT_EQ(recordPageRowFor(landBookRecordPageRows(), d.rawCatatan->at(0))->lookup, RecordLookup::Single);
}

TEST(LandBookRecordPageChoice, MustHoldNeedsTheRecordButBuildsWithout)
{
    // Both entries match the same row, one in small letters and one in capitals, so the only
    // difference that counts is whether a record was stored.
    LandBookDetail d = choiceBook({choiceEntry("c1", 1, "perbaikan data"), choiceEntry("c2", 2, "PERBAIKAN DATA")});
    // The record is left at its defaults. Its being there is enough for a page, even with nothing
    // filled in.
    d.entryRecords.store(d.rawCatatan->at(0), PerbaikanDataRawRecord{});
    const std::optional<RecordPageContent> page = makeLandBookRecordPage(d, "c1", {});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title, "CATATAN PENDAFTARAN : PERBAIKAN DATA");
    // The first column comes from the entry, not from the empty record. KOLOM2 was never set and
    // shows as a dash.
    EXPECT_TRUE(page->pageText.startsWith("Kolom 1: isi c1\nKolom 2:-"));
    EXPECT_FALSE(makeLandBookRecordPage(d, "c2", {}));
}

TEST(LandBookRecordPageChoice, UnknownTypesAndUnbuiltPagesGiveNoPage)
{
    LandBookDetail d = choiceBook({choiceEntry("c1", 1, "ALIH MEDIA"), choiceEntry("c2", 2, "GANTI WILAYAH KABUPATEN/KOTA"),
                                   choiceEntry("c3", 3, "JUAL BELI")});
    // An entry with no type set is a separate case from one with an unknown type: there is no text
    // to compare, and the result must still be no page.
    d.rawCatatan->append(RegisterEntry{});
    d.rawCatatan->last().CATATANID = QStringLiteral("c4");
    // Any sequence but zero will do; with zero the entry would be treated as the opening one and
    // get a page from the rights document.
    d.rawCatatan->last().URUTAN = 4;
    // c3 is left out on purpose: its type has a row, so it is checked through the row lookup
    // below. No record is stored for it.
    for (const char* id : {"c1", "c2", "c4"})
        EXPECT_FALSE(makeLandBookRecordPage(d, id, {})) << id;
    EXPECT_FALSE(recordPageRowFor(landBookRecordPageRows(), d.rawCatatan->at(1)));
    EXPECT_TRUE(recordPageRowFor(landBookRecordPageRows(), d.rawCatatan->at(2)));
}

// The type GANTI BLANKO has a row of its own, and without a stored record that row gives no page.
// Getting one here shows that sequence zero is handled apart from the type.
TEST(LandBookRecordPageChoice, SequenceZeroOpensTheBook)
{
    LandBookDetail d = choiceBook({choiceEntry("c0", 0, "GANTI BLANKO")});
    // The tick is kept on the entry and has to reach the page's checkbox.
    d.rawCatatan->first().checked = true;
    const std::optional<RecordPageContent> page = makeLandBookRecordPage(d, "c0", {});
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->title.isEmpty());
    EXPECT_FALSE(page->kolom);
    EXPECT_EQ(page->checkboxLabel, "Isian buku tanah ini sudah sesuai");
    EXPECT_TRUE(page->checked);
    // Number and village come from the rights document set up in choiceBook, which leaves the
    // serial unset, so it prints as a dash.
    EXPECT_TRUE(page->pageText.startsWith("Nomor Buku Tanah: 10010203100001, Desa/Kelurahan: Sukamaju, Seri: -"));
    // The entry is still there and still has sequence zero; without the rights document there is
    // nothing to open, so the result is empty.
    d.rawDokumenHak.reset();
    EXPECT_FALSE(makeLandBookRecordPage(d, "c0", {}));
}

} // namespace
