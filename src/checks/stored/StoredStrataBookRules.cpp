/*
 * Judges a stored strata-title version as a whole by weighing its lists against one another and
 * against whether bookIsLive holds. The rules read the detail and append to the sink, a trailing
 * true marking a passed finding; only the sort writes, reordering rawCatatan in place for whatever
 * runs after it. Rules that call value() on an optional list throw std::bad_optional_access when
 * it is absent, so the caller must test for the list first. The measurement rule and the
 * first-entry rule pick entries by list position, so their place before or after the sort matters.
 */
#include "checks/stored/StoredStrataBookRules.h"

#include "models/BookDetails.h"
#include "models/BookEntryTable.h"
#include "models/ListOf.h"
#include "rules/kit/BookAccess.h"
#include "rules/kit/BookLevelRules.h"
#include "rules/kit/BookUnitRules.h"
#include "rules/kit/LiveRecords.h"

#include <algorithm>

namespace {

// Upper case throughout, because entry types are passed through upperEntryType before they are
// looked up here.
const QStringList storedStrataEndingTypes{
    QStringLiteral("PENGGABUNGAN"),          QStringLiteral("PEMECAHAN"),
    QStringLiteral("WAKAF"),                 QStringLiteral("PERUBAHAN HAK"),
    QStringLiteral("PENURUNAN HAK"),         QStringLiteral("PENINGKATAN HAK"),
    QStringLiteral("GANTI DESA"),            QStringLiteral("PEMBATALAN SERTIPIKAT"),
    QStringLiteral("PENGGANTIAN SERTIPIKAT"), QStringLiteral("PENGHAPUSAN HAK")};

// Which signer fields of the one floor plan in force each case of the documents asks for.
enum class PlanSigners { BookDateAndPosition, All, Bookkeeping };

// Speaks only when exactly one plan is both not deleted and without VALIDSAMPAI. With no list, no
// such plan or several, it adds nothing, not even the passed finding. The signers value then
// decides how many fields are asked for: a plan with all of them empty gives two findings for
// BookDateAndPosition, three for Bookkeeping and six for All.
void checkStoredStrataFloorPlan(FindingSink out, const std::optional<QList<FloorPlan>>& plans,
                                PlanSigners signers)
{
    if (!plans)
        return;
    // Pointers into the caller's list, good only while that list is left unchanged.
    QList<const FloorPlan*> valid;
    for (const FloorPlan& p : *plans)
        if (isNotDeletedRecord(p.STATUSHAPUS) && !p.VALIDSAMPAI)
            valid.append(&p);
    if (valid.size() != 1)
        return;
    const auto S = Category::Struktur;
    out.add(QStringLiteral("Buku tanah memiliki satu gambar denah yang masih berlaku"), S, true);
    const FloorPlan& p = *valid.first();
    const QString position = QStringLiteral("Jabatan penandatangan GD pada sertipikat tidak terisi");
    if (signers == PlanSigners::All) {
        if (!p.PEGAWAIPENERBITAN)
            out.add(QStringLiteral("Penandatangan GD pada sertipikat tidak terisi"), S);
        if (!p.TANGGALPENERBITAN)
            out.add(QStringLiteral("Tanggal penandatangan GD pada sertipikat tidak terisi"), S);
        if (!p.PEJABATPENERBITAN)
            out.add(position, S);
    }
    // The bookkeeping date and position below are asked for in every case; only the signer depends
    // on the case.
    if (signers != PlanSigners::BookDateAndPosition && !p.PEGAWAIPEMBUKUAN)
        out.add(QStringLiteral("Penandatangan GD tidak terisi"), S);
    if (!p.TANGGALPEMBUKUAN)
        out.add(QStringLiteral("Tanggal penandatangan GD tidak terisi"), S);
    if (!p.PEJABATPEMBUKUAN)
        out.add(position, S);
}

// Exact, case-sensitive comparison, so the caller must bring the type in the same spelling as the
// names: upper case for the lead entry, the stored mixed case for the origin of the right.
bool storedStrataTypeIn(const QString& type, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return type == QLatin1String(n); });
}

} // namespace

// Looks at the floor plans first, then sorts the measurement documents into cases by how many are
// kept (not deleted), how many of those are valid (no VALIDSAMPAI) and whether the book is live.
// Three documents, one deleted and one of the others ended, give kept 2 and valid 1; on a live
// book that is the passed case, and the plan's bookkeeping fields are checked next. The case also
// picks which plan signers are asked for.
void checkStoredStrataBookMeasurementDocs(const StrataBookDetail& d, FindingSink out)
{
    const auto S = Category::Struktur;
    const bool live = bookIsLive(d);
    const std::optional<QList<FloorPlan>>& plans = d.rawGambarDenah;
    if (plans) {
        const auto open = std::count_if(plans->begin(), plans->end(),
                                        [](const FloorPlan& p) { return !p.VALIDSAMPAI; });
        // A dead book may have no open plan, but two or more are reported whether it lives or not.
        // A list that is present but empty counts 0 here and does not reach the branch for an
        // absent list.
        if (open == 0 && live)
            out.add(QStringLiteral("Buku tanah tidak memiliki gambar denah yang masih berlaku"), S);
        if (open >= 2)
            out.add(QStringLiteral("Buku tanah memiliki beberapa gambar denah yang masih berlaku"), S);
        for (const FloorPlan& p : *plans)
            if (!p.VALIDSEJAK)
                out.add(QStringLiteral("Tanggal permulaan gambar denah tidak terisi"), S);
    } else {
        out.add(QStringLiteral("Buku tanah tidak memiliki gambar denah"), S);
    }
    if (!d.rawDokumenPengukuran) {
        // Nothing to count: the one finding says so.
        out.add(QStringLiteral("Buku tanah tidak memiliki dokumen pengukuran"), S);
        // Leaving here also skips the signer checks of the floor plan, which hang on the document
        // cases below.
        return;
    }
    qsizetype kept = 0;
    qsizetype valid = 0;
    for (const MeasurementDocument& m : *d.rawDokumenPengukuran) {
        // Stands before the deletion test, so a deleted document without a start date is reported
        // as well.
        if (!m.VALIDSEJAK)
            out.add(QStringLiteral("Tanggal permulaan dokumen pengukuran tidak terisi"), S);
        if (isNotDeletedRecord(m.STATUSHAPUS)) {
            ++kept;
            if (!m.VALIDSAMPAI)
                ++valid;
        }
    }
    // The lead entry: the first not deleted that has a type, in the order the version lists them.
    QString lead;
    for (const RegisterEntry& e : listOf(d.rawCatatan))
        if (isNotDeletedRecord(e.STATUSHAPUS) && e.TIPE) {
            lead = upperEntryType(*e.TIPE);
            break;
        }
    // Reached when the list is there but empty or wholly deleted; the finding is the same as for
    // an absent list.
    if (kept == 0) {
        out.add(QStringLiteral("Buku tanah tidak memiliki dokumen pengukuran"), S);
    } else if (kept == 1 && live) {
        if (valid == 1)
            out.add(QStringLiteral("Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku"), S, true);
        else
            out.add(QStringLiteral("Buku tanah hanya memiliki satu dokumen pengukuran tetapi sudah tidak berlaku"), S);
        checkStoredStrataFloorPlan(out, plans, PlanSigners::BookDateAndPosition);
    } else if (kept == 1) {
        // A dead book whose lead entry is one of these changes of right gets no finding about its
        // single document, valid or not. An empty lead matches none of them, so a version without
        // typed entries is judged. The plan signers are asked for either way.
        if (!storedStrataTypeIn(lead, {"PENINGKATAN HAK", "PENURUNAN HAK", "PERUBAHAN HAK"})) {
            if (valid > 0)
                out.add(QStringLiteral("Buku tanah sudah mati tetapi masih memiliki dokumen pengukuran yang masih berlaku"), S);
            else
                out.add(QStringLiteral("Buku tanah sudah mati dan semua dokumen pengukuran tidak berlaku"), S, true);
        }
        checkStoredStrataFloorPlan(out, plans, PlanSigners::All);
    } else if (live) {
        // Only a single valid document leads on to the plan signers; none or several end with
        // their own finding.
        if (valid == 1) {
            out.add(QStringLiteral("Buku tanah memiliki satu dokumen pengukuran yang masih berlaku"), S, true);
            checkStoredStrataFloorPlan(out, plans, PlanSigners::Bookkeeping);
        } else if (valid == 0) {
            out.add(QStringLiteral("Buku tanah tidak memiliki dokumen pengukuran yang masih berlaku"), S);
        } else {
            out.add(QStringLiteral("Buku tanah memiliki beberapa dokumen pengukuran yang masih berlaku"), S);
        }
    } else if (!storedStrataTypeIn(lead, {"WAKAF", "PENINGKATAN HAK", "PENURUNAN HAK", "PERUBAHAN HAK"})) {
        // WAKAF joins the exempt types when two or more documents are kept. For the other types
        // the passed outcome is that none is valid any more, and the floor plan is not looked at
        // in this branch.
        if (valid == 1)
            out.add(QStringLiteral("Buku tanah tidak berlaku memiliki satu dokumen pengukuran yang masih berlaku"), S);
        else if (valid == 0)
            out.add(QStringLiteral("Buku tanah tidak berlaku tidak memiliki dokumen pengukuran yang masih berlaku"), S, true);
        else
            out.add(QStringLiteral("Buku tanah tidak berlaku memiliki beberapa dokumen pengukuran yang masih berlaku"), S);
    }
}

// Binds the shared single-unit rule to the strata wording. The unit is measured against
// bookIsLive, and an absent unit list throws at value().
void checkStoredStrataBookUnits(const StrataBookDetail& d, FindingSink out, const BookRuleContext& ctx)
{
    BookUnitOptions options;
    options.texts = &BookUnitTexts::strataUnits();
    checkBookSingleUnit(d.rawUnitRumahSusun.value(), bookIsLive(d), out, ctx, options);
}

// Leaves the stored order alone only when the book is live and has an active right, meaning one
// not deleted and without VALIDSAMPAI. Otherwise the list itself is reordered, and every later
// reader of the detail sees the new order.
void sortStoredStrataBookEntries(StrataBookDetail& d)
{
    // An absent rights list is taken as empty, so no right is active and the entries are sorted
    // even on a live book.
    const QList<LandRight> rights = d.rawHakAtasTanah.value_or(QList<LandRight>());
    const bool anyActive = std::any_of(rights.begin(), rights.end(), [](const LandRight& r) {
        return !r.VALIDSAMPAI && isNotDeletedRecord(r.STATUSHAPUS);
    });
    if (bookIsLive(d) && anyActive)
        return;
    QList<RegisterEntry>& entries = d.rawCatatan.value();
    // Stable, so entries with equal keys keep their stored order. URUTAN 0, absent, 3, 1 becomes
    // 3, 1, 0, absent, since the absent one also counts as 0.
    std::stable_sort(entries.begin(), entries.end(), [](const RegisterEntry& a, const RegisterEntry& b) {
        return a.URUTAN.value_or(0) > b.URUTAN.value_or(0);
    });
}

void checkStoredStrataBookEndOfRight(const StrataBookDetail& d, FindingSink out)
{
    if (bookRightsDocument(d).BERAKHIRHAK)
        out.add(QStringLiteral("Buku tanah ini seharusnya tidak memiliki tanggal berakhirnya hak"),
                Category::Kelengkapan);
}

// The predicate tells the shared rule which entries count as endings: not deleted, typed, and with
// URUTAN 1 or more. A PEMECAHAN at URUTAN 0 is how the book began and does not count, while one at
// URUTAN 4 does.
void checkStoredStrataBookRepeatedEnding(const StrataBookDetail& d, FindingSink out)
{
    checkBookRepeatedEnding(d.rawCatatan.value(), out, [](const RegisterEntry& e) {
        return isNotDeletedRecord(e.STATUSHAPUS) && e.TIPE && e.URUTAN && *e.URUTAN >= 1
               && storedStrataEndingTypes.contains(upperEntryType(*e.TIPE));
    });
}

// Collects the entries at URUTAN 0 and goes on only when exactly one of them is kept. From there
// it looks for the book record with that entry's id, judges the origin named by its type, and asks
// for the parent right or registry forms that some origins need.
void checkStoredStrataBookFirstEntry(const StrataBookDetail& d, FindingSink out)
{
    const auto S = Category::Struktur;
    const auto K = Category::Kelengkapan;
    const QList<RegisterEntry>& entries = d.rawCatatan.value();
    const RegisterEntry* first = nullptr;
    const RegisterEntry* firstKept = nullptr;
    qsizetype keptCount = 0;
    for (const RegisterEntry& e : entries) {
        // An absent URUTAN becomes -1 and so never passes for a first entry.
        if (e.URUTAN.value_or(-1) != 0)
            continue;
        if (!first)
            first = &e;
        // Anything but "1" counts as kept, an absent status included.
        if (e.STATUSHAPUS != QLatin1String("1")) {
            ++keptCount;
            if (!firstKept)
                firstKept = &e;
        }
    }
    // Both early exits keep the code below from a null pointer: past them keptCount is 1, so first
    // and firstKept are both set.
    if (keptCount == 0) {
        out.add(QStringLiteral("Tidak memiliki catatan pertama"), S);
        return;
    }
    if (keptCount > 1) {
        out.add(QStringLiteral("Ada beberapa catatan pertama"), S);
        return;
    }
    out.add(QStringLiteral("Catatan pertama sudah terisi"), S, true);
    // A version without book records has none of the first entry's.
    const QList<StrataBook> books = d.rawBukuTanahHMSRS.value_or(QList<StrataBook>());
    const bool hasBook = std::any_of(books.begin(), books.end(), [&](const StrataBook& b) {
        return b.BUKUTANAHHMSRSID == first->CATATANID;
    });
    if (hasBook)
        out.add(QStringLiteral("Catatan pertama memiliki bukutanah"), K, true);
    else
        out.add(QStringLiteral("Catatan pertama tidak memiliki buku tanah"), K);
    if (!firstKept->TIPE) {
        out.add(QStringLiteral("Asal hak belum terisi"), K);
        return;
    }
    // The origin is the first entry's; a withdrawn first entry without type names the kept one's.
    const QString origin = first->TIPE.value_or(*firstKept->TIPE);
    const QString head = QStringLiteral("Asal hak telah terisi yaitu: ") + origin;
    // Compared as stored, without upper-casing: "Pemecahan" passes, "PEMECAHAN" gets the text for
    // an invalid origin.
    if (storedStrataTypeIn(origin, {"Pendaftaran Hak Milik Satuan Rumah Susun", "Pemecahan", "Penggabungan",
                                    "Ganti Desa", "Penggantian Sertipikat"}))
        out.add(head, K, true);
    else
        out.add(head + QStringLiteral(" namun tidak valid"), K);
    // Only the absence of the list is reported; a list that is present but empty raises nothing
    // here.
    if (storedStrataTypeIn(origin, {"Pemecahan", "Penggabungan", "Pemisahan", "Hak Diatas Hak"}) && !d.rawHakInduk)
        out.add(QStringLiteral("Persil induk belum diisi"), K);
    // Unlike the origin tests above, this one reads the kept entry's type in upper case. Absent
    // and empty registry forms count alike.
    if (upperEntryType(*firstKept->TIPE) == QLatin1String("PENGAKUAN HAK")
        && d.rawDIDokumen.value_or(QList<RegistryForm>()).isEmpty())
        out.add(QStringLiteral("Daftar isian harus terisi"), K);
}
