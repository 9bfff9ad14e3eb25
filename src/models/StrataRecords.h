/*
 * Declares the five records behind a strata-title book and the tables that map them to JSON.
 * Parsing runs from a QJsonObject through readRecord and the type's Schema into a new record;
 * encoding runs the same table the other way into a QByteArray. The two directions are not
 * symmetric, because entries made with readOnly are read but left out of the output. StrataBook,
 * StrataUnit, FloorPlan and MeasurementDocument have such entries, while SeparationDeed has none.
 * The records hold no pointers to one another; at most they carry ids as text, and matching those
 * is left to the caller.
 */
#pragma once

#include "models/FieldTable.h"
#include "models/Geometry.h"
#include "models/RecordValue.h"

// The book record of a strata-title book.
struct StrataBook {
    // The one id in this record, and its only text member that is not optional. Code that needs to
    // know whether an id was given has to test for an empty text.
    QString BUKUTANAHHMSRSID;
    std::optional<QString> PENUNJUK;
    std::optional<QString> ANPEMBUKUAN;
    std::optional<QString> PEGAWAIPEMBUKUAN;
    std::optional<QString> NAMAPEGAWAIPEMBUKUAN;
    std::optional<QString> TANGGALPEMBUKUAN;
    std::optional<QString> PEJABATPEMBUKUAN;
    std::optional<QString> NAMAPEJABATPEMBUKUAN;
    std::optional<QString> NOMOR;
    // Held as a number, while NOMOR and the other numbered references in this record are texts. A
    // text keeps leading zeros and letters, so "007" stays "007".
    std::optional<qint64> TIPEHAKID;
    std::optional<QString> SERI;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> TANGGALBERAKHIRHAK;
    std::optional<QString> TANGGALPERPANJANGAN;
    std::optional<QString> TANGGALPEMBARUAN;
    std::optional<QString> TANGGALIJIN;
    std::optional<QString> NOMORIJIN;
    // A text, unlike the double NILAI of a Decree, so it must be converted before arithmetic, and
    // "100" and "100.0" are unequal to operator==.
    std::optional<QString> NILAIBANDING;
    std::optional<QString> CATATAN;
    std::optional<QString> NOMORAKTA;
    std::optional<QString> TANGGALAKTA;
    std::optional<QString> NOMORPENGESAHAN;
    std::optional<QString> TANGGALPENGESAHAN;
    std::optional<QString> PEMBUATAKTA;
    std::optional<QString> PENGESAHAKTA;
    std::optional<QString> BENDALAIN;
    std::optional<QString> STATUSHAPUS;
    std::optional<QString> KODEHMSRS;
    std::optional<QString> TIPE;
    std::optional<QString> ESERTIPIKAT;
    std::optional<QString> NIBEL;
    // Starts at 0 and is not optional, so 0 covers both a sent zero and a record that was never
    // filled. It is read only: a change made here does not reach the encoded JSON.
    qint64 PROSESESERTIPIKAT = 0;

    // The generated operator== also compares PROSESESERTIPIKAT, which is not written. A book
    // holding 1 there and its copy rebuilt from encoded JSON can therefore be unequal although the
    // written fields agree.
    LUMORA_RECORD_VALUE(StrataBook)
};

template <>
struct Schema<StrataBook> {
    using R = StrataBook;
    static constexpr const char* name = "StrataBook";
    // The strings are the JSON keys and the member pointers say where the values go. Renaming a
    // member is a matter for this program alone, but changing a string changes the JSON that is
    // read and written.
    static constexpr auto fields = fieldList(
        field("BUKUTANAHHMSRSID", &R::BUKUTANAHHMSRSID, kind::idText),
        field("PENUNJUK", &R::PENUNJUK, kind::text),
        field("ANPEMBUKUAN", &R::ANPEMBUKUAN, kind::text),
        field("PEGAWAIPEMBUKUAN", &R::PEGAWAIPEMBUKUAN, kind::text),
        field("NAMAPEGAWAIPEMBUKUAN", &R::NAMAPEGAWAIPEMBUKUAN, kind::text),
        field("TANGGALPEMBUKUAN", &R::TANGGALPEMBUKUAN, kind::dateText),
        field("PEJABATPEMBUKUAN", &R::PEJABATPEMBUKUAN, kind::text),
        field("NAMAPEJABATPEMBUKUAN", &R::NAMAPEJABATPEMBUKUAN, kind::text),
        field("NOMOR", &R::NOMOR, kind::text),
        field("TIPEHAKID", &R::TIPEHAKID, kind::integer),
        field("SERI", &R::SERI, kind::text),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("TANGGALBERAKHIRHAK", &R::TANGGALBERAKHIRHAK, kind::dateText),
        field("TANGGALPERPANJANGAN", &R::TANGGALPERPANJANGAN, kind::dateText),
        field("TANGGALPEMBARUAN", &R::TANGGALPEMBARUAN, kind::dateText),
        field("TANGGALIJIN", &R::TANGGALIJIN, kind::dateText),
        field("NOMORIJIN", &R::NOMORIJIN, kind::text),
        field("NILAIBANDING", &R::NILAIBANDING, kind::text),
        field("CATATAN", &R::CATATAN, kind::text),
        field("NOMORAKTA", &R::NOMORAKTA, kind::text),
        field("TANGGALAKTA", &R::TANGGALAKTA, kind::dateText),
        field("NOMORPENGESAHAN", &R::NOMORPENGESAHAN, kind::text),
        field("TANGGALPENGESAHAN", &R::TANGGALPENGESAHAN, kind::dateText),
        field("PEMBUATAKTA", &R::PEMBUATAKTA, kind::text),
        field("PENGESAHAKTA", &R::PENGESAHAKTA, kind::text),
        field("BENDALAIN", &R::BENDALAIN, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text),
        field("KODEHMSRS", &R::KODEHMSRS, kind::text),
        field("TIPE", &R::TIPE, kind::text),
        field("ESERTIPIKAT", &R::ESERTIPIKAT, kind::text),
        field("NIBEL", &R::NIBEL, kind::text),
        readOnly("PROSESESERTIPIKAT", &R::PROSESESERTIPIKAT, kind::integerOrZero)
    );
};
// QList may shift books with a plain memory move instead of move constructor calls, which suits a
// record of this many members. A member that points into its own book would break this.
Q_DECLARE_TYPEINFO(StrataBook, Q_RELOCATABLE_TYPE);

// A strata unit with its boundary and floor drawing.
struct StrataUnit {
    QString UNITRUMAHSUSUNID;
    QString WILAYAHID;
    std::optional<QString> WILAYAHAKTUAL;
    std::optional<QString> NOMOR;
    std::optional<QString> NIBEL;
    std::optional<QString> NAMA;
    // Not optional, so a unit that was never filled shows an area of 0 and cannot be told from one
    // whose area is 0. LUASTERHITUNG below can be absent, so check it before use; value_or(0)
    // would hide the difference.
    double LUASTERTULIS = 0;
    std::optional<double> LUASTERHITUNG;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> LEMBAR;
    std::optional<QString> KOTAK;
    std::optional<QString> PETA;
    std::optional<QString> NOPETA;
    std::optional<QString> TRANSFORMASI;
    // Absent and present-but-empty are two states here, so test the optional before looking at the
    // polygons inside it. Unlike POLIGON and GARIS, the boundary is written back as well as read.
    std::optional<GeoMultiPolygon> BATASBIDANG;
    std::optional<QString> KODEDESA;
    std::optional<QString> SUMBERGEOMETRI;
    std::optional<QString> STATUSHAPUS;
    std::optional<QList<UnitPolygon>> POLIGON; // read, never written
    std::optional<QList<UnitLine>> GARIS;      // read, never written
    // Set on the unit map when the officer confirms the unit's place; never read or written.
    bool locationConfirmed = false;

    // locationConfirmed takes part in copying and in operator==. Two units that differ only in
    // this flag are unequal although they encode to the same JSON, which matters where equality is
    // used to detect a change to be saved.
    LUMORA_RECORD_VALUE(StrataUnit)
};

template <>
struct Schema<StrataUnit> {
    using R = StrataUnit;
    static constexpr const char* name = "StrataUnit";
    // The two areas use different kinds: LUASTERTULIS is a plain double with
    // requiredDecimalFromText, LUASTERHITUNG an optional one with decimalAsSent. The kinds cannot
    // be exchanged without changing how the numbers are handled in the JSON. locationConfirmed has
    // no entry, which is what keeps it out of the JSON.
    static constexpr auto fields = fieldList(
        field("UNITRUMAHSUSUNID", &R::UNITRUMAHSUSUNID, kind::idText),
        field("WILAYAHID", &R::WILAYAHID, kind::idText),
        field("WILAYAHAKTUAL", &R::WILAYAHAKTUAL, kind::text),
        field("NOMOR", &R::NOMOR, kind::text),
        field("NIBEL", &R::NIBEL, kind::text),
        field("NAMA", &R::NAMA, kind::text),
        field("LUASTERTULIS", &R::LUASTERTULIS, kind::requiredDecimalFromText),
        field("LUASTERHITUNG", &R::LUASTERHITUNG, kind::decimalAsSent),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("LEMBAR", &R::LEMBAR, kind::text),
        field("KOTAK", &R::KOTAK, kind::text),
        field("PETA", &R::PETA, kind::text),
        field("NOPETA", &R::NOPETA, kind::text),
        field("TRANSFORMASI", &R::TRANSFORMASI, kind::text),
        field("BATASBIDANG", &R::BATASBIDANG, kind::boundary),
        field("KODEDESA", &R::KODEDESA, kind::text),
        field("SUMBERGEOMETRI", &R::SUMBERGEOMETRI, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text),
        readOnly("POLIGON", &R::POLIGON, kind::unitPolygonTexts),
        readOnly("GARIS", &R::GARIS, kind::unitLineTexts)
    );
};
// The promise of relocatability covers the members too, so it rests on GeoMultiPolygon as well as
// on the Qt and standard types in the record.
Q_DECLARE_TYPEINFO(StrataUnit, Q_RELOCATABLE_TYPE);

// The floor plan (gambar denah) of a unit.
struct FloorPlan {
    // MeasurementDocument has an id under the same key, so the key alone does not tell which of
    // the two records a JSON object holds; the caller chooses the parse function.
    QString DOKUMENPENGUKURANID;
    std::optional<QString> LANTAI;
    std::optional<QString> BLOK;
    std::optional<QString> NAMAGEDUNG;
    std::optional<QString> TIPERUANG;
    std::optional<QString> HALLAIN;
    std::optional<QString> ANPENERBITAN;
    std::optional<QString> PEJABATPENERBITAN;
    std::optional<QString> PEGAWAIPENERBITAN;
    std::optional<QString> TANGGALPENERBITAN;
    std::optional<QString> ANPEMBUKUAN;
    std::optional<QString> PEJABATPEMBUKUAN;
    std::optional<QString> NAMAPEJABATPEMBUKUAN;
    std::optional<QString> PEGAWAIPEMBUKUAN;
    std::optional<QString> NAMAPEGAWAIPEMBUKUAN;
    std::optional<QString> TANGGALPEMBUKUAN;
    std::optional<QString> GAMBARDENAHID;
    // An id like the first member, so it is plain text with kind::idText. SeparationDeed holds its
    // KANTORID as an optional with kind::text, so copying from there needs a decision for the
    // absent case.
    QString KANTORID;
    std::optional<QString> PERTELAANID;
    // The area is a text here but a double in StrataUnit; comparing the two takes a conversion
    // that can fail on text that is not a number.
    std::optional<QString> LUAS;
    std::optional<QString> STATUSHAPUS;
    std::optional<QString> PENUNJUKANBATAS;
    std::optional<QString> PETUGASUKUR;
    std::optional<QString> ALAMAT;
    std::optional<QString> DASARPENERBITAN;
    std::optional<QString> SERI;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> NOMORPINTU;
    std::optional<QString> EGAMBARDENAH;
    // This and PROSESEGAMBARDENAH start at 0 and have no absent state.
    qint64 TERBITGDEL = 0;
    qint64 PROSESEGAMBARDENAH = 0;
    // Optional, unlike the two numbers above: an absent value stays distinct from 0, and plain
    // code such as if (PERBAIKANDATA) tests for presence, being true for a held 0.
    std::optional<qint64> PERBAIKANDATA;

    LUMORA_RECORD_VALUE(FloorPlan)
};

template <>
struct Schema<FloorPlan> {
    using R = FloorPlan;
    static constexpr const char* name = "FloorPlan";
    // The last three entries are read only. A plan parsed with TERBITGDEL at 1 and then encoded
    // has no such key in its output, so these values have to be carried separately if they are
    // needed after a round trip.
    static constexpr auto fields = fieldList(
        field("DOKUMENPENGUKURANID", &R::DOKUMENPENGUKURANID, kind::idText),
        field("LANTAI", &R::LANTAI, kind::text),
        field("BLOK", &R::BLOK, kind::text),
        field("NAMAGEDUNG", &R::NAMAGEDUNG, kind::text),
        field("TIPERUANG", &R::TIPERUANG, kind::text),
        field("HALLAIN", &R::HALLAIN, kind::text),
        field("ANPENERBITAN", &R::ANPENERBITAN, kind::text),
        field("PEJABATPENERBITAN", &R::PEJABATPENERBITAN, kind::text),
        field("PEGAWAIPENERBITAN", &R::PEGAWAIPENERBITAN, kind::text),
        field("TANGGALPENERBITAN", &R::TANGGALPENERBITAN, kind::dateText),
        field("ANPEMBUKUAN", &R::ANPEMBUKUAN, kind::text),
        field("PEJABATPEMBUKUAN", &R::PEJABATPEMBUKUAN, kind::text),
        field("NAMAPEJABATPEMBUKUAN", &R::NAMAPEJABATPEMBUKUAN, kind::text),
        field("PEGAWAIPEMBUKUAN", &R::PEGAWAIPEMBUKUAN, kind::text),
        field("NAMAPEGAWAIPEMBUKUAN", &R::NAMAPEGAWAIPEMBUKUAN, kind::text),
        field("TANGGALPEMBUKUAN", &R::TANGGALPEMBUKUAN, kind::dateText),
        field("GAMBARDENAHID", &R::GAMBARDENAHID, kind::text),
        field("KANTORID", &R::KANTORID, kind::idText),
        field("PERTELAANID", &R::PERTELAANID, kind::text),
        field("LUAS", &R::LUAS, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text),
        field("PENUNJUKANBATAS", &R::PENUNJUKANBATAS, kind::text),
        field("PETUGASUKUR", &R::PETUGASUKUR, kind::text),
        field("ALAMAT", &R::ALAMAT, kind::text),
        field("DASARPENERBITAN", &R::DASARPENERBITAN, kind::text),
        field("SERI", &R::SERI, kind::text),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("NOMORPINTU", &R::NOMORPINTU, kind::text),
        field("EGAMBARDENAH", &R::EGAMBARDENAH, kind::text),
        readOnly("TERBITGDEL", &R::TERBITGDEL, kind::integerOrZero),
        readOnly("PROSESEGAMBARDENAH", &R::PROSESEGAMBARDENAH, kind::integerOrZero),
        readOnly("PERBAIKANDATA", &R::PERBAIKANDATA, kind::integer)
    );
};
Q_DECLARE_TYPEINFO(FloorPlan, Q_RELOCATABLE_TYPE);

// The header of a measurement document.
struct MeasurementDocument {
    QString DOKUMENPENGUKURANID;
    // This and the next two members are plain texts read with requiredText, as is NOMOR; in
    // RightsDocument, TIPEDOKUMENID, NAMAWILAYAH and NOMOR are optional. Moving values between the
    // two types must therefore handle the absent case.
    QString TIPEDOKUMENID;
    QString WILAYAHID;
    QString NAMAWILAYAH;
    std::optional<QString> NOMORLENGKAP;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> PRODUK;
    std::optional<QString> PKID;
    std::optional<QString> TANGGALENTRI;
    QString NOMOR;
    std::optional<qint64> TAHUN;
    std::optional<QString> TIPEPENOMORAN;
    std::optional<QString> VALIDATOR;
    std::optional<QString> TANGGALVALIDASI;
    std::optional<QString> TANGGALVERIFIKASI;
    // A number here and a text under the same key in RegisterEntry. It is read only, so setting it
    // in memory does not change what is sent.
    std::optional<qint64> VERIFIKASI;
    // Having a value is not enough to mean yes, since a held "0" is also a value; compare the text
    // with "1".
    std::optional<QString> PUNYAGAMBAR; // "1" when the document has a picture
    std::optional<QString> STATUSHAPUS;

    // Equality covers VERIFIKASI and PUNYAGAMBAR too, so two headers that encode alike can still
    // compare unequal.
    LUMORA_RECORD_VALUE(MeasurementDocument)
};

template <>
struct Schema<MeasurementDocument> {
    using R = MeasurementDocument;
    static constexpr const char* name = "MeasurementDocument";
    // The order of entries follows the struct, which makes a forgotten member easy to spot by
    // reading the two side by side; the compiler does not report one.
    static constexpr auto fields = fieldList(
        field("DOKUMENPENGUKURANID", &R::DOKUMENPENGUKURANID, kind::idText),
        field("TIPEDOKUMENID", &R::TIPEDOKUMENID, kind::requiredText),
        field("WILAYAHID", &R::WILAYAHID, kind::requiredText),
        field("NAMAWILAYAH", &R::NAMAWILAYAH, kind::requiredText),
        field("NOMORLENGKAP", &R::NOMORLENGKAP, kind::text),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("PRODUK", &R::PRODUK, kind::text),
        field("PKID", &R::PKID, kind::text),
        field("TANGGALENTRI", &R::TANGGALENTRI, kind::dateText),
        field("NOMOR", &R::NOMOR, kind::requiredText),
        field("TAHUN", &R::TAHUN, kind::integer),
        field("TIPEPENOMORAN", &R::TIPEPENOMORAN, kind::text),
        field("VALIDATOR", &R::VALIDATOR, kind::text),
        field("TANGGALVALIDASI", &R::TANGGALVALIDASI, kind::dateText),
        field("TANGGALVERIFIKASI", &R::TANGGALVERIFIKASI, kind::dateText),
        readOnly("VERIFIKASI", &R::VERIFIKASI, kind::integer),
        readOnly("PUNYAGAMBAR", &R::PUNYAGAMBAR, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(MeasurementDocument, Q_RELOCATABLE_TYPE);

// The deed of separation of a strata building.
struct SeparationDeed {
    QString AKTAPEMISAHANID;
    // Optional, so dereferencing it without a test is undefined when the deed has no value for it;
    // value_or gives a fallback.
    std::optional<QString> KANTORID;
    std::optional<QString> TANGGAL;
    std::optional<QString> NOMOR;
    std::optional<QString> PEMBUATDOKUMEN;
    std::optional<QString> DISAHKANOLEH;
    std::optional<QString> DISAHKANTANGGAL;
    std::optional<QString> NOMORPENGESAHAN;
    std::optional<QString> STATUSHAPUS;

    LUMORA_RECORD_VALUE(SeparationDeed)
};

template <>
struct Schema<SeparationDeed> {
    using R = SeparationDeed;
    static constexpr const char* name = "SeparationDeed";
    // These entries are all two-way, so no member of a deed is dropped from its output by a
    // read-only entry.
    static constexpr auto fields = fieldList(
        field("AKTAPEMISAHANID", &R::AKTAPEMISAHANID, kind::idText),
        field("KANTORID", &R::KANTORID, kind::text),
        field("TANGGAL", &R::TANGGAL, kind::dateText),
        field("NOMOR", &R::NOMOR, kind::text),
        field("PEMBUATDOKUMEN", &R::PEMBUATDOKUMEN, kind::text),
        field("DISAHKANOLEH", &R::DISAHKANOLEH, kind::text),
        field("DISAHKANTANGGAL", &R::DISAHKANTANGGAL, kind::dateText),
        field("NOMORPENGESAHAN", &R::NOMORPENGESAHAN, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(SeparationDeed, Q_RELOCATABLE_TYPE);

// Each parse function returns a new record by value and leaves the given object unchanged. To
// update a record already in use, assign the result to it, which also replaces members that the
// JSON does not carry.
StrataBook parseStrataBook(const QJsonObject& object);
QByteArray encodeStrataBook(const StrataBook& book);
// A freshly parsed unit has locationConfirmed at false, so a confirmation made earlier must be
// copied over by the caller when a unit is loaded again.
StrataUnit parseStrataUnit(const QJsonObject& object);
// POLIGON and GARIS are left out of the bytes, so parsing them again does not bring the drawing
// back.
QByteArray encodeStrataUnit(const StrataUnit& unit);
FloorPlan parseFloorPlan(const QJsonObject& object);
QByteArray encodeFloorPlan(const FloorPlan& plan);
MeasurementDocument parseMeasurementDocument(const QJsonObject& object);
QByteArray encodeMeasurementDocument(const MeasurementDocument& document);
SeparationDeed parseSeparationDeed(const QJsonObject& object);
QByteArray encodeSeparationDeed(const SeparationDeed& deed);
