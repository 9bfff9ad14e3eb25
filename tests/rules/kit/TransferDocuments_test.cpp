/*
 * Runs checkTransferDocuments over hand-built letters and deeds and compares the findings it
 * leaves on an entry, in order. Small builders make the entry, the settings and complete
 * documents, and a test then blanks single fields to see which finding follows. The helpers
 * letters and deeds each start from a fresh EntryFindings, so no finding carries over from one
 * call to the next. The settings supply most of the message texts, while a few, such as the one on
 * a missing SELAKU, come from the check itself.
 */
#include "rules/kit/TransferDocuments.h"

#include <gtest/gtest.h>

namespace {

// The type and the sequence number show up in the texts: head() gives "Lelang (6" with the bracket
// still open, so the settings add the closing part themselves.
EntryFindings transferOut()
{
    RegisterEntry e;
    e.CATATANID = QStringLiteral("t-1");
    e.TIPE = QStringLiteral("Lelang");
    e.URUTAN = 6;
    return EntryFindings(e);
}

// Labels that end in an open bracket are completed by the check with the number and ") belum
// terisi". The list and type texts are built whole here, with stemHead putting another stem before
// the same number: "Risalah Lelang (" becomes "Risalah Lelang (6".
TransferDocumentSettings letterSettings(const EntryFindings& out)
{
    TransferDocumentSettings s;
    s.missingList = out.head() + QStringLiteral(") tidak memiliki risalah lelang");
    s.emptyList = out.stemHead(QStringLiteral("Risalah Lelang (")) + QStringLiteral(") harus terisi");
    s.numberLabel = QStringLiteral("Nomor Risalah Lelang (");
    s.dateLabel = QStringLiteral("Tanggal Risalah Lelang (");
    s.makerLabel = QStringLiteral("Pejabat Pembuat Risalah Lelang (");
    s.capacityRule = true;
    s.typeMissing = out.stemHead(QStringLiteral("Dokumen lelang (")) + QStringLiteral(") tidak memiliki tipe dokumen");
    s.expectedTypes = {QStringLiteral("RISALAH LELANG"), QStringLiteral("SURAT LELANG")};
    s.mismatchStem = QStringLiteral("Tipe Risalah Lelang (");
    s.mismatchText = QStringLiteral(") tidak sesuai, seharusnya Risalah Lelang/Surat Lelang tetapi terdata ");
    return s;
}

// Folds a finding into its message and the first letter of its category, so one string comparison
// covers both. The sequence and the passed flag are the same for all findings expected here and
// are checked on the way.
QStringList tagged(const EntryFindings& out)
{
    QStringList m;
    for (const Finding& f : out.findings()) {
        EXPECT_EQ(f.sequence, 6);
        EXPECT_FALSE(f.passed);
        m.append(f.message + QLatin1Char('/') + f.category.left(1));
    }
    return m;
}

QStringList letters(std::optional<QList<Letter>> list, bool presenceOnly = false)
{
    EntryFindings out = transferOut();
    TransferDocumentSettings s = letterSettings(out);
    // Without expected types there is nothing to compare with, but typeMissing stays set, so a
    // document without any TIPE would still be asked for one.
    if (presenceOnly)
        s.expectedTypes.clear();
    checkTransferDocuments(out, list, s);
    return tagged(out);
}

Letter fullLetter(const char* type = "RISALAH LELANG")
{
    Letter l;
    l.NOMOR = QStringLiteral("17/2023");
    l.TANGGAL = QStringLiteral("2023-05-02T00:00:00");
    l.PEMBUATDOKUMEN = QStringLiteral("KPKNL Arunika");
    l.SELAKU = QStringLiteral("Pejabat Lelang");
    l.TIPE = QString::fromLatin1(type);
    return l;
}

// An absent list and an empty list have separate texts. The type comparison ignores case, as
// "surat lelang" passes for "SURAT LELANG", and a document's findings follow the order number,
// date, maker, capacity, type.
TEST(TransferDocuments, LettersFieldByFieldInOrder)
{
    using L = QList<Letter>;
    EXPECT_EQ(letters(std::nullopt), QStringList{"Lelang (6) tidak memiliki risalah lelang/K"});
    EXPECT_EQ(letters(L{}), QStringList{"Risalah Lelang (6) harus terisi/K"});
    EXPECT_EQ(letters(L{fullLetter(), fullLetter("surat lelang")}), QStringList{});
    EXPECT_EQ(letters(L{Letter{}}),
              (QStringList{"Nomor Risalah Lelang (6) belum terisi/K", "Tanggal Risalah Lelang (6) belum terisi/K",
                           "Pejabat Pembuat Risalah Lelang (6) belum terisi/K", "Surat belum memiliki selaku (6)/K",
                           "Dokumen lelang (6) tidak memiliki tipe dokumen/S"}));
    // Three blanks count as a filled maker because trimMaker is not set, while the empty SELAKU is
    // reported. The type is quoted as it stands in the document.
    Letter blanks = fullLetter("Akta Jual Beli");
    blanks.PEMBUATDOKUMEN = QStringLiteral("   ");
    blanks.SELAKU = QStringLiteral("");
    EXPECT_EQ(letters(L{blanks}),
              (QStringList{"Surat belum memiliki selaku (6)/K",
                           "Tipe Risalah Lelang (6) tidak sesuai, seharusnya Risalah Lelang/Surat Lelang tetapi terdata Akta Jual Beli/S"}));
    // A type that is present but empty is a mismatch, quoted as nothing after "terdata "; the
    // "tidak memiliki tipe dokumen" text is for an absent one.
    Letter emptyType = fullLetter("");
    EXPECT_EQ(letters(L{emptyType}),
              QStringList{"Tipe Risalah Lelang (6) tidak sesuai, seharusnya Risalah Lelang/Surat Lelang tetapi terdata /S"});
    // Presence only: any present type passes, an empty one too.
    EXPECT_EQ(letters(L{emptyType, fullLetter("Apa saja")}, true), QStringList{});
    // Findings are not merged: two letters with the same gap give the same text twice.
    Letter noDate = fullLetter();
    noDate.TANGGAL.reset();
    EXPECT_EQ(letters(L{noDate, noDate}),
              (QStringList{"Tanggal Risalah Lelang (6) belum terisi/K", "Tanggal Risalah Lelang (6) belum terisi/K"}));
}

Deed fullDeed(const char* type)
{
    Deed d;
    d.NOMOR = QStringLiteral("45/2022");
    d.TANGGAL = QStringLiteral("2022-08-09T00:00:00");
    d.PEMBUATDOKUMENID = QStringLiteral("ppat-1");
    d.NAMANOTARIS = QStringLiteral("Sinta Maharani, S.H.");
    d.TIPE = QString::fromLatin1(type);
    return d;
}

// The flag officials says whether the entry has its list of officials, and officialRule whether
// that list is asked for at all. The plain texts "missing", "empty" and "no type" are enough to
// tell which setting was used.
QStringList deeds(std::optional<QList<Deed>> list, DocumentMaker maker, bool officials,
                  bool officialRule, bool single, bool trim = false)
{
    EntryFindings out = transferOut();
    TransferDocumentSettings s;
    s.missingList = QStringLiteral("missing");
    s.emptyList = QStringLiteral("empty");
    s.numberLabel = QStringLiteral("Nomor Akta Inbreng (");
    s.dateLabel = QStringLiteral("Tanggal Akta Inbreng (");
    s.makerLabel = QStringLiteral("PPAT pembuat Akta Inbreng (");
    s.trimMaker = trim;
    s.officialListRule = officialRule;
    // Left unset, singleDocument allows any number of deeds.
    if (single)
        s.singleDocument = out.stemHead(QStringLiteral("Akta Peralihan Inbreng (")) + QStringLiteral(") lebih dari satu");
    s.typeMissing = QStringLiteral("no type");
    s.expectedTypes = {QStringLiteral("AKTA PEMASUKAN MODAL KE PERUSAHAAN")};
    s.mismatchStem = QStringLiteral("Tipe Akta Inbreng (");
    s.mismatchText = QStringLiteral(") tidak sesuai, seharusnya Akta Pemasukan Modal Ke Perusahaan tetapi terdata ");
    checkTransferDocuments(out, list, maker, officials, s);
    return tagged(out);
}

TEST(TransferDocuments, DeedsWithOfficialAndSingleDocumentRules)
{
    using L = QList<Deed>;
    const Deed ok = fullDeed("Akta Pemasukan Modal ke Perusahaan");
    const auto id = DocumentMaker::PembuatDokumenId;
    EXPECT_EQ(deeds(std::nullopt, id, false, true, true), QStringList{"missing/K"});
    EXPECT_EQ(deeds(L{}, id, false, true, true), QStringList{"empty/K"});
    // Two deeds: one finding and nothing else, not even the official finding.
    EXPECT_EQ(deeds(L{Deed{}, Deed{}}, id, false, true, true),
              QStringList{"Akta Peralihan Inbreng (6) lebih dari satu/S"});
    // The deed itself is complete, so the finding comes from the missing officials alone; the next
    // two calls remove it by supplying them or by switching the rule off.
    EXPECT_EQ(deeds(L{ok}, id, false, true, true), QStringList{"Lelang (6) belum dilengkapi nama PPAT/K"});
    EXPECT_EQ(deeds(L{ok}, id, true, true, true), QStringList{});
    EXPECT_EQ(deeds(L{ok}, id, false, false, false), QStringList{});
    EXPECT_EQ(deeds(L{Deed{}}, id, false, true, false),
              (QStringList{"Lelang (6) belum dilengkapi nama PPAT/K", "Nomor Akta Inbreng (6) belum terisi/K",
                           "Tanggal Akta Inbreng (6) belum terisi/K", "PPAT pembuat Akta Inbreng (6) belum terisi/K",
                           "no type/S"}));

    // The maker field and its test.
    Deed notary = ok;
    notary.PEMBUATDOKUMENID = QStringLiteral("");
    EXPECT_EQ(deeds(L{notary}, DocumentMaker::NamaNotaris, true, false, false), QStringList{});
    EXPECT_EQ(deeds(L{notary}, id, true, false, false), QStringList{"PPAT pembuat Akta Inbreng (6) belum terisi/K"});
    // Trimming touches the maker alone: with trim on, the blank NAMANOTARIS is reported but the
    // equally blank NOMOR still passes.
    Deed blanks = ok;
    blanks.NAMANOTARIS = QStringLiteral("   ");
    blanks.NOMOR = QStringLiteral("   ");
    EXPECT_EQ(deeds(L{blanks}, DocumentMaker::NamaNotaris, true, false, false), QStringList{});
    EXPECT_EQ(deeds(L{blanks}, DocumentMaker::NamaNotaris, true, false, false, true),
              QStringList{"PPAT pembuat Akta Inbreng (6) belum terisi/K"});

    EXPECT_EQ(deeds(L{fullDeed("AKTA PELEBURAN")}, id, true, false, false),
              QStringList{"Tipe Akta Inbreng (6) tidak sesuai, seharusnya Akta Pemasukan Modal Ke Perusahaan tetapi terdata AKTA PELEBURAN/S"});
}

} // namespace
