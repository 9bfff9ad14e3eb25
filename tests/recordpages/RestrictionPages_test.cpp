#include "recordpages/RecordPageFixture.h"

#include "recordpages/RestrictionPages.h"

#include <gtest/gtest.h>

namespace {

const QString restrictionKolom = QStringLiteral("Kolom 1: Kolom satu\nbaris dua\nKolom 2: dua\nKolom 3: \nKolom 4: -");

QDateTime restrictionClock(int daysAfter, int hoursAfter = 0)
{
    return QDateTime(QDate(2021, 3, 5), QTime(0, 0)).addDays(daysAfter).addSecs(hoursAfter * 3600);
}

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

EntryRelation restrictionRelation(std::optional<QString> statusHapus)
{
    EntryRelation r;
    r.STATUSHAPUS = std::move(statusHapus);
    return r;
}

TEST(BlockStatusWord, TermRelationsAndDeletion)
{
    const std::optional<QString> start = QStringLiteral("2021-03-05T00:00:00");
    const std::optional<QList<Letter>> none;
    EXPECT_EQ(blockStatusWord(none, true, start, restrictionClock(10)), "aktif");
    EXPECT_EQ(blockStatusWord(none, true, start, restrictionClock(60, 23)), "aktif");
    EXPECT_EQ(blockStatusWord(none, true, start, restrictionClock(61)), "tidak aktif");
    EXPECT_EQ(blockStatusWord(none, false, start, restrictionClock(2000)), "aktif");
    EXPECT_EQ(blockStatusWord(none, true, std::nullopt, restrictionClock(2000)), "aktif");
    EXPECT_EQ(blockStatusWord(std::optional<QList<Letter>>(QList<Letter>{}), true, start, restrictionClock(2000)),
              "tidak aktif");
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
    r.rawCatatanRelasi = QList<EntryRelation>{restrictionRelation(std::nullopt)};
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
    r.rawDaftarIsian = QList<RegistryFormRef>{form(QStringLiteral("DI301"), QStringLiteral("1"), 2020, std::nullopt)};
    r.rawSuratRelasi = QList<Letter>{restrictionLetter()};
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
    DokumenTerhutangRawRecord absent;
    DokumenTerhutangRawRecord empty;
    empty.rawCatatanRelasi = QList<EntryRelation>{};
    DokumenTerhutangRawRecord deleted;
    deleted.rawCatatanRelasi = QList<EntryRelation>{restrictionRelation(QStringLiteral("1"))};
    const auto debt = [&e](const DokumenTerhutangRawRecord& r) {
        return LandBookDokumenTerhutangRecordPage({e, &r, nullptr, false, {}});
    };
    const auto settlement = [&e](const DokumenTerhutangRawRecord& r) {
        return LandBookPelunasanDokumenRecordPage({e, &r, nullptr, false, {}});
    };
    const QString head = restrictionKolom + "\nTanggal pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi";
    EXPECT_EQ(debt(absent).pageText, head + "\nStatus: Masih terhutang");
    EXPECT_EQ(debt(empty).pageText, head + "\nStatus: Masih terhutang");
    EXPECT_EQ(debt(deleted).pageText, head + "\nStatus: Telah Dilunasi");
    EXPECT_EQ(settlement(absent).pageText, head + "\nStatus: Tidak terkait dengan catatan BPHTB terhutang");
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
    Letter bare;
    bare.STATUSHAPUS = QStringLiteral("0");
    r.rawSuratRelasi = QList<Letter>{restrictionLetter(), restrictionLetter(QStringLiteral("1")), bare};

    const QString formText = "\nDaftar Isian DI301 : -/0 Tanggal : -";
    const QString recording = "\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi";
    const QString full = "12/PN/2021, tertanggal: 10 Februari 2021, dari: Pengadilan Negeri, Selaku: Panitera";
    const QString empty = ", tertanggal: -, dari: , Selaku: ";

    const RecordPageContent blokir = LandBookPencabutanBlokirRecordPage({e, &r, nullptr, false, {}});
    EXPECT_EQ(blokir.pageText, restrictionKolom + formText + recording + "\nBlokir yang dicabut: "
                                   + "\nBlokir berdasarkan surat nomor: " + full
                                   + "\nBlokir berdasarkan surat nomor: " + empty);
    EXPECT_EQ(screenOutline(blokir.details),
              (QStringList{"", "Daftar Isian:", "DI301 : -/0 Tanggal : -", "",
                           "Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                           "Blokir yang dihapus: ", "- Blokir berdasarkan surat nomor: " + full,
                           "- Blokir berdasarkan surat nomor: " + empty}));

    const RecordPageContent ministry = LandBookPencabutanBlokirKementerianRecordPage({e, &r, nullptr, false, {}});
    EXPECT_EQ(ministry.pageText, QString(blokir.pageText).remove(formText));
    EXPECT_EQ(ministry.details, blokir.details);

    const RecordPageContent sita = LandBookPengangkatanSitaRecordPage({e, &r, nullptr, false, {}});
    EXPECT_EQ(sita.pageText, restrictionKolom + formText + recording + "\nSita yang dicabut: "
                                 + "\nSita berdasarkan surat nomor: " + full + "\nSita berdasarkan surat nomor: " + empty);
    EXPECT_EQ(screenOutline(sita.details),
              (QStringList{"", "Daftar Isian:", "DI301 : -/0 Tanggal : -", "",
                           "Tanggal pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                           "Sita yang dihapus: ", "\nSita berdasarkan surat nomor: " + full,
                           "\nSita berdasarkan surat nomor: " + empty}));

    const PencabutanBlokirRawRecord nothing;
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
    r.rawSuratRelasi = QList<Letter>{restrictionLetter(QStringLiteral("1")), restrictionLetter(QStringLiteral("1"))};
    const QString textHead = restrictionKolom
        + "\nDaftar Isian DI301 : 4/2021 Tanggal : 05 Januari 2021\nDaftar Isian DI208 : -/0 Tanggal : -"
          "\nTanggal Pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi";
    const QString screenRecording = "Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi";

    const RecordPageContent sita = LandBookSitaRecordPage({e, &r, nullptr, false, {}});
    EXPECT_EQ(sita.pageText, textHead + "\nStatus sita: belum dicabut");
    EXPECT_EQ(screenOutline(sita.details),
              (QStringList{"Daftar Isian:", "DI301 : 4/2021 Tanggal : 05 Januari 2021", "DI208 : -/0 Tanggal : -",
                           screenRecording,
                           "Berdasarkan surat nomor: 12/PN/2021, tertanggal : 10 Februari 2021, dari: Pengadilan Negeri"
                           " ,selaku: Panitera",
                           "Status sita: belum dicabut"}));

    r.rawSuratRelasi->append(restrictionLetter(QString()));
    r.rawSurat.reset();
    const RecordPageContent lifted = LandBookSitaRecordPage({e, &r, nullptr, false, {}});
    EXPECT_EQ(lifted.pageText, textHead + "\nStatus sita: sudah dicabut");
    EXPECT_EQ(screenOutline(lifted.details).mid(3),
              (QStringList{screenRecording, "Berdasarkan surat nomor: , tertanggal : -, dari:  ,selaku: ",
                           "Status sita: sudah dicabut"}));

    const RecordPageContent quo = LandBookStatusQuoRecordPage({e, &r, nullptr, false, {}});
    EXPECT_EQ(quo.pageText, textHead);
    EXPECT_EQ(screenOutline(quo.details),
              (QStringList{"Daftar Isian:", "DI301 : 4/2021 Tanggal : 2021-01-05", "DI208 : -/0 Tanggal : ",
                           screenRecording}));
}

} // namespace
