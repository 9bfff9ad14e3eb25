/*
 * Builds the register entries and form references that the record-page tests pass to the page
 * functions.
 */
#pragma once

#include "models/BookDetails.h"
#include "recordpages/RecordPageContent.h"

#include <QStringList>

// A register entry as the record-page tests show it: all four columns, the recording date, the
// officer and the position.
inline RegisterEntry pageEntry(const QString& type, qint64 sequence = 3, const QString& id = QStringLiteral("c3"))
{
    RegisterEntry e;
    e.CATATANID = id;
    e.URUTAN = sequence;
    e.TIPE = type;
    // These columns cover inner and trailing breaks, outer spaces, a lone break and an absent
    // value.
    e.KOLOM1 = QStringLiteral("Kolom satu<br />baris dua<br />");
    e.KOLOM2 = QStringLiteral(" dua ");
    e.KOLOM3 = QStringLiteral("<br />");
    e.KOLOM4 = std::nullopt;
    e.TANGGALPENERBITAN = QStringLiteral("2021-03-05T00:00:00");
    e.NAMAPEGAWAIPENERBITAN = QStringLiteral("Budi");
    e.NAMAPEJABATPENERBITAN = QStringLiteral("Kepala Seksi");
    return e;
}

// Sets just id, sequence and type, which leads the pages to their placeholders.
inline RegisterEntry bareEntry(const QString& type)
{
    RegisterEntry e;
    e.CATATANID = QStringLiteral("c9");
    e.URUTAN = 9;
    e.TIPE = type;
    return e;
}

// Null arguments are stored unchanged; a form without number, year and date prints as "-/0".
inline RegistryFormRef form(const QString& code, std::optional<QString> number, std::optional<qint64> year,
                            std::optional<QString> date)
{
    RegistryFormRef f;
    f.KODEDI = code;
    f.NOMOR = std::move(number);
    f.TAHUN = year;
    f.TANGGAL = std::move(date);
    return f;
}
