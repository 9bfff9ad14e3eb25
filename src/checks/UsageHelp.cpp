/*
 * Builds each page's help as four lines: the heading, that page's own first step, and steps 2 and
 * 3, which the pages share. A change to the shared steps in helpLines therefore reaches all three
 * texts, while the first step carries its own "1. " prefix.
 */
#include "checks/UsageHelp.h"

namespace {
QStringList helpLines(const QString& firstStep)
{
    return {QStringLiteral("Cara penggunaan: "), firstStep,
            QStringLiteral("2. Klik salah satu baris hasil pencarian untuk menampilkan informasi validitas struktur data"),
            QStringLiteral("3. Jika semuanya sudah valid, lanjutkan ke pemeriksaan kesesuaian informasi'")};
}
} // namespace

QStringList landBookHelpLines()
{
    return helpLines(QStringLiteral("1. Isi jenis hak, nama desa dan nomor hak, kemudian klik tombol 'Cari Buku Tanah'"));
}

QStringList surveyDocumentHelpLines()
{
    return helpLines(QStringLiteral("1. Isi jenis hak, nama desa dan nomor hal, kemudian klik tombol 'Cari Surat Ukur'"));
}

QStringList floorPlanHelpLines()
{
    return helpLines(QStringLiteral("1. Isi jenis hak, nama desa dan nomor hal, kemudian klik tombol 'Cari Buku Tanah'"));
}
