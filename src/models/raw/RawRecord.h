#pragma once

// The raw record of one register entry: what the document service answers for the entry's
// transaction type. Every class is the entry id followed by members taken from one shared set
// (RawMembers.h), so a class is declared by listing its members:
//
//     struct BlokirRawRecord
//         : RawRecord<BlokirRawRecord, RawDaftarIsian, RawSuratOne, RawCatatanRelasi, RawSuratRelasi> {
//         static constexpr const char* name = "BlokirRawRecord";
//     };
//
// The members are written in the order listed, after "CATATANID". Read from an answer, the
// entry id stays empty (the entry rule sets it); read back from the written form
// (`restoreRawRecord`), it comes from "CATATANID". Two classes listing the same members stay
// distinct types.

#include "models/FieldTable.h"

#include <algorithm>
#include <concepts>

// Member-wise equality that compares lists element by element: Qt's list comparison refuses
// element types that nest lists of themselves (a rights document's parents), so the members
// of raw records are compared through this.
template <class T>
bool sameValue(const T& a, const T& b)
{
    return a == b;
}
template <class T>
bool sameValue(const QList<T>& a, const QList<T>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const T& x, const T& y) { return sameValue(x, y); });
}
template <class T>
bool sameValue(const std::optional<T>& a, const std::optional<T>& b)
{
    return a.has_value() == b.has_value() && (!a || sameValue(*a, *b));
}

struct RawRecordMark {
    QString CATATANID;
    bool operator==(const RawRecordMark&) const = default;
};

template <class Self, class... Members>
struct RawRecord : RawRecordMark, Members... {
    bool operator==(const RawRecord&) const = default;

    static constexpr auto fields()
    {
        return joinFields(
            fieldList(Field<Self, QString, kind::IdText>{nullptr, "CATATANID", &Self::CATATANID,
                                                         false}),
            Members::template fields<Self>()...);
    }
};

template <class R>
concept RawRecordClass = std::derived_from<R, RawRecordMark>;

// Like every record (texts, lists, optionals), a raw record may be moved by copying its bytes,
// which lets lists of them grow and shift without moving member by member.
template <RawRecordClass R>
class QTypeInfo<R> {
public:
    enum { isComplex = true, isRelocatable = true, isPointer = false, isIntegral = false };
};

template <RawRecordClass R>
struct Schema<R> {
    static constexpr const char* name = R::name;
    static constexpr auto fields = R::fields();
};

// A member of a raw record: its read key, written key and kind (nullptr read key: not read).
template <class R, class Mixin, class M, class K>
constexpr auto rawMember(const char* readKey, const char* writeKey, M Mixin::*member, K)
{
    return fieldList(Field<R, M, K>{readKey, writeKey, static_cast<M R::*>(member),
                                    fieldtable_detail::differs(readKey, writeKey)});
}

// Reads a raw record from a service answer; the entry id stays empty.
template <RawRecordClass R>
R parseRawRecord(const JsonIn& answer)
{
    return readRecord<R>(answer);
}

// Reads a raw record back from its written form, entry id included.
template <RawRecordClass R>
R restoreRawRecord(const JsonIn& written)
{
    R r = readRecord<R>(written);
    r.CATATANID = kind::IdText::read(written.member(QLatin1String("CATATANID")));
    return r;
}

template <RawRecordClass R>
QByteArray encodeRawRecord(const R& record)
{
    return encodeRecord(record);
}
