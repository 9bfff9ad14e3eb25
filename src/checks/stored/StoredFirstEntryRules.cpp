/*
 * Judges how a stored book came into being: its opening entry, the origin that entry records, and
 * the decrees or forms that back the origin. The first-entry check leads. It stops unless exactly
 * one live entry has sequence 0, then picks the decree, DI 202 or waqf-basis check by the entry's
 * type. The waqf-basis check in turn chooses between the other two by what the version holds. All
 * of them append to the caller's sink and change nothing in the detail. Entries, books and the
 * rights document must be present before the first-entry check is called, since they are read with
 * value().
 */
#include "checks/stored/StoredBookRules.h"

#include "models/BookDetails.h"
#include "models/ListOf.h"
#include "rules/landbook/BookRules.h"

#include <algorithm>

namespace {

// The origins a first entry may record, compared as written.
const QStringList storedOrigins{
    QStringLiteral("Konversi"),     QStringLiteral("Pengakuan Hak"),
    QStringLiteral("Pemberian Hak"), QStringLiteral("Pemecahan"),
    QStringLiteral("Penggabungan"), QStringLiteral("Pemisahan"),
    QStringLiteral("Perubahan Hak"), QStringLiteral("Pembaruan Hak"),
    QStringLiteral("Wakaf"),        QStringLiteral("Pemberian Hak Diatas Hak"),
    QStringLiteral("Pendaftaran Hak Diatas Hak")};

// The origins that come from a parent right.
const QStringList storedParentOrigins{QStringLiteral("Pemecahan"), QStringLiteral("Penggabungan"),
                                      QStringLiteral("Pemisahan"), QStringLiteral("Hak Diatas Hak")};

// Decrees that each bind the book to a grant; two of them is one too many.
const QStringList storedBindingDecreeTypes{
    QStringLiteral("Surat Keputusan Pengakuan Hak"), QStringLiteral("Surat Keputusan Pemberian Hak"),
    QStringLiteral("Surat Keputusan Perubahan Hak"), QStringLiteral("Surat Keputusan Hak Diatas Hak"),
    QStringLiteral("Surat Keputusan Redistribusi"),  QStringLiteral("Surat Keputusan Konsolidasi"),
    QStringLiteral("Konfirmasi")};

// Compared exactly, case included. A type outside this list is reported as such and its document
// code is then not looked at.
const QStringList storedAcceptedDecreeTypes{
    QStringLiteral("DI310"),
    QStringLiteral("Surat Keputusan Pengakuan Hak"),
    QStringLiteral("Surat Keputusan Pemberian Hak"),
    QStringLiteral("Surat Keputusan Penegasan Tanah Wakaf"),
    QStringLiteral("Surat Keputusan Perubahan Hak"),
    QStringLiteral("Surat Keputusan Hak Diatas Hak"),
    QStringLiteral("Surat Keputusan Redistribusi"),
    QStringLiteral("Surat Keputusan Konsolidasi"),
    QStringLiteral("Surat Keputusan Konfirmasi"),
    QStringLiteral("Surat Keputusan Ganti Nama"),
    QStringLiteral("Surat Keputusan Penghapusan Hak"),
    QStringLiteral("Surat Keputusan Pembatalan Hak"),
    QStringLiteral("Surat Keputusan Penetapan Tanah Musnah")};

// Decree document codes and the decree type each stands for.
const QList<QPair<QString, QString>> storedDecreeCodes{
    {QStringLiteral("DI310"), QStringLiteral("DI310")},
    {QStringLiteral("SK1"), QStringLiteral("Surat Keputusan Pengakuan Hak")},
    {QStringLiteral("SK2"), QStringLiteral("Surat Keputusan Pemberian Hak")},
    {QStringLiteral("SK3"), QStringLiteral("Surat Keputusan Perubahan Hak")},
    {QStringLiteral("SK4"), QStringLiteral("Surat Keputusan Hak Diatas Hak")},
    {QStringLiteral("SK5"), QStringLiteral("Surat Keputusan Perpanjangan")},
    {QStringLiteral("SK6"), QStringLiteral("Surat Keputusan Pembaruan")},
    {QStringLiteral("SK7"), QStringLiteral("Surat Keputusan Penghapusan Hak")},
    {QStringLiteral("SK8"), QStringLiteral("Surat Keputusan Redistribusi")},
    {QStringLiteral("SK9"), QStringLiteral("Surat Keputusan Konsolidasi")},
    {QStringLiteral("SK11"), QStringLiteral("Surat Keputusan Konfirmasi")},
    {QStringLiteral("SK12"), QStringLiteral("Surat Keputusan Pembatalan Hak")},
    {QStringLiteral("SK13"), QStringLiteral("Surat Keputusan Penetapan Tanah Musnah")},
    {QStringLiteral("SK14"), QStringLiteral("Surat Keputusan Penegasan Tanah Wakaf")}};

// value() throws when the version has no rights document, so callers must have established that it
// is there.
bool isStoredWaqfBook(const LandBookDetail& d)
{
    return d.rawDokumenHak.value().TIPEDOKUMENID == QLatin1String("BT8");
}

// A missing form list reads as an empty one and gives false.
bool hasStoredDi202(const LandBookDetail& d)
{
    const QList<RegistryForm> forms = d.rawDIDokumen.value_or(QList<RegistryForm>());
    return std::any_of(forms.begin(), forms.end(),
                       [](const RegistryForm& f) { return f.KODEDI == QLatin1String("DI202"); });
}

// Judges one decree field by field; the tests are independent, so one decree can give several
// findings. The flag true goes with the finding that reports number and date as filled in.
void checkStoredOneDecree(FindingSink out, const Decree& d)
{
    const auto K = Category::Kelengkapan;
    if (!d.PERIODE)
        out.add(QStringLiteral("Surat Keputusan tidak memiliki jangka waktu"), K);
    if (!d.TIPE) {
        out.add(QStringLiteral("Tipe Surat Keputusan tidak terisi"), K);
    } else if (!storedAcceptedDecreeTypes.contains(*d.TIPE)) {
        out.add(QStringLiteral("Tipe Surat Keputusan : ") + *d.TIPE + QStringLiteral(" Tidak Sesuai"), K);
    } else {
        // Looks up the document code, then compares its paired type with TIPE. For TIPE "Surat
        // Keputusan Pemberian Hak", code SK2 passes, while SK1 finds "Surat Keputusan Pengakuan
        // Hak" and is reported as a mismatch.
        const auto code = std::find_if(storedDecreeCodes.begin(), storedDecreeCodes.end(),
                                       [&](const auto& c) { return d.TIPEDOKUMENID == c.first; });
        // A missing TIPEDOKUMENID equals no code, so it ends here too and is shown as "-".
        if (code == storedDecreeCodes.end())
            out.add(QStringLiteral("Tipe dokumen surat keputusan tidak valid (")
                        + d.TIPEDOKUMENID.value_or(QStringLiteral("-")) + QLatin1Char(')'),
                    K);
        else if (code->second != *d.TIPE)
            out.add(QStringLiteral("Tipe dokumen surat keputusan : ") + *d.TIPE
                        + QStringLiteral(" tidak sesuai dengan tipe surat keputusan"),
                    K);
    }
    if (d.NOMOR && d.TANGGAL)
        out.add(QStringLiteral("Nomor Surat Keputusan Pemberian Hak dan tanggalnya sudah diisi lengkap"), K, true);
    if (!d.NOMOR)
        out.add(QStringLiteral("Nomor Surat Keputusan Pemberian Hak belum diisi"), K);
    if (!d.TANGGAL)
        out.add(QStringLiteral("Tanggal Surat Keputusan Pemberian Hak belum diisi"), K);
    if (!d.NAMAPEGAWAI)
        out.add(QStringLiteral("Penandatangan Surat Keputusan Pemberian Hak belum diisi"), K);
    // The missing id is tested first because the next branch dereferences it. With id 2 and no
    // PERIODE a decree gets two findings, the general one at the top and this one.
    if (!d.TIPEHAKID)
        out.add(QStringLiteral("Tipe Hak dalam Surat Keputusan Pemberian Hak belum diisi"), K);
    else if ((*d.TIPEHAKID == 2 || *d.TIPEHAKID == 3) && !d.PERIODE)
        out.add(QStringLiteral("Jangka waktu Surat Keputusan Pemberian Hak belum diisi"), K);
}

} // namespace

void checkStoredLandBookDecrees(LandBookDetail& detail, FindingSink out, const BookRuleContext&)
{
    const QList<Decree> decrees = detail.rawSuratKeputusan.value_or(QList<Decree>());
    // A missing list and an empty one are treated alike: one finding, and no decree left to judge.
    if (decrees.isEmpty()) {
        out.add(QStringLiteral("Surat Keputusan Pemberian Hak belum terisi atau tidak valid"), Category::Kelengkapan);
        return;
    }
    // Decrees without a type do not count as binding. One DI310 next to one "Surat Keputusan
    // Pemberian Hak" gives 1, so both go on to the checks of single decrees.
    const auto binding = std::count_if(decrees.begin(), decrees.end(), [](const Decree& d) {
        return d.TIPE && storedBindingDecreeTypes.contains(*d.TIPE);
    });
    if (binding >= 2) {
        out.add(QStringLiteral("Buku tanah terikat ") + QString::number(decrees.size())
                    + QStringLiteral(" Surat Keputusan"),
                Category::Kelengkapan);
        // With two or more binding decrees the conflict is the whole result; their fields are not
        // judged.
        return;
    }
    for (const Decree& d : decrees)
        checkStoredOneDecree(out, d);
}

void checkStoredLandBookDi202(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    // The same form check as the live book's, over a list the callers know is there.
    checkLandBookDi202(detail, out, ctx);
}

void checkStoredLandBookWakafBasis(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    const LandBookDetail& d = detail;
    // The order decides. Decrees win even when a DI202 form exists; without any, the form is
    // checked. A decree list that is present but empty, with no DI202, goes to the decree check
    // for its "belum terisi" finding, and the last branch is left for a version that lacks the
    // list.
    if (d.rawSuratKeputusan && !d.rawSuratKeputusan->isEmpty())
        checkStoredLandBookDecrees(detail, out, ctx);
    else if (hasStoredDi202(d))
        checkStoredLandBookDi202(detail, out, ctx);
    else if (d.rawSuratKeputusan)
        checkStoredLandBookDecrees(detail, out, ctx);
    else
        out.add(QStringLiteral("Wakaf tidak memiliki DI202 atau Surat Keputusan"), Category::Kelengkapan);
}

void checkStoredLandBookFirstEntry(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    // Reading through a const reference keeps Qt's shared lists from detaching, which a non-const
    // first() or begin() could cause.
    const LandBookDetail& d = detail;
    const auto K = Category::Kelengkapan;
    const QList<RegisterEntry> entries = d.rawCatatan.value();
    QList<RegisterEntry> firsts;
    // An entry without STATUSHAPUS counts as live, and one without URUTAN is not taken for
    // sequence 0.
    for (const RegisterEntry& e : entries)
        if (e.URUTAN == 0 && e.STATUSHAPUS != QLatin1String("1"))
            firsts.append(e);
    if (firsts.isEmpty()) {
        out.add(QStringLiteral("Tidak memiliki catatan pertama"), Category::Struktur);
        return;
    }
    // Deleted entries are already left out: two live ones and a deleted one make 2 and stop here,
    // one live and one deleted go on.
    if (firsts.size() > 1) {
        out.add(QStringLiteral("Ada beberapa catatan pertama"), Category::Struktur);
        return;
    }
    const RegisterEntry first = firsts.first();
    out.add(QStringLiteral("Catatan pertama sudah terisi"), Category::Struktur, true);

    // The opening entry: the first with sequence 0, deleted or not (a first entry exists, so
    // it does too).
    const RegisterEntry opening = *std::find_if(entries.begin(), entries.end(),
                                                [](const RegisterEntry& e) { return e.URUTAN == 0; });
    const QList<LandBook>& books = d.rawBukuTanah.value();
    if (std::any_of(books.begin(), books.end(),
                    [&](const LandBook& b) { return b.BUKUTANAHHATID == opening.CATATANID; }))
        out.add(QStringLiteral("Catatan pertama memiliki bukutanah"), K, true);
    else
        out.add(QStringLiteral("Catatan pertama tidak memiliki buku tanah"), K);

    if (!first.TIPE) {
        out.add(QStringLiteral("Asal hak belum terisi"), K);
    } else {
        // The opening entry can be a deleted one standing before the live first entry, so its type
        // may be missing although first.TIPE was tested. It then reads as empty text, which is in
        // neither origin list.
        const QString origin = opening.TIPE.value_or(QString());
        if (storedOrigins.contains(origin))
            out.add(QStringLiteral("Asal hak telah terisi yaitu: ") + origin, K, true);
        else
            out.add(QStringLiteral("Asal hak telah terisi yaitu: ") + origin + QStringLiteral(" namun tidak valid"), K);
        if (storedParentOrigins.contains(origin) && !d.rawHakInduk)
            out.add(QStringLiteral("Persil induk belum diisi"), K);

        // The branches below ignore case, unlike the origin lists above: "pengakuan hak" is
        // reported as not valid and still has its forms checked. A type that matches no branch,
        // such as "Pemecahan", gets no check of its basis here.
        const QString upper = first.TIPE->toUpper();
        if (upper == QLatin1String("PENGAKUAN HAK")) {
            // At least one form is required before either check runs, which also guarantees the DI
            // 202 check its list.
            if (d.rawDIDokumen && !d.rawDIDokumen->isEmpty()) {
                if (isStoredWaqfBook(d))
                    checkStoredLandBookWakafBasis(detail, out, ctx);
                else
                    checkStoredLandBookDi202(detail, out, ctx);
            } else {
                out.add(QStringLiteral("Daftar isian harus terisi"), K);
            }
        } else if (upper == QLatin1String("PEMBERIAN HAK") || upper == QLatin1String("PERPANJANGAN HAK")
                   || upper == QLatin1String("PEMBARUAN HAK")) {
            checkStoredLandBookDecrees(detail, out, ctx);
        } else if (upper == QLatin1String("HAK DIATAS HAK")) {
            // Just the first parent right is looked at, so a BT5 further down the list does not
            // count. The emptiness test must precede first(), which is not defined on an empty
            // list.
            if (d.rawHakInduk && !d.rawHakInduk->isEmpty()
                && d.rawHakInduk->first().TIPEDOKUMENID == QLatin1String("BT5"))
                checkStoredLandBookDecrees(detail, out, ctx);
            else
                out.withSequence(-1).add(
                    QStringLiteral("SK Hak diatas hak tidak dilengkapi dengan relasi ke hak dibawahnya"), K);
        }
    }

    if (isStoredWaqfBook(d)) {
        // The runner does not require the land rights for this check, so they are read through
        // listOf and not with value().
        const QList<LandRight>& rights = listOf(d.rawHakAtasTanah);
        // The right made by the first entry carries that entry's CATATANID as its HAKATASTANAHID.
        const auto right = std::find_if(rights.begin(), rights.end(),
                                        [&](const LandRight& r) { return r.HAKATASTANAHID == first.CATATANID; });
        // No such right, or one without an owner list, gives an empty list and so ends in "Wakif
        // belum diisi".
        const QList<Owner> owners =
            right == rights.end() ? QList<Owner>() : right->RAWPEMILIK.value_or(QList<Owner>());
        // One owner with the status WAKIF is enough, whatever the others are.
        const bool wakif = std::any_of(owners.begin(), owners.end(),
                                       [](const Owner& o) { return o.STATUS == QLatin1String("WAKIF"); });
        if (wakif)
            out.withSequence(-1).add(QStringLiteral("Wakif sudah diisi"), K, true);
        else
            out.withSequence(-1).add(QStringLiteral("Wakif belum diisi"), K);
    }
}
