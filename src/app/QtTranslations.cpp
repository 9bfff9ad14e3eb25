#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {

struct QtText {
    const char* english;
    const char* indonesian;
};

// The texts of Qt's dialogs that the scan upload, the printing and the standard buttons show,
// matched by their source text in any of Qt's own contexts.
constexpr QtText qtDialogTexts[] = {
    // Standard buttons.
    {"OK", "OK"},
    {"Save", "Simpan"},
    {"Save All", "Simpan Semua"},
    {"Open", "Buka"},
    {"&Yes", "&Ya"},
    {"Yes to &All", "Ya untuk &Semua"},
    {"&No", "&Tidak"},
    {"N&o to All", "T&idak untuk Semua"},
    {"Abort", "Batalkan"},
    {"Retry", "Coba Lagi"},
    {"Ignore", "Abaikan"},
    {"Close", "Tutup"},
    {"Cancel", "Batal"},
    {"Discard", "Buang"},
    {"Help", "Bantuan"},
    {"Apply", "Terapkan"},
    {"Reset", "Atur Ulang"},
    {"Restore Defaults", "Kembalikan Bawaan"},
    // The file chooser.
    {"Look in:", "Cari di:"},
    {"File &name:", "&Nama berkas:"},
    {"Files of type:", "Jenis berkas:"},
    {"&Open", "&Buka"},
    {"&Save", "&Simpan"},
    {"&Choose", "&Pilih"},
    {"Back", "Kembali"},
    {"Forward", "Maju"},
    {"Parent Directory", "Folder Induk"},
    {"Create New Folder", "Buat Folder Baru"},
    {"List View", "Tampilan Daftar"},
    {"Detail View", "Tampilan Rinci"},
    {"Sidebar", "Panel Samping"},
    {"Recent Places", "Tempat Terakhir"},
    {"All Files (*)", "Semua Berkas (*)"},
    {"New Folder", "Folder Baru"},
    {"&New Folder", "Folder &Baru"},
    {"&Delete", "&Hapus"},
    {"&Rename", "&Ganti Nama"},
    {"Show &hidden files", "Tampilkan berkas &tersembunyi"},
    {"Directory:", "Folder:"},
    {"Find Directory", "Cari Folder"},
    {"Save As", "Simpan Sebagai"},
    {"My Computer", "Komputer Saya"},
    {"Computer", "Komputer"},
    {"Name", "Nama"},
    {"Size", "Ukuran"},
    {"Type", "Jenis"},
    {"Date Modified", "Tanggal Diubah"},
    // The print dialog.
    {"Print", "Cetak"},
    {"&Print", "&Cetak"},
    {"&Options >>", "&Pilihan >>"},
    {"&Options <<", "&Pilihan <<"},
    {"Printer", "Pencetak"},
    {"&Name:", "&Nama:"},
    {"P&roperties", "P&roperti"},
    {"Location:", "Lokasi:"},
    {"Type:", "Jenis:"},
    {"Output &file:", "&Berkas keluaran:"},
    {"Local file", "Berkas lokal"},
    {"Print to File (PDF)", "Cetak ke Berkas (PDF)"},
    {"Write PDF file", "Tulis berkas PDF"},
    {"Print To File ...", "Cetak ke Berkas ..."},
    {"Copies", "Salinan"},
    {"Copies:", "Salinan:"},
    {"Collate", "Susun"},
    {"Reverse", "Urutan terbalik"},
    {"Options", "Pilihan"},
    {"Print range", "Rentang cetak"},
    {"Print all", "Cetak semua"},
    {"Pages from", "Halaman dari"},
    {"to", "sampai"},
    {"Pages", "Halaman"},
    {"Current Page", "Halaman Ini"},
    {"Selection", "Bagian terpilih"},
    {"Page Set:", "Kumpulan Halaman:"},
    {"All Pages", "Semua Halaman"},
    {"Odd Pages", "Halaman Ganjil"},
    {"Even Pages", "Halaman Genap"},
    {"Color Mode", "Mode Warna"},
    {"Color", "Berwarna"},
    {"Grayscale", "Skala abu-abu"},
    {"Duplex Printing", "Cetak Bolak-balik"},
    {"None", "Tidak ada"},
    {"Long side", "Sisi panjang"},
    {"Short side", "Sisi pendek"},
    {"Page size:", "Ukuran kertas:"},
    {"Paper source:", "Sumber kertas:"},
    {"Orientation", "Orientasi"},
    {"Portrait", "Tegak"},
    {"Landscape", "Mendatar"},
    {"Margins", "Margin"},
    {"Page Setup", "Pengaturan Halaman"},
    {"Print Preview", "Pratinjau Cetak"},
};

// Qt's own texts only: the program's texts are Indonesian already and never go through here.
class QtDialogTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!context || context[0] != 'Q' || !sourceText)
            return QString();
        const char* indonesian = QtTranslations::indonesianOf(sourceText);
        return indonesian ? QString::fromUtf8(indonesian) : QString();
    }
};

} // namespace

namespace QtTranslations {

const char* indonesianOf(const char* qtText)
{
    for (const QtText& t : qtDialogTexts)
        if (std::strcmp(t.english, qtText) == 0)
            return t.indonesian;
    return nullptr;
}

void install(QCoreApplication& app)
{
    // Installed last, asked first: the distribution's translation, where it has Indonesian,
    // takes precedence over the program's own few texts.
    app.installTranslator(new QtDialogTranslator(&app));
    auto* distribution = new QTranslator(&app);
    if (distribution->load(QLocale(QLocale::Indonesian, QLocale::Indonesia), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(distribution);
    else
        delete distribution;
}

} // namespace QtTranslations
