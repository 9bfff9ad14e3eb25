/*
 * Holds owners and the two records that contain them: LandRight and LandRightAgreement each carry
 * an optional list of Owner, read along with the record. The outer table names Owner as the
 * element type of its list, so Owner and its Schema come first. parseOwners() reads the same Owner
 * shape from a bare array. Keys and conversions are set in the tables, so a new member needs a row
 * there as well as a struct line.
 */
#pragma once

#include "models/FieldTable.h"
#include "models/RecordValue.h"

// A person or body holding a right, a mortgage or a prospective right.
struct Owner {
    QString PEMILIKID;
    std::optional<qint64> TIPEPEMILIKID;
    std::optional<QString> TIPEPEMILIK;
    std::optional<QString> NAMA;
    std::optional<QString> JENISKELAMIN;
    std::optional<QString> TEMPATLAHIR;
    std::optional<QString> TANGGALLAHIR;
    std::optional<QString> KOTA;
    std::optional<QString> NOMORIDENTITAS;
    std::optional<QString> NIKR;
    std::optional<QString> ALAMAT;
    // Always holds a number; an Owner built in code starts at 0. The row uses
    // kind::requiredDecimalFromText, and a value that is not a number is reported under
    // Owner.PORSI in a ModelError.
    double PORSI = 0;
    std::optional<QString> STATUS;
    // Plain QString although NAMAWALI and the other WALI members are optional, so this one has no
    // separate absent state.
    QString WALIID;
    std::optional<QString> NAMAWALI;
    std::optional<QString> TEMPATLAHIRWALI;
    std::optional<QString> TANGGALLAHIRWALI;
    std::optional<QString> NOMORIDENTITASWALI;

    LUMORA_RECORD_VALUE(Owner)
};

template <>
struct Schema<Owner> {
    using R = Owner;
    static constexpr const char* name = "Owner";
    static constexpr auto fields = fieldList(
        field("PEMILIKID", &R::PEMILIKID, kind::idText),
        field("TIPEPEMILIKID", &R::TIPEPEMILIKID, kind::integer),
        field("TIPEPEMILIK", &R::TIPEPEMILIK, kind::text),
        field("NAMA", &R::NAMA, kind::text),
        field("JENISKELAMIN", &R::JENISKELAMIN, kind::text),
        field("TEMPATLAHIR", &R::TEMPATLAHIR, kind::text),
        field("TANGGALLAHIR", &R::TANGGALLAHIR, kind::dateText),
        field("KOTA", &R::KOTA, kind::text),
        field("NOMORIDENTITAS", &R::NOMORIDENTITAS, kind::text),
        field("NIKR", &R::NIKR, kind::text),
        field("ALAMAT", &R::ALAMAT, kind::text),
        field("PORSI", &R::PORSI, kind::requiredDecimalFromText),
        field("STATUS", &R::STATUS, kind::text),
        field("WALIID", &R::WALIID, kind::idText),
        field("NAMAWALI", &R::NAMAWALI, kind::text),
        field("TEMPATLAHIRWALI", &R::TEMPATLAHIRWALI, kind::text),
        field("TANGGALLAHIRWALI", &R::TANGGALLAHIRWALI, kind::dateText),
        field("NOMORIDENTITASWALI", &R::NOMORIDENTITASWALI, kind::text)
    );
};
// Placed before LandRight so that the setting is known when QList<Owner> is first used; the list
// can then move owners as bytes.
Q_DECLARE_TYPEINFO(Owner, Q_RELOCATABLE_TYPE);

// A land right registered on a book, with its owners.
struct LandRight {
    QString HAKATASTANAHID; // equals the CATATANID of the entry that registered the right
    std::optional<QString> PEMILIKID;
    std::optional<QString> TIPE;
    std::optional<QString> PEMILIKBERSAMAID;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> STATUSHAPUS;
    // No list and an empty list are distinct. listOf() from ListOf.h turns both into an empty
    // loop, but it needs a named record: listOf(parseLandRight(o).RAWPEMILIK) picks the deleted
    // overload.
    std::optional<QList<Owner>> RAWPEMILIK;

    LUMORA_RECORD_VALUE(LandRight)
};

template <>
struct Schema<LandRight> {
    using R = LandRight;
    static constexpr const char* name = "LandRight";
    // RAWPEMILIK comes before STATUSHAPUS here but after it in the struct; the two orders are
    // independent. kind::listOf<Owner> is a field kind, not the listOf() of ListOf.h.
    static constexpr auto fields = fieldList(
        field("HAKATASTANAHID", &R::HAKATASTANAHID, kind::idText),
        field("PEMILIKID", &R::PEMILIKID, kind::idTextKept),
        field("TIPE", &R::TIPE, kind::text),
        field("PEMILIKBERSAMAID", &R::PEMILIKBERSAMAID, kind::idTextKept),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("RAWPEMILIK", &R::RAWPEMILIK, kind::listOf<Owner>),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(LandRight, Q_RELOCATABLE_TYPE);

// An agreement on a land right, with its prospective owners.
struct LandRightAgreement {
    QString PERJANJIANHAKATASTANAHID;
    std::optional<QString> PEMILIKID;
    std::optional<QString> TIPE;
    std::optional<QString> PEMILIKBERSAMAID;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> STATUSHAPUS;
    // Has its own key, not the RAWPEMILIK of LandRight, though the elements are the same Owner
    // type.
    std::optional<QList<Owner>> RAWCALONPEMILIK;

    LUMORA_RECORD_VALUE(LandRightAgreement)
};

template <>
struct Schema<LandRightAgreement> {
    using R = LandRightAgreement;
    static constexpr const char* name = "LandRightAgreement";
    // PEMILIKID and PEMILIKBERSAMAID use kind::idTextKept on optional members, while the record's
    // own id uses kind::idText on a plain QString.
    static constexpr auto fields = fieldList(
        field("PERJANJIANHAKATASTANAHID", &R::PERJANJIANHAKATASTANAHID, kind::idText),
        field("PEMILIKID", &R::PEMILIKID, kind::idTextKept),
        field("TIPE", &R::TIPE, kind::text),
        field("PEMILIKBERSAMAID", &R::PEMILIKBERSAMAID, kind::idTextKept),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("RAWCALONPEMILIK", &R::RAWCALONPEMILIK, kind::listOf<Owner>),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(LandRightAgreement, Q_RELOCATABLE_TYPE);

Owner parseOwner(const QJsonObject& object);
QByteArray encodeOwner(const Owner& owner);
// The answer of the owner request: a JSON array of owners.
QList<Owner> parseOwners(const QJsonArray& array);
LandRight parseLandRight(const QJsonObject& object);
QByteArray encodeLandRight(const LandRight& right);
LandRightAgreement parseLandRightAgreement(const QJsonObject& object);
QByteArray encodeLandRightAgreement(const LandRightAgreement& agreement);
