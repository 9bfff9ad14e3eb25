/*
 * Binds six land book record types to the generic record code: the parse functions read a JSON
 * object through readRecord, the encode functions return the bytes of encodeRecord. No function
 * here catches anything, so an error thrown while reading reaches the caller.
 */
#include "models/LandBookRecords.h"

// One line for each type that carries LUMORA_RECORD_VALUE in the header; a new record type in this
// style needs both.
LUMORA_RECORD_VALUE_CODE(LandBook)
LUMORA_RECORD_VALUE_CODE(TitleBasis)
LUMORA_RECORD_VALUE_CODE(Obligation)
LUMORA_RECORD_VALUE_CODE(Restriction)
LUMORA_RECORD_VALUE_CODE(Parcel)
LUMORA_RECORD_VALUE_CODE(SurveyDocument)

LandBook parseLandBook(const QJsonObject& o) { return readRecord<LandBook>(o); }
QByteArray encodeLandBook(const LandBook& r) { return encodeRecord(r); }
TitleBasis parseTitleBasis(const QJsonObject& o) { return readRecord<TitleBasis>(o); }
QByteArray encodeTitleBasis(const TitleBasis& r) { return encodeRecord(r); }
Obligation parseObligation(const QJsonObject& o) { return readRecord<Obligation>(o); }
QByteArray encodeObligation(const Obligation& r) { return encodeRecord(r); }
Restriction parseRestriction(const QJsonObject& o) { return readRecord<Restriction>(o); }
QByteArray encodeRestriction(const Restriction& r) { return encodeRecord(r); }
Parcel parseParcel(const QJsonObject& o) { return readRecord<Parcel>(o); }
QByteArray encodeParcel(const Parcel& r) { return encodeRecord(r); }
SurveyDocument parseSurveyDocument(const QJsonObject& o) { return readRecord<SurveyDocument>(o); }
QByteArray encodeSurveyDocument(const SurveyDocument& r) { return encodeRecord(r); }
