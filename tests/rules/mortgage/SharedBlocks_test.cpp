#include "rules/mortgage/MortgageEntryFixture.h"

#include "rules/kit/EntryTexts.h"
#include "rules/kit/MortgageBlocks.h"
#include "rules/landbook/LandBookChangeRules.h"
#include "rules/landbook/LandBookEntryRules.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// Each block the mortgage book shares with the land book, run once with the land book's
// settings and once with the mortgage book's: one row per case, a column per family.
class SharedBlocks : public MortgageEntryTest {
protected:
    EntryCheck checkOf(const char* type, qint64 sequence = 5)
    {
        return mortgageBookEntryCheck(context(), entry("m", sequence, QString::fromLatin1(type)));
    }
    // The land book's settings on the same entry: its text set and the live exemption.
    EntryCheck landCheckOf(const char* type, bool exempt = false)
    {
        EntryCheck c = checkOf(type);
        c.texts = &EntryTexts::live();
        c.exemption = [exempt] { return exempt; };
        return c;
    }
    template <class R>
    static R record(const QByteArray& json)
    {
        return parseRawRecord<R>(QJsonDocument::fromJson(json).object());
    }
};

TEST_F(SharedBlocks, DispatcherGuard)
{
    struct Case {
        const char* name;
        bool rightList;
        QString landBook;
        QString mortgageBook;
    };
    const Case cases[] = {
        {"no right carries the entry", true,
         "Catatan PEWARISAN HAK TANGGUNGAN ONLINE ke 5 tidak ditemukan pada hakatastanah",
         "Catatan PEWARISAN HAK TANGGUNGAN ONLINE ke 5 tidak ditemukan pada haktanggungan"},
        {"the book has no right list", false,
         "Gagal mengambil data PEWARISAN HAK TANGGUNGAN ONLINE dari server. Cobalah beberapa saat lagi",
         "Catatan PEWARISAN HAK TANGGUNGAN ONLINE ke 5 tidak ditemukan pada haktanggungan"},
    };
    for (const Case& c : cases) {
        if (!c.rightList)
            book->rawHakTanggungan.reset();
        const std::pair<EntryDispatchPolicy, QString> families[] = {
            {landBookDispatchPolicy([] { return false; }), c.landBook},
            {mortgageBookDispatchPolicy({}), c.mortgageBook}};
        for (const auto& [policy, expected] : families) {
            runFindings->clear();
            await(dispatchEntry(checkOf("PEWARISAN HAK TANGGUNGAN ONLINE"), &mortgageBookDispatchTable(), policy));
            ASSERT_EQ(runFindings->size(), 1) << c.name;
            EXPECT_EQ(runFindings->first().message, expected) << c.name;
        }
    }
    EXPECT_TRUE(fake.requests().isEmpty());
}

TEST_F(SharedBlocks, DeedMaker)
{
    MortgageDeedSettings land;
    land.makerLabel = QStringLiteral("Notaris pembuat Akta Cessie (");
    land.maker = MortgageDeedMaker::Notary;
    land.expectedType = QStringLiteral("AKTA CESSIE");
    MortgageDeedSettings mortgage = land;
    mortgage.makerField = DeedSigner::PembuatDokumenId;
    struct Case {
        QByteArray deed;
        bool landFinds;
        bool mortgageFinds;
    };
    const Case cases[] = {
        {R"({"NOMOR":"1","TANGGAL":"x","TIPE":"AKTA CESSIE","NAMANOTARIS":"N"})", false, true},
        {R"({"NOMOR":"1","TANGGAL":"x","TIPE":"AKTA CESSIE","PEMBUATDOKUMENID":"P"})", true, false},
    };
    const QString makerMissing = "Notaris pembuat Akta Cessie (5) belum terisi";
    for (const Case& c : cases) {
        const QList<Deed> deeds{readRecord<Deed>(JsonIn(QJsonValue(QJsonDocument::fromJson(c.deed).object())))};
        for (const auto& [settings, finds] : {std::pair{land, c.landFinds}, std::pair{mortgage, c.mortgageFinds}}) {
            EntryCheck check = checkOf("CESSIE");
            checkMortgageEntryDeed(check, deeds, settings);
            EXPECT_EQ(messages(check.out().findings()), finds ? QStringList{makerMissing} : QStringList{})
                << c.deed.constData();
        }
    }
}

TEST_F(SharedBlocks, LinkMode)
{
    fake.answerJson("getrawpemilik", R"([{"PORSI":"1","TIPEPEMILIKID":2,"NAMA":"Bank A"}])");
    const QList<MortgageRight> rights{mortgageRightOf("ht0"), mortgageRightOf("ht0")};
    const QString holders = "Data pemilik pada catatan CESSIE sudah valid";
    struct Case {
        const char* links; // null: no link list
        QStringList landBook;
        QStringList mortgageBook;
    };
    const Case cases[] = {
        {nullptr, {"Cessie (5) tidak memiliki hak atas tanah"}, {"Cessie (5) tidak memiliki hak tanggungan"}},
        {R"([{"STATUSHAPUS":"1"}])", {"Cessie (5) tidak terikat hak atas tanah"}, {"Cessie (5) tidak terikat hak tanggungan"}},
        {R"([{"STATUSHAPUS":"0"},{"STATUSHAPUS":"1"}])", {holders, holders, "Cessie (5) terikat dengan satu hak atas tanah"},
         {holders, holders, "Cessie (5) terikat dengan 1 hak tanggungan"}},
        {R"([{},{"STATUSHAPUS":"0"}])", {"CESSIE (5) terikat dengan beberapa hak atas tanah"},
         {holders, holders, "Cessie (5) terikat dengan 2 hak tanggungan"}},
    };
    for (const Case& c : cases) {
        std::optional<QList<MortgagedLandRight>> links;
        if (c.links)
            links = record<CessieRawRecord>(QByteArray(R"({"rawHTHat":)") + c.links + "}").rawHTHat;
        for (const bool counted : {false, true}) {
            MortgageLinkSettings settings;
            settings.label = QStringLiteral("Cessie (");
            settings.holderTypeText = QStringLiteral("CESSIE");
            if (counted)
                settings.counted = CountedLinkTexts::mortgageRights();
            EntryCheck check = checkOf("CESSIE");
            await(checkMortgageLandRightLinks(check, links, rights, settings, {}));
            EXPECT_EQ(messages(check.out().findings()), counted ? c.mortgageBook : c.landBook) << c.links;
        }
    }
}

TEST_F(SharedBlocks, NamingARightWithoutHolders)
{
    fake.answerJson("getrawpemilik", "[]");
    for (const bool mortgage : {false, true}) {
        MortgageLinkSettings settings;
        settings.holderTypeText = QStringLiteral("CESSIE");
        if (mortgage) {
            settings.counted = CountedLinkTexts::mortgageRights();
            settings.noHoldersTypeOf = [](const MortgageRight&) { return std::optional<QString>(); };
        }
        EntryCheck check = checkOf("CESSIE");
        await(checkMortgageLandRightLinks(check, QList<MortgagedLandRight>{MortgagedLandRight{}},
                                          QList<MortgageRight>{mortgageRightOf("ht0")}, settings, {}));
        EXPECT_EQ(messages(check.out().findings()).first(),
                  mortgage ? "Tanpa tipe  tidak memiliki pemilik" : "CESSIE tidak memiliki pemilik");
    }
}

TEST_F(SharedBlocks, HolderGaps)
{
    const QList<Owner> noType{readRecord<Owner>(JsonIn(QJsonValue(QJsonDocument::fromJson(R"({"PORSI":"1","NAMA":"Budi"})").object())))};
    const QList<Owner> noName{readRecord<Owner>(JsonIn(QJsonValue(QJsonDocument::fromJson(R"({"PORSI":"1","TIPEPEMILIKID":7})").object())))};
    OwnerTexts land = OwnerTexts::mortgageHolders();
    EXPECT_THROW(checkOwnerCompleteness(noType, land), std::runtime_error);
    EXPECT_THROW(checkOwnerCompleteness(noName, land), std::runtime_error);
    const OwnerTexts& mortgage = EntryTexts::mortgageBook().mortgage.holders.owners;
    EXPECT_EQ(checkOwnerCompleteness(noType, mortgage).remarks, "Tipe pemilik hak tanggungan Budi () tidak valid");
    EXPECT_EQ(checkOwnerCompleteness(noName, mortgage).remarks,
              "Tipe pemilik hak tanggungan  (7) tidak validNama pemilik hak tanggungan belum terisi");
    EXPECT_FALSE(checkOwnerCompleteness(noName, mortgage).valid);
}

TEST_F(SharedBlocks, BlockLetterAndCaseLevel)
{
    const auto blokir = record<BlokirRawRecord>(R"({"rawDaftarIsian":[{"KODEDI":"DI303","NOMOR":"1","TAHUN":1,"TANGGAL":"x"},{"KODEDI":"DI307","NOMOR":"1","TAHUN":1,"TANGGAL":"x"}]})");
    EntryCheck land = landCheckOf("BLOKIR");
    checkLandBookEntryBlokir(land, blokir);
    EXPECT_EQ(messages(land.out().findings()), QStringList{"Blokir tidak berelasi dengan surat permintaan blokir"});
    EntryCheck mortgage = checkOf("BLOKIR");
    checkMortgageBookEntryBlokir(mortgage, blokir);
    EXPECT_EQ(messages(mortgage.out().findings()), QStringList{});

    const auto perkara = record<PerkaraPertanahanRawRecord>(R"({"NOMORPERKARA":"1"})");
    land = landCheckOf("PERKARA PERTANAHAN");
    checkLandBookEntryPerkaraPertanahan(land, perkara);
    EXPECT_EQ(messages(land.out().findings()),
              (QStringList{"PERKARA PERTANAHAN (5) memiliki catatan perkara",
                           "Catatan Perkara (5) tidak memiliki tingkatan perkara"}));
    mortgage = checkOf("PERKARA PERTANAHAN");
    checkMortgageBookEntryPerkaraPertanahan(mortgage, perkara);
    EXPECT_EQ(messages(mortgage.out().findings()), QStringList{"PERKARA PERTANAHAN (5) memiliki catatan perkara"});
}

TEST_F(SharedBlocks, MortgageCertificateReplacementOnAnElectronicBook)
{
    struct Case {
        QByteArray record;
        QStringList landBook;     // under the live exemption
        QStringList mortgageBook; // on an electronic-certificate book
    };
    const Case cases[] = {
        {R"({"rawBukuTanahHT":{"NOMOR":"1","TAHUN":1}})",
         {"GANTI BLANKO HT (5) tidak memiliki daftar isian", "GANTI BLANKO HT (5) tidak memiliki daftar isian",
          "Buku Tanah Hak Tanggungan (5) telah terisi"},
         {"Buku Tanah (5) telah terisi"}},
        {R"({"rawDaftarIsian":[{"KODEDI":"DI208"}]})",
         {"GANTI BLANKO HT (5) tidak memiliki DI301", "GANTI BLANKO HT (5) tidak memiliki Buku Tanah Hak Tanggungan"},
         {"GANTI BLANKO HT (5) tidak memiliki Buku Tanah HT"}},
    };
    electronic = true;
    for (const Case& c : cases) {
        const auto r = record<GantiBlankoHtRawRecord>(c.record);
        EntryCheck land = landCheckOf("GANTI BLANKO HT", true);
        checkLandBookEntryGantiBlankoHakTanggungan(land, r);
        EXPECT_EQ(messages(land.out().findings()), c.landBook) << c.record.constData();
        EntryCheck mortgage = checkOf("GANTI BLANKO HT");
        checkMortgageBookEntryGantiBlankoHakTanggungan(mortgage, r);
        EXPECT_EQ(messages(mortgage.out().findings()), c.mortgageBook) << c.record.constData();
    }
}

} // namespace
