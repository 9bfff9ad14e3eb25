#include "rules/kit/ChangeBlocks.h"

#include <gtest/gtest.h>

namespace {

EntryFindings changeEntry()
{
    RegisterEntry e;
    e.TIPE = QStringLiteral("SITA");
    e.URUTAN = 7;
    return EntryFindings(e);
}

RegistryFormRef changeForm(const char* code)
{
    return {QString::fromLatin1(code), QStringLiteral("1"), 2021, QStringLiteral("2021-01-01"), std::nullopt};
}

QStringList changeMessages(const EntryFindings& out)
{
    QStringList m;
    for (const Finding& f : out.findings())
        m.append(f.message + QStringLiteral(" | ") + f.category + (f.passed ? " +" : " -"));
    return m;
}

// One relation rule, two sets of texts (a lifting of a seizure, of a block): the texts and the
// category of an absent list are the caller's; the count decides which one comes.
TEST(ChangeBlocks, RelationCountUnderEachTextSet)
{
    const RelationCountTexts seizure{"absent s", Category::Struktur, "empty s", "one s", "several s"};
    const RelationCountTexts block{"absent b", Category::Kelengkapan, "empty b", "one b", "several b"};
    const EntryRelation r;
    const struct {
        std::optional<QList<EntryRelation>> relations;
        QString seizureText;
        QString blockText;
    } cases[] = {
        {std::nullopt, "absent s | Struktur -", "absent b | Kelengkapan -"},
        {QList<EntryRelation>{}, "empty s | Struktur -", "empty b | Struktur -"},
        {QList<EntryRelation>{r}, "one s | Struktur +", "one b | Struktur +"},
        {QList<EntryRelation>{r, r, r}, "several s | Struktur +", "several b | Struktur +"},
    };
    for (const auto& c : cases) {
        EntryFindings a = changeEntry();
        checkRelationCount(a, c.relations, seizure);
        EntryFindings b = changeEntry();
        checkRelationCount(b, c.relations, block);
        EXPECT_EQ(changeMessages(a), QStringList{c.seizureText});
        EXPECT_EQ(changeMessages(b), QStringList{c.blockText});
    }
}

// The restriction form rule reports an absent list as missing ("Kelengkapan"), its second
// code gives way to the exemption, each code has its own category for several forms.
TEST(ChangeBlocks, RestrictionAndRightsChangeForms)
{
    const auto run = [](const std::optional<QList<RegistryFormRef>>& forms, bool exempt,
                        bool rightsChange) {
        EntryFindings out = changeEntry();
        const QString head = out.stemHead(QStringLiteral("Sita ("));
        const auto exemption = [exempt] { return exempt; };
        checkRegistryFormList(out.sink(), forms,
                              rightsChange ? rightsChangeFormSection(head, exemption)
                                           : restrictionFormSection(head, FormCode::DI303, Category::Struktur,
                                                                    FormCode::DI307, Category::Kelengkapan,
                                                                    exemption));
        return changeMessages(out);
    };
    EXPECT_EQ(run(std::nullopt, false, false), QStringList{"Sita (7) tidak memiliki daftar isian | Kelengkapan -"});
    EXPECT_EQ(run(QList<RegistryFormRef>{}, false, true), QStringList{"Daftar Isian Sita (7) harus terisi | Kelengkapan -"});
    EXPECT_EQ(run(QList<RegistryFormRef>{changeForm("DI303"), changeForm("DI303"), changeForm("DI307"), changeForm("DI307")}, false, false),
              (QStringList{"Sita (7) memiliki DI303 lebih dari satu | Struktur -",
                           "Sita (7) memiliki DI307 lebih dari satu | Kelengkapan -"}));
    EXPECT_EQ(run(QList<RegistryFormRef>{changeForm("DI303")}, true, false), QStringList{});
    EXPECT_EQ(run(QList<RegistryFormRef>{changeForm("DI301"), changeForm("DI301"), changeForm("DI208"), changeForm("DI208")}, false, true),
              (QStringList{"Sita (7) memiliki DI301 lebih dari satu | Kelengkapan -",
                           "Sita (7) memiliki DI208 lebih dari satu | Struktur -",
                           "Sita (7) tidak memiliki DI307 | Kelengkapan -"}));
    EXPECT_EQ(run(QList<RegistryFormRef>{changeForm("DI300")}, true, true), QStringList{"Sita (7) tidak memiliki DI301 | Kelengkapan -"});
}

} // namespace
