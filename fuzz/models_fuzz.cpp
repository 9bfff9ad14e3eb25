// Fuzzes the JSON readers of the document records. The first input byte picks the reader, the
// rest is the JSON text. A reader may refuse its input (ModelError) but must not crash, and
// whatever it accepts must be written, read back and written again to the same text. Read
// from text by the fast reader, a record comes out as from Qt's tree, or fails alike.
//
// A new reader is one more row in `targets` (new rows go at the end so that saved corpora keep
// their meaning).

#include "models/BookDetails.h"
#include "models/DraftParcel.h"
#include "models/Finding.h"
#include "models/LandBookRecords.h"
#include "models/LandRights.h"
#include "models/MortgageRecords.h"
#include "models/RegisterEntry.h"
#include "models/RightsDocuments.h"
#include "models/StoredVersion.h"
#include "models/StrataRecords.h"
#include "models/SurveyDetails.h"
#include "models/raw/RawRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* name, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", name, what);
    std::abort();
}

// Reads the object as R; when it is accepted, its written form must read back and write the
// same text again.
template <class R>
void roundTrip(const QByteArray& json, const char* name)
{
    R first;
    std::string refused;
    try {
        first = readRecord<R>(jsonObjectFromText(json, name));
    } catch (const ModelError& e) {
        refused = e.what();
    }
    // The fast text reader agrees with Qt's tree, value for value and error for error.
    try {
        const R fromText = readRecordFromText<R>(json, name);
        if (!refused.empty() || encodeRecord(fromText) != encodeRecord(first))
            fail(name, "the text reader reads otherwise than Qt's tree");
    } catch (const ModelError& e) {
        if (refused != e.what())
            fail(name, "the text reader fails otherwise than Qt's tree");
    }
    if (!refused.empty())
        return;
    const QByteArray written = encodeRecord(first);
    try {
        const R second = readRecord<R>(jsonObjectFromText(written, name));
        if (encodeRecord(second) != written)
            fail(name, "written form does not write back to the same text");
    } catch (const ModelError& e) {
        fail(name, e.what());
    }
}

// Readers of records that are read but never written.
template <class R>
void readOnlyTarget(const QByteArray& json, const char* name)
{
    try {
        (void)readRecord<R>(jsonObjectFromText(json, name));
    } catch (const ModelError&) {
    }
}

void ownersAnswer(const QByteArray& json, const char* name)
{
    try {
        const QList<Owner> owners = parseOwners(jsonArrayFromText(json, name));
        const QByteArray written = encodeRecords(owners);
        if (encodeRecords(parseOwners(jsonArrayFromText(written, name))) != written)
            fail(name, "written form does not write back to the same text");
    } catch (const ModelError&) {
    }
}

template <class G, G (*Parse)(const QJsonObject&)>
void geometry(const QByteArray& json, const char* name)
{
    try {
        const auto object = decodeGeometryValue(QJsonValue(QString::fromUtf8(json)));
        if (!object)
            return;
        const QByteArray written = encodeGeometry(Parse(*object));
        if (encodeGeometry(Parse(jsonObjectFromText(written, name))) != written)
            fail(name, "written form does not write back to the same text");
    } catch (const ModelError&) {
    }
}

struct Target {
    const char* name;
    void (*run)(const QByteArray& json, const char* name);
};

const Target targets[] = {
    {"RegisterEntry", roundTrip<RegisterEntry>},
    {"Owner", roundTrip<Owner>},
    {"LandRight", roundTrip<LandRight>},
    {"LandRightAgreement", roundTrip<LandRightAgreement>},
    {"RightsDocument", roundTrip<RightsDocument>},
    {"Decree", roundTrip<Decree>},
    {"RegistryForm", roundTrip<RegistryForm>},
    {"RelatedFile", roundTrip<RelatedFile>},
    {"LandBook", roundTrip<LandBook>},
    {"TitleBasis", roundTrip<TitleBasis>},
    {"Obligation", roundTrip<Obligation>},
    {"Restriction", roundTrip<Restriction>},
    {"Parcel", roundTrip<Parcel>},
    {"SurveyDocument", roundTrip<SurveyDocument>},
    {"StrataBook", roundTrip<StrataBook>},
    {"StrataUnit", roundTrip<StrataUnit>},
    {"FloorPlan", roundTrip<FloorPlan>},
    {"MeasurementDocument", roundTrip<MeasurementDocument>},
    {"SeparationDeed", roundTrip<SeparationDeed>},
    {"MortgageBook", roundTrip<MortgageBook>},
    {"MortgageRight", roundTrip<MortgageRight>},
    {"MortgagedLandRight", roundTrip<MortgagedLandRight>},
    {"MortgageDocument", roundTrip<MortgageDocument>},
    {"MeasurementDocumentLink", roundTrip<MeasurementDocumentLink>},
    {"SurveyDocumentDetail", roundTrip<SurveyDocumentDetail>},
    {"FloorPlanDetail", roundTrip<FloorPlanDetail>},
    {"DraftParcel", roundTrip<DraftParcel>},
    {"PrintStatus", readOnlyTarget<PrintStatus>},
    {"SurveyDocumentStoredDetail", readOnlyTarget<StoredDocumentDetail<SurveyDocumentDetail>>},
    {"FloorPlanStoredDetail", readOnlyTarget<StoredDocumentDetail<FloorPlanDetail>>},
    {"OwnerAnswer", ownersAnswer},
    {"GeoMultiPolygonText", geometry<GeoMultiPolygon, parseGeoMultiPolygon>},
    {"UnitLineText", geometry<UnitLine, parseUnitLine>},
    {"GeoPointText", geometry<GeoPoint, parseGeoPoint>},
    {"RegistryFormRef", roundTrip<RegistryFormRef>},
    {"EntryRelation", roundTrip<EntryRelation>},
    {"Deed", roundTrip<Deed>},
    {"Letter", roundTrip<Letter>},
    {"OfficialReport", roundTrip<OfficialReport>},
    {"CourtRuling", roundTrip<CourtRuling>},
    {"Regulation", roundTrip<Regulation>},
    {"RightsDocumentLink", roundTrip<RightsDocumentLink>},
    {"DeedOfficial", roundTrip<DeedOfficial>},
    {"Agreement", roundTrip<Agreement>},
    {"RegistrationInfoLetter", roundTrip<RegistrationInfoLetter>},
#define RAW_RECORD_TARGET(Name, Shape) {#Name "RawRecord", roundTrip<Name##RawRecord>},
    LUMORA_READ_RAW_RECORDS(RAW_RECORD_TARGET)
#undef RAW_RECORD_TARGET
    {"LandBookDetail", roundTrip<LandBookDetail>},
    {"StrataBookDetail", roundTrip<StrataBookDetail>},
    {"MortgageBookDetail", roundTrip<MortgageBookDetail>},
    {"LandBookStoredDetail", readOnlyTarget<StoredDocumentDetail<LandBookDetail>>},
};

constexpr std::size_t targetCount = sizeof(targets) / sizeof(targets[0]);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const Target& target = targets[data[0] % targetCount];
    target.run(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)),
               target.name);
    return 0;
}

// `models_fuzz -list` prints the selector byte of each reader (for making seeds).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    for (int i = 1; i < *argc; ++i) {
        if (std::string_view((*argv)[i]) == "-list") {
            for (std::size_t t = 0; t < targetCount; ++t)
                std::printf("%zu %s\n", t, targets[t].name);
            std::exit(0);
        }
    }
    return 0;
}
