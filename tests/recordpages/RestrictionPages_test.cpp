/*
 * Checks the pages for blocks, seizures, status quo, tax debts, their liftings and land cases, on
 * land books and on strata-title books. The tests pass an entry, a raw record, a book, a checked
 * flag and a time to a page function, then compare pageText and the screen lines as two separate
 * results. Block status is the part that depends on time, so those tests pass a fixed clock
 * counted from the entry's recording date. The strata tests mostly compare a page with its
 * land-book counterpart and spell out just the differences.
 */
#include "recordpages/RecordPageFixture.h"

#include "recordpages/RestrictionPages.h"

#include <gtest/gtest.h>

namespace {

// Expected columns of pageEntry: breaks turned into newlines, outer spaces and trailing breaks
// removed, and "-" for the absent fourth column.
const QString restrictionKolom = QStringLiteral("Kolom 1: Kolom satu\nbaris dua\nKolom 2: dua\nKolom 3: \nKolom 4: -");

// Counts from midnight of 5 March 2021, the recording date that pageEntry sets, so an argument
// reads directly as the age of the block. For example, (60, 23) is 4 May at 23:00 and (61) is 5
// May at midnight.
QDateTime restrictionClock(int daysAfter, int hoursAfter = 0)
{
    return QDateTime(QDate(2021, 3, 5), QTime(0, 0)).addDays(daysAfter).addSecs(hoursAfter * 3600);
}

// The content is fixed and the deletion mark is the one variable, so a test that mixes live and
// deleted letters can tell them apart by their number of lines or by the status word. Without an
// argument the letter has no mark and counts as live.
Letter restrictionLetter(std::optional<QString> statusHapus = std::nullopt)
{
    Letter l;
    l.NOMOR = QStringLiteral("12/PN/2021");
    l.TANGGAL = QStringLiteral("2021-02-10T00:00:00");
    l.PEMBUATDOKUMEN = QStringLiteral("Pengadilan Negeri");
    l.SELAKU = QStringLiteral("Panitera");
    l.STATUSHAPUS = std::move(statusHapus);
    return l;
}

// Carries nothing but a deletion mark, which is what the block status looks at.
EntryRelation restrictionRelation(std::optional<QString> statusHapus)
{
    EntryRelation r;
    r.STATUSHAPUS = std::move(statusHapus);
    return r;
}

TEST(BlockStatusWord, TermRelationsAndDeletion)
{
    const std::optional<QString> start = QStringLiteral("2021-03-05T00:00:00");
    // The list of related records may hold letters, as here, or entry relations, as in the loop
    // below; the rule is the same for both.
    const std::optional<QList<Letter>> none;
    EXPECT_EQ(blockStatusWord(none, true, start, restrictionClock(10)), "aktif");
    // These two lines fix the edge of the term: day 60 is still inside it late in the evening, and
    // midnight of day 61 is outside.
    EXPECT_EQ(blockStatusWord(none, true, start, restrictionClock(60, 23)), "aktif");
    EXPECT_EQ(blockStatusWord(none, true, start, restrictionClock(61)), "tidak aktif");
    // With false as the second argument the term is switched off, so age alone does not end the
    // block.
    EXPECT_EQ(blockStatusWord(none, false, start, restrictionClock(2000)), "aktif");
    // Without a start date there is nothing to count from, and the block stays active even though
    // the term applies.
    EXPECT_EQ(blockStatusWord(none, true, std::nullopt, restrictionClock(2000)), "aktif");
    // A list that exists but is empty does not keep a block active once its term has run out.
    EXPECT_EQ(blockStatusWord(std::optional<QList<Letter>>(QList<Letter>{}), true, start, restrictionClock(2000)),
              "tidak aktif");
    // On day 1 the term cannot end the block, so the relation decides. A null, "0" or empty mark
    // is a live relation and makes the block inactive; "1" means the relation is deleted and
    // leaves it active.
    for (const auto& [mark, word] : {std::pair<std::optional<QString>, const char*>{std::nullopt, "tidak aktif"},
                                     {QStringLiteral("0"), "tidak aktif"},
                                     {QString(), "tidak aktif"},
                                     {QStringLiteral("1"), "aktif"}}) {
        const std::optional<QList<EntryRelation>> rel = QList<EntryRelation>{restrictionRelation(mark)};
        EXPECT_EQ(blockStatusWord(rel, true, start, restrictionClock(1)), word);
    }
}

TEST(BlokirPage, FormsLetterAndTwoStatusLists)
{
    const RegisterEntry e = pageEntry(QStringLiteral("Blokir"));
    BlokirRawRecord r;
    r.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), QStringLiteral("12"), 2021,
                                                   QStringLiteral("2021-02-01T00:00:00"))};
    r.rawSurat = restrictionLetter();
    // The live relation is put into rawCatatanRelasi alone, while rawSuratRelasi stays absent. The
    // screen reads the first list and says "tidak aktif"; the text reads the second and says
    // "aktif". The two words are expected to differ.
    r.rawCatatanRelasi = QList<EntryRelation>{restrictionRelation(std::nullopt)};
    // Day 10 lies inside the term, so the difference between the two status words comes from the
    // lists and not from the clock.
    const RecordPageContent page = LandBookBlokirRecordPage({e, &r, nullptr, true, restrictionClock(10)});
    EXPECT_EQ(page.title, "CATATAN PENDAFTARAN : BLOKIR");
    EXPECT_EQ(page.pageText, restrictionKolom
                                 + "\nDaftar Isian DI301 : 12/2021 Tanggal : 01 Februari 2021"
                                   "\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                                   "\nBerdasarkan surat dari: 12/PN/2021\n tertanggal: 10 Februari 2021\n dari: Pengadilan Negeri"
                                   "\nStatus blokir: aktif");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Daftar Isian:", "DI301 : 12/2021 Tanggal : 01 Februari 2021", "",
                           "\nTanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi",
                           "Surat permintaan blokir: 12/PN/2021, tertanggal : 10 Februari 2021, dari: Pengadilan Negeri", "",
                           "\nStatus blokir: tidak aktif", ""}));
    EXPECT_TRUE(page.checked);

    const RegisterEntry bare = bareEntry(QStringLiteral("BLOKIR"));
    const BlokirRawRecord empty;
    // 9000 days is far past the term, but the bare entry has no recording date to count from, so
    // the block stays active. The absent letter still gives its sentence, with an empty number and
    // sender and "-" for the date.
    const RecordPageContent blank = LandBookBlokirRecordPage({bare, &empty, nullptr, false, restrictionClock(9000)});
    EXPECT_EQ(blank.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -\nTanggal Pencatatan: -, Oleh: , Selaku: "
                              "\nBerdasarkan surat dari: \n tertanggal: -\n dari: \nStatus blokir: aktif");
    EXPECT_EQ(screenOutline(blank.details),
              (QStringList{"", "Daftar Isian:", "", "\nTanggal Pencatatan : -, Oleh: , Selaku: ",
                           "Surat permintaan blokir: , tertanggal : -, dari: ", "", "\nStatus blokir: aktif", ""}));
}

TEST(BlokirKementerianPage, NoTermNoFormsNoLetter)
{
    const RegisterEntry e = pageEntry(QStringLiteral("BLOKIR KEMENTERIAN"));
    BlokirRawRecord r;
    // The form is present in the record, yet neither rendering of this page lists it.
    r.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), QStringLiteral("1"), 2020, std::nullopt)};
    // The reverse of the plain block test: the live entry is in rawSuratRelasi, so now the text
    // says "tidak aktif" and the screen "aktif".
    r.rawSuratRelasi = QList<Letter>{restrictionLetter()};
    // After 5000 days the screen still says "aktif", which shows that no term is applied to a
    // ministry block on a land book.
    const RecordPageContent page = LandBookBlokirKementerianRecordPage({e, &r, nullptr, false, restrictionClock(5000)});
    EXPECT_EQ(page.pageText, restrictionKolom
                                 + "\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                                   "\nStatus blokir: tidak aktif");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "\nTanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi",
                           "\nStatus blokir: aktif", ""}));
}

TEST(DebtPages, StatusWordsOnScreenAndText)
{
    const RegisterEntry e = pageEntry(QStringLiteral("DOKUMEN TERHUTANG"));
    // Three states of the relation list: absent, present but empty, and holding one deleted
    // relation. The debt page and the settlement page draw the line between them at different
    // points.
    DokumenTerhutangRawRecord absent;
    DokumenTerhutangRawRecord empty;
    empty.rawCatatanRelasi = QList<EntryRelation>{};
    DokumenTerhutangRawRecord deleted;
    deleted.rawCatatanRelasi = QList<EntryRelation>{restrictionRelation(QStringLiteral("1"))};
    // Builds the page while the record and the entry are still alive; the braces take the record
    // by address, and the caller's object outlives the call.
    const auto debt = [&e](const DokumenTerhutangRawRecord& r) {
        return LandBookDokumenTerhutangRecordPage({e, &r, nullptr, false, {}});
    };
    const auto settlement = [&e](const DokumenTerhutangRawRecord& r) {
        return LandBookPelunasanDokumenRecordPage({e, &r, nullptr, false, {}});
    };
    const QString head = restrictionKolom + "\nTanggal pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi";
    EXPECT_EQ(debt(absent).pageText, head + "\nStatus: Masih terhutang");
    // For a debt an empty list counts the same as an absent one, and the debt is still open.
    EXPECT_EQ(debt(empty).pageText, head + "\nStatus: Masih terhutang");
    // One relation is enough to call the debt paid, even one marked as deleted. The block pages
    // treat such a relation as if it were not there.
    EXPECT_EQ(debt(deleted).pageText, head + "\nStatus: Telah Dilunasi");
    EXPECT_EQ(settlement(absent).pageText, head + "\nStatus: Tidak terkait dengan catatan BPHTB terhutang");
    // The settlement page asks just whether the list exists, so an empty list already reads as
    // linked to a debt entry.
    EXPECT_EQ(settlement(empty).pageText, head + "\nStatus: Terkait dengan catatan BPHTB terhutang");
    const RecordPageContent page = debt(deleted);
    EXPECT_FALSE(page.detailsScroll);
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                           "Status: Telah Dilunasi"}));
}

TEST(LiftingPages, LiveLettersInOrderAndPageWording)
{
    const RegisterEntry e = pageEntry(QStringLiteral("PENCABUTAN BLOKIR"));
    PencabutanBlokirRawRecord r;
    r.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), std::nullopt, std::nullopt, std::nullopt)};
    r.rawDaftarIsian->first().STATUSHAPUS = QStringLiteral("1"); // listed all the same
    // The mark "0" counts as live, so this letter is listed although it has no values. Its line is
    // the string named empty below: "-" for the date and nothing for number, sender and position.
    Letter bare;
    bare.STATUSHAPUS = QStringLiteral("0");
    // The deleted letter stands between two live ones. Expecting two lines in this order checks
    // both the filter and that the remaining letters keep their order.
    r.rawSuratRelasi = QList<Letter>{restrictionLetter(), restrictionLetter(QStringLiteral("1")), bare};

    const QString formText = "\nDaftar Isian DI301 : -/0 Tanggal : -";
    const QString recording = "\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi";
    const QString full = "12/PN/2021, tertanggal: 10 Februari 2021, dari: Pengadilan Negeri, Selaku: Panitera";
    const QString empty = ", tertanggal: -, dari: , Selaku: ";

    const RecordPageContent blokir = LandBookPencabutanBlokirRecordPage({e, &r, nullptr, false, {}});
    // The heading says "dicabut" in the text and "dihapus" on the screen, where each letter line
    // also starts with "- ". The heading keeps a trailing space.
    EXPECT_EQ(blokir.pageText, restrictionKolom + formText + recording + "\nBlokir yang dicabut: "
                                   + "\nBlokir berdasarkan surat nomor: " + full
                                   + "\nBlokir berdasarkan surat nomor: " + empty);
    EXPECT_EQ(screenOutline(blokir.details),
              (QStringList{"", "Daftar Isian:", "DI301 : -/0 Tanggal : -", "",
                           "Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                           "Blokir yang dihapus: ", "- Blokir berdasarkan surat nomor: " + full,
                           "- Blokir berdasarkan surat nomor: " + empty}));

    const RecordPageContent ministry = LandBookPencabutanBlokirKementerianRecordPage({e, &r, nullptr, false, {}});
    // The ministry text is the plain lifting text without the form line. The wrapped QString is a
    // copy, because remove changes its string in place and blokir is const. The screen does not
    // drop the forms, so the details are compared whole.
    EXPECT_EQ(ministry.pageText, QString(blokir.pageText).remove(formText));
    EXPECT_EQ(ministry.details, blokir.details);

    // The same record on the seizure page: its screen lines start with a newline instead of "- ",
    // and the recording label is written "Tanggal pencatatan:" rather than "Tanggal Pencatatan :".
    const RecordPageContent sita = LandBookPengangkatanSitaRecordPage({e, &r, nullptr, false, {}});
    EXPECT_EQ(sita.pageText, restrictionKolom + formText + recording + "\nSita yang dicabut: "
                                 + "\nSita berdasarkan surat nomor: " + full + "\nSita berdasarkan surat nomor: " + empty);
    EXPECT_EQ(screenOutline(sita.details),
              (QStringList{"", "Daftar Isian:", "DI301 : -/0 Tanggal : -", "",
                           "Tanggal pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                           "Sita yang dihapus: ", "\nSita berdasarkan surat nomor: " + full,
                           "\nSita berdasarkan surat nomor: " + empty}));

    const PencabutanBlokirRawRecord nothing;
    // With no forms and no letters the form line disappears, but the heading of the lifted blocks
    // stays, with nothing under it.
    EXPECT_EQ(LandBookPencabutanBlokirRecordPage({e, &nothing, nullptr, false, {}}).pageText,
              restrictionKolom + recording + "\nBlokir yang dicabut: ");
}

TEST(SitaAndStatusQuoPages, LetterStatusAndFormDates)
{
    const RegisterEntry e = pageEntry(QStringLiteral("SITA"));
    BlokirRawRecord r;
    r.rawDaftarIsian = QList<RegistryFormRef>{
        form(QStringLiteral("DI301"), QStringLiteral("4"), 2021, QStringLiteral("2021-01-05")),
        form(QStringLiteral("DI208"), std::nullopt, std::nullopt, std::nullopt)};
    r.rawSurat = restrictionLetter(QStringLiteral("1")); // shown all the same
    // Two related letters, both deleted, so the seizure still reads "belum dicabut". A non-empty
    // list alone does not lift it.
    r.rawSuratRelasi = QList<Letter>{restrictionLetter(QStringLiteral("1")), restrictionLetter(QStringLiteral("1"))};
    const QString textHead = restrictionKolom
        + "\nDaftar Isian DI301 : 4/2021 Tanggal : 05 Januari 2021\nDaftar Isian DI208 : -/0 Tanggal : -"
          "\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi";
    const QString screenRecording = "Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi";

    const RecordPageContent sita = LandBookSitaRecordPage({e, &r, nullptr, false, {}});
    EXPECT_EQ(sita.pageText, textHead + "\nStatus sita: belum dicabut");
    // Unlike the block screens, this one starts with the forms heading and has no empty lines. The
    // position follows a space and a comma, as in " ,selaku: Panitera".
    EXPECT_EQ(screenOutline(sita.details),
              (QStringList{"Daftar Isian:", "DI301 : 4/2021 Tanggal : 05 Januari 2021", "DI208 : -/0 Tanggal : -",
                           screenRecording,
                           "Berdasarkan surat nomor: 12/PN/2021, tertanggal : 10 Februari 2021, dari: Pengadilan Negeri"
                           " ,selaku: Panitera",
                           "Status sita: belum dicabut"}));

    // An empty deletion mark counts as live, and one live letter after two deleted ones is enough
    // to change the status to "sudah dicabut".
    r.rawSuratRelasi->append(restrictionLetter(QString()));
    // Removes the seizure letter itself. The status is unaffected, since it depends on the related
    // letters, and the letter sentence stays on the screen with empty values.
    r.rawSurat.reset();
    const RecordPageContent lifted = LandBookSitaRecordPage({e, &r, nullptr, false, {}});
    EXPECT_EQ(lifted.pageText, textHead + "\nStatus sita: sudah dicabut");
    // Skips the heading and the two form lines, which are the same as in the first seizure page.
    EXPECT_EQ(screenOutline(lifted.details).mid(3),
              (QStringList{screenRecording, "Berdasarkan surat nomor: , tertanggal : -, dari:  ,selaku: ",
                           "Status sita: sudah dicabut"}));

    // The status quo page prints neither a letter nor a status. Its screen shows the form date as
    // stored, 2021-01-05, and nothing for a missing one, while its text has "05 Januari 2021" and
    // "-" like the seizure text.
    const RecordPageContent quo = LandBookStatusQuoRecordPage({e, &r, nullptr, false, {}});
    EXPECT_EQ(quo.pageText, textHead);
    EXPECT_EQ(screenOutline(quo.details),
              (QStringList{"Daftar Isian:", "DI301 : 4/2021 Tanggal : 2021-01-05", "DI208 : -/0 Tanggal : ",
                           screenRecording}));
}

TEST(StrataRestrictionPages, TwinsOfTheLandBookPages)
{
    // Both books are empty, so what the pages show comes from the entry and the raw record.
    const StrataBookDetail sd;
    const LandBookDetail ld;
    BlokirRawRecord block;
    block.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), QStringLiteral("12"), 2021,
                                                       QStringLiteral("2021-02-01T00:00:00"))};
    block.rawSurat = restrictionLetter();
    block.rawCatatanRelasi = QList<EntryRelation>{restrictionRelation(std::nullopt)};

    // Both block types take the term on a strata-title book, and the letter is not shown.
    RegisterEntry ministry = pageEntry(QStringLiteral("BLOKIR KEMENTERIAN"));
    ministry.checked = true;
    // Day 61 is the first day past the term. The text has no related letter to go by, so its
    // "tidak aktif" can come from the term alone.
    const RecordPageContent page = StrataBookBlokirRecordPage({ministry, &block, &sd, ministry.checked, restrictionClock(61)});
    EXPECT_EQ(page.title, "CATATAN PENDAFTARAN : BLOKIR KEMENTERIAN");
    EXPECT_EQ(page.pageText, restrictionKolom
                                 + "\nDaftar Isian DI301 : 12/2021 Tanggal : 01 Februari 2021"
                                   "\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                                   "\nStatus blokir: tidak aktif");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Daftar Isian:", "DI301 : 12/2021 Tanggal : 01 Februari 2021", "",
                           "\nTanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi",
                           "\nStatus blokir: tidak aktif", ""}));
    EXPECT_TRUE(page.checked);
    // The same entry, record and clock on a land book: no form line and still "aktif", because a
    // ministry block has no term there.
    EXPECT_EQ(LandBookBlokirKementerianRecordPage({ministry, &block, &ld, false, restrictionClock(61)}).pageText,
              restrictionKolom + "\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi"
                                 "\nStatus blokir: aktif");

    // The strata-title lifting of a block puts each letter after an empty line; the other
    // liftings, seizures and status quo read as on a land book.
    const RegisterEntry lift = pageEntry(QStringLiteral("PENCABUTAN BLOKIR"));
    PencabutanBlokirRawRecord lifting;
    lifting.rawDaftarIsian = block.rawDaftarIsian;
    lifting.rawSuratRelasi = QList<Letter>{restrictionLetter()};
    const RecordPageContent strataLift = StrataBookPencabutanBlokirRecordPage({lift, &lifting, &sd, false, {}});
    const RecordPageContent landLift = LandBookPencabutanBlokirRecordPage({lift, &lifting, &ld, false, {}});
    EXPECT_EQ(strataLift.pageText, landLift.pageText);
    EXPECT_EQ(screenOutline(strataLift.details).last(),
              "\nBlokir berdasarkan surat nomor: 12/PN/2021, tertanggal: 10 Februari 2021, dari: Pengadilan Negeri, "
              "Selaku: Panitera");
    // The first seven lines run from the opening empty line through the forms and the recording
    // line to the heading of the lifted blocks. Just the letter lines after them differ: "-
    // Blokir" on a land book, a leading newline on a strata-title book.
    EXPECT_EQ(screenOutline(strataLift.details).mid(0, 7), screenOutline(landLift.details).mid(0, 7));
    const RecordPageContent strataMinistry = StrataBookPencabutanBlokirKementerianRecordPage({lift, &lifting, &sd, false, {}});
    const RecordPageContent landMinistry = LandBookPencabutanBlokirKementerianRecordPage({lift, &lifting, &ld, false, {}});
    // The ministry and seizure liftings are compared as whole pages, text and details. A wording
    // change made for one type of book makes these checks fail.
    EXPECT_EQ(strataMinistry.pageText, landMinistry.pageText);
    EXPECT_EQ(strataMinistry.details, landMinistry.details);
    const RecordPageContent strataRaise = StrataBookPengangkatanSitaRecordPage({lift, &lifting, &sd, false, {}});
    const RecordPageContent landRaise = LandBookPengangkatanSitaRecordPage({lift, &lifting, &ld, false, {}});
    EXPECT_EQ(strataRaise.pageText, landRaise.pageText);
    EXPECT_EQ(strataRaise.details, landRaise.details);

    const RegisterEntry sita = pageEntry(QStringLiteral("SITA"));
    // Reuses the block record with its letter, so the seizure page has a letter sentence to
    // compare and the status quo page has one to leave out.
    const RecordPageContent strataSita = StrataBookSitaRecordPage({sita, &block, &sd, false, {}});
    const RecordPageContent landSita = LandBookSitaRecordPage({sita, &block, &ld, false, {}});
    EXPECT_EQ(strataSita.pageText, landSita.pageText);
    EXPECT_EQ(strataSita.details, landSita.details);
    const RecordPageContent strataQuo = StrataBookStatusQuoRecordPage({sita, &block, &sd, false, {}});
    const RecordPageContent landQuo = LandBookStatusQuoRecordPage({sita, &block, &ld, false, {}});
    EXPECT_EQ(strataQuo.pageText, landQuo.pageText);
    EXPECT_EQ(strataQuo.details, landQuo.details);
}

PerkaraPertanahanRawRecord restrictionCase(const QString& number, std::optional<QString> level,
                                           QStringList references = {})
{
    PerkaraPertanahanRawRecord c;
    c.NOMORPERKARA = number;
    c.KAMAR = QStringLiteral("Perdata");
    c.STATUS = std::move(level);
    c.VALIDSEJAK = QStringLiteral("2020-06-01T00:00:00");
    // Midnight of 5 January at +07:00 is 17:00 on 4 January in UTC, and the page is expected to
    // show 04 Januari 2021. VALIDSEJAK has no offset and keeps its day, 01 Juni 2020.
    c.VALIDSAMPAI = QStringLiteral("2021-01-05T00:00:00+07:00");
    QList<EntryRelation> relations;
    for (const QString& id : references) {
        EntryRelation r;
        r.REFERENSI = id;
        r.STATUSHAPUS = QStringLiteral("1"); // followed all the same
        relations.append(r);
    }
    // Without references the list stays absent instead of becoming an empty list, so these cases
    // have no relations at all.
    if (!references.isEmpty())
        c.rawCatatanRelasi = relations;
    return c;
}

// A book with two earlier cases (c1, c2), a first-level entry (c4) that the references must
// pass over to the later entry of the same id, and the appeal under test (c3).
template <class Detail>
Detail restrictionCaseBook()
{
    Detail d;
    RegisterEntry first = pageEntry(QStringLiteral("PERKARA PERTANAHAN"), 1, QStringLiteral("c1"));
    RegisterEntry second = pageEntry(QStringLiteral("PERKARA PERTANAHAN"), 2, QStringLiteral("c2"));
    // Has the same id as the second case, and its STATUS "Pertama" is what makes a reference to c2
    // go past it.
    RegisterEntry skipped = pageEntry(QStringLiteral("PERKARA PERTANAHAN"), 4, QStringLiteral("c2"));
    skipped.STATUS = QStringLiteral("Pertama");
    // The order matters: skipped must come before second, otherwise a search that stops at the
    // first c2 would find the right entry without testing the level.
    d.rawCatatan = QList<RegisterEntry>{first, skipped, second};
    // This case's record is of level "Pertama" while its entry has no STATUS, and a reference to
    // c1 still finds it. The level that rules an entry out is therefore the one on the entry, not
    // the one in its record.
    d.entryRecords.store(first, restrictionCase(QStringLiteral("1/Pdt/2020"), QStringLiteral("Pertama")));
    d.entryRecords.store(second, restrictionCase(QStringLiteral("2/Pdt/2020"), QStringLiteral("BANDING")));
    return d;
}

TEST(LandCasePages, LevelReferencesAndDates)
{
    const RegisterEntry e = pageEntry(QStringLiteral("PERKARA PERTANAHAN"));
    const LandBookDetail ld = restrictionCaseBook<LandBookDetail>();
    const StrataBookDetail sd = restrictionCaseBook<StrataBookDetail>();
    const QString recording = "05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi";

    // The references are c1, c9 and c2. No entry has the id c9, so it adds nothing; the other two
    // numbers follow each other with no separator, giving "1/Pdt/20202/Pdt/2020" after a label
    // that ends in two spaces.
    const PerkaraPertanahanRawRecord appeal =
        restrictionCase(QStringLiteral("3/Pdt/2021"), QStringLiteral("Kasasi"),
                        {QStringLiteral("c1"), QStringLiteral("c9"), QStringLiteral("c2")});
    const RecordPageContent page = LandBookPerkaraPertanahanRecordPage({e, &appeal, &ld, true, {}});
    EXPECT_EQ(page.title, "CATATAN PENDAFTARAN : PERKARA PERTANAHAN");
    EXPECT_EQ(page.pageText, restrictionKolom + "\nTanggal pencatatan: " + recording
                                 + "\nNomor perkara: 3/Pdt/2021\nKamar: Perdata\nTingkat: Kasasi"
                                   "\nTanggal perkara: 01 Juni 2020"
                                   "\nNo Perkara referensi:  1/Pdt/20202/Pdt/2020"
                                   "\nTanggal inkracht: 04 Januari 2021");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Tanggal Pencatatan : " + recording, "", "Nomor Perkara: 3/Pdt/2021", "",
                           "Kamar: Perdata", "", "Tingkat: Kasasi", "", "Tgl perkara: 01 Juni 2020", "",
                           "No Perkara referensi:  1/Pdt/20202/Pdt/2020", "", "Tanggal inkracht: 04 Januari 2021",
                           ""}));
    const RecordPageContent strata = StrataBookPerkaraPertanahanRecordPage({e, &appeal, &sd, true, {}});
    EXPECT_EQ(strata.pageText, page.pageText);
    EXPECT_EQ(strata.details, page.details);

    // A first-level case in any case of letters has no reference line in the text.
    PerkaraPertanahanRawRecord first = restrictionCase(QStringLiteral("4/Pdt/2021"), QStringLiteral("pErTaMa"),
                                                       {QStringLiteral("c1")});
    first.VALIDSEJAK.reset();
    first.VALIDSAMPAI.reset();
    const RecordPageContent level1 = LandBookPerkaraPertanahanRecordPage({e, &first, &ld, false, {}});
    EXPECT_TRUE(level1.pageText.endsWith("\nTingkat: pErTaMa\nTanggal perkara: -\nTanggal inkracht: -"));
    // Each value line on this screen is followed by an empty one, so index 9 is the case date and
    // the five lines end at the closing date.
    EXPECT_EQ(screenOutline(level1.details).mid(9, 5),
              (QStringList{"Tgl perkara: -", "", "No Perkara referensi: -", "", "Tanggal inkracht: -"}));

    // Another level without relations gives the label alone; a record without its values
    // still gives the page.
    const PerkaraPertanahanRawRecord bare;
    const RecordPageContent empty = StrataBookPerkaraPertanahanRecordPage({e, &bare, &sd, false, {}});
    EXPECT_EQ(empty.pageText, restrictionKolom + "\nTanggal pencatatan: " + recording
                                  + "\nNomor perkara: \nKamar: \nTingkat: \nTanggal perkara: -"
                                    "\nNo Perkara referensi:  \nTanggal inkracht: -");
    EXPECT_EQ(screenOutline(empty.details).at(11), "No Perkara referensi:  ");
}

} // namespace
