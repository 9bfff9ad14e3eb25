#include "checks/SearchDriver.h"
#include "support/BookPageTest.h"
#include "support/Await.h"
#include "support/StandIn.h"

#include "checks/mortgage/MortgageBookCheckState.h"
#include "checks/mortgage/ui/MortgageBookCheckPage.h"
#include "documents/CheckResults.h"
#include "recordpages/ui/RecordPageView.h"
#include "search/ui/SearchDialog.h"
#include "session/IdCipher.h"
#include "session/ui/Notices.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPdfView>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

namespace {

// The mortgage-book page against the stand-in, driven through its widgets as an officer does.
class MortgageBookRoadTest : public BookPageTest<MortgageBookCheckPage> {
protected:
    MortgageBookCheckState& state() const { return page->state(); }

    void searchAndChoose(const QString& number)
    {
        SearchDialog* d = SearchDialog::openOver(page.get());
        if (!d) {
            page->openMortgageBookSearch();
            d = SearchDialog::openOver(page.get());
        }
        bool finished = false;
        auto c = QObject::connect(page.get(), &CheckPageFrame::searchFinished, [&] { finished = true; });
        fillSearchDialog(d, {"", "", number, "2021"});
        ASSERT_TRUE(waitUntil([&] { return finished; }));
        QObject::disconnect(c);
        ASSERT_EQ(rowTitles(page.get()), QStringList{number});
        QListWidget* rows = page->rowList();
        Q_EMIT rows->itemClicked(rows->item(0));
        ASSERT_TRUE(waitUntil([&] { return !state().runPending(); }));
        spin(20);
        ASSERT_EQ(state().step, MortgageBookStep::Evaluation) << (notice() ? notice()->message.toStdString() : "");
    }

    std::string failedFindings() const
    {
        std::string out;
        for (const Finding& f : state().findings)
            if (!f.passed)
                out += f.message.toStdString() + "\n";
        return out;
    }

};

} // namespace

TEST_F(MortgageBookRoadTest, ElectronicBookFromSearchToSelesai)
{
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00123"));
    EXPECT_EQ(view()->findChild<QLabel*>("Heading")->text(),
              "Evaluasi Validitas Buku Tanah: 00123, Desa/Kelurahan: Kelurahan Cibinong");
    EXPECT_EQ(view()->findChild<QLabel*>("FollowUp")->text(), "Rekomendasi: Lanjutkan kepada pengecekan kesesuaian data")
        << failedFindings();

    click("Laporan");
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("ReportPdf") != nullptr; }));
    click("Kembali");
    click("Lanjut Cek Kesesuaian");
    ASSERT_EQ(state().step, MortgageBookStep::Verification);
    tap("Entries", 0);
    ASSERT_EQ(state().step, MortgageBookStep::RecordPage);
    auto* page4 = qobject_cast<RecordPageView*>(view());
    ASSERT_TRUE(page4);
    auto* tick = page4->findChild<QCheckBox*>();
    ASSERT_TRUE(tick);
    tick->click();
    spin(10);
    EXPECT_EQ(state().entryRemarks.size(), 1);
    auto* record = qobject_cast<RecordPageView*>(view());
    ASSERT_TRUE(record);
    QMetaObject::invokeMethod(record->backButton(), "click");
    spin(10);
    ASSERT_EQ(state().step, MortgageBookStep::Verification);
    click("Lanjut Konfirmasi");
    ASSERT_EQ(state().step, MortgageBookStep::DraftApproval);
    ASSERT_TRUE(waitUntil([&] { return view()->findChild<QPdfView*>("DraftPdf") != nullptr; }));
    click("Selesai");
    ASSERT_TRUE(waitUntil([&] { return state().step == MortgageBookStep::Help; }));
    EXPECT_TRUE(rowTitles(page.get()).isEmpty()) << "the saved book left the list";
}

TEST_F(MortgageBookRoadTest, DeadBookShowsADefectPerRule)
{
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00124"));
    const QString failed = QString::fromStdString(failedFindings());
    for (const char* text : {"Indeks catatan belum berurutan", "Hak tanggungan tidak memiliki akta",
                             "Buku Tanah belum dilengkapi nama penandatangan", "Buku Tanah tidak memiliki DI208",
                             "Hak tanggungan tidak tercatat pada catatan peralihan"})
        EXPECT_TRUE(failed.contains(QString::fromLatin1(text))) << text << "\n" << failed.toStdString();
    // One entry per routine, each with the defect its rule looks for.
    for (const char* text : {
             "Catatan PERUBAHAN DATA (2) belum dilengkapi nama penandatangan",
             "Roya (3) tidak terikat ke hak tanggungan",
             "Daftar Isian Blokir (4) harus terisi",
             "Sita (5) tidak memiliki DI303",
             "PERKARA PERTANAHAN (6) tidak memiliki nomor perkara",
             "PEMBATALAN SERTIPIKAT (7) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan",
             "PENINGKATAN HAK (8) tidak memiliki daftar isian",
             "Tipe catatan tidak boleh kosong",
             "Akta Subrogasi (10) lebih dari satu",
             "Tipe Akta Peleburan tidak sesuai, seharusnya Akta Peleburan tetapi terdata AKTA JUAL BELI",
             "GANTI BLANKO HT (12) memiliki DI301 lebih dari satu",
             "Masih ditemukan data pemilik pada catatan CESSIE yang tidak valid: Pemilik hak tanggungan Sari Wulandari: tempat lahir belum diisi",
             "Akta Ganti Nama (14) harus terisi",
             "Penurunan Hak (15) tidak terikat dengan hasil penurunannya",
             "Penghapusan Hak (16) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan/Peraturan",
             "Catatan PEWARISAN HAK TANGGUNGAN ONLINE ke 17 tidak ditemukan pada haktanggungan",
             "Daftar Isian Pencabutan Sita (18) harus terisi",
             "Pencabutan Blokir (19) memiliki DI303 lebih dari satu",
             "Ganti Desa (20) tidak terikat dengan hasil ganti desanya",
         })
        EXPECT_TRUE(state().findings.end() != std::find_if(state().findings.begin(), state().findings.end(),
                                                           [&](const Finding& f) {
                                                               return !f.passed && f.message == QLatin1String(text);
                                                           }))
            << text << "\n" << failed.toStdString();
    click("Lanjut Cek Kesesuaian");
    EXPECT_EQ(state().step, MortgageBookStep::Evaluation);
}

TEST_F(MortgageBookRoadTest, SignedBookToTheCard)
{
    ASSERT_NO_FATAL_FAILURE(searchAndChoose("00125"));
    EXPECT_EQ(state().approvalStatus, "TTE");
    click("Lanjut Cek Kesesuaian");
    ASSERT_EQ(state().step, MortgageBookStep::Verification) << failedFindings();
    click("Lanjut Konfirmasi");
    ASSERT_EQ(state().step, MortgageBookStep::DraftApproval);
    ASSERT_TRUE(waitUntil([&] { return button("Cetak") != nullptr; }));
    EXPECT_EQ(view()->findChild<QLabel*>("ApprovalStatus")->text(), "Status Pengesahan: TTE");
    EXPECT_FALSE(button("Cek Blok Data")) << "the page has no stored-version check";
    EXPECT_FALSE(button("Unggah Buku Tanah")) << "nor a scan upload";
}
