/*
 * Parses and encodes four mortgage record types. Each function names its type and hands over to
 * readRecord or encodeRecord; none catches an exception, so one thrown while reading reaches the
 * caller and no partly filled record is returned.
 */
#include "models/MortgageRecords.h"

LUMORA_RECORD_VALUE_CODE(MortgageBook)
LUMORA_RECORD_VALUE_CODE(MortgageRight)
LUMORA_RECORD_VALUE_CODE(MortgagedLandRight)
LUMORA_RECORD_VALUE_CODE(MortgageDocument)

MortgageBook parseMortgageBook(const QJsonObject& o) { return readRecord<MortgageBook>(o); }
QByteArray encodeMortgageBook(const MortgageBook& r) { return encodeRecord(r); }
MortgageRight parseMortgageRight(const QJsonObject& o) { return readRecord<MortgageRight>(o); }
QByteArray encodeMortgageRight(const MortgageRight& r) { return encodeRecord(r); }
MortgagedLandRight parseMortgagedLandRight(const QJsonObject& o)
{
    return readRecord<MortgagedLandRight>(o);
}
QByteArray encodeMortgagedLandRight(const MortgagedLandRight& r) { return encodeRecord(r); }
MortgageDocument parseMortgageDocument(const QJsonObject& o)
{
    return readRecord<MortgageDocument>(o);
}
QByteArray encodeMortgageDocument(const MortgageDocument& r) { return encodeRecord(r); }
