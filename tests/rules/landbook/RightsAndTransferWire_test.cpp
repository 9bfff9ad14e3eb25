#include "support/Await.h"
#include "support/LandBookFixture.h"
#include "support/StandIn.h"

#include "models/BookEntryTable.h"
#include "session/ApiClient.h"

#include <gtest/gtest.h>

namespace {

// Each renewal, rights-on-rights, waqf, split and transfer type reaches its operation at the
// stand-in with the entry id enciphered anew and percent-encoded once; the stand-in deciphers
// it, so no entry gets a fetch-failure finding.
TEST(RightsAndTransferRulesOnTheWire, EachOperationOnceEncoded)
{
    const char* types[] = {
        "PEMBARUAN HAK", "PERPANJANGAN HAK", "PERPANJANGAN HAK TANAH BERSAMA",
        "PEMBARUAN HAK LANJUTAN", "PERPANJANGAN HAK LANJUTAN", "PEMBERIAN HAK DIATAS HAK",
        "PENDAFTARAN HAK DIATAS HAK", "HAK DIATAS HAK", "WAKAF", "PEMECAHAN", "PEMISAHAN",
        "PENGGABUNGAN", "HAK MILIK SATUAN RUMAH SUSUN", "HAK MILIK RUMAH SUSUN",
        "PERALIHAN PENGAMPUNAN PAJAK - PERNYATAAN AHLI WARIS",
        "PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN DIBAWAH TANGAN",
        "PERALIHAN PENGAMPUNAN PAJAK - NOMINEE", "PERALIHAN PENGAMPUNAN PAJAK",
        "PERALIHAN PENGAMPUNAN PAJAK PERJANJIAN - TUKAR MENUKAR",
        "PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN JUAL BELI",
        "PERALIHAN PENGAMPUNAN PAJAK - PERJANJIAN HIBAH", "GANTI NADZIR", "PEWARISAN",
        "PENETAPAN/PUTUSAN PENGADILAN", "PEMISAHAN PERSERO ATAU KOPERASI", "LELANG",
        "PEMBAGIAN HAK BERSAMA", "PEMASUKAN MODAL DALAM PERUSAHAAN", "PELEBURAN"};
    StandIn standIn;
    standIn.configureApp();
    int n = 0;
    for (const char* type : types) {
        const QString name = QStringLiteral("wire-%1").arg(++n);
        const RegisterEntry e = entry(name, 1, QString::fromLatin1(type));
        auto run = std::make_shared<LandBookRun>();
        run->service = &ApiClient::instance();
        LandBookDetail d = soundBook({e});
        d.rawHakAtasTanah->append(landRight(name));
        run->detail = std::make_shared<LandBookDetail>(d);
        const qsizetype before = standIn.requests().size();
        await(checkLandBookEntry(run, e));
        for (const Finding& f : run->findings)
            EXPECT_NE(f.category, "Sistem") << type << ": " << qPrintable(f.message);
        const QList<StandInRequest> received = standIn.requests().mid(before);
        ASSERT_GE(received.size(), 1) << type;
        EXPECT_EQ(received[0].op, QString::fromLatin1(landBookEntryTable().rowFor(type)->operation)) << type;
        EXPECT_EQ(received[0].query, ApiClient::encodeQuery({{"catatanid", IdCipher::reencipher(e.CATATANID)}}))
            << type;
        // The waqf rule asks the wakifs of the book's rights document after its record.
        EXPECT_EQ(received.size(), QString::fromLatin1(type) == QLatin1String("WAKAF") ? 2 : 1) << type;
    }
    const QList<StandInRequest> all = standIn.requests();
    const auto wakif = std::find_if(all.begin(), all.end(),
                                    [](const StandInRequest& r) { return r.op == "getrawwakif"; });
    ASSERT_NE(wakif, all.end());
    EXPECT_EQ(wakif->query, ApiClient::encodeQuery({{"dokumenid", IdCipher::reencipher(serviceId("doc"))}}));
}

} // namespace
