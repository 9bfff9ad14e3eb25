/*
 * Checks rules over stored land books by a table: a case alters a fresh sound book, its rule runs
 * on the result through storedRuleOf, and the findings are compared with the case's list as a
 * whole. List equality asks for the same length and order, so a finding that is added, dropped or
 * moved fails the case. The builders ahead of the test make records that are filled in far enough
 * for a case to spoil just the fields it is about. They hold no shared state, so cases can be
 * added or reordered freely.
 */
#include "checks/stored/StoredRunnerFixture.h"

#include "checks/stored/StoredBookRules.h"
#include "rules/landbook/BookRules.h"

#include <gtest/gtest.h>

namespace {

// One row of the table below. The rows fill it by position, so the order of the fields is part of
// their syntax.
struct StoredRuleCase {
    // Printed when the comparison fails; as one test runs all the rows, this is what tells them
    // apart.
    const char* name;
    StoredBookRule rule;
    // Alters the book in place before the rule sees it; whatever it leaves alone stays as
    // soundStoredBook() made it.
    std::function<void(LandBookDetail&)> change;
    // Passing findings belong here as well as failed ones. An empty list is an expectation too:
    // the rule must then report nothing, as for the dead book that ends in a waqf.
    QList<Finding> expected;
};

// With two arguments this is a failed finding with sequence 0. The sequence comes last, so a
// finding that expects -1 has to spell out `passed` even where it is false.
Finding storedRuleFinding(const char* message, Category category, bool passed = false, qint64 sequence = 0)
{
    return Finding(QString::fromUtf8(message), category, passed, sequence);
}

// A null series or start leaves that field untouched, which is how a case gets a record without
// it. The entry name goes through serviceId: "e0" is expected to lead to the book's Konversi
// entry, "nowhere" to no entry.
LandBook storedBookRecord(const char* seri, const char* from, const char* entryName)
{
    LandBook b;
    if (seri)
        b.SERI = QString::fromUtf8(seri);
    if (from)
        b.VALIDSEJAK = QString::fromUtf8(from);
    b.BUKUTANAHHATID = serviceId(QString::fromUtf8(entryName));
    // Any text will do, as long as the three are filled: a case about a missing one resets it
    // afterwards, as the record A1 does with its office.
    b.PEGAWAIPEMBUKUAN = b.PEJABATPEMBUKUAN = b.TANGGALPEMBUKUAN = QStringLiteral("x");
    return b;
}

// Number, year and date are all filled, so forms made here differ in their code alone until a case
// takes something away.
RegistryForm storedForm(const char* code)
{
    RegistryForm f;
    f.KODEDI = QString::fromUtf8(code);
    f.NOMOR = QStringLiteral("1");
    f.TAHUN = 2020;
    f.TANGGAL = QStringLiteral("2020-01-31T00:00:00");
    return f;
}

// Type and code are separate so that a case can pair a type with a code that doesn't fit it. No
// period is set here: cases that want no finding about it must set PERIODE themselves.
Decree storedDecree(const char* type, const char* code, std::optional<qint64> rightType)
{
    Decree d;
    d.TIPE = QString::fromUtf8(type);
    d.TIPEDOKUMENID = QString::fromUtf8(code);
    d.NOMOR = QStringLiteral("12");
    d.TANGGAL = QStringLiteral("2020-01-31T00:00:00");
    d.NAMAPEGAWAI = QStringLiteral("Kepala");
    // This changes what a grant without period is expected to report: with 1 there are two
    // findings, with 3 a third one follows, that the grant's period is not filled.
    d.TIPEHAKID = rightType;
    return d;
}

// Needs a book whose entry list is present and not empty, since it goes straight to element 0. The
// spelling is kept as given, and it matters: the first-entry rule is expected to accept "Konversi"
// as origin and to refuse "KONVERSI".
void setStoredFirstType(LandBookDetail& d, const char* type)
{
    (*d.rawCatatan)[0].TIPE = QString::fromUtf8(type);
}

TEST(StoredBookRules, RulesByCase)
{
    // Not read by name below; as the first local it is destroyed last, after the table and the
    // books of the loop.
    const CipherSettings storedCipher;
    const auto K = Category::Kelengkapan;
    const auto S = Category::Struktur;
    // The messages are written just as the rules are expected to build them, doubled blanks
    // included, as in "Tanggal permulaan  belum terisi".
    const QList<StoredRuleCase> cases{
        {"a land right made by a sale, open-ended", checkStoredLandBookLandRights,
         [](LandBookDetail& d) {
             // The type reappears in the expected message, and the start without an end is
             // expected as "02 Januari 2020 - Sekarang".
             setStoredFirstType(d, "JUAL BELI");
             (*d.rawHakAtasTanah)[0].VALIDSEJAK = QStringLiteral("2020-01-02T00:00:00");
         },
         {storedRuleFinding("Hak atas tanah berelasi dengan catatan, yaitu catatan JUAL BELI (02 Januari 2020 - Sekarang)", K, true, -1)}},
        {"a land right without start and entry", checkStoredLandBookLandRights,
         [](LandBookDetail& d) {
             (*d.rawHakAtasTanah)[0].HAKATASTANAHID = serviceId(QStringLiteral("elsewhere"));
             (*d.rawHakAtasTanah)[0].VALIDSEJAK.reset();
         },
         {storedRuleFinding("Tanggal permulaan  belum terisi", K, false, -1),
          storedRuleFinding("Hak atas tanah tidak tercatat pada catatan peralihan", S, false, -1)}},
        {"an agreement of two entries", checkStoredLandBookRightAgreements,
         [](LandBookDetail& d) {
             *d.rawCatatan += entry(QStringLiteral("e0"), 1, QStringLiteral("APHT"));
             // The entry added above bears the name e0, as the book's first entry does, so the
             // agreement's one id matches two entries.
             LandRightAgreement a;
             a.PERJANJIANHAKATASTANAHID = serviceId(QStringLiteral("e0"));
             a.VALIDSEJAK = QStringLiteral("2020-01-02T00:00:00");
             d.rawPerjanjianHakAtasTanah = QList<LandRightAgreement>{a};
         },
         {storedRuleFinding("Perjanjian hak atas tanah tercatat di beberapa catatan peralihan", S, false, -1)}},
        {"a live book with two active land rights", checkLandBookActiveRights,
         [](LandBookDetail& d) { *d.rawHakAtasTanah += landRight(QStringLiteral("e9")); },
         {storedRuleFinding("Beberapa hak atas tanah masih aktif, seharusnya hanya satu saja", S, false, -1)}},
        {"a book record without series and entry", checkStoredLandBookActiveBooks,
         [](LandBookDetail& d) {
             // The missing series is expected as "-". The record has no end, so it still counts as
             // the one active book, and a passing finding follows the failed one.
             d.rawBukuTanah = QList<LandBook>{storedBookRecord(nullptr, "2020-01-02T00:00:00", "nowhere")};
         },
         {storedRuleFinding("Buku Tanah No. Seri: - (02 Januari 2020 -  sekarang tidak tercatat pada catatan peralihan", S),
          storedRuleFinding("Hanya ada satu buku tanah yang aktif", S, true)}},
        {"three book records, two without start", checkStoredLandBookActiveBooks,
         [](LandBookDetail& d) {
             LandBook ended = storedBookRecord("A2", "2019-01-01T00:00:00", "e0");
             ended.VALIDSAMPAI = QStringLiteral("2020-01-01T00:00:00");
             LandBook first = storedBookRecord("A0", nullptr, "e0");
             // The same end as A2, 1 January 2020, so that A1 alone stays open and the last
             // finding can report one active book.
             first.VALIDSAMPAI = ended.VALIDSAMPAI;
             LandBook current = storedBookRecord("A1", nullptr, "e0");
             // Brings the finding about the signatory's office, expected among those for A1 only.
             current.PEJABATPEMBUKUAN.reset();
             // The findings are expected in this stored order, A0, A2, A1, and not by series or
             // date.
             d.rawBukuTanah = QList<LandBook>{first, ended, current};
         },
         {storedRuleFinding("Tanggal permulaan Buku Tanah belum dilengkapi", K),
          storedRuleFinding("Buku Tanah No. Seri: A0 ( - 01 Januari 2020) berelasi dengan catatan, yaitu catatan Konversi", S, true),
          storedRuleFinding("Tanggal permulaan Buku Tanah belum dilengkapi", K),
          storedRuleFinding("Buku Tanah No. Seri: A2 (01 Januari 2019 - 01 Januari 2020) berelasi dengan catatan, yaitu catatan Konversi", S, true),
          storedRuleFinding("Buku Tanah belum dilengkapi jabatan penandatangan", K),
          storedRuleFinding("Tanggal permulaan Buku Tanah belum dilengkapi", K),
          storedRuleFinding("Buku Tanah No. Seri: A1 ( -  sekarang) berelasi dengan catatan, yaitu catatan Konversi", S, true),
          storedRuleFinding("Hanya ada satu buku tanah yang aktif", S, true)}},
        {"a dead book keeping one active book record", checkStoredLandBookActiveBooks,
         [](LandBookDetail& d) { d.rawDokumenHak->VALIDSAMPAI = QStringLiteral("2024-01-31T00:00:00"); },
         {storedRuleFinding("Buku Tanah No. Seri: A1 (31 Januari 2020 -  sekarang) berelasi dengan catatan, yaitu catatan Konversi", S, true),
          storedRuleFinding("Masih ada satu buku tanah yang aktif", S)}},
        {"forms DI300 and DI300", checkLandBookRegistryForms,
         [](LandBookDetail& d) { d.rawDIDokumen = QList<RegistryForm>{storedForm("DI300"), storedForm("DI300"), storedForm("DI208"), storedForm("DI307")}; },
         {storedRuleFinding("Buku Tanah tidak memiliki DI301", K)}},
        {"forms DI301 and DI300", checkLandBookRegistryForms,
         [](LandBookDetail& d) { d.rawDIDokumen = QList<RegistryForm>{storedForm("DI301"), storedForm("DI300"), storedForm("DI208"), storedForm("DI307")}; },
         {storedRuleFinding("Buku Tanah memiliki DI301 lebih dari satu", S)}},
        {"a dead converted book with two ended measurement documents", checkStoredLandBookMeasurementDocs,
         [](LandBookDetail& d) {
             d.rawDokumenHak->VALIDSAMPAI = QStringLiteral("2024-01-31T00:00:00");
             // Only the measurement rule runs in this case, so the capitals bring no finding about
             // the origin.
             setStoredFirstType(d, "KONVERSI");
             // Has to be a copy: the list it comes from is replaced two lines on, and a reference
             // into it would dangle.
             MeasurementDocument m = d.rawDokumenPengukuran->first();
             m.VALIDSAMPAI = QStringLiteral("2024-01-31T00:00:00");
             d.rawDokumenPengukuran = QList<MeasurementDocument>{m, m};
             (*d.rawSuratUkur)[0].VALIDSAMPAI = m.VALIDSAMPAI;
         },
         {storedRuleFinding("Buku tanah tidak berlaku tidak memiliki dokumen pengukuran yang masih berlaku", S, true)}},
        {"one measurement document, a survey document without its bookkeeping office", checkStoredLandBookMeasurementDocs,
         [](LandBookDetail& d) {
             SurveyDocument& s = (*d.rawSuratUkur)[0];
             // The issuing office is filled here while the bookkeeping office is reset next; the
             // finding about the signatory is expected all the same.
             s.PEGAWAIPENERBITAN = s.TANGGALPENERBITAN = s.PEJABATPENERBITAN = QStringLiteral("x");
             s.PEJABATPEMBUKUAN.reset();
         },
         {storedRuleFinding("Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku", S, true),
          storedRuleFinding("Buku tanah memiliki satu surat ukur yang masih berlaku", S, true),
          storedRuleFinding("Jabatan penandatangan GS/SU tidak terisi", S)}},
        {"no survey and no measurement documents", checkStoredLandBookMeasurementDocs,
         [](LandBookDetail& d) {
             // Both lists are absent, not empty. The survey document's finding is expected ahead
             // of the measurement document's.
             d.rawSuratUkur.reset();
             d.rawDokumenPengukuran.reset();
         },
         {storedRuleFinding("Buku tanah tidak memiliki surat ukur", S),
          storedRuleFinding("Buku tanah tidak memiliki dokumen pengukuran", S)}},
        {"a live book with two measurement documents, one valid, no survey list", checkStoredLandBookMeasurementDocs,
         [](LandBookDetail& d) {
             d.rawSuratUkur.reset();
             // A copy, so that ending it leaves the stored document valid: of the two, one still
             // counts.
             MeasurementDocument ended = d.rawDokumenPengukuran->first();
             ended.VALIDSAMPAI = QStringLiteral("2024-01-31T00:00:00");
             *d.rawDokumenPengukuran += ended;
         },
         {storedRuleFinding("Buku tanah tidak memiliki surat ukur", S),
          storedRuleFinding("Buku tanah memiliki satu dokumen pengukuran yang masih berlaku", S, true),
          storedRuleFinding("Buku tanah memiliki satu surat ukur yang masih berlaku", S, true)}},
        {"a dead book whose last entry is a waqf keeps its parcel", checkStoredLandBookParcels,
         [](LandBookDetail& d) {
             // The parcel is left valid. With a waqf as last entry that is expected to pass in
             // silence, while the split in the next case gets a finding for it.
             d.rawDokumenHak->VALIDSAMPAI = QStringLiteral("2024-01-31T00:00:00");
             *d.rawCatatan += entry(QStringLiteral("e1"), 1, QStringLiteral("Wakaf"));
         },
         {}},
        {"a dead book split, parcel still valid, on a right without parent", checkStoredLandBookParcels,
         [](LandBookDetail& d) {
             // Two separate findings come of this: the parcel marked as lying on a right while the
             // book has no parent right, and the parcel still valid in a dead book.
             d.rawDokumenHak->VALIDSAMPAI = QStringLiteral("2024-01-31T00:00:00");
             *d.rawCatatan += entry(QStringLiteral("e1"), 1, QStringLiteral("PEMECAHAN"));
             (*d.rawPersil)[0].DIATASHAK = 1;
         },
         {storedRuleFinding("Persil diatas hak namun buku tanah tidak memiliki relasi ke hak lain", S),
          storedRuleFinding("Buku tanah tidak berlaku namun masih memiliki satu persil yang masih berlaku", S)}},
        {"the origin in capitals", checkStoredLandBookFirstEntry,
         [](LandBookDetail& d) { setStoredFirstType(d, "KONVERSI"); },
         {storedRuleFinding("Catatan pertama sudah terisi", S, true),
          storedRuleFinding("Catatan pertama memiliki bukutanah", K, true),
          storedRuleFinding("Asal hak telah terisi yaitu: KONVERSI namun tidak valid", K)}},
        {"a right on a right without parent list", checkStoredLandBookFirstEntry,
         [](LandBookDetail& d) {
             setStoredFirstType(d, "Hak Diatas Hak");
             // Absent differs from empty: here "Persil induk belum diisi" is expected as one of
             // five findings, while the next case keeps the empty list and expects the other four.
             d.rawHakInduk.reset();
         },
         {storedRuleFinding("Catatan pertama sudah terisi", S, true),
          storedRuleFinding("Catatan pertama memiliki bukutanah", K, true),
          storedRuleFinding("Asal hak telah terisi yaitu: Hak Diatas Hak namun tidak valid", K),
          storedRuleFinding("Persil induk belum diisi", K),
          storedRuleFinding("SK Hak diatas hak tidak dilengkapi dengan relasi ke hak dibawahnya", K, false, -1)}},
        {"a right on a right with an empty parent list", checkStoredLandBookFirstEntry,
         [](LandBookDetail& d) { setStoredFirstType(d, "Hak Diatas Hak"); },
         {storedRuleFinding("Catatan pertama sudah terisi", S, true),
          storedRuleFinding("Catatan pertama memiliki bukutanah", K, true),
          storedRuleFinding("Asal hak telah terisi yaitu: Hak Diatas Hak namun tidak valid", K),
          storedRuleFinding("SK Hak diatas hak tidak dilengkapi dengan relasi ke hak dibawahnya", K, false, -1)}},
        {"no first entry", checkStoredLandBookFirstEntry,
         [](LandBookDetail& d) { (*d.rawCatatan)[0].STATUSHAPUS = QStringLiteral("1"); },
         {storedRuleFinding("Tidak memiliki catatan pertama", S)}},
        {"a waqf book recognised without decree or DI 202", checkStoredLandBookFirstEntry,
         [](LandBookDetail& d) {
             setStoredFirstType(d, "Pengakuan Hak");
             // The code brings in the waqf findings. Together with the origin "Pengakuan Hak" it
             // also asks for a DI 202 or a decree; the next case keeps the origin Konversi and
             // expects no such finding.
             d.rawDokumenHak->TIPEDOKUMENID = QStringLiteral("BT8");
         },
         {storedRuleFinding("Catatan pertama sudah terisi", S, true),
          storedRuleFinding("Catatan pertama memiliki bukutanah", K, true),
          storedRuleFinding("Asal hak telah terisi yaitu: Pengakuan Hak", K, true),
          storedRuleFinding("Wakaf tidak memiliki DI202 atau Surat Keputusan", K),
          storedRuleFinding("Wakif belum diisi", K, false, -1)}},
        {"a waqf book whose right has its wakif", checkStoredLandBookFirstEntry,
         [](LandBookDetail& d) {
             d.rawDokumenHak->TIPEDOKUMENID = QStringLiteral("BT8");
             Owner w;
             // The wakif is recognised among the right's owners by this status, which turns the
             // last finding into a passing one.
             w.STATUS = QStringLiteral("WAKIF");
             *(*d.rawHakAtasTanah)[0].RAWPEMILIK += w;
         },
         {storedRuleFinding("Catatan pertama sudah terisi", S, true),
          storedRuleFinding("Catatan pertama memiliki bukutanah", K, true),
          storedRuleFinding("Asal hak telah terisi yaitu: Konversi", K, true),
          storedRuleFinding("Wakif sudah diisi", K, true, -1)}},
        {"a recognised book with one incomplete DI 202", checkStoredLandBookFirstEntry,
         [](LandBookDetail& d) {
             setStoredFirstType(d, "Pengakuan Hak");
             RegistryForm f = storedForm("DI202");
             // Number and date stay filled, so the year is the one part of the DI 202 that is
             // reported.
             f.TAHUN.reset();
             *d.rawDIDokumen += f;
         },
         {storedRuleFinding("Catatan pertama sudah terisi", S, true),
          storedRuleFinding("Catatan pertama memiliki bukutanah", K, true),
          storedRuleFinding("Asal hak telah terisi yaitu: Pengakuan Hak", K, true),
          storedRuleFinding("Tahun DI 202 belum terisi", K)}},
        {"two binding decrees", checkStoredLandBookDecrees,
         [](LandBookDetail& d) {
             // Neither decree has a period, yet only their count is expected: with two binding
             // decrees no findings on the single decrees follow.
             d.rawSuratKeputusan = QList<Decree>{storedDecree("Surat Keputusan Pemberian Hak", "SK2", 1),
                                                 storedDecree("Konfirmasi", "SK11", 1)};
         },
         {storedRuleFinding("Buku tanah terikat 2 Surat Keputusan", K)}},
        {"a grant without period", checkStoredLandBookDecrees,
         [](LandBookDetail& d) { d.rawSuratKeputusan = QList<Decree>{storedDecree("Surat Keputusan Pemberian Hak", "SK2", 1)}; },
         {storedRuleFinding("Surat Keputusan tidak memiliki jangka waktu", K),
          storedRuleFinding("Nomor Surat Keputusan Pemberian Hak dan tanggalnya sudah diisi lengkap", K, true)}},
        {"a grant of a right with a term, without period", checkStoredLandBookDecrees,
         [](LandBookDetail& d) { d.rawSuratKeputusan = QList<Decree>{storedDecree("Surat Keputusan Pemberian Hak", "SK2", 3)}; },
         {storedRuleFinding("Surat Keputusan tidak memiliki jangka waktu", K),
          storedRuleFinding("Nomor Surat Keputusan Pemberian Hak dan tanggalnya sudah diisi lengkap", K, true),
          storedRuleFinding("Jangka waktu Surat Keputusan Pemberian Hak belum diisi", K)}},
        {"a grant under another decree's code, and unknown decrees", checkStoredLandBookDecrees,
         [](LandBookDetail& d) {
             Decree grant = storedDecree("Surat Keputusan Pemberian Hak", "SK7", 1);
             // All three decrees get a period, which keeps the findings about a missing one out of
             // the list and leaves those about type and code.
             grant.PERIODE = 10;
             Decree renewal = storedDecree("Surat Keputusan Pembaruan", "SK6", 1);
             renewal.PERIODE = 10;
             Decree name = storedDecree("Surat Keputusan Ganti Nama", "SK10", 1);
             name.PERIODE = 10;
             // Three decrees, but no finding about their count is expected, unlike the two binding
             // ones above. Each gives a pair instead: its type or code refused, then its number
             // and date accepted.
             d.rawSuratKeputusan = QList<Decree>{grant, renewal, name};
         },
         {storedRuleFinding("Tipe dokumen surat keputusan : Surat Keputusan Pemberian Hak tidak sesuai dengan tipe surat keputusan", K),
          storedRuleFinding("Nomor Surat Keputusan Pemberian Hak dan tanggalnya sudah diisi lengkap", K, true),
          storedRuleFinding("Tipe Surat Keputusan : Surat Keputusan Pembaruan Tidak Sesuai", K),
          storedRuleFinding("Nomor Surat Keputusan Pemberian Hak dan tanggalnya sudah diisi lengkap", K, true),
          storedRuleFinding("Tipe dokumen surat keputusan tidak valid (SK10)", K),
          storedRuleFinding("Nomor Surat Keputusan Pemberian Hak dan tanggalnya sudah diisi lengkap", K, true)}},
    };
    for (const StoredRuleCase& c : cases) {
        // Built anew for each case, so one case's change can't reach the next.
        LandBookDetail d = soundStoredBook();
        c.change(d);
        // The book is given away here and must not be read afterwards. EXPECT rather than ASSERT
        // lets the remaining cases run after one has failed.
        EXPECT_EQ(storedRuleOf(c.rule, std::move(d)), c.expected) << c.name;
    }
}

} // namespace
