#pragma once

#include "models/FieldTable.h"
#include "models/LandBookRecords.h"
#include "models/RecordValue.h"
#include "models/RightsDocuments.h"
#include "models/StrataRecords.h"

// A link to an origin or result measurement document (a history row).
struct MeasurementDocumentLink {
    QString RIWAYATDOKUKURID;
    QString DOKUMENPENGUKURANID;
    QString TIPEDOKUMENID;
    QString WILAYAHID;
    QString NAMAWILAYAH;
    std::optional<QString> NOMORLENGKAP;
    QString NOMOR;
    std::optional<qint64> TAHUN;

    LUMORA_RECORD_VALUE(MeasurementDocumentLink)
};

template <>
struct Schema<MeasurementDocumentLink> {
    using R = MeasurementDocumentLink;
    static constexpr const char* name = "MeasurementDocumentLink";
    static constexpr auto fields = fieldList(
        field("RIWAYATDOKUKURID", &R::RIWAYATDOKUKURID, kind::idText),
        field("DOKUMENPENGUKURANID", &R::DOKUMENPENGUKURANID, kind::idText),
        field("TIPEDOKUMENID", &R::TIPEDOKUMENID, kind::requiredText),
        field("WILAYAHID", &R::WILAYAHID, kind::requiredText),
        field("NAMAWILAYAH", &R::NAMAWILAYAH, kind::requiredText),
        field("NOMORLENGKAP", &R::NOMORLENGKAP, kind::text),
        field("NOMOR", &R::NOMOR, kind::requiredText),
        field("TAHUN", &R::TAHUN, kind::integer)
    );
};
Q_DECLARE_TYPEINFO(MeasurementDocumentLink, Q_RELOCATABLE_TYPE);

// The raw detail of a measurement document; every member is required.
struct SurveyDocumentDetail {
    QList<Parcel> rawPersil;
    MeasurementDocument rawDokumenPengukuran;
    QList<SurveyDocument> rawSuratUkur;
    QList<RegistryForm> rawDIDokumen;
    QList<MeasurementDocumentLink> rawDokumenPengukuranAsal;
    QList<MeasurementDocumentLink> rawDokumenPengukuranHasil;

    LUMORA_RECORD_VALUE(SurveyDocumentDetail)
};

template <>
struct Schema<SurveyDocumentDetail> {
    using R = SurveyDocumentDetail;
    static constexpr const char* name = "SurveyDocumentDetail";
    static constexpr auto fields = fieldList(
        field("rawPersil", &R::rawPersil, kind::requiredListOf<Parcel>),
        field("rawDokumenPengukuran", &R::rawDokumenPengukuran,
              kind::requiredRecord<MeasurementDocument>),
        field("rawSuratUkur", &R::rawSuratUkur, kind::requiredListOf<SurveyDocument>),
        field("rawDIDokumen", &R::rawDIDokumen, kind::requiredListOf<RegistryForm>),
        field("rawDokumenPengukuranAsal", &R::rawDokumenPengukuranAsal,
              kind::requiredListOf<MeasurementDocumentLink>),
        field("rawDokumenPengukuranHasil", &R::rawDokumenPengukuranHasil,
              kind::requiredListOf<MeasurementDocumentLink>)
    );
};
Q_DECLARE_TYPEINFO(SurveyDocumentDetail, Q_RELOCATABLE_TYPE);

// The raw detail of a floor plan; every member is required.
struct FloorPlanDetail {
    QList<StrataUnit> rawUnitRumahSusun;
    MeasurementDocument rawDokumenPengukuran;
    QList<FloorPlan> rawGambarDenah;
    QList<RegistryForm> rawDIDokumen;
    QList<MeasurementDocumentLink> rawDokumenPengukuranAsal;
    QList<MeasurementDocumentLink> rawDokumenPengukuranHasil;

    LUMORA_RECORD_VALUE(FloorPlanDetail)
};

template <>
struct Schema<FloorPlanDetail> {
    using R = FloorPlanDetail;
    static constexpr const char* name = "FloorPlanDetail";
    static constexpr auto fields = fieldList(
        field("rawUnitRumahSusun", &R::rawUnitRumahSusun, kind::requiredListOf<StrataUnit>),
        field("rawDokumenPengukuran", &R::rawDokumenPengukuran,
              kind::requiredRecord<MeasurementDocument>),
        field("rawGambarDenah", &R::rawGambarDenah, kind::requiredListOf<FloorPlan>),
        field("rawDIDokumen", &R::rawDIDokumen, kind::requiredListOf<RegistryForm>),
        field("rawDokumenPengukuranAsal", &R::rawDokumenPengukuranAsal,
              kind::requiredListOf<MeasurementDocumentLink>),
        field("rawDokumenPengukuranHasil", &R::rawDokumenPengukuranHasil,
              kind::requiredListOf<MeasurementDocumentLink>)
    );
};
Q_DECLARE_TYPEINFO(FloorPlanDetail, Q_RELOCATABLE_TYPE);

MeasurementDocumentLink parseMeasurementDocumentLink(const QJsonObject& object);
QByteArray encodeMeasurementDocumentLink(const MeasurementDocumentLink& link);
SurveyDocumentDetail parseSurveyDocumentDetail(const QJsonObject& object);
QByteArray encodeSurveyDocumentDetail(const SurveyDocumentDetail& detail);
FloorPlanDetail parseFloorPlanDetail(const QJsonObject& object);
QByteArray encodeFloorPlanDetail(const FloorPlanDetail& detail);
