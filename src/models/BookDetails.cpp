/*
 * Reads and writes the book details as JSON objects that hold the schema's fields and the entry
 * slots side by side. Land-book and strata details go through both helpers, the mortgage detail
 * through the writing one only. The parse and encode functions just hand over to the record
 * functions.
 */
#include "models/BookDetails.h"

namespace {

// The braces run the default member initializers, so the slots are already built from the book's
// entry table when restore() looks for them in the object.
template <class Detail>
Detail readWithSlots(const JsonIn& object)
{
    Detail d{};
    readFields(d, object);
    d.entryRecords.restore(object, Schema<Detail>::name);
    return d;
}

// The slots go in before endObject(), which puts them in the same object that readWithSlots()
// takes the fields from.
template <class Detail>
void writeWithSlots(JsonWriter& w, const Detail& d)
{
    w.beginObject();
    writeFields(w, d);
    d.entryRecords.write(w);
    w.endObject();
}

} // namespace

template <>
LandBookDetail readRecord<LandBookDetail>(const JsonIn& object)
{
    return readWithSlots<LandBookDetail>(object);
}

template <>
void writeRecord<LandBookDetail>(JsonWriter& w, const LandBookDetail& detail)
{
    writeWithSlots(w, detail);
}

template <>
StrataBookDetail readRecord<StrataBookDetail>(const JsonIn& object)
{
    return readWithSlots<StrataBookDetail>(object);
}

template <>
void writeRecord<StrataBookDetail>(JsonWriter& w, const StrataBookDetail& detail)
{
    writeWithSlots(w, detail);
}

template <>
void writeRecord<MortgageBookDetail>(JsonWriter& w, const MortgageBookDetail& detail)
{
    writeWithSlots(w, detail);
}

LandBookDetail parseLandBookDetail(const QJsonObject& object)
{
    return readRecord<LandBookDetail>(object);
}

LandBookDetail parseLandBookDetail(const QByteArray& json)
{
    return readRecordFromText<LandBookDetail>(json, Schema<LandBookDetail>::name);
}

QByteArray encodeLandBookDetail(const LandBookDetail& detail)
{
    return encodeRecord(detail);
}

StrataBookDetail parseStrataBookDetail(const QJsonObject& object)
{
    return readRecord<StrataBookDetail>(object);
}

QByteArray encodeStrataBookDetail(const StrataBookDetail& detail)
{
    return encodeRecord(detail);
}

MortgageBookDetail parseMortgageBookDetail(const QJsonObject& object)
{
    return readRecord<MortgageBookDetail>(object);
}

QByteArray encodeMortgageBookDetail(const MortgageBookDetail& detail)
{
    return encodeRecord(detail);
}
