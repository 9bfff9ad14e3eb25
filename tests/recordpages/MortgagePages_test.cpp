#include "recordpages/RecordPageFixture.h"

#include "recordpages/MortgagePages.h"

#include <gtest/gtest.h>

namespace {

const QString mortgageKolomHead = QStringLiteral("Kolom 1: Kolom satu\nbaris dua\nKolom 2: dua\nKolom 3: \nKolom 4: -");
const QString mortgageRecording = QStringLiteral("\nTanggal pencatatan: 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi");
const QString royaLabel = QStringLiteral("Hak Tanggungan/Hipotik/Credit Verband yang diroya: ");

RegisterEntry bookEntry(const QString& id, const QString& type)
{
    RegisterEntry e;
    e.CATATANID = id;
    e.TIPE = type;
    return e;
}

EntryRelation relationTo(const QString& id)
{
    EntryRelation r;
    r.REFERENSI = id;
    return r;
}

MortgageDocument mortgageDocument(const QString& number)
{
    MortgageDocument d;
    d.NOMOR = number;
    return d;
}

RoyaRawRecord royaWithForms()
{
    RoyaRawRecord record;
    record.rawDaftarIsian = QList<RegistryFormRef>{
        form(QStringLiteral("DI301"), QStringLiteral("12"), 2021, QStringLiteral("2021-02-01T00:00:00")),
        form(QStringLiteral("DI208"), std::nullopt, std::nullopt, std::nullopt)};
    record.rawDaftarIsian->last().STATUSHAPUS = QStringLiteral("1"); // listed all the same
    return record;
}

// A land book with a mortgage, a roya, a cessie with two documents and a cessie without its
// record; the relations point at them, at the roya and at the mortgage a second time.
struct RoyaLandBook {
    LandBookDetail detail;
    RoyaRawRecord record = royaWithForms();

    RoyaLandBook()
    {
        const RegisterEntry ht = bookEntry(QStringLiteral("h1"), QStringLiteral("hak  tanggungan"));
        const RegisterEntry roya = bookEntry(QStringLiteral("r1"), QStringLiteral("ROYA"));
        const RegisterEntry cessie = bookEntry(QStringLiteral("c1"), QStringLiteral("CESSIE ONLINE"));
        const RegisterEntry lost = bookEntry(QStringLiteral("c2"), QStringLiteral("CESSIE"));
        const RegisterEntry nameChange =
            bookEntry(QStringLiteral("g1"), QStringLiteral("GANTI NAMA PEMEGANG HAK TANGGUNGAN ONLINE"));
        detail.rawCatatan = QList<RegisterEntry>{ht, roya, cessie, lost, nameChange};
        HakTanggunganRawRecord mortgage;
        RightsDocument rights;
        rights.NOMOR = QStringLiteral("HT-1");
        mortgage.rawDokumenHak = rights;
        detail.entryRecords.store(bookEntry(QStringLiteral("h1"), QStringLiteral("HAK TANGGUNGAN")), mortgage);
        CessieRawRecord passed;
        passed.rawDokumenHT = QList<MortgageDocument>{mortgageDocument(QStringLiteral("C-7")),
                                                      mortgageDocument(QStringLiteral("C-8"))};
        detail.entryRecords.store(cessie, passed);
        record.rawCatatanRelasi = QList<EntryRelation>{relationTo(QStringLiteral("h1")), relationTo(QStringLiteral("r1")),
                                                       relationTo(QStringLiteral("c1")), relationTo(QStringLiteral("g1")),
                                                       relationTo(QStringLiteral("c2")), relationTo(QStringLiteral("x")),
                                                       relationTo(QStringLiteral("h1"))};
        record.rawCatatanRelasi->first().STATUSHAPUS = QStringLiteral("1"); // counts all the same
        Letter letter;
        letter.TANGGAL = QStringLiteral("2021-01-20T00:00:00");
        record.rawSurat = letter;
        Regulation pp;
        pp.NAMAKETENTUAN = QStringLiteral("PP");
        pp.NOMOR = QStringLiteral("24");
        pp.TANGGAL = QStringLiteral("1997-07-08T00:00:00");
        record.rawPeraturan = QList<Regulation>{pp, Regulation{}};
    }
};

TEST(RoyaPage, LandBookListsTheCancelledMortgages)
{
    const RoyaLandBook book;
    EXPECT_EQ(listCancelledMortgages(book.record, book.detail), "HT-1, C-7, -, HT-1");

    const RegisterEntry e = pageEntry(QStringLiteral("roya online"));
    const RecordPageContent page = LandBookRoyaRecordPage({e, &book.record, &book.detail, true, {}});
    EXPECT_EQ(page.title, "CATATAN PENDAFTARAN : ROYA ONLINE");
    EXPECT_TRUE(page.checked);
    EXPECT_EQ(page.checkboxLabel, "Isian catatan ini sudah sesuai");
    EXPECT_EQ(page.pageText, mortgageKolomHead + mortgageRecording
                                 + "\nDI301 : 12/2021 Tanggal: 01 Februari 2021"
                                   "\nDI208 : -/0 Tanggal: -"
                                 + mortgageRecording
                                 + "\nNomor Surat: -, Ditandatangani oleh: Tidak tercatat, Tanggal: 20 Januari 2021"
                                   "\nBerdasarkan PP Nomor : 24, Tanggal: 08 Juli 1997"
                                   "\nBerdasarkan - Nomor : -, Tanggal: -"
                                   "\nHak Tanggungan/Hipotik/Credit Verband yang diroya: \nHT-1, C-7, -, HT-1");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Daftar Isian:", "DI301 : 12/2021 Tanggal : 01 Februari 2021", "DI208 : -/0 Tanggal : -", "",
                           "Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                           "Nomor Surat Roya: , tertanggal : 20 Januari 2021, dari: ",
                           "Berdasarkan PP Nomor : 24, Tanggal: 08 Juli 1997", "Berdasarkan - Nomor : -, Tanggal: -", "",
                           royaLabel + "HT-1, C-7, -, HT-1"}));
}

TEST(RoyaPage, EmptyFirstNumberTakesNoSeparatorAfterIt)
{
    RoyaLandBook book;
    book.detail.entryRecords = EntrySlots(landBookEntryTable());
    CessieRawRecord noNumber;
    noNumber.rawDokumenHT = QList<MortgageDocument>{mortgageDocument(QString())};
    book.detail.entryRecords.store(bookEntry(QStringLiteral("c1"), QStringLiteral("CESSIE ONLINE")), noNumber);
    book.record.rawCatatanRelasi = QList<EntryRelation>{relationTo(QStringLiteral("c1")), relationTo(QStringLiteral("h1")),
                                                        relationTo(QStringLiteral("c1"))};
    EXPECT_EQ(listCancelledMortgages(book.record, book.detail), "-, ");
}

TEST(RoyaPage, BareRecordKeepsTheFixedLines)
{
    const RegisterEntry bare = bareEntry(QStringLiteral("ROYA"));
    const RoyaRawRecord record;
    const RecordPageContent page = LandBookRoyaRecordPage({bare, &record, nullptr, false, {}});
    EXPECT_EQ(page.pageText, "Kolom 1: -\nKolom 2: -\nKolom 3: -\nKolom 4: -"
                             "\nTanggal pencatatan: -, Oleh: , Selaku: \nTanggal pencatatan: -, Oleh: , Selaku: "
                             "\nHak Tanggungan/Hipotik/Credit Verband yang diroya: \n");
    EXPECT_EQ(screenOutline(page.details), (QStringList{"", "Daftar Isian:", "", "Tanggal Pencatatan : -, Oleh: , Selaku: ",
                                                        "", "", royaLabel}));

    StrataBookDetail strata;
    const RecordPageContent strataPage = StrataBookRoyaRecordPage({bare, &record, &strata, true, {}});
    EXPECT_EQ(strataPage.pageText, page.pageText);
    EXPECT_FALSE(strataPage.checked); // the entry's own flag
    EXPECT_EQ(screenOutline(strataPage.details),
              (QStringList{"", "Daftar Isian:", "", "Tanggal Pencatatan : -, Oleh: , Selaku: ", "", ""}));
}

TEST(RoyaPage, StrataBookRepeatsTheListLinePerRelation)
{
    StrataBookDetail strata;
    strata.rawCatatan = QList<RegisterEntry>{bookEntry(QStringLiteral("h1"), QStringLiteral("HAK TANGGUNGAN"))};
    RoyaRawRecord record;
    record.rawCatatanRelasi = QList<EntryRelation>{relationTo(QStringLiteral("h1")), relationTo(QStringLiteral("h1")),
                                                   relationTo(QStringLiteral("h1"))};
    RegisterEntry e = pageEntry(QStringLiteral("ROYA"));
    e.checked = true;
    const RecordPageContent page = StrataBookRoyaRecordPage({e, &record, &strata, false, {}});
    EXPECT_TRUE(page.checked);
    EXPECT_TRUE(page.pageText.endsWith("\nHak Tanggungan/Hipotik/Credit Verband yang diroya: \n-, -, -"));
    EXPECT_EQ(page.pageText.count(royaLabel), 1);
    const QStringList screen = screenOutline(page.details);
    EXPECT_EQ(screen.mid(screen.size() - 3), QStringList(3, royaLabel + "-, -, -"));
}

TEST(RoyaPage, MortgageBookShowsOnlyTheLetter)
{
    const RoyaLandBook book; // its relations and regulations are not read here
    RoyaRawRecord record = book.record;
    record.rawSurat->NOMOR = QStringLiteral("7/2021");
    record.rawSurat->PEMBUATDOKUMEN = QStringLiteral("Bank Satu");
    const RegisterEntry e = pageEntry(QStringLiteral("ROYA"));
    MortgageBookDetail detail;
    const RecordPageContent page = MortgageBookRoyaRecordPage({e, &record, &detail, false, {}});
    EXPECT_EQ(page.pageText, mortgageKolomHead + mortgageRecording
                                 + "\nDI301 : 12/2021 Tanggal: 01 Februari 2021"
                                   "\nDI208 : -/0 Tanggal: -"
                                 + mortgageRecording
                                 + "\nBerdasarkan surat roya nomor: 7/2021\n tertanggal: 20 Januari 2021\n dari: Bank Satu");
    EXPECT_EQ(screenOutline(page.details),
              (QStringList{"", "Daftar Isian:", "DI301 : 12/2021 Tanggal : 01 Februari 2021", "DI208 : -/0 Tanggal : -", "",
                           "Tanggal Pencatatan : 05 Maret 2021, Oleh: Budi, Selaku: Kepala Seksi", "",
                           "Nomor Surat Roya: 7/2021, tertanggal : 20 Januari 2021, dari: Bank Satu", ""}));

    const RoyaRawRecord noLetter;
    const RecordPageContent bare = MortgageBookRoyaRecordPage({e, &noLetter, &detail, false, {}});
    EXPECT_TRUE(bare.pageText.endsWith("\nBerdasarkan surat roya nomor: -\n tertanggal: -\n dari: -"));
    EXPECT_EQ(screenOutline(bare.details).at(screenOutline(bare.details).size() - 2),
              "Nomor Surat Roya: -, tertanggal : -, dari: -");
}

} // namespace
