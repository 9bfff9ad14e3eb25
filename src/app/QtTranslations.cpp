/*
 * Gives Qt's own dialogs their Indonesian texts by chaining two translators on the application. Qt
 * asks the last installed one first: the distribution's file, if one loads, answers what it knows,
 * and what it leaves null falls to the translator here, which looks the English text up in a fixed
 * table. A text neither knows stays English. install() needs a living application object, which
 * then owns the translators.
 */
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {

// A plain pair of pointers to literals, so the table can be constexpr and its texts live as long
// as the program.
struct QtText {
    // Must equal the text Qt passes byte for byte, with ampersand, capitals and line breaks:
    // "Save" and "&Save" are two rows, as are "Copies" and "Copies:". A row off by one character
    // is never found.
    const char* english;
    // UTF-8. A placeholder such as %1 must stay, since Qt puts the file name in after the
    // translation. An ampersand marks the shortcut letter, which should differ among buttons shown
    // together: the four yes and no buttons have Y, S, T and I, as "T&idak untuk Semua" leaves T
    // to "&Tidak".
    const char* indonesian;
};

// The texts of Qt's dialogs that the scan upload, the printing and the standard buttons show,
// matched by their source text in any of Qt's own contexts.
constexpr QtText qtDialogTexts[] = {
    // Standard buttons.
    {"OK", "Oke"},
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
    // The file chooser, its context menu and its questions.
    {"Look in:", "Cari di:"},
    {"File &name:", "&Nama berkas:"},
    {"Files of type:", "Jenis berkas:"},
    {"&Open", "&Buka"},
    {"&Save", "&Simpan"},
    {"&Choose", "&Pilih"},
    {"Back", "Kembali"},
    {"Forward", "Maju"},
    {"Go back", "Kembali"},
    {"Go forward", "Maju"},
    {"Parent Directory", "Folder Induk"},
    {"Go to the parent directory", "Ke folder induk"},
    {"Create New Folder", "Buat Folder Baru"},
    {"Create a New Folder", "Buat folder baru"},
    {"List View", "Tampilan Daftar"},
    {"Detail View", "Tampilan Rinci"},
    {"Change to list view mode", "Ganti ke tampilan daftar"},
    {"Change to detail view mode", "Ganti ke tampilan rinci"},
    {"Sidebar", "Panel Samping"},
    {"List of places and bookmarks", "Daftar tempat dan markah"},
    {"Files", "Berkas"},
    {"Recent Places", "Tempat Terakhir"},
    {"All Files (*)", "Semua Berkas (*)"},
    {"New Folder", "Folder Baru"},
    {"&New Folder", "Folder &Baru"},
    {"&Delete", "&Hapus"},
    {"Delete", "Hapus"},
    {"&Rename", "&Ganti Nama"},
    {"Show &hidden files", "Tampilkan berkas &tersembunyi"},
    {"Are you sure you want to delete '%1'?", "Yakin akan menghapus '%1'?"},
    {"'%1' is write protected.\nDo you want to delete it anyway?",
     "'%1' dilindungi dari penulisan.\nTetap hapus?"},
    {"Could not delete directory.", "Folder tidak dapat dihapus."},
    {"Directory:", "Folder:"},
    {"Find Directory", "Cari Folder"},
    {"Save As", "Simpan Sebagai"},
    {"My Computer", "Komputer Saya"},
    {"Computer", "Komputer"},
    {"Drive", "Kandar"},
    {"Folder", "Folder"},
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
    {"Preview", "Pratinjau"},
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
    {"Output Settings", "Pengaturan Keluaran"},
    {"Print range", "Rentang cetak"},
    {"Print all", "Cetak semua"},
    {"Pages from", "Halaman dari"},
    {"to", "sampai"},
    {"Pages", "Halaman"},
    {"Current Page", "Halaman Ini"},
    {"Selection", "Bagian terpilih"},
    {"Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Tulis halaman atau rentang halaman dipisah koma; rentang ditulis dua angka dipisah tanda hubung. "
     "Misalnya 3,5-7,9 mencetak halaman 3, 5, 6, 7 dan 9."},
    {"Page Set:", "Kumpulan Halaman:"},
    {"All Pages", "Semua Halaman"},
    {"Odd Pages", "Halaman Ganjil"},
    {"Even Pages", "Halaman Genap"},
    {"Color Mode", "Mode Warna"},
    {"Color", "Berwarna"},
    {"Grayscale", "Skala abu-abu"},
    {"Duplex Printing", "Cetak Bolak-balik"},
    {"Double Sided Printing", "Cetak Bolak-balik"},
    {"Off", "Mati"},
    {"Long side binding", "Jilid sisi panjang"},
    {"Short side binding", "Jilid sisi pendek"},
    {"None", "Tidak ada"},
    {"Long side", "Sisi panjang"},
    {"Short side", "Sisi pendek"},
    // The printer properties: the page, the job options and the printer's own options.
    {"Printer Properties", "Properti Pencetak"},
    {"Page", "Halaman"},
    {"Job Options", "Pilihan Tugas"},
    {"Advanced", "Lanjutan"},
    {"There are conflicts in some options. Please fix them.",
     "Beberapa pilihan saling bertentangan. Perbaiki dahulu."},
    {"Paper", "Kertas"},
    {"Page size:", "Ukuran kertas:"},
    {"Width:", "Lebar:"},
    {"Height:", "Tinggi:"},
    {"Paper source:", "Sumber kertas:"},
    {"Custom", "Ukuran sendiri"},
    {"Millimeters (mm)", "Milimeter (mm)"},
    {"Points (pt)", "Poin (pt)"},
    {"Inches (in)", "Inci (in)"},
    {"Pica (P\xcc\xb8)", "Pika (P\xcc\xb8)"},
    {"Didot (DD)", "Didot (DD)"},
    {"Cicero (CC)", "Cicero (CC)"},
    {"Orientation", "Orientasi"},
    {"Portrait", "Tegak"},
    {"Landscape", "Mendatar"},
    {"Reverse portrait", "Tegak terbalik"},
    {"Reverse landscape", "Mendatar terbalik"},
    {"Margins", "Margin"},
    {"top margin", "margin atas"},
    {"bottom margin", "margin bawah"},
    {"left margin", "margin kiri"},
    {"right margin", "margin kanan"},
    {"Page Layout", "Tata Letak Halaman"},
    {"Pages per sheet:", "Halaman per lembar:"},
    {"Page order:", "Urutan halaman:"},
    {"Left to Right, Top to Bottom", "Kiri ke Kanan, Atas ke Bawah"},
    {"Left to Right, Bottom to Top", "Kiri ke Kanan, Bawah ke Atas"},
    {"Right to Left, Bottom to Top", "Kanan ke Kiri, Bawah ke Atas"},
    {"Right to Left, Top to Bottom", "Kanan ke Kiri, Atas ke Bawah"},
    {"Bottom to Top, Left to Right", "Bawah ke Atas, Kiri ke Kanan"},
    {"Bottom to Top, Right to Left", "Bawah ke Atas, Kanan ke Kiri"},
    {"Top to Bottom, Left to Right", "Atas ke Bawah, Kiri ke Kanan"},
    {"Top to Bottom, Right to Left", "Atas ke Bawah, Kanan ke Kiri"},
    {"Job", "Tugas"},
    {"Job Control", "Kendali Tugas"},
    {"Scheduled printing:", "Jadwal cetak:"},
    {"Print Immediately", "Cetak Segera"},
    {"Hold Indefinitely", "Tahan Tanpa Batas"},
    {"Day (06:00 to 17:59)", "Siang (06.00 sampai 17.59)"},
    {"Night (18:00 to 05:59)", "Malam (18.00 sampai 05.59)"},
    {"Second Shift (16:00 to 23:59)", "Giliran Kedua (16.00 sampai 23.59)"},
    {"Third Shift (00:00 to 07:59)", "Giliran Ketiga (00.00 sampai 07.59)"},
    {"Weekend (Saturday to Sunday)", "Akhir Pekan (Sabtu sampai Minggu)"},
    {"Specific Time", "Waktu Tertentu"},
    {"Billing information:", "Informasi tagihan:"},
    {"Job priority:", "Prioritas tugas:"},
    {"Banner Pages", "Halaman Pembatas"},
    {"Start:", "Awal:"},
    {"End:", "Akhir:"},
    {"Standard", "Standar"},
    {"Unclassified", "Tidak Terklasifikasi"},
    {"Confidential", "Konfidensial"},
    {"Classified", "Terklasifikasi"},
    {"Secret", "Rahasia"},
    {"Top Secret", "Sangat Rahasia"},
    {"Page Setup", "Pengaturan Halaman"},
    {"Print Preview", "Pratinjau Cetak"},
    // Tabs too many for their bar.
    {"Scroll Left", "Gulir ke Kiri"},
    {"Scroll Right", "Gulir ke Kanan"},
};

// Qt's own texts only: the program's texts are Indonesian already and never go through here.
class QtDialogTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    // A plain QTranslator counts as empty until it has loaded a file, and installing an empty one
    // sends no LanguageChange event and returns false. The texts here come from the table, so the
    // class has to say itself that it has some.
    bool isEmpty() const override { return false; }
    // Asked for the texts that translators installed later left unanswered. A null string means no
    // answer here, and Qt looks further, in the end showing the source text; returning the source
    // text instead would stop that search.
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        // One English text has one Indonesian text here, whichever dialog shows it, and no row has
        // plural forms, so neither the hint nor the count could change the answer.
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // The context names the class that asks: "Close" from QPlatformTheme goes on to the table,
        // "Close" from AppRoot gets null. Only the first letter is tested, so a program class
        // starting with Q would pass too.
        if (!context || context[0] != 'Q' || !sourceText)
            return QString();
        const char* indonesian = QtTranslations::indonesianOf(sourceText);
        // Rows may hold bytes beyond ASCII, as the pica unit does; a Latin-1 conversion would turn
        // those into wrong letters.
        return indonesian ? QString::fromUtf8(indonesian) : QString();
    }
};

} // namespace

namespace QtTranslations {

// Returns a pointer into the table, which the caller must not free, or null without a match.
// qtText must not be null, as strcmp() reads it; translate() sorts that case out before calling.
const char* indonesianOf(const char* qtText)
{
    // The first equal row wins, so a second row with the same English text would never be reached.
    for (const QtText& t : qtDialogTexts)
        if (std::strcmp(t.english, qtText) == 0)
            return t.indonesian;
    return nullptr;
}

// Runs before the first window is made, as in main(), so that widgets take the texts and the
// locale as they are built. Each call adds translators of its own.
void install(QCoreApplication& app)
{
    // Numbers, dates and paper measures in Qt's dialogs follow the default locale; the
    // program's own texts and formats name their locale themselves.
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    // Installed last, asked first: the distribution's translation, where it has Indonesian,
    // takes precedence over the program's own few texts.
    app.installTranslator(new QtDialogTranslator(&app));
    // On the heap with the application as parent, because Qt keeps only the pointer: an installed
    // translator must outlive this function.
    auto* distribution = new QTranslator(&app);
    // Looks in Qt's translations folder for names such as qtbase_id.qm. When none loads, the
    // translator was never installed and can go at once. A loaded file need not be complete: a
    // text it lacks comes back null and falls to the table.
    if (distribution->load(QLocale(QLocale::Indonesian, QLocale::Indonesia), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(distribution);
    else
        delete distribution;
}

} // namespace QtTranslations
