#include "models/BookEntryTable.h"

#include <QStringView>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// The hash of a type name once its ASCII letters are upper-cased; nullopt when the text is
// not ASCII.
std::optional<size_t> entryTypeUpperHash(QStringView text)
{
    size_t h = 1469598103934665603u;
    for (const QChar ch : text) {
        char16_t c = ch.unicode();
        if (c >= 0x80)
            return std::nullopt;
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - (u'a' - u'A'));
        h = (h ^ c) * 1099511628211u;
    }
    return h ^ (h >> 29);
}

} // namespace

BookEntryTable::BookEntryTable(QList<EntryTypeRow> rows) : m_rows(std::move(rows))
{
    for (const EntryTypeRow& r : m_rows) {
        if (!r.slot) {
            m_rowSlot.append(-1);
            continue;
        }
        int index = slotIndex(r.slot);
        if (index < 0) {
            index = int(m_slots.size());
            m_slots.append({r.slot, r.recordType, r.shape, r.kept});
            m_slotKeys.add(r.slot);
        }
        const Slot& s = m_slots[index];
        if (s.recordType != r.recordType || s.shape != r.shape || s.kept != r.kept)
            throw std::logic_error(std::string("entry table: rows of slot ") + r.slot
                                   + " disagree");
        m_rowSlot.append(index);
    }
    size_t size = 8;
    while (size < size_t(m_rows.size()) * 2)
        size *= 2;
    m_typeSlots.assign(size, -1);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const std::optional<size_t> hash =
            entryTypeUpperHash(QString::fromLatin1(m_rows[i].entryType));
        if (!hash)
            continue; // no ASCII text equals it; the scan of other texts still finds it
        size_t at = *hash & (size - 1);
        bool known = false;
        for (; m_typeSlots[at] >= 0; at = (at + 1) & (size - 1))
            known = known || qstrcmp(m_rows[m_typeSlots[at]].entryType, m_rows[i].entryType) == 0;
        if (!known)
            m_typeSlots[at] = int(i);
    }
}

namespace {

// Whether the ASCII text equals the row's name once upper-cased, read in one pass that stops
// at the first difference.
bool asciiTypeUpperEquals(QStringView text, const char* name)
{
    for (const QChar ch : text) {
        char16_t c = ch.unicode();
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - (u'a' - u'A'));
        if (*name == 0 || c != char16_t(uchar(*name)))
            return false;
        ++name;
    }
    return *name == 0;
}

} // namespace

QString upperEntryType(const QString& type)
{
    bool lower = false;
    for (const QChar ch : type) {
        const char16_t c = ch.unicode();
        if (c >= 0x80)
            return type.toUpper();
        lower = lower || (c >= u'a' && c <= u'z');
    }
    if (!lower)
        return type;
    QString upper = type;
    for (QChar& ch : upper)
        if (ch.unicode() >= u'a' && ch.unicode() <= u'z')
            ch = QChar(char16_t(ch.unicode() - (u'a' - u'A')));
    return upper;
}

bool entryTypeIs(const QString& type, const char* upperName)
{
    const bool ascii = std::all_of(type.cbegin(), type.cend(),
                                   [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return asciiTypeUpperEquals(type, upperName);
    return type.toUpper() == QLatin1String(upperName);
}

const EntryTypeRow* BookEntryTable::rowFor(const QString& entryType) const
{
    // Every lookup of a run passes here: ASCII types are hashed as upper-cased, without a copy.
    const std::optional<size_t> hash = entryTypeUpperHash(entryType);
    if (!hash)
        return scanFor(entryType.toUpper());
    const size_t mask = m_typeSlots.size() - 1;
    for (size_t at = *hash & mask; m_typeSlots[at] >= 0; at = (at + 1) & mask) {
        const EntryTypeRow& r = m_rows[m_typeSlots[at]];
        if (asciiTypeUpperEquals(entryType, r.entryType))
            return &r;
    }
    return nullptr;
}

const EntryTypeRow* BookEntryTable::scanFor(const QString& upperType) const
{
    // Other texts may upper-case to ASCII (a dotless i, a long s): compared row by row.
    for (const EntryTypeRow& r : m_rows)
        if (upperType == QLatin1String(r.entryType))
            return &r;
    return nullptr;
}

int BookEntryTable::slotOf(const QString& entryType) const
{
    const EntryTypeRow* r = rowFor(entryType);
    return r ? m_rowSlot[r - m_rows.constData()] : -1;
}

int BookEntryTable::slotIndex(const char* slotName) const
{
    for (qsizetype i = 0; i < m_slots.size(); ++i)
        if (qstrcmp(m_slots[i].name, slotName) == 0)
            return int(i);
    return -1;
}

namespace {

constexpr auto List = SlotShape::List;
constexpr auto Single = SlotShape::Single;
constexpr auto Written = SlotKept::Written;
constexpr auto InMemory = SlotKept::InMemory;
constexpr auto Once = QueryEncoding::Once;
constexpr auto Twice = QueryEncoding::Twice;

// Rows that the land book and the strata-title book share, each group in the order both
// details write it.
// Agreements, letters and transfers.
QList<EntryTypeRow> sharedTransferRows()
{
    return {
        row<PengecekanSertipikatRawRecord>("PENGECEKAN SERTIPIKAT", "catatanPengecekan", List, Written, "getrawdatapengecekan", Twice),
        row<PengecekanSertipikatRawRecord>("PENGECEKAN SERTIPIKAT ONLINE", "catatanPengecekan", List, Written, "getrawdatapengecekan", Twice),
        row<SuratKeteranganPendaftaranTanahRawRecord>("KETERANGAN STATUS TANAH", "catatanSkpt", List, Written, "getrawdataskpt", Once),
        row<SuratKeteranganPendaftaranTanahRawRecord>("SURAT KETERANGAN PENDAFTARAN TANAH", "catatanSkpt", List, Written, "getrawdataskpt", Once),
        row<JualBeliRawRecord>("JUAL BELI", "catatanJualBeli", List, Written, "getrawdatajualbeli", Once),
        row<JualBeliRawRecord>("JUAL BELI HGB BADAN HUKUM", "catatanJualBeli", List, Written, "getrawdatajualbeli", Once),
        row<PerjanjianPengikatanJualBeliRawRecord>("PERJANJIAN PENGIKATAN JUAL BELI", "catatanPerjanjianJualBeli", List, Written, "getrawdataperjanjianpengikatanjualbeli", Once),
        row<PembatalanPerjanjianPengikatanJualBeliRawRecord>("PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI", "catatanPembatalanPerjanjianJualBeli", List, Written, "getrawdataperjanjianpengikatanjualbeli", Once),
        row<PerjanjianUmumRawRecord>("PERJANJIAN UMUM", "catatanPerjanjianUmum", List, Written, "getrawdataperjanjianumum", Once),
        row<PenghapusanPerjanjianUmumRawRecord>("PENGHAPUSAN PERJANJIAN UMUM", "catatanPenghapusanPerjanjianUmum", List, Written, "getrawdataperjanjianumum", Once),
        row<TukarMenukarRawRecord>("TUKAR MENUKAR", "catatanTukarMenukar", List, Written, "getrawdatatukarmenukar", Once),
        row<HibahRawRecord>("HIBAH", "catatanHibah", List, Written, "getrawdatahibah", Once),
        row<MergerRawRecord>("MERGER", "catatanMerger", List, Written, "getrawdatamerger", Once),
        row<PeleburanPerseroRawRecord>("PELEBURAN", "catatanPeleburanPersero", List, Written, "getrawdatapeleburanpersero", Once),
        row<PemisahanPerseroAtauKoperasiRawRecord>("PEMISAHAN PERSERO ATAU KOPERASI", "catatanPemisahanPerseroAtauKoperasi", List, Written, "getrawdatapemisahankorporasi", Once),
        row<JualBeliRawRecord>("PEMASUKAN MODAL DALAM PERUSAHAAN", "catatanInbreng", List, Written, "getrawdatainbreng", Once),
        row<JualBeliRawRecord>("PEMBAGIAN HAK BERSAMA", "catatanPembagianHakBersama", List, Written, "getrawdatapembagianhakbersama", Once),
        row<LelangRawRecord>("LELANG", "catatanLelang", List, Written, "getrawdatalelang", Once),
        row<PutusanPengadilanRawRecord>("PENETAPAN/PUTUSAN PENGADILAN", "catatanPutusanPengadilan", List, Written, "getrawdataputusanpengadilan", Once),
        row<PewarisanRawRecord>("PEWARISAN", "catatanWaris", List, Written, "getrawdatawaris", Once),
    };
}

// Tax amnesty, mortgage entries and restrictions.
QList<EntryTypeRow> sharedMortgageAndRestrictionRows()
{
    return {
        row<GantiNadzirRawRecord>("GANTI NADZIR", "catatanGantiNadzir", List, Written, "getrawdatagantinadzir", Once),
        row<JualBeliRawRecord>("PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH", "catatanPengampunanPajakPerjanjianHibah", List, Written, "getrawdatapengampunanpajakhibah", Once),
        row<JualBeliRawRecord>("PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI", "catatanPengampunanPajakPerjanjianJualBeli", List, Written, "getrawdatapengampunanpajakjualbeli", Once),
        row<TukarMenukarRawRecord>("PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR", "catatanPengampunanPajakPerjanjianTukarMenukar", List, Written, "getrawdatapengampunanpajaktukarmenukar", Once),
        row<LelangRawRecord>("PERALIHAN PENGAMPUNAN PAJAK", "catatanPengampunanPajak", List, Written, "getrawdatapengampunanpajak", Once),
        row<LelangRawRecord>("PERALIHAN PENGAMPUNAN PAJAK - NOMINEE", "catatanPengampunanPajakNominee", List, Written, "getrawdatapengampunanpajaknominee", Once),
        row<LelangRawRecord>("PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN", "catatanPengampunanPajakPerjanjianDibawahTangan", List, Written, "getrawdatapengampunanpajakdibawahtangan", Once),
        row<LelangRawRecord>("PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS", "catatanPengampunanPajakPernyataanAhliWaris", List, Written, "getrawdatapengampunanpajakahliwaris", Once),
        row<HakTanggunganRawRecord>("HAK TANGGUNGAN", "catatanHakTanggungan", List, Written, "getrawdatahaktanggungan", Once),
        row<HakTanggunganRawRecord>("HAK TANGGUNGAN ONLINE", "catatanHakTanggungan", List, Written, "getrawdatahaktanggungan", Once),
        row<HakTanggunganRawRecord>("HIPOTIK", "catatanHipotik", List, Written, "getrawdatahaktanggungan", Once),
        row<HakTanggunganRawRecord>("CREDIT VERBAND", "catatanCreditVerband", List, Written, "getrawdatahaktanggungan", Once),
        row<PewarisanHakTanggunganRawRecord>("PEWARISAN HAK TANGGUNGAN", "catatanPewarisanHakTanggungan", List, Written, "getrawdatapewarisanht", Once),
        row<PewarisanHakTanggunganRawRecord>("PEWARISAN HAK TANGGUNGAN ONLINE", "catatanPewarisanHakTanggungan", List, Written, "getrawdatapewarisanht", Once),
        row<CessieRawRecord>("CESSIE", "catatanCessie", List, Written, "getrawdatacessie", Once),
        row<CessieRawRecord>("CESSIE ONLINE", "catatanCessie", List, Written, "getrawdatacessie", Once),
        row<CessieRawRecord>("SUBROGASI", "catatanSubrogasi", List, Written, "getrawdatasubrogasi", Once),
        row<CessieRawRecord>("SUBROGASI ONLINE", "catatanSubrogasi", List, Written, "getrawdatasubrogasi", Once),
        row<CessieRawRecord>("MERGER HAK TANGGUNGAN", "catatanMergerHakTanggungan", List, Written, "getrawdatamergerht", Once),
        row<CessieRawRecord>("MERGER HAK TANGGUNGAN ONLINE", "catatanMergerHakTanggungan", List, Written, "getrawdatamergerht", Once),
        row<CessieRawRecord>("PELEBURAN KREDITOR", "catatanPeleburanKreditor", List, Written, "getrawdatamergerht", Once),
        row<CessieRawRecord>("PELEBURAN KREDITOR ONLINE", "catatanPeleburanKreditor", List, Written, "getrawdatamergerht", Once),
        row<CessieRawRecord>("PEMISAHAN KREDITOR", "catatanPemisahanKreditor", List, Written, "getrawdatamergerht", Once),
        row<CessieRawRecord>("PEMISAHAN KREDITOR ONLINE", "catatanPemisahanKreditor", List, Written, "getrawdatamergerht", Once),
        row<CessieRawRecord>("GANTI NAMA PEMEGANG HAK TANGGUNGAN", "catatanGantiNamaHakTanggungan", List, Written, "getrawdatagantinamaht", Once),
        row<CessieRawRecord>("GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE", "catatanGantiNamaHakTanggungan", List, Written, "getrawdatagantinamaht", Once),
        row<HakTanggunganRawRecord>("PERUBAHAN DATA", "catatanPerubahanDataHakTanggungan", List, Written, "getrawdataperubahandataht", Twice),
        row<RoyaRawRecord>("ROYA", "catatanRoya", List, Written, "getrawdataroya", Once),
        row<RoyaRawRecord>("ROYA ONLINE", "catatanRoya", List, Written, "getrawdataroya", Once),
        row<BlokirRawRecord>("BLOKIR", "catatanBlokir", List, Written, "getrawdatablokir", Twice),
        row<BlokirRawRecord>("BLOKIR KEMENTERIAN", "catatanBlokirKementerian", List, Written, "getrawdatablokirkementerian", Twice),
        row<PencabutanBlokirRawRecord>("PENCABUTAN BLOKIR", "catatanPencabutanBlokir", List, Written, "getrawdatacabutblokir", Twice),
        row<PencabutanBlokirRawRecord>("PENCABUTAN BLOKIR KEMENTERIAN", "catatanPencabutanBlokirKementerian", List, Written, "getrawdatacabutblokir", Twice),
        row<BlokirRawRecord>("SITA", "catatanSita", List, Written, "getrawdatasita", Twice),
        row<PencabutanBlokirRawRecord>("PENGANGKATAN SITA", "catatanPengangkatanSita", List, Written, "getrawdatacabutsita", Twice),
        row<BlokirRawRecord>("STATUS QUO", "catatanStatusQuo", List, Written, "getrawdatastatusquo", Twice),
    };
}

// Certificate and village changes, releases, cancellations and deletions.
QList<EntryTypeRow> sharedRightsEndRows()
{
    return {
        row<PenggantianSertipikatRawRecord>("PENGGANTIAN SERTIPIKAT", "catatanGantiSertipikat", Single, Written, "getrawdatagantidesa", Once),
        row<GantiDesaRawRecord>("GANTI DESA", "catatanGantiDesa", Single, Written, "getrawdatagantidesa", Once),
        row<GantiDesaRawRecord>("GANTI WILAYAH KABUPATEN/KOTA", "catatanGantiDesa", Single, Written, "getrawdatagantidesa", Once),
        row<PelepasanSebagianHakRawRecord>("PELEPASAN SEBAGIAN HAK", "catatanPelepasanSebagian", List, Written, "getrawdatapelepasansebagian", Once),
        row<PembatalanSertipikatRawRecord>("PEMBATALAN SERTIPIKAT", "catatanPembatalanSertipikat", List, Written, "getrawdatapembatalansertipikat", Once),
        row<PenghapusanHakRawRecord>("PENGHAPUSAN HAK", "catatanPenghapusanHak", List, Written, "getrawdatapenghapusanhak", Once),
    };
}

// Restorations, name changes and case notes.
QList<EntryTypeRow> sharedNoteRows()
{
    return {
        row<PemulihanHakRawRecord>("PEMULIHAN HAK", "catatanPemulihanHak", List, Written, "getrawdatapemulihanhak", Once),
        row<PembatalanPeralihanHakRawRecord>("PEMBATALAN PERALIHAN HAK", "catatanPembatalanPeralihan", List, Written, "getrawdatapembatalanperalihan", Once),
        row<RalatNamaRawRecord>("RALAT NAMA", "catatanRalatNama", List, Written, "getrawdataralatnama", Once),
        row<GantiNamaRawRecord>("GANTI NAMA", "catatanGantiNama", List, Written, "getrawdatagantinama", Once),
        row<PerkaraPertanahanRawRecord>("PERKARA PERTANAHAN", "catatanPerkaraPertanahan", List, Written, "getrawdatacatatanperkara", Once),
    };
}

} // namespace

// Rows in the order the land-book detail writes its slots.
const BookEntryTable& landBookEntryTable()
{
    static const BookEntryTable table([] {
        QList<EntryTypeRow> rows;
        rows += sharedTransferRows();
        rows += QList<EntryTypeRow>{
            row<LelangRawRecord>("PEMINDAHAN/PERALIHAN HAK ATAS TANAH", "catatanPemindahanHak", List, Written, "getrawdatawaris", Once),
            // Land books also name the deletion of a general agreement its cancellation; its
            // record is kept with the deletions, so that a stored version finds it by either name.
            row<PenghapusanPerjanjianUmumRawRecord>("PEMBATALAN PERJANJIAN UMUM", "catatanPenghapusanPerjanjianUmum", List, Written, "getrawdataperjanjianumum", Once),
        };
        rows += sharedMortgageAndRestrictionRows();
        rows += QList<EntryTypeRow>{
            row<IzinPerubahanPenggunaanTanahRawRecord>("IZIN PERUBAHAN PENGGUNAAN TANAH", "catatanIPPT", List, Written, "getrawdataIPPT", Twice),
            row<IzinPerubahanPenggunaanTanahRawRecord>("PERUBAHAN PENGGUNAAN TANAH", "catatanIPPT", List, Written, "getrawdataIPPT", Twice),
            row<GantiBlankoRawRecord>("GANTI BLANKO", "catatanPenggantianBlankoHakAtasTanah", List, Written, "getrawdatagantiblanko", Twice),
            row<GantiBlankoRawRecord>("PENATAAN BATAS", "catatanPenggantianBlankoHakAtasTanah", List, Written, "getrawdatagantiblanko", Twice),
            row<GantiBlankoHtRawRecord>("GANTI BLANKO HT", "catatanPenggantianBlankoHakTanggungan", List, Written, "getrawdatagantiblankoht", Twice),
            row<PemecahanRawRecord>("PEMECAHAN", "catatanPemecahan", Single, Written, "getrawdatapemecahan", Once),
            row<PemecahanRawRecord>("PENGGABUNGAN", "catatanPenggabungan", Single, Written, "getrawdatapenggabungan", Once),
            row<PemecahanRawRecord>("PEMISAHAN", "catatanPemisahan", List, Written, "getrawdatapemisahan", Once),
            row<HakDiatasHakRawRecord>("HAK DIATAS HAK", "catatanHakDiatasHak", List, Written, "getrawdatahakdiatashak", Once),
            row<PemberianHakDiatasHakRawRecord>("PEMBERIAN HAK DIATAS HAK", "catatanPemberianHakDiatasHak", List, Written, "getrawdatapemberianhakdiatashak", Once),
            row<PendaftaranHakDiatasHakRawRecord>("PENDAFTARAN HAK DIATAS HAK", "catatanPendaftaranHakDiatasHak", List, Written, "getrawdatapendaftaranhakdiatashak", Once),
            row<PemecahanRawRecord>("HAK MILIK SATUAN RUMAH SUSUN", "catatanHakMilikRumahSusun", List, Written, "getrawdatahmsrs", Once),
            row<PemecahanRawRecord>("HAK MILIK RUMAH SUSUN", "catatanHakMilikRumahSusun", List, Written, "getrawdatahmsrs", Once),
            row<PemecahanRawRecord>("PENDAFTARAN HAK MILIK SATUAN RUMAH SUSUN", "catatanPendaftaranHakMilikRumahSusun", List, Written, "getrawdatahmsrs", Once),
            row<WakafRawRecord>("WAKAF", "catatanWakaf", Single, Written, "getrawdatawakaf", Once),
            row<PerpanjanganHakRawRecord>("PERPANJANGAN HAK", "catatanPerpanjanganHak", List, Written, "getrawdataperpanjanganhak", Once),
            row<PerpanjanganHakRawRecord>("PERPANJANGAN HAK LANJUTAN", "catatanPerpanjanganHakLanjutan", List, Written, "getrawdataperpanjanganhaklanjutan", Once),
            row<PerpanjanganHakTanahBersamaRawRecord>("PERPANJANGAN HAK TANAH BERSAMA", "catatanPerpanjanganHakTanahBersama", List, Written, "getrawdataperpanjanganhakbersama", Once),
            row<PembaruanHakRawRecord>("PEMBARUAN HAK", "catatanPembaruanHak", List, Written, "getrawdatapembaruanhak", Once),
            row<PembaruanHakRawRecord>("PEMBARUAN HAK LANJUTAN", "catatanPembaruanHakLanjutan", List, Written, "getrawdatapembaruanhaklanjutan", Once),
            row<PembaruanHakTanahBersamaRawRecord>("PEMBARUAN HAK TANAH BERSAMA", "catatanPembaruanHakTanahBersama", List, Written, "getrawdatapembaruanhakbersama", Once),
            row<PeningkatanHakRawRecord>("PENINGKATAN HAK", "catatanPeningkatanHak", Single, Written, "getrawdatapeningkatanhak", Once),
            row<PeningkatanHakRawRecord>("PENURUNAN HAK", "catatanPenurunanHak", Single, Written, "getrawdatapenurunanhak", Once),
            row<PeningkatanHakRawRecord>("PERUBAHAN HAK", "catatanPerubahanHak", List, Written, "getrawdatapenurunanhak", Once),
        };
        rows += sharedRightsEndRows();
        rows += QList<EntryTypeRow>{
            row<PenghapusanHakDiatasHakRawRecord>("PENGHAPUSAN HAK DIATAS HAK", "catatanPenghapusanHakDiatasHak", List, Written, "getrawdatapenghapusanhakdiatashak", Once),
        };
        rows += sharedNoteRows();
        rows += QList<EntryTypeRow>{
            row<DokumenTerhutangRawRecord>("DOKUMEN TERHUTANG", "catatanBPHTBTerhutang", Single, Written, "getrawdatabphtbterhutang", Once),
            row<DokumenTerhutangRawRecord>("PELUNASAN DOKUMEN", "catatanPelunasanBPHTBTerhutang", Single, Written, "getrawdatapelunasanbphtbterhutang", Once),
            row<PenetapanTanahTerlantarRawRecord>("PENETAPAN TANAH TERLANTAR", "catatanPenetapanTanahTerlantar", List, Written, "getrawdatapenetapantanahterlantar", Once),
            row<TanahTerindikasiTerlantarRawRecord>("TANAH TERINDIKASI TERLANTAR", "catatanTanahTerindikasiTerlantar", List, Written, nullptr, Once),
            row<PerbaikanDataRawRecord>("PERBAIKAN DATA", "catatanPerbaikanData", List, Written, nullptr, Once),
            row<PeningkatanKualitasDataRawRecord>("PENINGKATAN KUALITAS DATA", "catatanPeningkatanKualitasData", List, Written, nullptr, Once),
            row<PembatalanPenggantianSertipikatRawRecord>("PEMBATALAN PENGGANTIAN SERTIPIKAT", "pembatalanPenggantianSertipikatRecords", List, Written, "getrawdatapembatalangantiblanko", Twice),
        };
        return rows;
    }());
    return table;
}

const BookEntryTable& strataBookEntryTable()
{
    static const BookEntryTable table([] {
        QList<EntryTypeRow> rows;
        rows += sharedTransferRows();
        rows += sharedMortgageAndRestrictionRows();
        rows += QList<EntryTypeRow>{
            row<GantiBlankoHmsrsRawRecord>("GANTI BLANKO", "catatanPenggantianBlankoHMSRS", List, Written, "getrawdatagantiblankohmsrs", Twice),
            row<GantiBlankoHmsrsRawRecord>("PENATAAN BATAS", "catatanPenggantianBlankoHMSRS", List, Written, "getrawdatagantiblankohmsrs", Twice),
            row<GantiBlankoHtRawRecord>("GANTI BLANKO HT", "catatanPenggantianBlankoHakTanggungan", List, Written, "getrawdatagantiblanko", Twice),
            row<PemecahanRawRecord>("PEMECAHAN", "catatanPemecahan", Single, Written, "getrawdatapemecahan", Once),
            row<PemecahanRawRecord>("PENGGABUNGAN", "catatanPenggabungan", Single, Written, "getrawdatapenggabungan", Once),
            row<PemecahanRawRecord>("PEMISAHAN", "catatanPemisahan", List, Written, "getrawdatapemisahan", Once),
            row<WakafRawRecord>("WAKAF", "catatanWakaf", Single, Written, "getrawdatawakaf", Once),
            row<PerpanjanganHakTanahBersamaHmsrsRawRecord>("PERPANJANGAN HAK TANAH BERSAMA", "catatanPerpanjanganTanahBersama", List, Written, "getrawdataperpanjanganhakbersamahmsrs", Once),
            row<PembaruanHakTanahBersamaHmsrsRawRecord>("PEMBARUAN HAK TANAH BERSAMA", "catatanPembaruanHakTanahBersama", List, Written, "getrawdatapembaruanhakbersamahmsrs", Once),
        };
        rows += sharedRightsEndRows();
        rows += sharedNoteRows();
        rows += QList<EntryTypeRow>{
            row<PerbaikanDataRawRecord>("PERBAIKAN DATA", "catatanPerbaikanData", List, Written, nullptr, Once),
            // Written under the land book's keys, so that a version this client saves holds the
            // records its stored check looks up.
            row<PemecahanRawRecord>("HAK MILIK RUMAH SUSUN", "catatanHakMilikRumahSusun", List, Written, "getrawdatahmsrs", Once),
            row<IzinPerubahanPenggunaanTanahRawRecord>("IZIN PERUBAHAN PENGGUNAAN TANAH", "catatanIPPT", List, Written, "getrawdataIPPT", Twice),
        };
        return rows;
    }());
    return table;
}

// Only the release and land-dispute slots go out with a mortgage-book detail.
const BookEntryTable& mortgageBookEntryTable()
{
    static const BookEntryTable table({
        row<LelangRawRecord>("PENETAPAN/PUTUSAN PENGADILAN", "catatanPutusanPengadilan", List, InMemory, "getrawdataputusanpengadilan", Once),
        row<LelangRawRecord>("PEWARISAN HAK TANGGUNGAN ONLINE", "catatanPewarisanHakTanggungan", List, InMemory, "getrawdatawarisbtht", Once),
        row<CessieRawRecord>("CESSIE", "catatanCessie", List, InMemory, "getrawdatacessiebtht", Once),
        row<CessieRawRecord>("CESSIE ONLINE", "catatanCessie", List, InMemory, "getrawdatacessiebtht", Once),
        row<CessieRawRecord>("SUBROGASI", "catatanSubrogasi", List, InMemory, "getrawdatasubrogasibtht", Once),
        row<CessieRawRecord>("SUBROGASI ONLINE", "catatanSubrogasi", List, InMemory, "getrawdatasubrogasibtht", Once),
        row<CessieRawRecord>("MERGER HAK TANGGUNGAN", "catatanMergerHakTanggungan", List, InMemory, "getrawdatamergerhtbtht", Once),
        row<CessieRawRecord>("MERGER HAK TANGGUNGAN ONLINE", "catatanMergerHakTanggungan", List, InMemory, "getrawdatamergerhtbtht", Once),
        row<CessieRawRecord>("GANTI NAMA PEMEGANG HAK TANGGUNGAN", "catatanGantiNamaHakTanggungan", List, InMemory, "getrawdatagantinamahtbtht", Once),
        row<CessieRawRecord>("GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE", "catatanGantiNamaHakTanggungan", List, InMemory, "getrawdatagantinamahtbtht", Once),
        row<RoyaRawRecord>("ROYA", "catatanRoya", List, Written, "getrawdataroyabtht", Once),
        row<RoyaRawRecord>("ROYA ONLINE", "catatanRoya", List, Written, "getrawdataroyabtht", Once),
        row<PemecahanRawRecord>("PEMISAHAN", "catatanPemisahan", List, InMemory, "getrawdatapemisahan", Once),
        row<PemecahanRawRecord>("HAK MILIK RUMAH SUSUN", "catatanHakMilikRumahSusun", List, InMemory, "getrawdatahmsrs", Once),
        row<BlokirRawRecord>("BLOKIR", "catatanBlokir", List, InMemory, "getrawdatablokir", Twice),
        row<BlokirRawRecord>("BLOKIR KEMENTERIAN", "catatanBlokirKementerian", List, InMemory, "getrawdatablokirkementerian", Twice),
        row<PencabutanBlokirRawRecord>("PENCABUTAN BLOKIR", "catatanPencabutanBlokir", List, InMemory, "getrawdatacabutblokir", Twice),
        row<BlokirRawRecord>("SITA", "catatanSita", List, InMemory, "getrawdatasita", Twice),
        row<PencabutanBlokirRawRecord>("PENGANGKATAN SITA", "catatanPengangkatanSita", List, InMemory, "getrawdatacabutsita", Twice),
        row<GantiBlankoHtRawRecord>("GANTI BLANKO HT", "catatanPenggantianBlankoHakTanggungan", List, InMemory, "getrawdatagantiblankohtbtht", Twice),
        row<GantiBlankoHtRawRecord>("SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA HILANG ONLINE", "catatanPenggantianBlankoHakTanggungan", List, InMemory, "getrawdatagantiblankohtbtht", Twice),
        row<GantiBlankoHtRawRecord>("SERTIPIKAT HAK TANGGUNGAN PENGGANTI KARENA RUSAK ONLINE", "catatanPenggantianBlankoHakTanggungan", List, InMemory, "getrawdatagantiblankohtbtht", Twice),
        row<PembatalanSertipikatRawRecord>("PEMBATALAN SERTIPIKAT", "catatanPembatalanSertipikat", List, InMemory, "getrawdatapembatalansertipikat", Once),
        row<PenghapusanHakRawRecord>("PENGHAPUSAN HAK", "catatanPenghapusanHak", List, InMemory, "getrawdatapenghapusanhak", Once),
        row<HakTanggunganRawRecord>("PERUBAHAN DATA", "catatanPerubahanDataHakTanggungan", List, InMemory, "getrawdataperubahandatahtbtht", Once),
        row<PerkaraPertanahanRawRecord>("PERKARA PERTANAHAN", "catatanPerkaraPertanahan", List, Written, "getrawdatacatatanperkara", Once),
        unslotted<GantiDesaRawRecord>("GANTI DESA", "getrawdatagantidesa", Once),
        unslotted<GantiDesaRawRecord>("GANTI WILAYAH KABUPATEN/KOTA", "getrawdatagantidesa", Once),
        unslotted<PemecahanRawRecord>("PEMECAHAN", "getrawdatapemecahan", Once),
        unslotted<PeningkatanHakRawRecord>("PENINGKATAN HAK", "getrawdatapeningkatanhak", Once),
        unslotted<PeningkatanHakRawRecord>("PENURUNAN HAK", "getrawdatapenurunanhak", Once),
    });
    return table;
}
