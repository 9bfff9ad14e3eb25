// One rule for a routine that fails, in both live families: a failed fetch gives the row's
// failure finding; a body that fails on the record it was given keeps what it found, adds the
// entry's "tidak dapat diperiksa" finding, and the run goes on.
#include "StrataFixture.h"

#include "rules/landbook/LandBookEntryRules.h"
#include "session/DocumentService.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> described(const QList<Finding>& findings)
{
    std::vector<std::string> out;
    for (const Finding& f : findings)
        out.push_back(QStringLiteral("%1 | %2 | %3 | %4").arg(f.message, f.category).arg(f.passed).arg(f.sequence).toStdString());
    return out;
}

// A body that judges its letters, then meets a gap it cannot judge.
void judgeThenFail(EntryCheck& check, const BlokirRawRecord& record)
{
    check.out().add(QStringLiteral("dinilai"), Category::Kelengkapan);
    if (!record.rawSurat)
        throw std::bad_optional_access();
}

// A body that asks the service for more, which gets no answer.
QCoro::Task<void> askFurther(EntryCheck check, BlokirRawRecord)
{
    check.out().add(QStringLiteral("dinilai"), Category::Kelengkapan);
    auto owners = fetchOwners(check.owners.service, serviceId(QStringLiteral("p")), std::nullopt);
    co_await std::move(owners);
}

enum class Family { LandBook, Strata };

QList<EntryDispatchRow> tableOf(Family family)
{
    const BookEntryTable& book = family == Family::LandBook ? landBookEntryTable() : strataBookEntryTable();
    return {dispatchRow(book, {"BLOKIR"}, "judgeThenFail", entryBody(judgeThenFail), false, QStringLiteral("blokir")),
            dispatchRow(book, {"SITA"}, "askFurther", asyncEntryBody(askFurther), false, QStringLiteral("sita")),
            dispatchRow(book, {"STATUS QUO"}, "judgeThenFail", entryBody(judgeThenFail), false,
                        QStringLiteral("status quo"), Category::Struktur)};
}

class RoutineFailure : public ::testing::TestWithParam<Family> {
protected:
    // The entries one after another in one run of the family.
    QList<Finding> run(const QList<RegisterEntry>& entries)
    {
        const QList<EntryDispatchRow> table = tableOf(GetParam());
        auto strata = makeStrataRun(fake, strataBook());
        auto land = makeRun(fake, soundBook());
        for (const RegisterEntry& e : entries) {
            if (GetParam() == Family::Strata) {
                await(dispatchEntry(strataBookEntryCheck(strata->context, e), &table,
                                    strataBookDispatchPolicy(strata->context.electronicCertificateBook)));
            } else {
                await(dispatchEntry(landBookEntryCheck(land, e), &table,
                                    landBookDispatchPolicy([] { return false; })));
            }
        }
        return GetParam() == Family::Strata ? strata->findings() : land->findings;
    }
    CipherSettings cipher;
    FakeDocumentService fake;
};

TEST_P(RoutineFailure, ABodyThatFailsKeepsItsFindingsAndTheRunGoesOn)
{
    const QString gap = IdCipher::reencipher(serviceId("gap"));
    for (const QString& sent : {gap, IdCipher::percentEncoded(gap)})
        fake.answerJson("getrawdatablokir", sent, "{}");
    fake.answerJson("getrawdatablokir", R"({"rawSurat":{}})");
    const QList<Finding> found = run({entry("gap", 4, QStringLiteral("Blokir")), entry("next", 6, QStringLiteral("BLOKIR"))});
    EXPECT_EQ(described(found), described(QList<Finding>{Finding("dinilai", Category::Kelengkapan, false, 4),
                                     Finding("Data catatan Blokir (4) tidak dapat diperiksa", Category::Struktur, false, 4),
                                     Finding("dinilai", Category::Kelengkapan, false, 6)}));
}

TEST_P(RoutineFailure, AFailedFetchGivesTheRowsFailureFinding)
{
    // Another status: the row's word and category.
    fake.answer("getrawdatastatusquo", FakeDocumentService::status(500));
    EXPECT_EQ(described(run({entry("q", 3, QStringLiteral("STATUS QUO"))})),
              described(QList<Finding>{Finding("Gagal mengambil data status quo dari server. Cobalah beberapa saat lagi",
                                      Category::Struktur, false, 3)}));
    // No answer, or one that does not read: the same finding, the row's word and category.
    fake.forgetAnswers("getrawdatastatusquo");
    fake.answerJson("getrawdatastatusquo", R"({"rawSurat":"x"})");
    EXPECT_EQ(described(run({entry("u", 5, QStringLiteral("STATUS QUO"))})),
              described(QList<Finding>{Finding("Gagal mengambil data status quo dari server. Cobalah beberapa saat lagi", Category::Struktur, false, 5)}));
    fake.failWithoutAnswer("getrawdatablokir");
    fake.failWithoutAnswer("getrawdatastatusquo");
    EXPECT_EQ(described(run({entry("b", 3, QStringLiteral("BLOKIR")), entry("n", 4, QStringLiteral("STATUS QUO"))})),
              described(QList<Finding>{Finding("Gagal mengambil data blokir dari server. Cobalah beberapa saat lagi", Category::Sistem, false, 3),
                              Finding("Gagal mengambil data status quo dari server. Cobalah beberapa saat lagi", Category::Struktur, false, 4)}));
    // A request of the body itself that gets no answer is a failed fetch too, after what the
    // body had found.
    fake.answerJson("getrawdatasita", "{}");
    fake.failWithoutAnswer("getrawpemilik");
    EXPECT_EQ(described(run({entry("s", 8, QStringLiteral("SITA"))})),
              described(QList<Finding>{Finding("dinilai", Category::Kelengkapan, false, 8),
                              Finding("Gagal mengambil data sita dari server. Cobalah beberapa saat lagi", Category::Sistem, false, 8)}));
}

INSTANTIATE_TEST_SUITE_P(LiveFamilies, RoutineFailure, ::testing::Values(Family::LandBook, Family::Strata),
                         [](const auto& info) { return info.param == Family::LandBook ? "LandBook" : "Strata"; });

} // namespace
