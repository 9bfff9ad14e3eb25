#pragma once

#include "models/BookDetails.h"

// What the book-level bodies read of a book through one name whatever the family: the book's
// rights document, its book records and a record's id differ in member or type between the
// land-book and the strata-title detail. The other lists the bodies read (rawCatatan,
// rawHakAtasTanah, rawPerjanjianHakAtasTanah, rawHakInduk, rawDIDokumen) have one name in both.

// The book's one rights document; throws when a land-book detail came without it.
inline const RightsDocument& bookRightsDocument(const LandBookDetail& d)
{
    return d.rawDokumenHak.value();
}
inline const RightsDocument& bookRightsDocument(const StrataBookDetail& d)
{
    return d.rawDokumenHak;
}
inline const RightsDocument& bookRightsDocument(const MortgageBookDetail& d)
{
    return d.rawDokumenHak;
}

// In force: the rights document has no VALIDSAMPAI.
template <class Detail>
bool bookIsLive(const Detail& d)
{
    return !bookRightsDocument(d).VALIDSAMPAI;
}

// The book records (rawBukuTanah, rawBukuTanahHMSRS).
inline std::optional<QList<LandBook>>& bookRecordsOf(LandBookDetail& d) { return d.rawBukuTanah; }
inline const std::optional<QList<LandBook>>& bookRecordsOf(const LandBookDetail& d)
{
    return d.rawBukuTanah;
}
inline std::optional<QList<StrataBook>>& bookRecordsOf(StrataBookDetail& d)
{
    return d.rawBukuTanahHMSRS;
}
inline const std::optional<QList<StrataBook>>& bookRecordsOf(const StrataBookDetail& d)
{
    return d.rawBukuTanahHMSRS;
}
inline std::optional<QList<MortgageBook>>& bookRecordsOf(MortgageBookDetail& d) { return d.rawBukuTanahHT; }
inline const std::optional<QList<MortgageBook>>& bookRecordsOf(const MortgageBookDetail& d)
{
    return d.rawBukuTanahHT;
}

// A book record's id, the CATATANID of the entry that made it.
inline const QString& bookRecordId(const LandBook& b) { return b.BUKUTANAHHATID; }
inline const QString& bookRecordId(const StrataBook& b) { return b.BUKUTANAHHMSRSID; }
inline const QString& bookRecordId(const MortgageBook& b) { return b.BUKUTANAHHTID; }
