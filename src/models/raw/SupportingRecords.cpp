/*
 * Defines the parse and encode functions of the supporting records. Each is a thin wrapper:
 * readRecord and writeRecord's counterpart encodeRecord do the work from the type's Schema table,
 * so a change of keys, kinds or order belongs in the header and needs no edit here.
 */
#include "models/raw/SupportingRecords.h"

// One line for each struct that contains LUMORA_RECORD_VALUE. RegistryFormRef and EntryRelation
// are absent because they default their equality in the struct instead.
LUMORA_RECORD_VALUE_CODE(Deed)
LUMORA_RECORD_VALUE_CODE(Letter)
LUMORA_RECORD_VALUE_CODE(OfficialReport)
LUMORA_RECORD_VALUE_CODE(CourtRuling)
LUMORA_RECORD_VALUE_CODE(Regulation)
LUMORA_RECORD_VALUE_CODE(RightsDocumentLink)
LUMORA_RECORD_VALUE_CODE(DeedOfficial)
LUMORA_RECORD_VALUE_CODE(Agreement)
LUMORA_RECORD_VALUE_CODE(RegistrationInfoLetter)

RegistryFormRef parseRegistryFormRef(const QJsonObject& object)
{
    // The QJsonObject converts implicitly to the JsonIn that readRecord takes.
    return readRecord<RegistryFormRef>(object);
}

QByteArray encodeRegistryFormRef(const RegistryFormRef& form)
{
    return encodeRecord(form);
}

EntryRelation parseEntryRelation(const QJsonObject& object)
{
    // The CATATANID read here belongs to the relation itself, not to the raw record that carries
    // it.
    return readRecord<EntryRelation>(object);
}

QByteArray encodeEntryRelation(const EntryRelation& relation)
{
    return encodeRecord(relation);
}

Deed parseDeed(const QJsonObject& object)
{
    return readRecord<Deed>(object);
}

QByteArray encodeDeed(const Deed& deed)
{
    return encodeRecord(deed);
}

Letter parseLetter(const QJsonObject& object)
{
    return readRecord<Letter>(object);
}

QByteArray encodeLetter(const Letter& letter)
{
    return encodeRecord(letter);
}

OfficialReport parseOfficialReport(const QJsonObject& object)
{
    return readRecord<OfficialReport>(object);
}

QByteArray encodeOfficialReport(const OfficialReport& report)
{
    return encodeRecord(report);
}

CourtRuling parseCourtRuling(const QJsonObject& object)
{
    return readRecord<CourtRuling>(object);
}

QByteArray encodeCourtRuling(const CourtRuling& ruling)
{
    return encodeRecord(ruling);
}

Regulation parseRegulation(const QJsonObject& object)
{
    return readRecord<Regulation>(object);
}

QByteArray encodeRegulation(const Regulation& regulation)
{
    return encodeRecord(regulation);
}

RightsDocumentLink parseRightsDocumentLink(const QJsonObject& object)
{
    return readRecord<RightsDocumentLink>(object);
}

QByteArray encodeRightsDocumentLink(const RightsDocumentLink& link)
{
    return encodeRecord(link);
}

DeedOfficial parseDeedOfficial(const QJsonObject& object)
{
    // Also type-tests the keys that the table marks as tested, although the returned value has no
    // place for them.
    return readRecord<DeedOfficial>(object);
}

QByteArray encodeDeedOfficial(const DeedOfficial& official)
{
    return encodeRecord(official);
}

Agreement parseAgreement(const QJsonObject& object)
{
    return readRecord<Agreement>(object);
}

QByteArray encodeAgreement(const Agreement& agreement)
{
    return encodeRecord(agreement);
}

RegistrationInfoLetter parseRegistrationInfoLetter(const QJsonObject& object)
{
    return readRecord<RegistrationInfoLetter>(object);
}

QByteArray encodeRegistrationInfoLetter(const RegistrationInfoLetter& letter)
{
    // A TIPE of "A" is written as "NAMAKKECA":"A", with no "TIPE" key.
    return encodeRecord(letter);
}
