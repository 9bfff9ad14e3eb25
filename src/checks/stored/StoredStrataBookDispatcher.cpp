/*
 * Builds the stored strata book's dispatch table and sends each entry through it. The rows start
 * as short specs that either carry a strata rule or name a land-book type whose runner they
 * borrow. On first use the table is put together from the specs once, with each borrowed runner
 * fetched from the land-book dispatcher, and it then serves both the row lookup and the entry
 * check. The policy is the land book's as well, so changes to the land-book rows or policy reach
 * the strata check without any edit here.
 */
#include "checks/stored/StoredStrataBookDispatcher.h"

#include "checks/stored/StoredLandBookDispatcher.h"
#include "checks/stored/StoredStrataEntryRules.h"
#include "models/BookEntryTable.h"

#include <stdexcept>

namespace {

// One row of the strata table: its names, its routine's name, the land-book type whose stored
// body it binds (none: the strata body `own`), whether a land right must carry the entry's id,
// and whether a version may lack the entry's record without a finding.
struct StoredStrataRowSpec {
    QStringList names;
    // This is the strata routine's own name, even when the rule that runs belongs to the land
    // book.
    const char* routineName;
    // When set, this is the key for the land-book lookup and has to match a name in that table. It
    // also takes precedence: the borrowed runner replaces whatever own holds.
    const char* landBookType;
    // The value comes from the strata spec and is never copied from the land-book row, so the two
    // books can differ on it for the same type.
    bool landRightLink;
    // A spec whose landBookType is nullptr has to fill this in, because the table builder then has
    // no other source for the runner.
    EntryRunner own = {};
    // As the last positional field it can only be set after own, which is why the rows that use it
    // write an empty {} before RecordOptional.
    bool recordOptional = false;
};

constexpr bool Link = true;
constexpr bool RecordOptional = true;

// The list is created on the first call and kept for the rest of the program. The specs stay apart
// from the finished rows because a borrowed runner is known only after the land-book lookup.
const QList<StoredStrataRowSpec>& storedStrataRowSpecs()
{
    // The third value is a land-book name and need not equal the strata names beside it. HAK MILIK
    // RUMAH SUSUN borrows from PENDAFTARAN HAK MILIK RUMAH SUSUN, since the land book's row under
    // the shorter name runs a different rule. One lookup serves all names of a row: JUAL BELI HGB
    // BADAN HUKUM runs what is found for JUAL BELI. Land-book types such as WAKAF and RALAT NAMA
    // have no spec in this list.
    static const QList<StoredStrataRowSpec> specs{
        {{"PENGECEKAN SERTIPIKAT", "PENGECEKAN SERTIPIKAT ONLINE"}, "checkStoredStrataBookEntryPengecekan", "PENGECEKAN SERTIPIKAT", false},
        {{"KETERANGAN STATUS TANAH", "SURAT KETERANGAN PENDAFTARAN TANAH"}, "checkStoredStrataBookEntrySkpt", "KETERANGAN STATUS TANAH", false},
        {{"JUAL BELI", "JUAL BELI HGB BADAN HUKUM"}, "checkStoredStrataBookEntryJualBeli", "JUAL BELI", Link},
        {{"PERJANJIAN PENGIKATAN JUAL BELI"}, "checkStoredStrataBookEntryPerjanjianJualBeli", "PERJANJIAN PENGIKATAN JUAL BELI", false},
        {{"PEMBATALAN PERJANJIAN PENGIKATAN JUAL BELI"}, "checkStoredStrataBookEntryPembatalanPerjanjianJualBeli", nullptr, false, entryBody(checkStoredStrataBookEntryPembatalanPerjanjianJualBeli)},
        {{"PERJANJIAN UMUM"}, "checkStoredStrataBookEntryPerjanjianUmum", "PERJANJIAN UMUM", false},
        {{"PENGHAPUSAN PERJANJIAN UMUM"}, "checkStoredStrataBookEntryPembatalanPerjanjianUmum", "PENGHAPUSAN PERJANJIAN UMUM", false},
        {{"TUKAR MENUKAR"}, "checkStoredStrataBookEntryTukarMenukar", "TUKAR MENUKAR", Link},
        {{"HIBAH"}, "checkStoredStrataBookEntryHibah", nullptr, Link, entryBody(checkStoredStrataBookEntryHibah)},
        {{"MERGER"}, "checkStoredStrataBookEntryMerger", nullptr, Link, entryBody(checkStoredStrataBookEntryMerger)},
        {{"PEMASUKAN MODAL DALAM PERUSAHAAN"}, "checkStoredStrataBookEntryInbreng", "PEMASUKAN MODAL DALAM PERUSAHAAN", Link},
        {{"PEMBAGIAN HAK BERSAMA"}, "checkStoredStrataBookEntryPembagianHakBersama", "PEMBAGIAN HAK BERSAMA", Link},
        {{"PELEBURAN"}, "checkStoredStrataBookEntryPeleburanPersero", nullptr, Link, entryBody(checkStoredStrataBookEntryPeleburanPersero)},
        {{"LELANG"}, "checkStoredStrataBookEntryLelang", "LELANG", Link},
        {{"PEMISAHAN PERSERO ATAU KOPERASI"}, "checkStoredStrataBookEntryPemisahanPerseroAtauKoperasi", "PEMISAHAN PERSERO ATAU KOPERASI", Link},
        {{"PENETAPAN/PUTUSAN PENGADILAN"}, "checkStoredStrataBookEntryPutusanPengadilan", "PENETAPAN/PUTUSAN PENGADILAN", Link},
        {{"PEWARISAN"}, "checkStoredStrataBookEntryWaris", "PEWARISAN", Link},
        {{"GANTI NADZIR"}, "checkStoredStrataBookEntryGantiNadzir", "GANTI NADZIR", Link},
        {{"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH"}, "checkStoredStrataBookEntryPengampunanPajakPerjanjianHibah", "PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH", Link},
        {{"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI"}, "checkStoredStrataBookEntryPengampunanPajakPerjanjianJualBeli", "PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI", Link},
        {{"PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR"}, "checkStoredStrataBookEntryPengampunanPajakPerjanjianTukarMenukar", "PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR", Link},
        {{"PERALIHAN PENGAMPUNAN PAJAK"}, "checkStoredStrataBookEntryPengampunanPajak", "PERALIHAN PENGAMPUNAN PAJAK", Link},
        {{"PERALIHAN PENGAMPUNAN PAJAK - NOMINEE"}, "checkStoredStrataBookEntryPengampunanPajakNominee", "PERALIHAN PENGAMPUNAN PAJAK - NOMINEE", Link},
        {{"PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN"}, "checkStoredStrataBookEntryPengampunanPajakPerjanjianDibawahTangan", "PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN", Link},
        {{"PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS"}, "checkStoredStrataBookEntryPengampunanPajakPernyataanAhliWaris", "PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS", Link},
        {{"HAK TANGGUNGAN", "HAK TANGGUNGAN ONLINE"}, "checkStoredStrataBookEntryHakTanggungan", "HAK TANGGUNGAN", false},
        {{"HIPOTIK"}, "checkStoredStrataBookEntryHipotik", nullptr, false, asyncEntryBody(checkStoredStrataBookEntryHipotik)},
        {{"CREDIT VERBAND"}, "checkStoredStrataBookEntryCreditVerband", nullptr, false, asyncEntryBody(checkStoredStrataBookEntryCreditVerband)},
        // An inheritance of a mortgage gets no rule, as in the stored land-book check: the cessie
        // rules would ask a deed of inheritance, a letter or a ruling to be a deed of assignment.
        {{"CESSIE", "CESSIE ONLINE"}, "checkStoredStrataBookEntryCessie", nullptr, false, asyncEntryBody(checkStoredStrataBookEntryCessie)},
        {{"SUBROGASI", "SUBROGASI ONLINE"}, "checkStoredStrataBookEntrySubrogasi", "SUBROGASI", false},
        {{"MERGER HAK TANGGUNGAN", "MERGER HAK TANGGUNGAN ONLINE"}, "checkStoredStrataBookEntryMergerHakTanggungan", "MERGER HAK TANGGUNGAN", false},
        {{"PELEBURAN KREDITOR", "PELEBURAN KREDITOR ONLINE"}, "checkStoredStrataBookEntryPeleburanKreditor", "PELEBURAN KREDITOR", false},
        {{"PEMISAHAN KREDITOR", "PEMISAHAN KREDITOR ONLINE"}, "checkStoredStrataBookEntryPemisahanKreditor", "PEMISAHAN KREDITOR", false},
        {{"GANTI NAMA PEMEGANG HAK TANGGUNGAN", "GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE"}, "checkStoredStrataBookEntryGantiNamaHakTanggungan", "GANTI NAMA PEMEGANG HAK TANGGUNGAN", false},
        {{"PERUBAHAN DATA"}, "checkStoredStrataBookEntryPerubahanDataHakTanggungan", "PERUBAHAN DATA", false},
        {{"ROYA", "ROYA ONLINE"}, "checkStoredStrataBookEntryRoya", "ROYA", false},
        {{"PEMECAHAN"}, "checkStoredStrataBookEntryPemecahan", "PEMECAHAN", false},
        {{"PEMISAHAN"}, "checkStoredStrataBookEntryPemisahan", "PEMISAHAN", false},
        {{"PENGGABUNGAN"}, "checkStoredStrataBookEntryPenggabungan", "PENGGABUNGAN", false},
        {{"PERPANJANGAN HAK TANAH BERSAMA"}, "checkStoredStrataBookEntryPerpanjanganHakTanahBersama", nullptr, false, entryBody(checkStoredStrataBookEntryPerpanjanganHakTanahBersama)},
        {{"PEMBARUAN HAK TANAH BERSAMA"}, "checkStoredStrataBookEntryPembaruanHakTanahBersama", nullptr, false, entryBody(checkStoredStrataBookEntryPembaruanHakTanahBersama)},
        {{"GANTI DESA", "GANTI WILAYAH KABUPATEN/KOTA"}, "checkStoredStrataBookEntryGantiDesa", "GANTI DESA", false},
        {{"PENGGANTIAN SERTIPIKAT"}, "checkStoredStrataBookEntryGantiSertipikat", "PENGGANTIAN SERTIPIKAT", false},
        {{"BLOKIR"}, "checkStoredStrataBookEntryBlokir", "BLOKIR", false},
        {{"BLOKIR KEMENTERIAN"}, "checkStoredStrataBookEntryBlokirKementerian", "BLOKIR KEMENTERIAN", false},
        {{"PENCABUTAN BLOKIR"}, "checkStoredStrataBookEntryPencabutanBlokir", "PENCABUTAN BLOKIR", false},
        {{"PENCABUTAN BLOKIR KEMENTERIAN"}, "checkStoredStrataBookEntryPencabutanBlokirKementerian", "PENCABUTAN BLOKIR KEMENTERIAN", false},
        {{"SITA"}, "checkStoredStrataBookEntrySita", "SITA", false},
        {{"PENGANGKATAN SITA"}, "checkStoredStrataBookEntryPengangkatanSita", "PENGANGKATAN SITA", false},
        {{"STATUS QUO"}, "checkStoredStrataBookEntryStatusQuo", "STATUS QUO", false},
        {{"GANTI BLANKO", "PENATAAN BATAS"}, "checkStoredStrataBookEntryGantiBlanko", nullptr, false, entryBody(checkStoredStrataBookEntryGantiBlanko)},
        {{"GANTI BLANKO HT"}, "checkStoredStrataBookEntryGantiBlankoHakTanggungan", "GANTI BLANKO HT", false},
        // A version may rightly lack these records: the lists of land-use permits and strata-unit
        // registrations are this client's own keys, and no live rule fetches a land-use change's
        // record. Their absence is no finding.
        {{"IZIN PERUBAHAN PENGGUNAAN TANAH", "PERUBAHAN PENGGUNAAN TANAH"}, "checkStoredStrataBookEntryIppt", "IZIN PERUBAHAN PENGGUNAAN TANAH", false, {}, RecordOptional},
        {{"PELEPASAN SEBAGIAN HAK"}, "checkStoredStrataBookEntryPelepasanSebagian", nullptr, false, entryBody(checkStoredStrataBookEntryPelepasanSebagian)},
        {{"PEMBATALAN SERTIPIKAT"}, "checkStoredStrataBookEntryPembatalanSertipikat", nullptr, false, entryBody(checkStoredStrataBookEntryPembatalanSertipikat)},
        {{"PENGHAPUSAN HAK"}, "checkStoredStrataBookEntryPenghapusanHak", nullptr, false, entryBody(checkStoredStrataBookEntryPenghapusanHak)},
        {{"PEMULIHAN HAK"}, "checkStoredStrataBookEntryPemulihanHak", "PEMULIHAN HAK", false},
        // The strata unit's own registration, not the land book's units-on-the-land body; its
        // record may be missing as the land-use rows' may.
        {{"HAK MILIK RUMAH SUSUN"}, "checkStoredStrataBookEntryHakMilikRumahSusun", "PENDAFTARAN HAK MILIK RUMAH SUSUN", false, {}, RecordOptional},
        {{"PEMBATALAN PERALIHAN HAK"}, "checkStoredStrataBookEntryPembatalanPeralihan", "PEMBATALAN PERALIHAN HAK", false},
        {{"GANTI NAMA"}, "checkStoredStrataBookEntryGantiNama", "GANTI NAMA", false},
        {{"PERKARA PERTANAHAN"}, "checkStoredStrataBookEntryPerkaraPertanahan", "PERKARA PERTANAHAN", false},
        {{"TANAH TERINDIKASI TERLANTAR"}, "checkStoredStrataBookEntryTanahTerindikasiTerlantar", "TANAH TERINDIKASI TERLANTAR", false},
        {{"PERBAIKAN DATA"}, "checkStoredStrataBookEntryPerbaikanData", "PERBAIKAN DATA", false},
    };
    return specs;
}

} // namespace

const QList<EntryDispatchRow>& storedStrataBookDispatchTable()
{
    // The lambda runs once, on the first call, even if several threads arrive together. Should it
    // throw, the static stays uninitialised and the next call builds the table again.
    static const QList<EntryDispatchRow> table = [] {
        QList<EntryDispatchRow> t;
        for (const StoredStrataRowSpec& s : storedStrataRowSpecs()) {
            // The runner is copied because the specs are const and shared; the copy can then be
            // replaced or moved from freely.
            EntryRunner run = s.own;
            if (s.landBookType) {
                const EntryDispatchRow* shared = storedLandBookDispatchRow(QString::fromUtf8(s.landBookType));
                // A land-book name without a row stops the building of the whole table. Renaming a
                // land-book type without updating its spec therefore shows on the first use of the
                // strata table, whatever entry is being checked.
                if (!shared)
                    throw std::logic_error("stored strata row without its land-book body");
                // Only the runner is taken over. Names, routine name, land-right condition and
                // record settings come from the strata side. A borrowed book-record runner, such
                // as the one for PEMECAHAN, still fits, because it reads its slot from the check
                // it is given and not from the land-book row.
                run = shared->run;
            }
            EntryDispatchRow row = dispatchRow(strataBookEntryTable(), s.names, s.routineName,
                                               std::move(run), s.landRightLink, QString());
            // dispatchRow is not given this flag, so it is set on the finished row, and before the
            // row is moved into the table.
            row.record.storedRecordOptional = s.recordOptional;
            t.append(std::move(row));
        }
        return t;
    }();
    // The reference stays valid for the rest of the program, which the pointers handed out below
    // depend on.
    return table;
}

// The type is expected in upper case, the form in which the names of the table are written. The
// pointer leads into the static table, so the caller must not delete it.
const EntryDispatchRow* storedStrataBookDispatchRow(const QString& upperType)
{
    return findDispatchRow(storedStrataBookDispatchTable(), upperType);
}

EntryDispatchPolicy storedStrataBookDispatchPolicy()
{
    // The strata book has no settings of its own here: how the dispatcher treats an entry is
    // decided in one place for both books.
    return storedLandBookDispatchPolicy();
}

// The check is taken by value and moved on into the dispatcher, so the caller's object need not
// outlive the suspended task.
QCoro::Task<void> checkStoredStrataBookEntry(EntryCheck check)
{
    // The dispatcher gets the address of the table rather than a copy. That is sound across
    // suspension only because the table is static; a table built locally would need another way to
    // stay alive.
    auto dispatch = dispatchEntry(std::move(check), &storedStrataBookDispatchTable(),
                                  storedStrataBookDispatchPolicy());
    // Awaiting the dispatch makes this task finish only after the entry's rule has finished,
    // asynchronous steps included, and passes on an exception thrown there.
    co_await std::move(dispatch);
}
