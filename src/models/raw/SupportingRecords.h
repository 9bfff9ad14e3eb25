/*
 * Defines the plain value structs nested in raw records, each paired with a Schema specialization
 * that drives its reading and writing. The table binds a JSON key to a member and to a kind that
 * says how the value is read and written, so the parse and encode functions at the end need no
 * code per member. Plain members hold values such as ids and required texts; std::optional members
 * can also be unset. The order in each block matters: the struct must be complete before its table
 * takes member pointers, and the type trait must be declared before a Qt container of the type is
 * used.
 */
#pragma once

#include "models/FieldTable.h"
#include "models/RecordValue.h"

// The records that only the raw records of register entries carry. Members are named by their
// JSON keys; each table lists the keys in the order they are written.

// A registry form filled for the transaction ("DI301", "DI208", ...).
struct RegistryFormRef {
    // Not optional, in step with requiredText in the table; it says which form this is.
    QString KODEDI;
    std::optional<QString> NOMOR;
    // A 64-bit integer, read by kind::integer, whereas NOMOR stays text.
    std::optional<qint64> TAHUN;
    std::optional<QString> TANGGAL;
    std::optional<QString> STATUSHAPUS;

    // Compares member by member. An unset optional differs from one holding an empty text, so a
    // NOMOR that is unset and a NOMOR of "" make two forms unequal.
    bool operator==(const RegistryFormRef&) const = default;
};

// A new member needs a line in this table as well as in the struct. The compiler does not notice
// one that is left out.
template <>
struct Schema<RegistryFormRef> {
    using R = RegistryFormRef;
    static constexpr const char* name = "RegistryFormRef";
    // Entries are written from top to bottom, so moving a line changes the encoded bytes even
    // though the struct stays the same.
    static constexpr auto fields = fieldList(
        field("KODEDI", &R::KODEDI, kind::requiredText),
        field("NOMOR", &R::NOMOR, kind::text),
        field("TAHUN", &R::TAHUN, kind::integer),
        field("TANGGAL", &R::TANGGAL, kind::dateText),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
// Lets Qt containers move elements by copying their bytes. This holds while no member points into
// its own object; QString and optionals of it meet that, and a new member must too.
Q_DECLARE_TYPEINFO(RegistryFormRef, Q_RELOCATABLE_TYPE);

// A link from the entry to another register entry of the book.
struct EntryRelation {
    // Shares its key with the id of the enclosing raw record. They are separate: this one is read
    // from the relation's own object, while the raw record's stays empty after parsing an answer.
    QString CATATANID;
    QString REFERENSI;
    std::optional<QString> STATUSHAPUS;

    // The deletion mark takes part, so two relations with the same ids but a different STATUSHAPUS
    // are unequal.
    bool operator==(const EntryRelation&) const = default;
};

template <>
struct Schema<EntryRelation> {
    using R = EntryRelation;
    static constexpr const char* name = "EntryRelation";
    // Both ids use idText, the kind that RawRecord also uses for its entry id.
    static constexpr auto fields = fieldList(
        field("CATATANID", &R::CATATANID, kind::idText),
        field("REFERENSI", &R::REFERENSI, kind::idText),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(EntryRelation, Q_RELOCATABLE_TYPE);

// The deed members of a raw record. Everything except AKTAID may be unset, including the ids of
// the maker, the currency and the office, which the table therefore reads as plain optional text.
struct Deed {
    QString AKTAID;
    std::optional<QString> PEMBUATDOKUMENID;
    std::optional<QString> TIPEMATAUANGID;
    // Held as a double and mapped with decimalAsSent, like KURSRUPIAH below; both tables entries
    // must keep the same kind if they are to be written alike.
    std::optional<double> NILAI;
    std::optional<QString> KANTORID;
    std::optional<QString> NOMOR;
    std::optional<QString> TIPE;
    std::optional<QString> TANGGAL;
    std::optional<double> KURSRUPIAH;
    std::optional<QString> SERI;
    // The eleventh member here but the last entry in the table. The written order follows the
    // table, not this declaration.
    std::optional<QString> STATUSHAPUS;
    std::optional<QString> KODEAKTA;
    std::optional<QString> NAMANOTARIS;
    std::optional<QString> NAMAPPAIW;

    // Needs the matching LUMORA_RECORD_VALUE_CODE(Deed) line in SupportingRecords.cpp.
    LUMORA_RECORD_VALUE(Deed)
};

template <>
struct Schema<Deed> {
    using R = Deed;
    static constexpr const char* name = "Deed";
    // The deletion mark goes last in the written form, after the names.
    static constexpr auto fields = fieldList(
        field("AKTAID", &R::AKTAID, kind::idText),
        field("PEMBUATDOKUMENID", &R::PEMBUATDOKUMENID, kind::text),
        field("TIPEMATAUANGID", &R::TIPEMATAUANGID, kind::text),
        field("NILAI", &R::NILAI, kind::decimalAsSent),
        field("KANTORID", &R::KANTORID, kind::text),
        field("NOMOR", &R::NOMOR, kind::text),
        field("TIPE", &R::TIPE, kind::text),
        field("TANGGAL", &R::TANGGAL, kind::dateText),
        field("KURSRUPIAH", &R::KURSRUPIAH, kind::decimalAsSent),
        field("SERI", &R::SERI, kind::text),
        field("KODEAKTA", &R::KODEAKTA, kind::text),
        field("NAMANOTARIS", &R::NAMANOTARIS, kind::text),
        field("NAMAPPAIW", &R::NAMAPPAIW, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(Deed, Q_RELOCATABLE_TYPE);

// Has the same eleven keys as OfficialReport but its own type and order. Here TIPE is optional;
// there it is required.
struct Letter {
    QString SURATID;
    std::optional<QString> PEMBUATDOKUMEN;
    std::optional<QString> PERIHAL;
    std::optional<QString> KEPADA;
    std::optional<QString> SELAKU;
    std::optional<QString> NOMOR;
    std::optional<QString> TIPE;
    // Dates are kept as text; the table marks them with dateText rather than the plain text kind.
    std::optional<QString> TANGGAL;
    std::optional<double> NILAI;
    std::optional<QString> CATATAN;
    std::optional<QString> STATUSHAPUS;

    LUMORA_RECORD_VALUE(Letter)
};

template <>
struct Schema<Letter> {
    using R = Letter;
    static constexpr const char* name = "Letter";
    // SURATID is the only entry that is not optional. The order differs from OfficialReport, where
    // TIPE comes second instead of seventh, so the two tables cannot be shared.
    static constexpr auto fields = fieldList(
        field("SURATID", &R::SURATID, kind::idText),
        field("PEMBUATDOKUMEN", &R::PEMBUATDOKUMEN, kind::text),
        field("PERIHAL", &R::PERIHAL, kind::text),
        field("KEPADA", &R::KEPADA, kind::text),
        field("SELAKU", &R::SELAKU, kind::text),
        field("NOMOR", &R::NOMOR, kind::text),
        field("TIPE", &R::TIPE, kind::text),
        field("TANGGAL", &R::TANGGAL, kind::dateText),
        field("NILAI", &R::NILAI, kind::decimalAsSent),
        field("CATATAN", &R::CATATAN, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(Letter, Q_RELOCATABLE_TYPE);

// An official report: the keys of a letter in another order, its type required.
struct OfficialReport {
    QString SURATID;
    // A plain QString, unlike in Letter, because the table reads it with requiredText.
    QString TIPE;
    std::optional<QString> NOMOR;
    std::optional<QString> TANGGAL;
    std::optional<double> NILAI;
    std::optional<QString> CATATAN;
    std::optional<QString> PEMBUATDOKUMEN;
    std::optional<QString> SELAKU;
    std::optional<QString> KEPADA;
    std::optional<QString> PERIHAL;
    std::optional<QString> STATUSHAPUS;

    LUMORA_RECORD_VALUE(OfficialReport)
};

template <>
struct Schema<OfficialReport> {
    using R = OfficialReport;
    static constexpr const char* name = "OfficialReport";
    // After the two mandatory entries the optional ones follow, with PERIHAL just before the
    // deletion mark, whereas a letter writes PERIHAL third.
    static constexpr auto fields = fieldList(
        field("SURATID", &R::SURATID, kind::idText),
        field("TIPE", &R::TIPE, kind::requiredText),
        field("NOMOR", &R::NOMOR, kind::text),
        field("TANGGAL", &R::TANGGAL, kind::dateText),
        field("NILAI", &R::NILAI, kind::decimalAsSent),
        field("CATATAN", &R::CATATAN, kind::text),
        field("PEMBUATDOKUMEN", &R::PEMBUATDOKUMEN, kind::text),
        field("SELAKU", &R::SELAKU, kind::text),
        field("KEPADA", &R::KEPADA, kind::text),
        field("PERIHAL", &R::PERIHAL, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(OfficialReport, Q_RELOCATABLE_TYPE);

// Only the id is mandatory. The number, date, type and names may each be unset independently of
// the others.
struct CourtRuling {
    QString AMARPENGADILANID;
    std::optional<QString> NOMOR;
    std::optional<QString> TANGGAL;
    std::optional<QString> PEMBUATDOKUMEN;
    std::optional<QString> TIPE;
    std::optional<QString> NAMAPENGADILAN;
    std::optional<QString> NAMAPUTUSAN;
    std::optional<QString> STATUSHAPUS;

    LUMORA_RECORD_VALUE(CourtRuling)
};

template <>
struct Schema<CourtRuling> {
    using R = CourtRuling;
    static constexpr const char* name = "CourtRuling";
    // Here the table order and the member order agree, so the deletion mark is last in both.
    static constexpr auto fields = fieldList(
        field("AMARPENGADILANID", &R::AMARPENGADILANID, kind::idText),
        field("NOMOR", &R::NOMOR, kind::text),
        field("TANGGAL", &R::TANGGAL, kind::dateText),
        field("PEMBUATDOKUMEN", &R::PEMBUATDOKUMEN, kind::text),
        field("TIPE", &R::TIPE, kind::text),
        field("NAMAPENGADILAN", &R::NAMAPENGADILAN, kind::text),
        field("NAMAPUTUSAN", &R::NAMAPUTUSAN, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(CourtRuling, Q_RELOCATABLE_TYPE);

// A regulation cited by the transaction; it has no id and no deletion mark.
struct Regulation {
    // With all four members optional, a regulation with nothing set is a valid value; no member
    // can serve as a key to tell two regulations apart.
    std::optional<QString> NAMAKETENTUAN;
    std::optional<QString> NOMOR;
    std::optional<QString> TANGGAL;
    std::optional<QString> TENTANG;

    LUMORA_RECORD_VALUE(Regulation)
};

template <>
struct Schema<Regulation> {
    using R = Regulation;
    static constexpr const char* name = "Regulation";
    // No entry uses idText or requiredText, unlike the other tables here.
    static constexpr auto fields = fieldList(
        field("NAMAKETENTUAN", &R::NAMAKETENTUAN, kind::text),
        field("NOMOR", &R::NOMOR, kind::text),
        field("TANGGAL", &R::TANGGAL, kind::dateText),
        field("TENTANG", &R::TENTANG, kind::text)
    );
};
Q_DECLARE_TYPEINFO(Regulation, Q_RELOCATABLE_TYPE);

// A land right linked to a rights document.
struct RightsDocumentLink {
    // The link is identified by both ids together; neither is optional.
    QString HAKATASTANAHID;
    QString DOKUMENHAKID;
    std::optional<QString> STATUSHAPUS;

    LUMORA_RECORD_VALUE(RightsDocumentLink)
};

template <>
struct Schema<RightsDocumentLink> {
    using R = RightsDocumentLink;
    static constexpr const char* name = "RightsDocumentLink";
    // Both ids are idText, so they are read by the same rule as the ids of the other records.
    static constexpr auto fields = fieldList(
        field("HAKATASTANAHID", &R::HAKATASTANAHID, kind::idText),
        field("DOKUMENHAKID", &R::DOKUMENHAKID, kind::idText),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(RightsDocumentLink, Q_RELOCATABLE_TYPE);

// A land deed official. The service's record of the official carries personal data besides
// these seven members; it is type-tested and dropped, never kept or written.
struct DeedOfficial {
    QString PPATID;
    // A number, while PPATID is an id text; the table uses kind::integer for it.
    std::optional<qint64> TIPEPPATID;
    std::optional<QString> NAMA;
    std::optional<QString> TEMPATKEDUDUKANNOTARIS;
    std::optional<QString> GELARDEPAN;
    std::optional<QString> GELARBELAKANG;
    std::optional<QString> STATUSHAPUS;

    LUMORA_RECORD_VALUE(DeedOfficial)
};

template <>
struct Schema<DeedOfficial> {
    using R = DeedOfficial;
    static constexpr const char* name = "DeedOfficial";
    // Two sorts of entries: field binds a key to a member, and tested names a key and a kind but
    // no member. There are seven of the first and twenty-three of the second. Turning a tested
    // entry into a field would start keeping and writing personal data. TMTPENSIUN is tested as
    // text, not as a date like TANGGALSK.
    static constexpr auto fields = fieldList(
        field("PPATID", &R::PPATID, kind::idText),
        field("TIPEPPATID", &R::TIPEPPATID, kind::integer),
        field("NAMA", &R::NAMA, kind::text),
        field("TEMPATKEDUDUKANNOTARIS", &R::TEMPATKEDUDUKANNOTARIS, kind::text),
        field("GELARDEPAN", &R::GELARDEPAN, kind::text),
        field("GELARBELAKANG", &R::GELARBELAKANG, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text),
        tested("WILAYAHID", kind::idText),
        tested("NOID", kind::text),
        tested("ALAMAT", kind::text),
        tested("KOTA", kind::text),
        tested("NOSK", kind::text),
        tested("TANGGALSK", kind::dateText),
        tested("VALIDSAMPAI", kind::dateText),
        tested("NOMORTELEPON", kind::text),
        tested("TMTPENSIUN", kind::text),
        tested("NOSK2", kind::text),
        tested("TANGGALSK2", kind::dateText),
        tested("NOSKNOTARIS", kind::text),
        tested("TANGGALSKNOTARIS", kind::dateText),
        tested("ALAMATKANTOR", kind::text),
        tested("TEMPATLAHIR", kind::text),
        tested("TANGGALLAHIR", kind::dateText),
        tested("NIK", kind::text),
        tested("EMAIL", kind::text),
        tested("AGAMA", kind::text),
        tested("NPWP", kind::text),
        tested("STATUSPERKAWINAN", kind::text),
        tested("JENISKELAMIN", kind::text),
        tested("NOMORHP", kind::text)
    );
};
Q_DECLARE_TYPEINFO(DeedOfficial, Q_RELOCATABLE_TYPE);

// The agreement of a general-agreement entry (also the element of a land book's general
// agreements).
struct Agreement {
    // Read with requiredText, as is DOKUMENID, where the ids of the other records use idText. Keep
    // that difference when copying entries between tables.
    QString PERJANJIANID;
    QString DOKUMENID;
    std::optional<QString> TIPEPERJANJIAN;
    std::optional<QString> TANGGALDIBUAT;
    // The start and end of validity are separate optional texts; nothing here checks that one
    // precedes the other or that both are set.
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> KETERANGAN;
    std::optional<QString> STATUSHAPUS;

    LUMORA_RECORD_VALUE(Agreement)
};

template <>
struct Schema<Agreement> {
    using R = Agreement;
    static constexpr const char* name = "Agreement";
    // All three dates use dateText. The two validity dates are written after TANGGALDIBUAT and
    // before the remark.
    static constexpr auto fields = fieldList(
        field("PERJANJIANID", &R::PERJANJIANID, kind::requiredText),
        field("DOKUMENID", &R::DOKUMENID, kind::requiredText),
        field("TIPEPERJANJIAN", &R::TIPEPERJANJIAN, kind::text),
        field("TANGGALDIBUAT", &R::TANGGALDIBUAT, kind::dateText),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("KETERANGAN", &R::KETERANGAN, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(Agreement, Q_RELOCATABLE_TYPE);

// A land-registration information letter (SKPT). Its type goes out under "NAMAKKECA".
struct RegistrationInfoLetter {
    QString SKPTID;
    std::optional<QString> TANGGAL;
    std::optional<QString> NOMOR;
    std::optional<QString> KEPERLUAN;
    std::optional<QString> JALAN;
    std::optional<QString> NAMADESA;
    // Named after the key it is read from; the table gives it a second, different key for writing.
    std::optional<QString> TIPE;
    std::optional<QString> NOMORBIDANG;
    // A number mapped with decimalAsSent, whereas NOMORBIDANG and NOMORHAK are text.
    std::optional<double> LUAS;
    std::optional<QString> ATASNAMA;
    std::optional<QString> NOMORHAK;
    std::optional<QString> STATUSHAPUS;

    LUMORA_RECORD_VALUE(RegistrationInfoLetter)
};

template <>
struct Schema<RegistrationInfoLetter> {
    using R = RegistrationInfoLetter;
    static constexpr const char* name = "RegistrationInfoLetter";
    // The TIPE entry takes two keys, first the one read and then the one written. The other
    // entries take one key that serves both ways.
    static constexpr auto fields = fieldList(
        field("SKPTID", &R::SKPTID, kind::idText),
        field("TANGGAL", &R::TANGGAL, kind::dateText),
        field("NOMOR", &R::NOMOR, kind::text),
        field("KEPERLUAN", &R::KEPERLUAN, kind::text),
        field("JALAN", &R::JALAN, kind::text),
        field("NAMADESA", &R::NAMADESA, kind::text),
        field("TIPE", "NAMAKKECA", &R::TIPE, kind::text),
        field("NOMORBIDANG", &R::NOMORBIDANG, kind::text),
        field("LUAS", &R::LUAS, kind::decimalAsSent),
        field("ATASNAMA", &R::ATASNAMA, kind::text),
        field("NOMORHAK", &R::NOMORHAK, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text)
    );
};
Q_DECLARE_TYPEINFO(RegistrationInfoLetter, Q_RELOCATABLE_TYPE);

// Each parse and encode pair below works on a single object through the type's Schema. Parsing
// returns a new value and encoding leaves its argument unchanged.
RegistryFormRef parseRegistryFormRef(const QJsonObject& object);
QByteArray encodeRegistryFormRef(const RegistryFormRef& form);
EntryRelation parseEntryRelation(const QJsonObject& object);
QByteArray encodeEntryRelation(const EntryRelation& relation);
Deed parseDeed(const QJsonObject& object);
QByteArray encodeDeed(const Deed& deed);
Letter parseLetter(const QJsonObject& object);
QByteArray encodeLetter(const Letter& letter);
OfficialReport parseOfficialReport(const QJsonObject& object);
QByteArray encodeOfficialReport(const OfficialReport& report);
CourtRuling parseCourtRuling(const QJsonObject& object);
QByteArray encodeCourtRuling(const CourtRuling& ruling);
Regulation parseRegulation(const QJsonObject& object);
QByteArray encodeRegulation(const Regulation& regulation);
RightsDocumentLink parseRightsDocumentLink(const QJsonObject& object);
QByteArray encodeRightsDocumentLink(const RightsDocumentLink& link);
// The result carries the seven kept members only, so encoding it does not reproduce the object
// that was parsed.
DeedOfficial parseDeedOfficial(const QJsonObject& object);
QByteArray encodeDeedOfficial(const DeedOfficial& official);
Agreement parseAgreement(const QJsonObject& object);
QByteArray encodeAgreement(const Agreement& agreement);
// Reads the type from "TIPE", while encodeRegistrationInfoLetter writes it under the other key, so
// the two objects differ in that key.
RegistrationInfoLetter parseRegistrationInfoLetter(const QJsonObject& object);
QByteArray encodeRegistrationInfoLetter(const RegistrationInfoLetter& letter);
