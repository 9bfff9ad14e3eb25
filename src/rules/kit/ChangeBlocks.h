#pragma once

// Blocks of the entry rules that restrict, replace or change a right: the restriction and
// rights-change form settings, the relation rule and the basis documents of a record. Texts
// are parameters, so that the stored and strata-title families call the same blocks with their
// own.

#include "models/raw/SupportingRecords.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/EntryFindings.h"
#include "rules/kit/RegistryFormChecks.h"

#include <type_traits>

// The basis-document lists a raw record carries; the kinds it has no list of stay absent (a
// record's single letter is no basis document).
template <class R>
BasisDocuments basisDocumentsOf(const R& r)
{
    BasisDocuments d;
    if constexpr (requires { r.rawSurat; }) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(r.rawSurat)>,
                                     std::optional<QList<Letter>>>)
            d.letters = r.rawSurat;
    }
    if constexpr (requires { r.rawAkta; })
        d.deeds = r.rawAkta;
    if constexpr (requires { r.rawAmarPengadilan; })
        d.courtRulings = r.rawAmarPengadilan;
    if constexpr (requires { r.rawSuratKeputusan; })
        d.decrees = r.rawSuratKeputusan;
    if constexpr (requires { r.rawPeraturan; })
        d.regulations = r.rawPeraturan;
    return d;
}

// The first step of the registry-form list alone: head + ") tidak memiliki daftar isian",
// "Struktur", when the list is absent.
void checkRegistryFormListPresent(EntryFindings& out,
                                  const std::optional<QList<RegistryFormRef>>& forms,
                                  const QString& head);

// The restriction form rule: an absent list gives head + ") tidak memiliki daftar isian" as
// "Kelengkapan", an empty one "Daftar Isian " + head + ") harus terisi"; otherwise the first
// code, then (unless the exemption holds) the second, each with its category for several forms.
RegistryFormSection restrictionFormSection(const QString& head, FormCode first,
                                           Category firstSeveral, FormCode second,
                                           Category secondSeveral,
                                           std::function<bool()> exemption);

// The rights-change form settings: the restriction form rule's absent and empty findings, then
// DI 301 ("Kelengkapan" throughout) and, unless the exemption holds, DI 208 and DI 307 (several
// forms "Struktur").
RegistryFormSection rightsChangeFormSection(const QString& head, std::function<bool()> exemption);

// The relation rule: exactly one finding, by whether the relation list is absent, empty, holds
// one relation or several. Empty, one and several are "Struktur"; one and several are passed.
struct RelationCountTexts {
    QString absent;
    Category absentCategory = Category::Kelengkapan;
    QString empty;
    QString one;
    QString several;
};
void checkRelationCount(EntryFindings& out,
                        const std::optional<QList<EntryRelation>>& relations,
                        const RelationCountTexts& texts);
