/*
 * Parses and encodes owners, land rights and agreements by naming the record type and leaving the
 * work to readRecord and encodeRecord, with the keys and kinds set in the header's tables.
 */
#include "models/LandRights.h"

LUMORA_RECORD_VALUE_CODE(Owner)
LUMORA_RECORD_VALUE_CODE(LandRight)
LUMORA_RECORD_VALUE_CODE(LandRightAgreement)

Owner parseOwner(const QJsonObject& object) { return readRecord<Owner>(object); }
QByteArray encodeOwner(const Owner& owner) { return encodeRecord(owner); }
// Takes a bare array, so there is no enclosing record to read first.
QList<Owner> parseOwners(const QJsonArray& array) { return kind::readArrayOf<Owner>(array); }
LandRight parseLandRight(const QJsonObject& object) { return readRecord<LandRight>(object); }
QByteArray encodeLandRight(const LandRight& right) { return encodeRecord(right); }
LandRightAgreement parseLandRightAgreement(const QJsonObject& object)
{
    return readRecord<LandRightAgreement>(object);
}
QByteArray encodeLandRightAgreement(const LandRightAgreement& agreement)
{
    return encodeRecord(agreement);
}
