#pragma once

#include "models/FieldTable.h"
#include "models/RecordValue.h"

// One register entry (catatan) of a book; members are named by their JSON keys.
struct RegisterEntry {
    QString CATATANID;
    QString DOKUMENHAKID;
    std::optional<QString> KODESPOPP;
    std::optional<QString> TIPE;
    std::optional<qint64> URUTAN;
    std::optional<QString> KOLOM1;
    std::optional<QString> KOLOM2;
    std::optional<QString> KOLOM3;
    std::optional<QString> KOLOM4;
    std::optional<QString> ANPENERBITAN;
    std::optional<QString> PEJABATPENERBITAN;
    std::optional<QString> NAMAPEJABATPENERBITAN;
    std::optional<QString> PEGAWAIPENERBITAN;
    std::optional<QString> NAMAPEGAWAIPENERBITAN;
    std::optional<QString> TANGGALPENERBITAN;
    std::optional<QString> SURATID;
    std::optional<QString> ARSIPPERMOHONANID;
    std::optional<QString> STATUS;
    std::optional<QString> TANGGALPENGESAHAN;
    std::optional<QString> KOLOM3PERTAMA;
    std::optional<QString> KOLOM3LOG;
    std::optional<QString> BPHTBTERHUTANG;
    std::optional<QString> PPHTERHUTANG;
    std::optional<QString> STATUSHAPUS;
    std::optional<QString> VERIFIKASI;
    qint64 TANPAPENERBITAN = 0;
    std::optional<QString> STATUSPEMULIHAN;
    // Set while the officer has ticked the entry's record page; never read or written.
    bool checked = false;

    LUMORA_RECORD_VALUE(RegisterEntry)
};

// Highest URUTAN first (an absent one counts 0); entries of one URUTAN keep their order. Books
// arrive in one order or the other: a list already in this order is only read, so a large one
// is neither copied (when shared) nor sorted again, and one lowest first with no URUTAN twice is
// turned round.
void orderEntriesHighestFirst(QList<RegisterEntry>& entries);

template <>
struct Schema<RegisterEntry> {
    using R = RegisterEntry;
    static constexpr const char* name = "RegisterEntry";
    static constexpr auto fields = fieldList(
        field("CATATANID", &R::CATATANID, kind::idText),
        field("DOKUMENHAKID", &R::DOKUMENHAKID, kind::idText),
        field("KODESPOPP", &R::KODESPOPP, kind::text),
        field("TIPE", &R::TIPE, kind::text),
        field("URUTAN", &R::URUTAN, kind::integer),
        field("KOLOM1", &R::KOLOM1, kind::kolomText),
        field("KOLOM2", &R::KOLOM2, kind::kolomText),
        field("KOLOM3", &R::KOLOM3, kind::kolomText),
        field("KOLOM4", &R::KOLOM4, kind::kolomText),
        field("ANPENERBITAN", &R::ANPENERBITAN, kind::text),
        field("PEJABATPENERBITAN", &R::PEJABATPENERBITAN, kind::text),
        field("NAMAPEJABATPENERBITAN", &R::NAMAPEJABATPENERBITAN, kind::text),
        field("PEGAWAIPENERBITAN", &R::PEGAWAIPENERBITAN, kind::text),
        field("NAMAPEGAWAIPENERBITAN", &R::NAMAPEGAWAIPENERBITAN, kind::text),
        field("TANGGALPENERBITAN", &R::TANGGALPENERBITAN, kind::dateText),
        field("SURATID", &R::SURATID, kind::text),
        field("ARSIPPERMOHONANID", &R::ARSIPPERMOHONANID, kind::text),
        field("STATUS", &R::STATUS, kind::text),
        field("TANGGALPENGESAHAN", &R::TANGGALPENGESAHAN, kind::dateText),
        field("KOLOM3PERTAMA", &R::KOLOM3PERTAMA, kind::text),
        field("KOLOM3LOG", &R::KOLOM3LOG, kind::text),
        field("BPHTBTERHUTANG", &R::BPHTBTERHUTANG, kind::text),
        field("PPHTERHUTANG", &R::PPHTERHUTANG, kind::text),
        field("STATUSHAPUS", &R::STATUSHAPUS, kind::text),
        field("VERIFIKASI", &R::VERIFIKASI, kind::text),
        readOnly("TANPAPENERBITAN", &R::TANPAPENERBITAN, kind::integerOrZero),
        field("STATUSPEMULIHAN", &R::STATUSPEMULIHAN, kind::text)
    );
};
Q_DECLARE_TYPEINFO(RegisterEntry, Q_RELOCATABLE_TYPE);

RegisterEntry parseRegisterEntry(const QJsonObject& object);
QByteArray encodeRegisterEntry(const RegisterEntry& entry);
