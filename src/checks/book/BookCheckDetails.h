#pragma once

#include "models/BookDetails.h"
#include "rules/kit/BookAccess.h"

#include <QByteArray>

// What the book check frame reads of each detail type under one name. The rights document is
// a pointer, none when a land-book detail came without it (a name of its own: the rule kit's
// accessor of the same parameters returns a reference and throws).

inline const RightsDocument* bookRightsDocumentIfAny(const LandBookDetail& d)
{
    return d.rawDokumenHak ? &*d.rawDokumenHak : nullptr;
}

// The reader of a detail answer's text.
template <class Detail>
struct BookDetailText;

template <>
struct BookDetailText<LandBookDetail> {
    static LandBookDetail read(const QByteArray& json) { return parseLandBookDetail(json); }
};

inline const RightsDocument* bookRightsDocumentIfAny(const StrataBookDetail& d)
{
    return &d.rawDokumenHak;
}

template <>
struct BookDetailText<StrataBookDetail> {
    static StrataBookDetail read(const QByteArray& json)
    {
        return readRecordFromText<StrataBookDetail>(json, "StrataBookDetail");
    }
};

inline const RightsDocument* bookRightsDocumentIfAny(const MortgageBookDetail& d)
{
    return &d.rawDokumenHak;
}

template <>
struct BookDetailText<MortgageBookDetail> {
    static MortgageBookDetail read(const QByteArray& json)
    {
        return readRecordFromText<MortgageBookDetail>(json, "MortgageBookDetail");
    }
};
