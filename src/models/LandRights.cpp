#include "models/LandRights.h"

Owner parseOwner(const QJsonObject& object) { return readRecord<Owner>(object); }
QByteArray encodeOwner(const Owner& owner) { return encodeRecord(owner); }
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
