#pragma once

#include "models/FieldTable.h"
#include "models/Geometry.h"
#include "models/RecordValue.h"

// A parcel with its registered and draft boundary and the label points of its text, as the
// data-quality improvement entry shows them.
struct DraftParcel {
    QString PERSILID;
    QString WILAYAHID;
    std::optional<QString> KODEDESA;
    std::optional<QString> WILAYAHAKTUAL;
    std::optional<QString> NOMOR;
    std::optional<QString> NIBEL;
    std::optional<QString> NAMA;
    double LUASTERTULIS = 0;
    std::optional<double> LUASTERHITUNG;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> LEMBAR;
    std::optional<QString> KOTAK;
    std::optional<QString> PETA;
    std::optional<QString> NOPETA;
    std::optional<QString> STATUS;
    std::optional<GeoMultiPolygon> BATASBIDANG;
    std::optional<GeoMultiPolygon> BATASBIDANGDRAFT; // read, never written
    std::optional<GeoPoint> TEKSPERSIL;              // written as "TEKSBIDANG"
    std::optional<GeoPoint> TEKSPERSILDRAFT;         // written as "TEKSBIDANGDRAFT"
    std::optional<double> LUASPETA;
    std::optional<qint64> STATUSGEOMETRI;
    std::optional<qint64> DIATASHAK;
    std::optional<QString> VALIDATORGEOMETRI;
    std::optional<QString> VALIDATOR;
    std::optional<QString> TANGGALVALIDASI;
    std::optional<qint64> SUMBERGEOMETRI;
    std::optional<QString> TANGGALVALIDGEOM;
    std::optional<QString> STATUSHAPUS;

    LUMORA_RECORD_VALUE(DraftParcel)
};

template <>
struct Schema<DraftParcel> {
    using R = DraftParcel;
    static constexpr const char* name = "DraftParcel";
    static constexpr auto fields = fieldList(
        field("PERSILID", &R::PERSILID, kind::idText),
        field("WILAYAHID", &R::WILAYAHID, kind::idText),
        field("KODEDESA", &R::KODEDESA, kind::text),
        field("WILAYAHAKTUAL", &R::WILAYAHAKTUAL, kind::text),
        field("NOMOR", &R::NOMOR, kind::text),
        field("NIBEL", &R::NIBEL, kind::text),
        field("NAMA", &R::NAMA, kind::text),
        field("LUASTERTULIS", &R::LUASTERTULIS, kind::requiredDecimalFromText),
        field("LUASTERHITUNG", &R::LUASTERHITUNG, kind::decimalFromText),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("LEMBAR", &R::LEMBAR, kind::text),
        field("KOTAK", &R::KOTAK, kind::text),
        field("PETA", &R::PETA, kind::text),
        field("NOPETA", &R::NOPETA, kind::text),
        field("STATUS", &R::STATUS, kind::text),
        field("BATASBIDANG", &R::BATASBIDANG, kind::boundary),
        readOnly("BATASBIDANGDRAFT", &R::BATASBIDANGDRAFT, kind::boundary),
        field("TEKSPERSIL", "TEKSBIDANG", &R::TEKSPERSIL, kind::point),
        field("TEKSPERSILDRAFT", "TEKSBIDANGDRAFT", &R::TEKSPERSILDRAFT, kind::point),
        tested("ORIENTASITEKSPERSIL", kind::decimalFromText),
        tested("ORIENTASITEKSPERSILDRAFT", kind::decimalFromText),
        tested("LABELTEKSPERSIL", kind::text),
        tested("LABELTEKSPERSILDRAFT", kind::text),
        field("LUASPETA", &R::LUASPETA, kind::decimalFromText),
        field("STATUSGEOMETRI", &R::STATUSGEOMETRI, kind::integer),
        field("DIATASHAK", &R::DIATASHAK, kind::integer),
        field("VALIDATORGEOMETRI", &R::VALIDATORGEOMETRI, kind::text),
        field("VALIDATOR", &R::VALIDATOR, kind::text),
        field("TANGGALVALIDASI", &R::TANGGALVALIDASI, kind::dateText),
        field("SUMBERGEOMETRI", &R::SUMBERGEOMETRI, kind::integer),
        field("TANGGALVALIDGEOM", &R::TANGGALVALIDGEOM, kind::dateText),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text),
        tested("PETUGASPEMETAAN", kind::text)
    );
};
Q_DECLARE_TYPEINFO(DraftParcel, Q_RELOCATABLE_TYPE);

DraftParcel parseDraftParcel(const QJsonObject& object);
QByteArray encodeDraftParcel(const DraftParcel& parcel);
