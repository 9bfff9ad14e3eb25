/*
 * Declares four record types and, for each, a Schema specialisation whose table ties JSON keys to
 * members. A parse function passes a JSON object to readRecord, which fills a new record through
 * that table; the matching encode function passes a record to encodeRecord, which returns the JSON
 * as bytes. A key that the table does not name has no member to hold it, so it is lost when an
 * object is parsed and encoded again. The records share no state, and only RightsDocument nests,
 * in a list of its own type.
 */
#pragma once

#include "models/FieldTable.h"
#include "models/RecordValue.h"

// The rights document (dokumen hak) of a book, with its parent rights documents.
struct RightsDocument {
    // A plain QString gives the record no separate state for a missing id. The optional members
    // below do have one, and operator== treats an absent value and an empty text as different.
    QString DOKUMENHAKID;
    QString WILAYAHID;
    std::optional<QString> NAMAWILAYAH;
    std::optional<QString> TIPEDOKUMENID;
    std::optional<QString> NOMOR;
    std::optional<QString> NIBEL;
    // Dates are held as text in these records, so operator== compares their spelling: "2020-01-02"
    // and "2020-01-02T00:00:00" would be unequal.
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> PRODUK;
    std::optional<QString> PKID;
    std::optional<QString> TANGGALENTRI;
    std::optional<QString> BERAKHIRHAK;
    std::optional<QString> TANGGALREVALIDASI;
    std::optional<QString> TANGGALVALIDASI;
    std::optional<QString> STATUSHAPUS;
    std::optional<QString> TANGGALPERPANJANGAN;
    std::optional<QString> TANGGALPEMBARUAN;
    std::optional<QString> KETERANGAN;
    std::optional<QString> CATATANHAKINDUK;
    // Read from "RawHakInduk" (or, for what this application wrote, "rawHakInduk").
    std::optional<QList<RightsDocument>> rawHakInduk;

    // Comparison includes the parent documents, element by element and in list order, so the same
    // parents in another order make two documents unequal.
    LUMORA_RECORD_VALUE(RightsDocument)
};

// A new member needs an entry here as well as in the struct. Without it the code still compiles,
// and the member is copied and compared but neither read nor written.
template <>
struct Schema<RightsDocument> {
    using R = RightsDocument;
    static constexpr const char* name = "RightsDocument";
    // The last entry names RightsDocument itself, so parents are handled through this same table
    // and may hold parents of their own; the depth is set by the data.
    static constexpr auto fields = fieldList(
        field("DOKUMENHAKID", &R::DOKUMENHAKID, kind::idText),
        field("WILAYAHID", &R::WILAYAHID, kind::idText),
        field("NAMAWILAYAH", &R::NAMAWILAYAH, kind::text),
        field("TIPEDOKUMENID", &R::TIPEDOKUMENID, kind::text),
        field("NOMOR", &R::NOMOR, kind::text),
        field("NIBEL", &R::NIBEL, kind::text),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("PRODUK", &R::PRODUK, kind::text),
        field("PKID", &R::PKID, kind::text),
        field("TANGGALENTRI", &R::TANGGALENTRI, kind::dateText),
        field("BERAKHIRHAK", &R::BERAKHIRHAK, kind::dateText),
        field("TANGGALREVALIDASI", &R::TANGGALREVALIDASI, kind::dateText),
        field("TANGGALVALIDASI", &R::TANGGALVALIDASI, kind::dateText),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text),
        field("TANGGALPERPANJANGAN", &R::TANGGALPERPANJANGAN, kind::dateText),
        field("TANGGALPEMBARUAN", &R::TANGGALPEMBARUAN, kind::dateText),
        field("KETERANGAN", &R::KETERANGAN, kind::text),
        field("CATATANHAKINDUK", &R::CATATANHAKINDUK, kind::text),
        field("RawHakInduk", "rawHakInduk", &R::rawHakInduk, kind::listOf<RightsDocument>)
    );
};
// Lets QList move records as raw bytes when it grows. That holds only while no member keeps a
// pointer into its own record.
Q_DECLARE_TYPEINFO(RightsDocument, Q_RELOCATABLE_TYPE);

// A decree (surat keputusan).
struct Decree {
    QString SURATKEPUTUSANID;
    std::optional<QString> NOMOR;
    std::optional<QString> CATATAN;
    std::optional<QString> TANGGAL;
    std::optional<QString> BERAKHIR;
    // A double in an optional: absent and 0 stay distinct, and operator== compares exactly, so a
    // recomputed amount that differs in its last bit makes the decree unequal.
    std::optional<double> NILAI;
    std::optional<qint64> PERIODE;
    std::optional<QString> NAMAPEGAWAI;
    std::optional<double> BPHTB;
    std::optional<QString> ANNAMA;
    std::optional<qint64> TIPEHAKID;
    std::optional<QString> KANTOR;
    std::optional<QString> LASTUPDATE;
    std::optional<qint64> WEWENANGSK;
    std::optional<QString> TIPE;
    std::optional<QString> TIPEDOKUMENID;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> STATUSHAPUS;

    // The declared constructors keep the record from being an aggregate: create it with Decree{}
    // and assign members by name, since a brace list of member values does not compile.
    LUMORA_RECORD_VALUE(Decree)
};

template <>
struct Schema<Decree> {
    using R = Decree;
    static constexpr const char* name = "Decree";
    // The kind has to suit the member's type: here integer goes with optional qint64,
    // decimalAsSent with optional double, and idText with the plain QString.
    static constexpr auto fields = fieldList(
        field("SURATKEPUTUSANID", &R::SURATKEPUTUSANID, kind::idText),
        field("NOMOR", &R::NOMOR, kind::text),
        field("CATATAN", &R::CATATAN, kind::text),
        field("TANGGAL", &R::TANGGAL, kind::dateText),
        field("BERAKHIR", &R::BERAKHIR, kind::dateText),
        field("NILAI", &R::NILAI, kind::decimalAsSent),
        field("PERIODE", &R::PERIODE, kind::integer),
        field("NAMAPEGAWAI", &R::NAMAPEGAWAI, kind::text),
        field("BPHTB", &R::BPHTB, kind::decimalAsSent),
        field("ANNAMA", &R::ANNAMA, kind::text),
        field("TIPEHAKID", &R::TIPEHAKID, kind::integer),
        field("KANTOR", &R::KANTOR, kind::text),
        field("LASTUPDATE", &R::LASTUPDATE, kind::dateText),
        field("WEWENANGSK", &R::WEWENANGSK, kind::integer),
        field("TIPE", &R::TIPE, kind::text),
        field("TIPEDOKUMENID", &R::TIPEDOKUMENID, kind::text),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(Decree, Q_RELOCATABLE_TYPE);

// A registry form (daftar isian) attached to a document.
struct RegistryForm {
    QString DIDOKUMENID;
    std::optional<QString> TIPEDOKUMENID;
    std::optional<QString> DOKUMENID;
    std::optional<QString> NOMOR;
    // A number here but a text in RelatedFile, so comparing the two years needs a conversion
    // first.
    std::optional<qint64> TAHUN;
    std::optional<QString> TANGGAL;
    std::optional<QString> KODEDI; // written without a blank, as "DI301"
    std::optional<QString> STATUSHAPUS;

    LUMORA_RECORD_VALUE(RegistryForm)
};

template <>
struct Schema<RegistryForm> {
    using R = RegistryForm;
    static constexpr const char* name = "RegistryForm";
    static constexpr auto fields = fieldList(
        field("DIDOKUMENID", &R::DIDOKUMENID, kind::idText),
        field("TIPEDOKUMENID", &R::TIPEDOKUMENID, kind::text),
        field("DOKUMENID", &R::DOKUMENID, kind::text),
        field("NOMOR", &R::NOMOR, kind::text),
        field("TAHUN", &R::TAHUN, kind::integer),
        field("TANGGAL", &R::TANGGAL, kind::dateText),
        field("KODEDI", &R::KODEDI, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(RegistryForm, Q_RELOCATABLE_TYPE);

// A related file (berkas terkait).
struct RelatedFile {
    // These keys are lower case, unlike those of the other records here. JSON keys are
    // case-sensitive, so "NOMOR" is a different key from "nomor".
    QString nomor;
    std::optional<QString> tahun; // text, unlike a registry form's year
    std::optional<QString> tanggal;

    LUMORA_RECORD_VALUE(RelatedFile)
};

template <>
struct Schema<RelatedFile> {
    using R = RelatedFile;
    static constexpr const char* name = "RelatedFile";
    static constexpr auto fields = fieldList(
        field("nomor", &R::nomor, kind::idText),
        field("tahun", &R::tahun, kind::text),
        field("tanggal", &R::tanggal, kind::dateText)
    );
};
Q_DECLARE_TYPEINFO(RelatedFile, Q_RELOCATABLE_TYPE);

RightsDocument parseRightsDocument(const QJsonObject& object);
QByteArray encodeRightsDocument(const RightsDocument& document);
Decree parseDecree(const QJsonObject& object);
QByteArray encodeDecree(const Decree& decree);
RegistryForm parseRegistryForm(const QJsonObject& object);
QByteArray encodeRegistryForm(const RegistryForm& form);
RelatedFile parseRelatedFile(const QJsonObject& object);
QByteArray encodeRelatedFile(const RelatedFile& file);
