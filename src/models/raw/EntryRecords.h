#pragma once

#include "models/FieldTable.h"
#include "models/RightsDocuments.h"

// Supporting records of the entry raw records and the records of the register-note types.

// A registry form named by a transaction (daftar isian).
struct RegistryFormRef {
    QString KODEDI; // required: "DI301", "DI208", ... without a blank
    std::optional<QString> NOMOR;
    std::optional<qint64> TAHUN;
    std::optional<QString> TANGGAL;
    std::optional<QString> STATUSHAPUS;
    bool operator==(const RegistryFormRef&) const = default;
};

template <>
struct Schema<RegistryFormRef> {
    using R = RegistryFormRef;
    static constexpr const char* name = "RegistryFormRef";
    static constexpr auto fields = std::tuple{
        field("KODEDI", &R::KODEDI, kind::requiredText),
        field("NOMOR", &R::NOMOR, kind::text),
        field("TAHUN", &R::TAHUN, kind::integer),
        field("TANGGAL", &R::TANGGAL, kind::dateText),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text),
    };
};

// A tie from one entry to another (REFERENSI is the other entry's CATATANID).
struct EntryRelation {
    QString CATATANID;
    std::optional<QString> REFERENSI;
    std::optional<QString> STATUSHAPUS;
    bool operator==(const EntryRelation&) const = default;
};

template <>
struct Schema<EntryRelation> {
    using R = EntryRelation;
    static constexpr const char* name = "EntryRelation";
    static constexpr auto fields = std::tuple{
        field("CATATANID", &R::CATATANID, kind::idText),
        field("REFERENSI", &R::REFERENSI, kind::idTextKept),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text),
    };
};

struct Letter {
    QString SURATID;
    std::optional<QString> PEMBUATDOKUMEN;
    std::optional<QString> PERIHAL;
    std::optional<QString> KEPADA;
    std::optional<QString> SELAKU;
    std::optional<QString> NOMOR;
    std::optional<QString> TIPE;
    std::optional<QString> TANGGAL;
    std::optional<QString> STATUSHAPUS;
    bool operator==(const Letter&) const = default;
};

template <>
struct Schema<Letter> {
    using R = Letter;
    static constexpr const char* name = "Letter";
    static constexpr auto fields = std::tuple{
        field("SURATID", &R::SURATID, kind::idText),
        field("PEMBUATDOKUMEN", &R::PEMBUATDOKUMEN, kind::text),
        field("PERIHAL", &R::PERIHAL, kind::text),
        field("KEPADA", &R::KEPADA, kind::text),
        field("SELAKU", &R::SELAKU, kind::text),
        field("NOMOR", &R::NOMOR, kind::text),
        field("TIPE", &R::TIPE, kind::text),
        field("TANGGAL", &R::TANGGAL, kind::dateText),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text),
    };
};

struct Deed {
    std::optional<QString> NOMOR;
    std::optional<QString> TANGGAL;
    std::optional<QString> NAMANOTARIS;
    std::optional<QString> PEMBUATDOKUMENID;
    bool operator==(const Deed&) const = default;
};

template <>
struct Schema<Deed> {
    using R = Deed;
    static constexpr const char* name = "Deed";
    static constexpr auto fields = std::tuple{
        field("NOMOR", &R::NOMOR, kind::text),
        field("TANGGAL", &R::TANGGAL, kind::dateText),
        field("NAMANOTARIS", &R::NAMANOTARIS, kind::text),
        field("PEMBUATDOKUMENID", &R::PEMBUATDOKUMENID, kind::text),
    };
};

struct CourtRuling {
    std::optional<QString> NOMOR;
    std::optional<QString> TANGGAL;
    std::optional<QString> PEMBUATDOKUMEN;
    bool operator==(const CourtRuling&) const = default;
};

template <>
struct Schema<CourtRuling> {
    using R = CourtRuling;
    static constexpr const char* name = "CourtRuling";
    static constexpr auto fields = std::tuple{
        field("NOMOR", &R::NOMOR, kind::text),
        field("TANGGAL", &R::TANGGAL, kind::dateText),
        field("PEMBUATDOKUMEN", &R::PEMBUATDOKUMEN, kind::text),
    };
};

struct Regulation {
    std::optional<QString> NAMAKETENTUAN;
    std::optional<QString> NOMOR;
    std::optional<QString> TANGGAL;
    std::optional<QString> TENTANG;
    bool operator==(const Regulation&) const = default;
};

template <>
struct Schema<Regulation> {
    using R = Regulation;
    static constexpr const char* name = "Regulation";
    static constexpr auto fields = std::tuple{
        field("NAMAKETENTUAN", &R::NAMAKETENTUAN, kind::text),
        field("NOMOR", &R::NOMOR, kind::text),
        field("TANGGAL", &R::TANGGAL, kind::dateText),
        field("TENTANG", &R::TENTANG, kind::text),
    };
};

// The records that hold only the entry's id (the entry rules make them, nothing is fetched).
struct IdOnlyRawRecord {
    QString CATATANID;
    bool operator==(const IdOnlyRawRecord&) const = default;
};

template <>
struct Schema<IdOnlyRawRecord> {
    using R = IdOnlyRawRecord;
    static constexpr const char* name = "IdOnlyRawRecord";
    static constexpr auto fields = std::tuple{
        field("CATATANID", &R::CATATANID, kind::idText),
    };
};

struct PenetapanTanahTerlantarRawRecord {
    QString CATATANID;
    std::optional<QList<RegistryFormRef>> rawDaftarIsian;
    std::optional<QList<Decree>> rawSuratKeputusan;
    bool operator==(const PenetapanTanahTerlantarRawRecord&) const = default;
};

template <>
struct Schema<PenetapanTanahTerlantarRawRecord> {
    using R = PenetapanTanahTerlantarRawRecord;
    static constexpr const char* name = "PenetapanTanahTerlantarRawRecord";
    static constexpr auto fields = std::tuple{
        writeOnly("CATATANID", &R::CATATANID, kind::idText),
        field("rawDaftarIsian", "RAWDAFTARISIAN", &R::rawDaftarIsian, kind::listOf<RegistryFormRef>),
        field("rawSuratKeputusan", "RAWSURATKEPUTUSAN", &R::rawSuratKeputusan,
              kind::listOf<Decree>),
    };
};

// One record class serves DOKUMEN TERHUTANG and PELUNASAN DOKUMEN.
struct DokumenTerhutangRawRecord {
    QString CATATANID;
    std::optional<QList<EntryRelation>> rawCatatanRelasi;
    bool operator==(const DokumenTerhutangRawRecord&) const = default;
};

template <>
struct Schema<DokumenTerhutangRawRecord> {
    using R = DokumenTerhutangRawRecord;
    static constexpr const char* name = "DokumenTerhutangRawRecord";
    static constexpr auto fields = std::tuple{
        writeOnly("CATATANID", &R::CATATANID, kind::idText),
        field("rawCatatanRelasi", "RAWCATATANRELASI", &R::rawCatatanRelasi,
              kind::listOf<EntryRelation>),
    };
};

struct PerkaraPertanahanRawRecord {
    QString CATATANID;
    std::optional<QString> NOMORPERKARA;
    std::optional<QString> KAMAR;
    std::optional<QString> STATUS;
    std::optional<QString> VALIDSEJAK;
    std::optional<QString> VALIDSAMPAI;
    std::optional<QString> STATUSHAPUS;
    std::optional<QList<EntryRelation>> rawCatatanRelasi;
    bool operator==(const PerkaraPertanahanRawRecord&) const = default;
};

template <>
struct Schema<PerkaraPertanahanRawRecord> {
    using R = PerkaraPertanahanRawRecord;
    static constexpr const char* name = "PerkaraPertanahanRawRecord";
    static constexpr auto fields = std::tuple{
        writeOnly("CATATANID", &R::CATATANID, kind::idText),
        field("NOMORPERKARA", &R::NOMORPERKARA, kind::text),
        field("KAMAR", &R::KAMAR, kind::text),
        field("STATUS", &R::STATUS, kind::text),
        field("VALIDSEJAK", &R::VALIDSEJAK, kind::dateText),
        field("VALIDSAMPAI", &R::VALIDSAMPAI, kind::dateText),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text),
        field("rawCatatanRelasi", "RAWCATATANRELASI", &R::rawCatatanRelasi,
              kind::listOf<EntryRelation>),
    };
};
