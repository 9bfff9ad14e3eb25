/*
 * Describes six records around a land book as plain structs, each followed by a Schema
 * specialization that ties JSON keys to members. The parse functions fill a struct from a JSON
 * object and the encode functions turn it back into JSON text, both through generic code that is
 * given the record type. Members bear the same names as their JSON keys, so one search finds the
 * struct line and the table row. std::optional marks a value that may be absent; a plain QString
 * or integer has no such state. A new member needs both a struct line and a row.
 */
#pragma once

#include "models/FieldTable.h"
#include "models/Geometry.h"
#include "models/RecordValue.h"

// The book record (buku tanah) of a land book.
struct LandBook {
    QString BUKUTANAHHATID;
    std::optional<QString> PENUNJUK;
    std::optional<QString> ANPEMBUKUAN;
    std::optional<QString> PEGAWAIPEMBUKUAN;
    std::optional<QString> NAMAPEGAWAIPEMBUKUAN;
    // Dates stay as text: the member holds a QString, not a QDate, so comparing two of them
    // compares characters, not days.
    std::optional<QString> TANGGALPEMBUKUAN;
    std::optional<QString> PEJABATPEMBUKUAN;
    std::optional<QString> NAMAPEJABATPEMBUKUAN;
    std::optional<QString> NOMOR;
    std::optional<QString> NIBEL;
    // Empty and 0 are different values here, so test has_value() before reading the number.
    std::optional<qint64> TIPEHAKID;
    std::optional<QString> SERI;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI; // absent for the current book record
    std::optional<QString> TANGGALBERAKHIRHAK;
    std::optional<QString> TANGGALPERPANJANGAN;
    std::optional<QString> TANGGALPEMBARUAN;
    std::optional<QString> STATUSHAPUS;
    std::optional<QString> KODEHAT;
    std::optional<QString> TIPE;
    std::optional<QString> ESERTIPIKAT;
    // Has no absent state: a missing key reads as 0, the same as a sent 0. The initializer matters
    // for a LandBook built in code, where the integer would otherwise be indeterminate.
    qint64 PROSESESERTIPIKAT = 0;

    LUMORA_RECORD_VALUE(LandBook)
};

// The specialization must follow the struct, since &R::NOMOR needs a complete type, and must come
// before the first code that uses Schema<LandBook>.
template <>
struct Schema<LandBook> {
    using R = LandBook;
    static constexpr const char* name = "LandBook";
    // Each row gives the key as a string and again as a member pointer. The language does not
    // compare the two: "NOMOR" paired with &R::NIBEL has the right types, as both are
    // std::optional<QString>. The last row is readOnly, so it is read but not written: a record
    // parsed with PROSESESERTIPIKAT 1, encoded and parsed again holds 0.
    static constexpr auto fields = fieldList(
        field("BUKUTANAHHATID", &R::BUKUTANAHHATID, kind::idText),
        field("PENUNJUK", &R::PENUNJUK, kind::text),
        field("ANPEMBUKUAN", &R::ANPEMBUKUAN, kind::text),
        field("PEGAWAIPEMBUKUAN", &R::PEGAWAIPEMBUKUAN, kind::text),
        field("NAMAPEGAWAIPEMBUKUAN", &R::NAMAPEGAWAIPEMBUKUAN, kind::text),
        field("TANGGALPEMBUKUAN", &R::TANGGALPEMBUKUAN, kind::dateText),
        field("PEJABATPEMBUKUAN", &R::PEJABATPEMBUKUAN, kind::text),
        field("NAMAPEJABATPEMBUKUAN", &R::NAMAPEJABATPEMBUKUAN, kind::text),
        field("NOMOR", &R::NOMOR, kind::text),
        field("NIBEL", &R::NIBEL, kind::text),
        field("TIPEHAKID", &R::TIPEHAKID, kind::integer),
        field("SERI", &R::SERI, kind::text),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("TANGGALBERAKHIRHAK", &R::TANGGALBERAKHIRHAK, kind::dateText),
        field("TANGGALPERPANJANGAN", &R::TANGGALPERPANJANGAN, kind::dateText),
        field("TANGGALPEMBARUAN", &R::TANGGALPEMBARUAN, kind::dateText),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text),
        field("KODEHAT", &R::KODEHAT, kind::text),
        field("TIPE", &R::TIPE, kind::text),
        field("ESERTIPIKAT", &R::ESERTIPIKAT, kind::text),
        readOnly("PROSESESERTIPIKAT", &R::PROSESESERTIPIKAT, kind::integerOrZero)
    );
};
// Lets QList move records as raw bytes when it grows or shifts. That holds only while no member
// points into its own record, so check this line when adding a member of a new type.
Q_DECLARE_TYPEINFO(LandBook, Q_RELOCATABLE_TYPE);

// The title (alas hak) of a land book.
struct TitleBasis {
    // The one member without an absent state; all others in this record are optional.
    QString ALASHAKID;
    std::optional<QString> PEMBUATDOKUMEN;
    std::optional<QString> TANGGAL;
    std::optional<QString> TIPE;
    std::optional<QString> NOMOR;
    std::optional<QString> WILAYAHID; // plain text here, not an id
    std::optional<QString> BERKASID;
    std::optional<QString> NOMORPERSIL;
    std::optional<double> LUAS;
    std::optional<QString> KELAS;
    std::optional<QString> ALAMAT;
    std::optional<QString> MANFAATTANAH;
    std::optional<QString> GUNATANAH;
    std::optional<double> HARGATANAH;
    std::optional<QString> BATASTANAH;
    // This member and the three after it share one type, so a mix-up between them, in the table or
    // in calling code, is no type error.
    std::optional<QString> BATASUTARA;
    std::optional<QString> BATASTIMUR;
    std::optional<QString> BATASSELATAN;
    std::optional<QString> BATASBARAT;
    std::optional<QString> STATUSHAPUS;

    LUMORA_RECORD_VALUE(TitleBasis)
};

template <>
struct Schema<TitleBasis> {
    using R = TitleBasis;
    static constexpr const char* name = "TitleBasis";
    // WILAYAHID uses kind::text and an optional member here, while Parcel reads a key of the same
    // name with kind::idText into a plain QString. Rows cannot be copied between tables by key
    // name alone.
    static constexpr auto fields = fieldList(
        field("ALASHAKID", &R::ALASHAKID, kind::idText),
        field("PEMBUATDOKUMEN", &R::PEMBUATDOKUMEN, kind::text),
        field("TANGGAL", &R::TANGGAL, kind::dateText),
        field("TIPE", &R::TIPE, kind::text),
        field("NOMOR", &R::NOMOR, kind::text),
        field("WILAYAHID", &R::WILAYAHID, kind::text),
        field("BERKASID", &R::BERKASID, kind::text),
        field("NOMORPERSIL", &R::NOMORPERSIL, kind::text),
        field("LUAS", &R::LUAS, kind::decimalFromText),
        field("KELAS", &R::KELAS, kind::text),
        field("ALAMAT", &R::ALAMAT, kind::text),
        field("MANFAATTANAH", &R::MANFAATTANAH, kind::text),
        field("GUNATANAH", &R::GUNATANAH, kind::text),
        field("HARGATANAH", &R::HARGATANAH, kind::decimalFromText),
        field("BATASTANAH", &R::BATASTANAH, kind::text),
        field("BATASUTARA", &R::BATASUTARA, kind::text),
        field("BATASTIMUR", &R::BATASTIMUR, kind::text),
        field("BATASSELATAN", &R::BATASSELATAN, kind::text),
        field("BATASBARAT", &R::BATASBARAT, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
// Must stand at global scope, after the struct is complete and before QList<TitleBasis> is first
// used.
Q_DECLARE_TYPEINFO(TitleBasis, Q_RELOCATABLE_TYPE);

// An obligation (kewajiban) on a land book.
struct Obligation {
    QString KEWAJIBANID;
    std::optional<QString> KETERANGAN;
    // Independent of VALIDSAMPAI: nothing in the struct checks that both are present or in order.
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> STATUSHAPUS;

    LUMORA_RECORD_VALUE(Obligation)
};

template <>
struct Schema<Obligation> {
    using R = Obligation;
    static constexpr const char* name = "Obligation";
    // KETERANGAN takes kind::idTextKept, not the kind::text of STATUSHAPUS, although both members
    // are std::optional<QString>. The member type therefore does not show which conversion
    // applies; the row does.
    static constexpr auto fields = fieldList(
        field("KEWAJIBANID", &R::KEWAJIBANID, kind::idText),
        field("KETERANGAN", &R::KETERANGAN, kind::idTextKept),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(Obligation, Q_RELOCATABLE_TYPE);

// A restriction (batasan) on a land book.
struct Restriction {
    // Apart from this id, the members match those of Obligation. The two stay separate types, so a
    // Restriction cannot be passed to encodeObligation by mistake.
    QString BATASANID;
    std::optional<QString> KETERANGAN;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> STATUSHAPUS;

    LUMORA_RECORD_VALUE(Restriction)
};

template <>
struct Schema<Restriction> {
    using R = Restriction;
    static constexpr const char* name = "Restriction";
    // Same rows as Obligation except for the id, but a separate table: a change of kind in one
    // does not reach the other.
    static constexpr auto fields = fieldList(
        field("BATASANID", &R::BATASANID, kind::idText),
        field("KETERANGAN", &R::KETERANGAN, kind::idTextKept),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(Restriction, Q_RELOCATABLE_TYPE);

// A parcel (persil) with its boundary.
struct Parcel {
    QString PERSILID;
    QString WILAYAHID;
    std::optional<QString> KODEDESA;
    std::optional<QString> WILAYAHAKTUAL;
    std::optional<QString> NOMOR;
    std::optional<QString> NIBEL;
    std::optional<QString> NAMA;
    // Together with LUASTERHITUNG and LUASPETA this makes three separate figures. Setting one
    // leaves the others as they were.
    std::optional<double> LUASTERTULIS;
    std::optional<double> LUASTERHITUNG;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> LEMBAR;
    std::optional<QString> KOTAK;
    std::optional<QString> PETA;
    std::optional<QString> NOPETA;
    std::optional<QString> STATUS;
    // An empty optional means no boundary at all, which differs from a GeoMultiPolygon that is
    // present but has no polygons; test it before reading.
    std::optional<GeoMultiPolygon> BATASBIDANG;
    std::optional<double> LUASPETA;
    std::optional<qint64> STATUSGEOMETRI;
    std::optional<qint64> DIATASHAK;
    std::optional<QString> VALIDATORGEOMETRI;
    std::optional<QString> VALIDATOR;
    std::optional<QString> TANGGALVALIDASI;
    std::optional<qint64> SUMBERGEOMETRI;
    std::optional<QString> TANGGALVALIDGEOM;
    std::optional<QString> STATUSHAPUS;

    LUMORA_RECORD_VALUE(Parcel)
};

template <>
struct Schema<Parcel> {
    using R = Parcel;
    static constexpr const char* name = "Parcel";
    // BATASBIDANG is the one row whose member is neither text nor a number, and it has its own
    // kind::boundary. The decimals go through kind::decimalFromText and integers such as
    // STATUSGEOMETRI through kind::integer, so a new row must take a kind that suits its member
    // type.
    static constexpr auto fields = fieldList(
        field("PERSILID", &R::PERSILID, kind::idText),
        field("WILAYAHID", &R::WILAYAHID, kind::idText),
        field("KODEDESA", &R::KODEDESA, kind::text),
        field("WILAYAHAKTUAL", &R::WILAYAHAKTUAL, kind::text),
        field("NOMOR", &R::NOMOR, kind::text),
        field("NIBEL", &R::NIBEL, kind::text),
        field("NAMA", &R::NAMA, kind::text),
        field("LUASTERTULIS", &R::LUASTERTULIS, kind::decimalFromText),
        field("LUASTERHITUNG", &R::LUASTERHITUNG, kind::decimalFromText),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("LEMBAR", &R::LEMBAR, kind::text),
        field("KOTAK", &R::KOTAK, kind::text),
        field("PETA", &R::PETA, kind::text),
        field("NOPETA", &R::NOPETA, kind::text),
        field("STATUS", &R::STATUS, kind::text),
        field("BATASBIDANG", &R::BATASBIDANG, kind::boundary),
        field("LUASPETA", &R::LUASPETA, kind::decimalFromText),
        field("STATUSGEOMETRI", &R::STATUSGEOMETRI, kind::integer),
        field("DIATASHAK", &R::DIATASHAK, kind::integer),
        field("VALIDATORGEOMETRI", &R::VALIDATORGEOMETRI, kind::text),
        field("VALIDATOR", &R::VALIDATOR, kind::text),
        field("TANGGALVALIDASI", &R::TANGGALVALIDASI, kind::dateText),
        field("SUMBERGEOMETRI", &R::SUMBERGEOMETRI, kind::integer),
        field("TANGGALVALIDGEOM", &R::TANGGALVALIDGEOM, kind::dateText),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
// GeoMultiPolygon is part of this promise too: a Parcel can be moved as bytes only if that type
// can.
Q_DECLARE_TYPEINFO(Parcel, Q_RELOCATABLE_TYPE);

// The measurement-document detail (surat ukur) of a land book or a measurement document.
struct SurveyDocument {
    QString DOKUMENPENGUKURANID;
    std::optional<QString> KEADAANTANAH;
    std::optional<QString> TANDABATAS;
    std::optional<QString> PENUNJUKAN;
    std::optional<QString> HALLAIN;
    std::optional<QString> ANPEMBUKUAN;
    std::optional<QString> ANPENERBITAN;
    std::optional<QString> PEGAWAIPEMBUKUAN;
    std::optional<QString> NAMAPEGAWAIPEMBUKUAN;
    std::optional<QString> PEGAWAIPENERBITAN;
    std::optional<QString> TANGGALPEMBUKUAN;
    std::optional<QString> TANGGALPENERBITAN;
    std::optional<QString> PEJABATPEMBUKUAN;
    std::optional<QString> NAMAPEJABATPEMBUKUAN;
    std::optional<QString> PEJABATPENERBITAN;
    QString SURATUKURID;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> SERI;
    std::optional<qint64> EDISI;
    std::optional<QString> TANGGALPENOMORAN;
    std::optional<QString> STATUSHAPUS;
    std::optional<QString> PENUNJUKANBATAS;
    std::optional<QString> PETUGASUKUR;
    std::optional<QString> ALAMAT;
    std::optional<QString> DASARPENERBITAN;
    std::optional<QString> ESURATUKUR;
    // A missing key and a sent 0 both give 0, here and in PROSESESURATUKUR.
    qint64 TERBITSUEL = 0;
    qint64 PROSESESURATUKUR = 0;
    // Optional, unlike the two integers above, so it can be empty as well as 0.
    std::optional<qint64> PERBAIKANDATA;

    LUMORA_RECORD_VALUE(SurveyDocument)
};

template <>
struct Schema<SurveyDocument> {
    using R = SurveyDocument;
    static constexpr const char* name = "SurveyDocument";
    // The two plain ids use different kinds: DOKUMENPENGUKURANID has kind::idText, SURATUKURID has
    // kind::requiredText. The last three rows are readOnly, so encoding leaves them out: a
    // TERBITSUEL of 1 becomes 0 after encoding and parsing again.
    static constexpr auto fields = fieldList(
        field("DOKUMENPENGUKURANID", &R::DOKUMENPENGUKURANID, kind::idText),
        field("KEADAANTANAH", &R::KEADAANTANAH, kind::text),
        field("TANDABATAS", &R::TANDABATAS, kind::text),
        field("PENUNJUKAN", &R::PENUNJUKAN, kind::text),
        field("HALLAIN", &R::HALLAIN, kind::text),
        field("ANPEMBUKUAN", &R::ANPEMBUKUAN, kind::text),
        field("ANPENERBITAN", &R::ANPENERBITAN, kind::text),
        field("PEGAWAIPEMBUKUAN", &R::PEGAWAIPEMBUKUAN, kind::text),
        field("NAMAPEGAWAIPEMBUKUAN", &R::NAMAPEGAWAIPEMBUKUAN, kind::text),
        field("PEGAWAIPENERBITAN", &R::PEGAWAIPENERBITAN, kind::text),
        field("TANGGALPEMBUKUAN", &R::TANGGALPEMBUKUAN, kind::dateText),
        field("TANGGALPENERBITAN", &R::TANGGALPENERBITAN, kind::dateText),
        field("PEJABATPEMBUKUAN", &R::PEJABATPEMBUKUAN, kind::text),
        field("NAMAPEJABATPEMBUKUAN", &R::NAMAPEJABATPEMBUKUAN, kind::text),
        field("PEJABATPENERBITAN", &R::PEJABATPENERBITAN, kind::text),
        field("SURATUKURID", &R::SURATUKURID, kind::requiredText),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("SERI", &R::SERI, kind::text),
        field("EDISI", &R::EDISI, kind::integer),
        field("TANGGALPENOMORAN", &R::TANGGALPENOMORAN, kind::dateText),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text),
        field("PENUNJUKANBATAS", &R::PENUNJUKANBATAS, kind::text),
        field("PETUGASUKUR", &R::PETUGASUKUR, kind::text),
        field("ALAMAT", &R::ALAMAT, kind::text),
        field("DASARPENERBITAN", &R::DASARPENERBITAN, kind::text),
        field("ESURATUKUR", &R::ESURATUKUR, kind::text),
        readOnly("TERBITSUEL", &R::TERBITSUEL, kind::integerOrZero),
        readOnly("PROSESESURATUKUR", &R::PROSESESURATUKUR, kind::integerOrZero),
        readOnly("PERBAIKANDATA", &R::PERBAIKANDATA, kind::integer)
    );
};
Q_DECLARE_TYPEINFO(SurveyDocument, Q_RELOCATABLE_TYPE);

LandBook parseLandBook(const QJsonObject& object);
// The result lacks the readOnly PROSESESERTIPIKAT, so it is not a full copy of the record.
QByteArray encodeLandBook(const LandBook& book);
TitleBasis parseTitleBasis(const QJsonObject& object);
QByteArray encodeTitleBasis(const TitleBasis& title);
Obligation parseObligation(const QJsonObject& object);
QByteArray encodeObligation(const Obligation& obligation);
Restriction parseRestriction(const QJsonObject& object);
QByteArray encodeRestriction(const Restriction& restriction);
Parcel parseParcel(const QJsonObject& object);
QByteArray encodeParcel(const Parcel& parcel);
SurveyDocument parseSurveyDocument(const QJsonObject& object);
// Omits TERBITSUEL, PROSESESURATUKUR and PERBAIKANDATA, so keep the struct itself while these
// values are still needed.
QByteArray encodeSurveyDocument(const SurveyDocument& document);
