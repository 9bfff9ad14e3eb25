#pragma once

// Blocks of the entry rules that restrict, replace or change a right: the restriction and
// rights-change form settings, the relation rule, the tie to a rights document and the renewal
// decree table. Texts are parameters or presets beside the block, so that the stored and
// strata-title families call the same blocks with their own.

#include "models/RightsDocuments.h"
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

// Whether a record's rights documents hold one that is not deleted (absent or "0").
bool holdsLiveRightsDocument(const std::optional<QList<RightsDocument>>& documents);

// The decree table of a renewal, for one decree; all "Kelengkapan". The deleted-decree finding
// carries the entry's sequence (its text is the stem + URUTAN + its end), the others SEQUENCE 0.
struct RenewalDecreeTexts {
    QString expectedType;   // the decree type a renewal rests on
    QString deletedStem;    // + URUTAN + deletedEnd
    QString deletedEnd;
    QString typeMissing;
    QString typeWrong;
    QString numberAndDate;  // passed
    QString numberMissing;
    QString dateMissing;
    QString signerMissing;
    QString rightTypeMissing;
    QString termMissing;    // for the right types that have a term
    QString typeMissingLast;
    QList<qint64> termedRightTypes;

    static RenewalDecreeTexts live();
};
void checkRenewalDecree(EntryFindings& out, const Decree& decree, const RenewalDecreeTexts& texts);
