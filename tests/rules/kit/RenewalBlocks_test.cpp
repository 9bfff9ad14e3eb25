#include "rules/kit/RenewalBlocks.h"

#include "models/ModelError.h"

#include <gtest/gtest.h>

namespace {

EntryFindings renewalOut(const char* type = "PEMBARUAN HAK", qint64 sequence = 3)
{
    RegisterEntry e;
    e.CATATANID = QStringLiteral("r-1");
    e.TIPE = QString::fromLatin1(type);
    e.URUTAN = sequence;
    return EntryFindings(e);
}

Decree completeDecree(const char* type = "Surat Keputusan Pembaruan")
{
    Decree d;
    d.STATUSHAPUS = QStringLiteral("0");
    d.TIPE = QString::fromLatin1(type);
    d.NOMOR = QStringLiteral("12/HGB/2024");
    d.TANGGAL = QStringLiteral("2024-03-01T00:00:00");
    d.NAMAPEGAWAI = QStringLiteral("Rudi");
    d.TIPEHAKID = 3;
    d.PERIODE = 30;
    return d;
}

QList<Finding> decreeFindings(const std::optional<QList<Decree>>& decrees,
                              const RenewalDecreeTexts& texts = RenewalDecreeTexts::pembaruanHak())
{
    EntryFindings out = renewalOut();
    checkRenewalDecrees(out, decrees, texts);
    return out.findings();
}

Finding decreeFinding(const char* message, qint64 sequence, bool passed = false)
{
    return Finding(QString::fromUtf8(message), Category::Kelengkapan, passed, sequence);
}

TEST(RenewalDecrees, RowsInOrderWithTheirSequences)
{
    EXPECT_EQ(decreeFindings(std::nullopt),
              QList<Finding>{decreeFinding("Pembaruan Hak (3) tidak memiliki Surat Keputusan", 3)});
    EXPECT_EQ(decreeFindings(QList<Decree>{}), decreeFindings(std::nullopt));
    EXPECT_EQ(decreeFindings(QList<Decree>{completeDecree()}),
              QList<Finding>{decreeFinding("Nomor Surat Keputusan Pembaruan Hak dan tanggalnya sudah diisi lengkap", 0, true)});
    EXPECT_EQ(decreeFindings(QList<Decree>{Decree{}}),
              (QList<Finding>{decreeFinding("Tipe Surat Keputusan Pembaruan Hak belum terisi", 0),
                              decreeFinding("Nomor Surat Keputusan Pembaruan Hak belum diisi", 0),
                              decreeFinding("Tanggal Surat Keputusan Pembaruan Hak belum diisi", 0),
                              decreeFinding("Penandatangan Surat Keputusan Pembaruan Hak belum diisi", 0),
                              decreeFinding("Tipe Hak dalam Surat Keputusan Pembaruan Hak belum diisi", 0),
                              decreeFinding("Tipe Surat Keputusan Pembaruan Hak belum diisi", 0)}));

    // A deleted decree, a type differing in case only, an empty number (present) and a term
    // of 0 on right type 2; then a second decree after it.
    Decree odd = completeDecree("surat keputusan pembaruan");
    odd.STATUSHAPUS = QStringLiteral("1");
    odd.NOMOR = QStringLiteral("");
    odd.TIPEHAKID = 2;
    odd.PERIODE = 0;
    Decree noTerm = completeDecree();
    noTerm.TIPEHAKID = 1;
    noTerm.PERIODE.reset();
    EXPECT_EQ(decreeFindings(QList<Decree>{odd, noTerm}),
              (QList<Finding>{decreeFinding("Surat Keputusan Pembaruan Hak (3) belum ada", 3),
                              decreeFinding("Tipe Surat Keputusan Pembaruan Hak tidak sesuai", 0),
                              decreeFinding("Nomor Surat Keputusan Pembaruan Hak dan tanggalnya sudah diisi lengkap", 0, true),
                              decreeFinding("Jangka waktu Surat Keputusan Pembaruan Hak belum diisi", 0),
                              decreeFinding("Nomor Surat Keputusan Pembaruan Hak dan tanggalnya sudah diisi lengkap", 0, true)}));
}

// Each preset speaks its own words; the continued extension keeps its "(Lajutan)".
TEST(RenewalDecrees, PresetsPerRoutine)
{
    struct Case {
        RenewalDecreeTexts texts;
        const char* none;
        const char* deleted;
        const char* date;
        const char* mismatch;
    };
    const Case cases[] = {
        {RenewalDecreeTexts::perpanjanganHak(), "Perpanjangan Hak (3) tidak memiliki Surat Keputusan",
         "Surat Keputusan Perpanjangan Hak (3) belum ada", "Tanggal Surat Keputusan Perpanjangan Hak belum diisi",
         "Tipe Surat Keputusan Perpanjangan Hak tidak sesuai"},
        {RenewalDecreeTexts::pembaruanHakLanjutan(), "Pembaruan Hak Lanjutan (3) tidak memiliki Surat Keputusan",
         "Surat Keputusan Pembaruan Hak Lanjutan (3) belum ada",
         "Tanggal Surat Keputusan Pembaruan Hak (Lanjutan) belum diisi",
         "Tipe Surat Keputusan Pembaruan Hak (Lanjutan) tidak sesuai"},
        {RenewalDecreeTexts::perpanjanganHakLanjutan(), "Perpanjangan Hak Lanjutan (3) tidak memiliki Surat Keputusan",
         "Surat Keputusan Perpanjangan Hak Lanjutan (3) belum ada",
         "Tanggal Surat Keputusan Perpanjangan Hak (Lajutan) belum diisi",
         "Tipe Surat Keputusan Perpanjangan Hak (Lanjutan) tidak sesuai"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decreeFindings(std::nullopt, c.texts), QList<Finding>{decreeFinding(c.none, 3)});
        Decree d = completeDecree("Surat Keputusan Pembaruan");
        d.STATUSHAPUS = QStringLiteral("1");
        d.TANGGAL.reset();
        const QList<Finding> f = decreeFindings(QList<Decree>{d}, c.texts);
        const bool extension = c.texts.expectedType == QLatin1String("Surat Keputusan Perpanjangan");
        QList<Finding> expected{decreeFinding(c.deleted, 3)};
        if (extension)
            expected.append(decreeFinding(c.mismatch, 0));
        expected.append(decreeFinding(c.date, 0));
        EXPECT_EQ(f, expected) << c.none;
    }
}

TEST(RenewalBookRelation, OtherNumberEndsTheBook)
{
    RightsDocument own;
    own.NOMOR = QStringLiteral("00012");
    RightsDocument same = own;
    RightsDocument other;
    other.NOMOR = QStringLiteral("00099");
    auto run = [&](std::optional<QList<RightsDocument>> produced, std::optional<RightsDocument> book) {
        EntryFindings out = renewalOut();
        checkRenewalBookRelation(out, produced, book);
        return out.findings();
    };
    const Finding noRelation("Relasi buku tanah tidak ditemukan", Category::Struktur, false, 0);
    EXPECT_EQ(run(QList<RightsDocument>{}, own), QList<Finding>{noRelation});
    EXPECT_EQ(run(std::nullopt, std::nullopt), QList<Finding>{noRelation});
    EXPECT_TRUE(run(QList<RightsDocument>{same, other}, own).isEmpty());
    EXPECT_EQ(run(QList<RightsDocument>{other}, own),
              QList<Finding>{Finding("Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu Pembaruan Hak",
                                     Category::Struktur, false, 0)});
    RightsDocument ended = own;
    ended.VALIDSAMPAI = QStringLiteral("2024-01-01T00:00:00");
    EXPECT_TRUE(run(QList<RightsDocument>{other}, ended).isEmpty());
    // Two absent numbers are equal.
    EXPECT_TRUE(run(QList<RightsDocument>{RightsDocument{}}, RightsDocument{}).isEmpty());
    EXPECT_THROW(run(QList<RightsDocument>{other}, std::nullopt), ModelError);
}

TEST(EntryResultDocuments, OneLiveDocumentIsEnough)
{
    RightsDocument deleted;
    deleted.STATUSHAPUS = QStringLiteral("1");
    RightsDocument zero;
    zero.STATUSHAPUS = QStringLiteral("0");
    const QString m = QStringLiteral("HAK DIATAS HAK (3) tidak terikat dengan hak diatasnya");
    for (const auto& [docs, bound] : std::initializer_list<std::pair<std::optional<QList<RightsDocument>>, bool>>{
             {std::nullopt, false},
             {QList<RightsDocument>{}, false},
             {QList<RightsDocument>{deleted}, false},
             {QList<RightsDocument>{deleted, zero}, true},
             {QList<RightsDocument>{RightsDocument{}}, true}}) {
        EntryFindings out = renewalOut();
        checkEntryResultDocuments(out, docs, m);
        EXPECT_EQ(out.findings(), bound ? QList<Finding>{}
                                        : QList<Finding>{Finding(m, Category::Kelengkapan, false, 3)});
    }
}

RegisterEntry bookEntry(const char* id, std::optional<QString> type)
{
    RegisterEntry e;
    e.CATATANID = QString::fromLatin1(id);
    e.TIPE = std::move(type);
    return e;
}

EntryRelation relationTo(const char* id)
{
    return {QStringLiteral("r-1"), QString::fromLatin1(id), QStringLiteral("1")};
}

TEST(ContinuedRelations, CountsByTheRelatedEntriesTypes)
{
    const QList<RegisterEntry> book{bookEntry("p", QStringLiteral("Pembaruan Hak")),
                                    bookEntry("p2", QStringLiteral("PEMBARUAN HAK")),
                                    bookEntry("h", QStringLiteral("HAK DIATAS HAK")),
                                    bookEntry("h2", QStringLiteral("Hak Diatas Hak")),
                                    bookEntry("x", QStringLiteral("Pemecahan")),
                                    bookEntry("e", QStringLiteral("PERPANJANGAN HAK")),
                                    bookEntry("n", std::nullopt)};
    auto run = [&](std::optional<QList<EntryRelation>> relations,
                   const ContinuedRelationTexts& texts = ContinuedRelationTexts::pembaruanHakLanjutan()) {
        EntryFindings out = renewalOut("PEMBARUAN HAK LANJUTAN", 9);
        checkContinuedRelations(out, relations, book, texts);
        QStringList m;
        for (const Finding& f : out.findings()) {
            EXPECT_EQ(f.sequence, 9);
            m.append(f.message + QLatin1Char('/') + f.category);
        }
        return m;
    };
    using L = QList<EntryRelation>;
    const QString r5 = QStringLiteral("Pembaruan Lanjutan harus berelasi dengan sebuah catatan Pembaruan Hak/Struktur");
    EXPECT_EQ(run(std::nullopt), QStringList{"Pembaruan yang dilanjutkan oleh perpanjangan lanjutan belum terisi/Kelengkapan"});
    EXPECT_EQ(run(L{}), QStringList{"Pembaruan lanjutan tidak terikat dengan Catatan Pembaruan/Struktur"});
    EXPECT_EQ(run(L{relationTo("p")}), QStringList{});
    EXPECT_EQ(run(L{relationTo("e")}),
              QStringList{"Pembaruan Lanjutan berelasi dengan PERPANJANGAN HAK seharusnya Pembaruan Hak/Struktur"});
    EXPECT_EQ(run(L{relationTo("p"), relationTo("h")}), QStringList{});
    EXPECT_EQ(run(L{relationTo("h"), relationTo("h2")}), QStringList{r5});
    EXPECT_EQ(run(L{relationTo("p"), relationTo("p2")}), (QStringList{r5, r5}));
    EXPECT_EQ(run(L{relationTo("p"), relationTo("h"), relationTo("x")}),
              QStringList{"Pembaruan Lanjutan berelasi dengan catatan yang tidak diperlukan/Struktur"});

    EXPECT_EQ(run(L{}, ContinuedRelationTexts::perpanjanganHakLanjutan()),
              QStringList{"Penpanjangan lanjutan tidak terikat dengan Catatan Perpanjangan/Struktur"});
    EXPECT_EQ(run(L{relationTo("p")}, ContinuedRelationTexts::perpanjanganHakLanjutan()),
              QStringList{"Perpanjangan Lanjutan berelasi dengan PEMBARUAN HAK seharusnya Perpanjangan Hak/Struktur"});

    EXPECT_THROW(run(L{relationTo("nowhere")}), ModelError);
    EXPECT_THROW(run(L{relationTo("n")}), ModelError);
}

} // namespace
