// One body bound for two families: the live land book (record fetched from the service, live
// texts) and the stored land book (record read from the stored detail's slot, stored texts).
#include "support/Await.h"
#include "support/CipherSettings.h"
#include "support/FakeDocumentService.h"

#include "models/BookDetails.h"
#include "rules/kit/EntryDispatch.h"
#include "rules/kit/EntryTexts.h"
#include "session/IdCipher.h"

#include <gtest/gtest.h>

namespace {

// The body both families share: the entry created no land right, then the basis documents.
void checkRestorationBasis(EntryCheck& check, const PemulihanHakRawRecord& record)
{
    checkEntryHasNoRight(check, check.out().head(), LiveRecordRule::AbsentOrZero);
    BasisSettings s;
    s.head = check.out().stemHead(QStringLiteral("Pemulihan Hak ("));
    s.kinds = {BasisKind::Letters, BasisKind::Deeds};
    s.rivals = {{BasisKind::Letters, {BasisKind::Deeds}}};
    checkBasisDocuments(check, {record.rawSurat, record.rawAkta, {}, {}, {}}, s);
}

// The two bindings, as the families' tables would name them.
const QList<EntryDispatchRow>& liveTable()
{
    static const QList<EntryDispatchRow> t{
        dispatchRow(landBookEntryTable(), {"PEMULIHAN HAK"}, "checkLandBookEntryPemulihanHak",
                    entryBody(checkRestorationBasis), false, QStringLiteral("jual beli"))};
    return t;
}
const QList<EntryDispatchRow>& storedTable()
{
    static const QList<EntryDispatchRow> t{
        dispatchRow(landBookEntryTable(), {"PEMULIHAN HAK"}, "checkStoredLandBookEntryPemulihanHak",
                    entryBody(checkRestorationBasis), false, QString())};
    return t;
}

enum class Family { Live, Stored };

class SharedBodyTest : public ::testing::Test {
protected:
    RegisterEntry restoration(const QString& name)
    {
        RegisterEntry e;
        e.CATATANID = IdCipher::encryptOfficeId(name);
        e.TIPE = QStringLiteral("PEMULIHAN HAK");
        e.URUTAN = 6;
        return e;
    }

    // Runs the entry through the family's table; the record is the service's answer (live) or
    // the one the stored detail keeps (stored).
    QList<Finding> run(Family family, const RegisterEntry& e, const QByteArray& recordJson)
    {
        auto detail = std::make_shared<LandBookDetail>();
        LandRight deleted;
        deleted.HAKATASTANAHID = e.CATATANID;
        deleted.STATUSHAPUS = QStringLiteral("1");
        detail->rawHakAtasTanah = QList<LandRight>{deleted};
        EntryCheck check;
        check.findings = std::make_shared<EntryFindings>(e);
        check.runFindings = std::make_shared<QList<Finding>>();
        check.rights = RightsView::landRightsOf(detail);
        check.book = BookHandle::of(detail);
        if (family == Family::Live) {
            fake.answerJson("getrawdatapemulihanhak", recordJson);
            check.records = RecordSource::live(&fake, RecordSource::slotsOf(detail));
            check.texts = &EntryTexts::live();
        } else {
            detail->entryRecords.storeAnswer(e, jsonObjectFromText(recordJson, "stored record"));
            check.records = RecordSource::stored(RecordSource::slotsOf(detail));
            check.texts = &EntryTexts::stored();
        }
        const auto findings = check.runFindings;
        await(dispatchEntry(check, family == Family::Live ? &liveTable() : &storedTable(), {}));
        lastDetail = detail;
        return *findings;
    }

    CipherSettings cipher;
    FakeDocumentService fake;
    std::shared_ptr<LandBookDetail> lastDetail;
};

QStringList messagesOf(const QList<Finding>& findings)
{
    QStringList m;
    for (const Finding& f : findings)
        m.append(f.message);
    return m;
}

TEST_F(SharedBodyTest, EachBindingGetsItsFamilysFindings)
{
    struct Case {
        const char* what;
        QByteArray record;
        QStringList live;
        QStringList stored;
    };
    const QList<Case> cases{
        // The live letter check tests the letter's TIPE; the stored one does not.
        {"letter without type and number",
         R"({"rawSurat":[{"PEMBUATDOKUMEN":"Kepala","SELAKU":"Kepala","TANGGAL":"2020-01-01"}],"rawAkta":[{"NOMOR":"1"}]})",
         {"Pemulihan Hak (6) memiliki alas hak lebih dari satu", "Pemulihan Hak (6) memiliki surat",
          "Tipe Surat (6) belum terisi", "Nomor Surat (6) belum terisi"},
         {"Pemulihan Hak (6) memiliki alas hak lebih dari satu", "Pemulihan Hak (6) memiliki surat",
          "Nomor Surat (6) belum terisi"}},
        // The live deed check reads the notary's name; the stored one PEMBUATDOKUMENID.
        {"deed signed by a notary only",
         R"({"rawAkta":[{"NOMOR":"1","TANGGAL":"2020-01-01","NAMANOTARIS":"Notaris"}]})",
         {"Pemulihan Hak (6) memiliki akta"},
         {"Pemulihan Hak (6) memiliki akta", "Penanda Tangan akta (6) belum terisi"}},
        {"no basis document", "{}",
         {"Pemulihan Hak (6) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan"},
         {"Pemulihan Hak (6) tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan"}},
    };
    for (const Case& c : cases) {
        const RegisterEntry e = restoration(QString::fromLatin1(c.what));
        EXPECT_EQ(messagesOf(run(Family::Live, e, c.record)), c.live) << c.what;
        EXPECT_EQ(lastDetail->entryRecords.entryIds("catatanPemulihanHak"), QStringList{e.CATATANID});
        EXPECT_EQ(messagesOf(run(Family::Stored, e, c.record)), c.stored) << c.what;
    }
    // Live fetched each record with the entry's id; stored sent nothing.
    EXPECT_EQ(fake.requestsFor("getrawdatapemulihanhak").size(), cases.size());
}

TEST_F(SharedBodyTest, AMissingRecordIsEachFamilysOwn)
{
    const RegisterEntry e = restoration(QStringLiteral("missing"));
    fake.answer("getrawdatapemulihanhak", FakeDocumentService::status(404));
    auto live = std::make_shared<LandBookDetail>();
    EntryCheck check;
    check.findings = std::make_shared<EntryFindings>(e);
    check.runFindings = std::make_shared<QList<Finding>>();
    check.records = RecordSource::live(&fake, RecordSource::slotsOf(live));
    check.rights = RightsView::landRightsOf(live);
    await(dispatchEntry(check, &liveTable(), {}));
    EXPECT_EQ(*check.runFindings,
              (QList<Finding>{Finding("Gagal mengambil data jual beli dari server. Cobalah beberapa saat lagi",
                                      Category::Sistem, false, 6)}));

    // The stored detail keeps no record for the entry: no finding, no request.
    auto stored = std::make_shared<LandBookDetail>();
    EntryCheck storedCheck = check;
    storedCheck.findings = std::make_shared<EntryFindings>(e);
    storedCheck.runFindings = std::make_shared<QList<Finding>>();
    storedCheck.records = RecordSource::stored(RecordSource::slotsOf(stored));
    await(dispatchEntry(storedCheck, &storedTable(), {}));
    EXPECT_TRUE(storedCheck.runFindings->isEmpty());
    EXPECT_EQ(fake.requests().size(), 1);
}

} // namespace
