/*
 * Pairs each book's detail struct with a Schema whose field list ties JSON names to members, so
 * that shared record code can read and write the struct. The entry slots are not in the field
 * lists; the readRecord and writeRecord specializations declared after the structs carry them. The
 * parse and encode functions at the end are the entries for callers that have JSON or want it.
 */
#pragma once

// The raw details of the three books: the members the document service sends, then the
// per-type slots (EntrySlots) that the entry rules of a check fill with the raw records they
// fetch. Land-book and strata-title details write their slots with them and read them back
// from a stored version; a mortgage-book detail writes two of its slots and reads none.

#include "models/BookEntryTable.h"
#include "models/LandBookRecords.h"
#include "models/LandRights.h"
#include "models/MortgageRecords.h"
#include "models/RightsDocuments.h"
#include "models/StrataRecords.h"

// A new member needs two changes: its declaration here and a line in the field list of the Schema
// below, which gives it its JSON name.
struct LandBookDetail {
    // An optional list can tell no list at all (nullopt) from a list without entries. Test it
    // before use, since dereferencing an optional without a value is undefined behaviour.
    std::optional<QList<RegisterEntry>> rawCatatan;
    std::optional<QList<LandRight>> rawHakAtasTanah;
    std::optional<QList<LandRightAgreement>> rawPerjanjianHakAtasTanah;
    std::optional<QList<Agreement>> rawPerjanjianUmum;
    std::optional<QList<Restriction>> rawBatasan;
    std::optional<QList<Obligation>> rawKewajiban;
    std::optional<QList<LandBook>> rawBukuTanah;
    std::optional<QList<Parcel>> rawPersil;
    std::optional<QList<MeasurementDocument>> rawDokumenPengukuran;
    std::optional<QList<SurveyDocument>> rawSuratUkur;
    std::optional<QList<RegistryForm>> rawDIDokumen;
    std::optional<QList<TitleBasis>> rawAlasHak;
    std::optional<QList<RightsDocument>> rawHakInduk;
    // Optional here, while the strata and mortgage details hold theirs by value: code written for
    // those cannot read this one without a test.
    std::optional<RightsDocument> rawDokumenHak; // the book's one rights document
    std::optional<QList<Decree>> rawSuratKeputusan;
    std::optional<QList<RelatedFile>> rawBerkasTerkait;
    // Built from the land-book table as soon as a detail is made, so a default-made detail has its
    // slots too. Each struct has to name the table of its own book.
    EntrySlots entryRecords{landBookEntryTable()};
};

template <>
struct Schema<LandBookDetail> {
    using R = LandBookDetail;
    // Also passed to entryRecords.restore() and to readRecordFromText(), so it is used beyond this
    // Schema.
    static constexpr const char* name = "LandBookDetail";
    // The quoted names are the JSON ones. Stored versions are read back by them, so changing one
    // loses that member in versions already written, while the C++ member can be renamed freely.
    // The kind has to fit the member's type: listOf for an optional list, record for an optional
    // single record.
    static constexpr auto fields = fieldList(
        field("rawCatatan", &R::rawCatatan, kind::listOf<RegisterEntry>),
        field("rawHakAtasTanah", &R::rawHakAtasTanah, kind::listOf<LandRight>),
        field("rawPerjanjianHakAtasTanah", &R::rawPerjanjianHakAtasTanah,
              kind::listOf<LandRightAgreement>),
        field("rawPerjanjianUmum", &R::rawPerjanjianUmum, kind::listOf<Agreement>),
        field("rawBatasan", &R::rawBatasan, kind::listOf<Restriction>),
        field("rawKewajiban", &R::rawKewajiban, kind::listOf<Obligation>),
        field("rawBukuTanah", &R::rawBukuTanah, kind::listOf<LandBook>),
        field("rawPersil", &R::rawPersil, kind::listOf<Parcel>),
        field("rawDokumenPengukuran", &R::rawDokumenPengukuran,
              kind::listOf<MeasurementDocument>),
        field("rawSuratUkur", &R::rawSuratUkur, kind::listOf<SurveyDocument>),
        field("rawDIDokumen", &R::rawDIDokumen, kind::listOf<RegistryForm>),
        field("rawAlasHak", &R::rawAlasHak, kind::listOf<TitleBasis>),
        field("rawHakInduk", &R::rawHakInduk, kind::listOf<RightsDocument>),
        field("rawDokumenHak", &R::rawDokumenHak, kind::record<RightsDocument>),
        field("rawSuratKeputusan", &R::rawSuratKeputusan, kind::listOf<Decree>),
        field("rawBerkasTerkait", &R::rawBerkasTerkait, kind::listOf<RelatedFile>)
    );
};
// Lets Qt's containers move details by copying their bytes, with no move constructor or destructor
// run. That holds only while no member keeps a pointer into its own object, so check it for each
// member added.
Q_DECLARE_TYPEINFO(LandBookDetail, Q_RELOCATABLE_TYPE);

// Shares several member names with the land-book detail, but not always their types: see the two
// single records near the end.
struct StrataBookDetail {
    std::optional<QList<RegisterEntry>> rawCatatan;
    std::optional<QList<LandRight>> rawHakAtasTanah;
    std::optional<QList<LandRightAgreement>> rawPerjanjianHakAtasTanah;
    std::optional<QList<StrataBook>> rawBukuTanahHMSRS;
    std::optional<QList<StrataUnit>> rawUnitRumahSusun;
    std::optional<QList<MeasurementDocument>> rawDokumenPengukuran;
    std::optional<QList<FloorPlan>> rawGambarDenah;
    std::optional<QList<RegistryForm>> rawDIDokumen;
    std::optional<QList<SeparationDeed>> rawAktaPemisahan;
    std::optional<QList<RightsDocument>> rawHakInduk;
    std::optional<QList<RightsDocument>> rawDokumenHakBersama;
    // Held by value, so it is there even before anything is read; a default-made record and a
    // received one cannot be told apart by a null test.
    RightsDocument rawDokumenHak;
    // One optional decree, where the land-book detail has an optional list of them under the same
    // name.
    std::optional<Decree> rawSuratKeputusan;
    std::optional<QList<RelatedFile>> rawBerkasTerkait;
    EntrySlots entryRecords{strataBookEntryTable()};
};

template <>
struct Schema<StrataBookDetail> {
    using R = StrataBookDetail;
    static constexpr const char* name = "StrataBookDetail";
    // The two single records differ in kind: requiredRecord for rawDokumenHak, which is held by
    // value, and record for rawSuratKeputusan, which may have no value.
    static constexpr auto fields = fieldList(
        field("rawCatatan", &R::rawCatatan, kind::listOf<RegisterEntry>),
        field("rawHakAtasTanah", &R::rawHakAtasTanah, kind::listOf<LandRight>),
        field("rawPerjanjianHakAtasTanah", &R::rawPerjanjianHakAtasTanah,
              kind::listOf<LandRightAgreement>),
        field("rawBukuTanahHMSRS", &R::rawBukuTanahHMSRS, kind::listOf<StrataBook>),
        field("rawUnitRumahSusun", &R::rawUnitRumahSusun, kind::listOf<StrataUnit>),
        field("rawDokumenPengukuran", &R::rawDokumenPengukuran,
              kind::listOf<MeasurementDocument>),
        field("rawGambarDenah", &R::rawGambarDenah, kind::listOf<FloorPlan>),
        field("rawDIDokumen", &R::rawDIDokumen, kind::listOf<RegistryForm>),
        field("rawAktaPemisahan", &R::rawAktaPemisahan, kind::listOf<SeparationDeed>),
        field("rawHakInduk", &R::rawHakInduk, kind::listOf<RightsDocument>),
        field("rawDokumenHakBersama", &R::rawDokumenHakBersama, kind::listOf<RightsDocument>),
        field("rawDokumenHak", &R::rawDokumenHak, kind::requiredRecord<RightsDocument>),
        field("rawSuratKeputusan", &R::rawSuratKeputusan, kind::record<Decree>),
        field("rawBerkasTerkait", &R::rawBerkasTerkait, kind::listOf<RelatedFile>)
    );
};
// The condition given for LandBookDetail holds here as well, and also covers the RightsDocument
// held by value.
Q_DECLARE_TYPEINFO(StrataBookDetail, Q_RELOCATABLE_TYPE);

// Its slots are written but not restored, so a detail that is written and read again does not
// bring their records back.
struct MortgageBookDetail {
    RightsDocument rawDokumenHak;
    std::optional<QList<RegisterEntry>> rawCatatan;
    std::optional<QList<MortgageRight>> rawHakTanggungan;
    std::optional<QList<MortgageBook>> rawBukuTanahHT;
    // One of the members with a second name in the field list below, as are rawPPAT and
    // rawDokumenHakDiagunkan.
    std::optional<QList<MortgagedLandRight>> rawHTHat;
    std::optional<QList<Deed>> rawAkta;
    std::optional<QList<DeedOfficial>> rawPPAT;
    std::optional<QList<RightsDocument>> rawDokumenHakDiagunkan; // the burdened rights documents
    std::optional<QList<RegistryForm>> rawDIDokumen;
    EntrySlots entryRecords{mortgageBookEntryTable()};
};

// A field() with two quoted names keeps the received and the sent name apart. JSON names are
// case-sensitive, so the capital R of "RawDokumenHakDitanggungkan" has to stay although the other
// names begin with a small one.
template <>
struct Schema<MortgageBookDetail> {
    using R = MortgageBookDetail;
    static constexpr const char* name = "MortgageBookDetail";
    // Three members go back to the service under other names than they came.
    static constexpr auto fields = fieldList(
        field("rawDokumenHak", &R::rawDokumenHak, kind::requiredRecord<RightsDocument>),
        field("rawCatatan", &R::rawCatatan, kind::listOf<RegisterEntry>),
        field("rawHakTanggungan", &R::rawHakTanggungan, kind::listOf<MortgageRight>),
        field("rawBukuTanahHT", &R::rawBukuTanahHT, kind::listOf<MortgageBook>),
        field("rawHTHat", "rawHATDitanggungkan", &R::rawHTHat, kind::listOf<MortgagedLandRight>),
        field("rawAkta", &R::rawAkta, kind::listOf<Deed>),
        field("rawPPAT", "rawPpat", &R::rawPPAT, kind::listOf<DeedOfficial>),
        field("rawDokumenHakDiagunkan", "RawDokumenHakDitanggungkan", &R::rawDokumenHakDiagunkan,
              kind::listOf<RightsDocument>),
        field("rawDIDokumen", &R::rawDIDokumen, kind::listOf<RegistryForm>)
    );
};
Q_DECLARE_TYPEINFO(MortgageBookDetail, Q_RELOCATABLE_TYPE);

// The detail readers and writers take the slots along (the stored-version reader reaches
// them through readRecord). The mortgage-book reader restores no slot.
template <>
LandBookDetail readRecord<LandBookDetail>(const JsonIn& object);
// Explicit specializations must be declared before the first use that would instantiate the
// general template. Code that writes a detail therefore has to include this header, or the general
// writer could be taken and the slots left out.
template <>
void writeRecord<LandBookDetail>(JsonWriter& w, const LandBookDetail& detail);
template <>
StrataBookDetail readRecord<StrataBookDetail>(const JsonIn& object);
template <>
void writeRecord<StrataBookDetail>(JsonWriter& w, const StrataBookDetail& detail);
// The one specialization for this detail: reading it goes through the general readRecord, which
// works from the field list.
template <>
void writeRecord<MortgageBookDetail>(JsonWriter& w, const MortgageBookDetail& detail);

// For an object that is already parsed; the overload below starts from the text and passes the
// Schema's name along.
LandBookDetail parseLandBookDetail(const QJsonObject& object);
// Reads a detail from its JSON text (through the fast reader where it takes the text).
LandBookDetail parseLandBookDetail(const QByteArray& json);
// Can be read back with parseLandBookDetail(), slots included, as both directions use the
// specializations above.
QByteArray encodeLandBookDetail(const LandBookDetail& detail);
StrataBookDetail parseStrataBookDetail(const QJsonObject& object);
QByteArray encodeStrataBookDetail(const StrataBookDetail& detail);
MortgageBookDetail parseMortgageBookDetail(const QJsonObject& object);
// Gives the names meant for the service, so three members are not under the names they were
// received with.
QByteArray encodeMortgageBookDetail(const MortgageBookDetail& detail);
