#include "support/Await.h"

#include "models/raw/RawRecords.h"
#include "rules/kit/AwaitAll.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/OwnerCompleteness.h"
#include "rules/kit/RegistryFormChecks.h"

#include <QCoroTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

RegistryFormRef form(const char* code, std::optional<QString> nomor = QStringLiteral("1"),
                     std::optional<qint64> tahun = 2020,
                     std::optional<QString> tanggal = QStringLiteral("2020-01-01"))
{
    return {QString::fromLatin1(code), nomor, tahun, tanggal, std::nullopt};
}

EntryFindings entryFindings()
{
    RegisterEntry e;
    e.TIPE = QStringLiteral("ROYA");
    e.URUTAN = 5;
    return EntryFindings(e);
}

QStringList run(const std::optional<QList<RegistryFormRef>>& forms, bool exempt = false)
{
    EntryFindings out = entryFindings();
    RegistryFormSection s;
    s.head = out.head();
    s.codes = {{FormCode::DI301}, {FormCode::DI208, Category::Kelengkapan, true}};
    s.exemption = [exempt] { return exempt; };
    checkRegistryFormList(out.sink(), forms, s);
    QStringList m;
    for (const Finding& f : out.findings())
        m.append(f.message);
    return m;
}

TEST(RegistryFormSection, AbsentEmptyAndEachCode)
{
    EXPECT_EQ(run(std::nullopt), QStringList{"ROYA (5) tidak memiliki daftar isian"});
    EXPECT_EQ(run(QList<RegistryFormRef>{}), QStringList{"Daftar Isian ROYA (5) harus terisi"});
    EXPECT_EQ(run(QList<RegistryFormRef>{form("DI301"), form("DI301"), form("DI208", QStringLiteral(""), std::nullopt)}),
              (QStringList{"ROYA (5) memiliki DI301 lebih dari satu",
                           "Nomor DI 208 Catatan ROYA (5) belum terisi",
                           "Tahun DI 208 Catatan ROYA (5) belum terisi"}));
    EXPECT_EQ(run(QList<RegistryFormRef>{form("DI 301")}, true),
              QStringList{"ROYA (5) tidak memiliki DI301"});
}

TEST(EntryBlocks, LandRightOfAnEntryInForceOnly)
{
    RegisterEntry e;
    e.CATATANID = QStringLiteral("c1");
    e.TIPE = QStringLiteral("PERBAIKAN DATA");
    e.URUTAN = 2;
    LandRight deleted;
    deleted.HAKATASTANAHID = QStringLiteral("c1");
    deleted.STATUSHAPUS = QStringLiteral("1");
    EntryFindings a(e);
    checkEntryHasNoLandRight(a, QList<LandRight>{deleted}, a.head());
    EXPECT_TRUE(a.findings().isEmpty());
    deleted.STATUSHAPUS = QStringLiteral("0");
    checkEntryHasNoLandRight(a, QList<LandRight>{deleted}, a.head());
    checkEntryLandRightLink(a, std::nullopt);
    ASSERT_EQ(a.findings().size(), 2);
    EXPECT_EQ(a.findings()[0].message, "PERBAIKAN DATA (2) memiliki Hak Atas Tanah");
    EXPECT_EQ(a.findings()[1].message, "Catatan PERBAIKAN DATA (2) tidak memiliki hak atas tanah");
}

TEST(EntryBlocks, BasisDocumentsFirstPresentKind)
{
    EntryFindings out = entryFindings();
    BasisDocuments docs;
    docs.letters = QList<Letter>{};
    docs.deeds = QList<Deed>{Deed{}};
    BasisSettings s;
    s.head = out.stemHead(QStringLiteral("Roya ("));
    s.kinds = {BasisKind::Letters, BasisKind::Deeds};
    s.rivals = {{BasisKind::Letters, {BasisKind::Deeds}}};
    checkBasisDocuments(out, docs, s, BasisTexts::live());
    ASSERT_EQ(out.findings().size(), 2);
    EXPECT_EQ(out.findings()[0].message, "Roya (5) memiliki alas hak lebih dari satu");
    EXPECT_EQ(out.findings()[1], Finding("Roya (5) memiliki surat", Category::Kelengkapan, true, 5));
}

Owner owner(qint64 code, std::optional<QString> name, bool place = true, bool date = true,
            bool seat = true)
{
    Owner o;
    o.TIPEPEMILIKID = code;
    o.NAMA = name;
    if (place)
        o.TEMPATLAHIR = QStringLiteral("Solo");
    if (date)
        o.TANGGALLAHIR = QStringLiteral("1970-01-01");
    if (seat)
        o.KOTA = QStringLiteral("Solo");
    return o;
}

TEST(OwnerCompleteness, RemarksJoinedWithoutSeparatorAndKindsPerFamily)
{
    const auto c = checkOwnerCompleteness({owner(1, QStringLiteral("Ani")), owner(3, QStringLiteral("PT A"), true, false, false)},
                                          OwnerTexts::rightOwners());
    EXPECT_FALSE(c.valid);
    EXPECT_EQ(c.remarks, "Pemilik Ani sudah terisi lengkap Pemilik PT A: tempat kedudukan belum diisiKepemilikan PT A: tanggal pendirian belum diisi");
    EXPECT_TRUE(checkOwnerCompleteness({owner(11, QStringLiteral("B"), false)}, OwnerTexts::rightOwners()).valid);
    EXPECT_TRUE(checkOwnerCompleteness({owner(36, QStringLiteral("C"))}, OwnerTexts::rightOwners()).valid);
    const auto candidate = checkOwnerCompleteness({owner(36, QStringLiteral("C"))}, OwnerTexts::candidateOwners());
    EXPECT_FALSE(candidate.valid);
    EXPECT_EQ(candidate.remarks, "Tipe calon pemilik C (36) tidak valid");
    EXPECT_EQ(checkOwnerCompleteness({owner(1, QStringLiteral("W"), false)}, OwnerTexts::wakifs()).remarks,
              "Wakif W: tempat lahir belum diisi");
}

QCoro::Task<void> later(int ms, bool fail, QList<int>* done, int id)
{
    QTimer t;
    t.setSingleShot(true);
    t.start(ms);
    co_await qCoro(t).waitForTimeout();
    done->append(id);
    if (fail)
        throw std::runtime_error("member failed");
}

TEST(AwaitAll, WaitsForEveryMemberThenRethrows)
{
    QList<int> done;
    std::vector<QCoro::Task<void>> tasks;
    tasks.push_back(later(30, false, &done, 1));
    tasks.push_back(later(1, true, &done, 2));
    tasks.push_back(later(10, false, &done, 3));
    EXPECT_THROW(await(awaitAll(std::move(tasks))), std::runtime_error);
    EXPECT_EQ(done, (QList<int>{2, 3, 1}));
}

} // namespace

#include "models/BookDetails.h"
#include "rules/kit/EntryRecords.h"

namespace {

// The stored-version checks take the record from the detail's slot instead of a request.
TEST(EntryRecordSource, StoredLooksTheRecordUpInTheSlot)
{
    auto detail = std::make_shared<LandBookDetail>();
    RegisterEntry e;
    e.CATATANID = QStringLiteral("c-7");
    e.TIPE = QStringLiteral("PERKARA PERTANAHAN");
    e.URUTAN = 7;
    PerkaraPertanahanRawRecord kept;
    kept.NOMORPERKARA = QStringLiteral("12/2024");
    detail->entryRecords.store(e, kept);
    EntryRecordSpec recordSpec{landBookEntryTable().rowFor(e.TIPE.value()), QStringLiteral("perkara")};

    const RecordSource stored = RecordSource::stored(RecordSource::slotsOf(detail));
    auto found = await(obtainEntryRecord<PerkaraPertanahanRawRecord>(
        stored, std::make_shared<EntryFindings>(e), recordSpec));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->NOMORPERKARA, "12/2024");
    EXPECT_EQ(found->CATATANID, "c-7");

    RegisterEntry other = e;
    other.CATATANID = QStringLiteral("c-8");
    auto out = std::make_shared<EntryFindings>(other);
    EXPECT_FALSE(await(obtainEntryRecord<PerkaraPertanahanRawRecord>(stored, out, recordSpec)));
    EXPECT_TRUE(out->findings().isEmpty());
}

} // namespace
