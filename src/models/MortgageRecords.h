/*
 * Describes four mortgage records as structs, each with a Schema table that ties JSON keys to
 * members and picks a kind for every row. The parse functions go from JSON object to struct and
 * the encode functions from struct to JSON text. MortgageRight reuses Owner from LandRights.h for
 * its holders, so that header must be included first. Optional members can be absent, while plain
 * ids cannot show absence. A key's name does not settle its type, so look at the row before
 * reusing a member elsewhere.
 */
#pragma once

#include "models/FieldTable.h"
#include "models/LandRights.h"
#include "models/RecordValue.h"

// The book record of a mortgage book.
struct MortgageBook {
    QString BUKUTANAHHTID;
    QString KANTORID;
    std::optional<QString> PENUNJUK;
    std::optional<QString> ANPEMBUKUAN;
    std::optional<QString> PEGAWAIPEMBUKUAN;
    std::optional<QString> NAMAPEGAWAIPEMBUKUAN;
    std::optional<QString> TANGGALPEMBUKUAN;
    std::optional<QString> PEJABATPEMBUKUAN;
    std::optional<QString> NAMAPEJABATPEMBUKUAN;
    // Text can hold leading zeros: "00012" and "12" differ here, while an integer such as TAHUN
    // has no such distinction.
    std::optional<QString> NOMOR;
    std::optional<qint64> TAHUN;
    std::optional<qint64> TIPEHAKID;
    std::optional<QString> SERI;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> BENDALAIN;
    std::optional<QString> KODEHT;
    std::optional<QString> TIPE;
    std::optional<QString> STATUSHAPUS;
    std::optional<QString> ESERTIPIKAT;
    // Starts at 0 in a record built in code; without the initializer it would be indeterminate.
    qint64 PROSESESERTIPIKAT = 0;

    LUMORA_RECORD_VALUE(MortgageBook)
};

template <>
struct Schema<MortgageBook> {
    using R = MortgageBook;
    static constexpr const char* name = "MortgageBook";
    // Check both names when editing a row: "BENDALAIN" with &R::KODEHT has matching types, so the
    // mix-up would be no type error.
    static constexpr auto fields = fieldList(
        field("BUKUTANAHHTID", &R::BUKUTANAHHTID, kind::idText),
        field("KANTORID", &R::KANTORID, kind::idText),
        field("PENUNJUK", &R::PENUNJUK, kind::text),
        field("ANPEMBUKUAN", &R::ANPEMBUKUAN, kind::text),
        field("PEGAWAIPEMBUKUAN", &R::PEGAWAIPEMBUKUAN, kind::text),
        field("NAMAPEGAWAIPEMBUKUAN", &R::NAMAPEGAWAIPEMBUKUAN, kind::text),
        field("TANGGALPEMBUKUAN", &R::TANGGALPEMBUKUAN, kind::dateText),
        field("PEJABATPEMBUKUAN", &R::PEJABATPEMBUKUAN, kind::text),
        field("NAMAPEJABATPEMBUKUAN", &R::NAMAPEJABATPEMBUKUAN, kind::text),
        field("NOMOR", &R::NOMOR, kind::text),
        field("TAHUN", &R::TAHUN, kind::integer),
        field("TIPEHAKID", &R::TIPEHAKID, kind::integer),
        field("SERI", &R::SERI, kind::text),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("BENDALAIN", &R::BENDALAIN, kind::text),
        field("KODEHT", &R::KODEHT, kind::text),
        field("TIPE", &R::TIPE, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text),
        field("ESERTIPIKAT", &R::ESERTIPIKAT, kind::text),
        // Not written, so a written book record (inside a stored raw record) must read back
        // without it: absent reads as 0.
        readOnly("PROSESESERTIPIKAT", &R::PROSESESERTIPIKAT, kind::integerOrZero)
    );
};
// Holds as long as the members can be moved as bytes; QString, qint64 and optionals of them can.
Q_DECLARE_TYPEINFO(MortgageBook, Q_RELOCATABLE_TYPE);

// A mortgage right with its holders.
struct MortgageRight {
    QString HAKTANGGUNGANID;
    std::optional<QString> PEMILIKID;
    std::optional<QString> PEMILIKBERSAMAID;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<double> NILAI;
    // An unset value is empty, not 0. When records are sorted by this member, std::optional puts
    // the empty ones before every number.
    std::optional<qint64> PERINGKAT;
    // The struct holds NILAI, this figure and TIPEMATAUANGID side by side and converts nothing.
    std::optional<double> KURSRUPIAH;
    std::optional<QString> TIPEMATAUANGID;
    std::optional<QString> INFORMASI;
    // The holders are Owner records, so their keys come from Owner's table, and a change there
    // reaches this record too.
    std::optional<QList<Owner>> RAWPEMILIK;
    std::optional<QString> STATUSHAPUS;

    LUMORA_RECORD_VALUE(MortgageRight)
};

template <>
struct Schema<MortgageRight> {
    using R = MortgageRight;
    static constexpr const char* name = "MortgageRight";
    // NILAI and KURSRUPIAH use kind::decimalAsSent, while Owner.PORSI inside RAWPEMILIK uses
    // kind::requiredDecimalFromText. One mortgage right therefore mixes two decimal kinds; choose
    // by the key, not by the double member.
    static constexpr auto fields = fieldList(
        field("HAKTANGGUNGANID", &R::HAKTANGGUNGANID, kind::idText),
        field("PEMILIKID", &R::PEMILIKID, kind::idTextKept),
        field("PEMILIKBERSAMAID", &R::PEMILIKBERSAMAID, kind::idTextKept),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("NILAI", &R::NILAI, kind::decimalAsSent),
        field("PERINGKAT", &R::PERINGKAT, kind::integer),
        field("KURSRUPIAH", &R::KURSRUPIAH, kind::decimalAsSent),
        field("TIPEMATAUANGID", &R::TIPEMATAUANGID, kind::text),
        field("INFORMASI", &R::INFORMASI, kind::text),
        field("RAWPEMILIK", &R::RAWPEMILIK, kind::listOf<Owner>),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(MortgageRight, Q_RELOCATABLE_TYPE);

// A land right burdened by a mortgage.
struct MortgagedLandRight {
    // This id and the next are plain strings of one type, so swapping them is no type error. Their
    // names match the id keys of MortgageRight and LandRight.
    QString HAKTANGGUNGANID;
    QString HAKATASTANAHID;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    // Empty when no figure is given, which is not the same as 0.
    std::optional<double> NILAIPARSIAL;
    std::optional<double> KURSRUPIAH;
    std::optional<QString> TIPEMATAUANGID;
    std::optional<QString> DOKUMENHAKID; // text here, not an id
    std::optional<QString> STATUSHAPUS;

    LUMORA_RECORD_VALUE(MortgagedLandRight)
};

template <>
struct Schema<MortgagedLandRight> {
    using R = MortgagedLandRight;
    static constexpr const char* name = "MortgagedLandRight";
    // DOKUMENHAKID and TIPEMATAUANGID take kind::text although their names end like the two ids at
    // the top. The ending of a key does not decide its kind.
    static constexpr auto fields = fieldList(
        field("HAKTANGGUNGANID", &R::HAKTANGGUNGANID, kind::idText),
        field("HAKATASTANAHID", &R::HAKATASTANAHID, kind::idText),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("NILAIPARSIAL", &R::NILAIPARSIAL, kind::decimalAsSent),
        field("KURSRUPIAH", &R::KURSRUPIAH, kind::decimalAsSent),
        field("TIPEMATAUANGID", &R::TIPEMATAUANGID, kind::text),
        field("DOKUMENHAKID", &R::DOKUMENHAKID, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(MortgagedLandRight, Q_RELOCATABLE_TYPE);

// A mortgage rights document.
struct MortgageDocument {
    QString DOKUMENHTID;
    QString WILAYAHID;
    std::optional<QString> NAMAWILAYAH;
    // Text, whereas TIPEHAKID in MortgageBook is an integer.
    std::optional<QString> TIPEDOKUMENID;
    std::optional<QString> NOMOR;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> PRODUK;
    std::optional<QString> PKID;
    std::optional<QString> TANGGALENTRI;
    std::optional<QString> BERAKHIRHAK;
    std::optional<QString> STATUSHAPUS;
    std::optional<QString> TANGGALREVALIDASI;
    std::optional<QString> TANGGALVALIDASI;

    LUMORA_RECORD_VALUE(MortgageDocument)
};

template <>
struct Schema<MortgageDocument> {
    using R = MortgageDocument;
    static constexpr const char* name = "MortgageDocument";
    // BERAKHIRHAK has the same member type as PRODUK, std::optional<QString>; the kind::dateText
    // in its row is what marks it as a date.
    static constexpr auto fields = fieldList(
        field("DOKUMENHTID", &R::DOKUMENHTID, kind::idText),
        field("WILAYAHID", &R::WILAYAHID, kind::idText),
        field("NAMAWILAYAH", &R::NAMAWILAYAH, kind::text),
        field("TIPEDOKUMENID", &R::TIPEDOKUMENID, kind::text),
        field("NOMOR", &R::NOMOR, kind::text),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("PRODUK", &R::PRODUK, kind::text),
        field("PKID", &R::PKID, kind::text),
        field("TANGGALENTRI", &R::TANGGALENTRI, kind::dateText),
        field("BERAKHIRHAK", &R::BERAKHIRHAK, kind::dateText),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text),
        field("TANGGALREVALIDASI", &R::TANGGALREVALIDASI, kind::dateText),
        field("TANGGALVALIDASI", &R::TANGGALVALIDASI, kind::dateText)
    );
};
// The macro specializes a Qt template, so it must stay at global scope, after the complete struct.
Q_DECLARE_TYPEINFO(MortgageDocument, Q_RELOCATABLE_TYPE);

MortgageBook parseMortgageBook(const QJsonObject& object);
// Leaves out PROSESESERTIPIKAT: a book parsed with 1, encoded and parsed again has 0.
QByteArray encodeMortgageBook(const MortgageBook& book);
MortgageRight parseMortgageRight(const QJsonObject& object);
QByteArray encodeMortgageRight(const MortgageRight& right);
MortgagedLandRight parseMortgagedLandRight(const QJsonObject& object);
QByteArray encodeMortgagedLandRight(const MortgagedLandRight& right);
MortgageDocument parseMortgageDocument(const QJsonObject& object);
QByteArray encodeMortgageDocument(const MortgageDocument& document);
