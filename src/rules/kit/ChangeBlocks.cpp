/*
 * Builds the settings of the registry-form rules and gives the findings on a missing form list and
 * on the number of relations. The section builders report nothing themselves: they return a
 * RegistryFormSection for a form check to work through.
 */
#include "rules/kit/ChangeBlocks.h"

void checkRegistryFormListPresent(EntryFindings& out,
                                  const std::optional<QList<RegistryFormRef>>& forms,
                                  const QString& head)
{
    // An empty list passes this step; only an absent one is reported.
    if (!forms)
        out.add(head + QStringLiteral(") tidak memiliki daftar isian"), Category::Struktur);
}

RegistryFormSection restrictionFormSection(const QString& head, FormCode first,
                                           Category firstSeveral, FormCode second,
                                           Category secondSeveral,
                                           std::function<bool()> exemption)
{
    RegistryFormSection s;
    s.head = head;
    s.absentCategory = Category::Kelengkapan;
    s.emptyPrefix = QStringLiteral("Daftar Isian ");
    // The last value of each code marks whether the exemption can leave it out, so the first code
    // is required regardless.
    s.codes = {{first, firstSeveral, false}, {second, secondSeveral, true}};
    // Stored, not called, here: whatever it captures must still be alive when the section is
    // checked.
    s.exemption = std::move(exemption);
    return s;
}

RegistryFormSection rightsChangeFormSection(const QString& head, std::function<bool()> exemption)
{
    RegistryFormSection s = restrictionFormSection(head, FormCode::DI301, Category::Kelengkapan,
                                                   FormCode::DI208, Category::Struktur,
                                                   std::move(exemption));
    s.codes.append({FormCode::DI307, Category::Struktur, true});
    return s;
}

void checkRelationCount(EntryFindings& out,
                        const std::optional<QList<EntryRelation>>& relations,
                        const RelationCountTexts& texts)
{
    // The absent case must come first, since the later tests dereference the list.
    if (!relations)
        out.add(texts.absent, texts.absentCategory);
    else if (relations->isEmpty())
        out.add(texts.empty, Category::Struktur);
    else if (relations->size() == 1)
        out.addPassed(texts.one, Category::Struktur);
    else
        out.addPassed(texts.several, Category::Struktur);
}
