/*
 * Emits the value operations of four record types and turns each type to and from JSON. The parse
 * and encode functions hold no logic of their own: the template argument or parameter type picks
 * the Schema that readRecord or encodeRecord follows.
 */
#include "models/RightsDocuments.h"

LUMORA_RECORD_VALUE_CODE(RightsDocument)
LUMORA_RECORD_VALUE_CODE(Decree)
LUMORA_RECORD_VALUE_CODE(RegistryForm)
LUMORA_RECORD_VALUE_CODE(RelatedFile)

RightsDocument parseRightsDocument(const QJsonObject& o) { return readRecord<RightsDocument>(o); }
QByteArray encodeRightsDocument(const RightsDocument& r) { return encodeRecord(r); }
Decree parseDecree(const QJsonObject& o) { return readRecord<Decree>(o); }
QByteArray encodeDecree(const Decree& r) { return encodeRecord(r); }
RegistryForm parseRegistryForm(const QJsonObject& o) { return readRecord<RegistryForm>(o); }
QByteArray encodeRegistryForm(const RegistryForm& r) { return encodeRecord(r); }
RelatedFile parseRelatedFile(const QJsonObject& o) { return readRecord<RelatedFile>(o); }
QByteArray encodeRelatedFile(const RelatedFile& r) { return encodeRecord(r); }
