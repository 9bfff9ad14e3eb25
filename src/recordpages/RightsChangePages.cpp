#include "recordpages/RightsChangePages.h"

#include "recordpages/HolderLines.h"
#include "recordpages/NumberRanges.h"
#include "recordpages/RecordPageBuilder.h"
#include "recordpages/RegistryFormLines.h"
#include "models/ListOf.h"

RecordPageContent LandBookPerubahanPenggunaanTanahRecordPage(
    const RecordPageInput<IzinPerubahanPenggunaanTanahRawRecord, LandBookDetail>& in)
{
    RecordFrame frame = RecordFrames::rightsChanges();
    frame.kolom = RecordFrames::kolomWithoutBlank();
    frame.text = RecordFrames::separatorsWithColons(QStringLiteral("\nTanggal pencatatan : "));
    frame.screen = RecordFrames::separatorsWithColons(QStringLiteral("Tanggal Pencatatan : "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    // The remark names the forms after the recording line; the screen lists them above it.
    page.recordingText();
    addRegistryFormText(page, in.record->rawDaftarIsian, QStringLiteral("\n"));
    page.gap();
    addRegistryFormBlock(page, in.record->rawDaftarIsian, QStringLiteral("Daftar Isian :"));
    page.gap();
    page.recordingLine();
    return page.take();
}

RecordPageContent LandBookPerubahanHakRecordPage(const RecordPageInput<PeningkatanHakRawRecord, LandBookDetail>& in)
{
    RecordFrame frame = RecordFrames::rightsChanges();
    frame.text = RecordFrames::separatorsSpaced(QStringLiteral("\nTanggal pencatatan: "));
    frame.screen = RecordFrames::separatorsWithColons(QStringLiteral("Tanggal Pencatatan : "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    const PeningkatanHakRawRecord& r = *in.record;
    const QList<Decree> decrees = r.rawSuratKeputusan.value_or(QList<Decree>());
    const QList<RightsDocument> books = r.rawDokumenHak.value_or(QList<RightsDocument>());
    const auto signer = [](const Decree& d) { return d.NAMAPEGAWAI.value_or(QStringLiteral("Tidak tercatat")); };
    const auto bookLine = [](const RightsDocument& b) {
        return b.NOMOR.value_or(QString()) + u' ' + b.NAMAWILAYAH.value_or(QString());
    };

    page.recordingText();
    for (const Decree& d : decrees)
        page.text(QStringLiteral("\nNomor SK: ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Ditandatangani oleh: ")
                  + signer(d) + QStringLiteral(", Tanggal: ") + formatRecordDate(d.TANGGAL));
    page.text(QStringLiteral("\nProduk Buku Tanah:"));
    for (const RightsDocument& b : books)
        page.text(u'\n' + bookLine(b));

    page.gap();
    page.recordingLine();
    page.gap();
    if (r.rawDokumenHak)
        page.line(QStringLiteral("Produk Buku Tanah:"));
    for (const RightsDocument& b : books)
        page.line(bookLine(b));
    page.gap();
    for (const Decree& d : decrees)
        page.line(QStringLiteral("Nomor Surat Keputusan : ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
                  + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + signer(d));
    return page.take();
}

RecordPageContent LandBookPemecahanRecordPage(const RecordPageInput<PemecahanRawRecord, LandBookDetail>& in)
{
    RecordFrame frame = RecordFrames::rightsChanges();
    frame.text = RecordFrames::separatorsSpaced(QStringLiteral("\nTanggal pencatatan: "));
    frame.screen = RecordFrames::separatorsWithColons(QStringLiteral("Tanggal Pencatatan: "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    const QString products = formatProductBooks(in.record->rawDokumenHak);
    page.recordingText();
    page.text(QStringLiteral("\nProduk Buku Tanah:"));
    page.text(u'\n' + products);
    page.gap();
    page.recordingLine();
    page.gap();
    page.line(QStringLiteral("Produk Buku Tanah: ") + products);
    return page.take();
}

RecordPageContent StrataBookPemecahanRecordPage(const RecordPageInput<PemecahanRawRecord, StrataBookDetail>& in)
{
    RecordFrame frame = RecordFrames::rightsChanges();
    frame.text = RecordFrames::separatorsSpaced(QStringLiteral("\nTanggal pencatatan: "));
    frame.screen = RecordFrames::separatorsWithColons(QStringLiteral("Tanggal Pencatatan: "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    // The strata-title book lists its products one per line, as they came.
    QStringList listed;
    for (const RightsDocument& b : listOf(in.record->rawDokumenHak))
        listed.append(b.NOMOR.value_or(QString()) + u' ' + b.NAMAWILAYAH.value_or(QString()));
    page.recordingText();
    page.text(QStringLiteral("\nProduk Buku Tanah:"));
    for (const QString& l : listed)
        page.text(u'\n' + l);
    page.gap();
    page.recordingLine();
    page.gap();
    page.line(QStringLiteral("Produk Buku Tanah:"));
    for (const QString& l : listed)
        page.line(l);
    return page.take();
}

QString deedMakerName(const Deed& deed, const std::optional<QList<DeedOfficial>>& officials)
{
    if (deed.PEMBUATDOKUMENID && officials)
        for (const DeedOfficial& o : *officials)
            if (o.PPATID == *deed.PEMBUATDOKUMENID)
                return o.NAMA.value_or(QStringLiteral("Tidak tercatat"));
    return QStringLiteral("Tidak tercatat");
}

namespace {

// A decree of a grant, renewal or extension: number, signer, date in the remark; number, date,
// "Dibuat oleh" signer on the screen.
QString grantDecreeTextLine(const Decree& d)
{
    return QStringLiteral("\nSurat Keputusan: Nomor ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Ditandatangani oleh: ")
        + d.NAMAPEGAWAI.value_or(QStringLiteral("Tidak tercatat")) + QStringLiteral(", Tanggal: ") + formatRecordDate(d.TANGGAL);
}

QString grantDecreeScreenLine(const Decree& d)
{
    return QStringLiteral("Nomor Surat Keputusan : ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
        + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + d.NAMAPEGAWAI.value_or(QStringLiteral("Tidak tercatat"));
}

// The lines a rights-on-rights page adds after its product line, in both streams.
struct HakDiatasHakExtra {
    QStringList text;
    QStringList screen;
};

template <class Record>
RecordPageContent hakDiatasHakPageOf(const RecordPageInput<Record, LandBookDetail>& in, const QString& productLabel,
                                     const HakDiatasHakExtra& extra, bool extraBlock)
{
    RecordFrame frame = RecordFrames::rightsChanges();
    frame.text = RecordFrames::separatorsSpaced(QStringLiteral("\nTanggal pencatatan: "));
    frame.screen = RecordFrames::separatorsWithColons(QStringLiteral("Tanggal Pencatatan: "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    const QString products = formatProductBooks(in.record->rawDokumenHak);
    page.recordingText();
    page.text(u'\n' + productLabel + u':' + u'\n' + products);
    for (const QString& t : extra.text)
        page.text(t);
    page.gap();
    page.recordingLine();
    page.gap();
    page.line(productLabel + QStringLiteral(": ") + products);
    if (extraBlock) {
        page.gap();
        for (const QString& l : extra.screen)
            page.line(l);
    }
    return page.take();
}

} // namespace

RecordPageContent LandBookHakDiatasHakRecordPage(const RecordPageInput<HakDiatasHakRawRecord, LandBookDetail>& in)
{
    return hakDiatasHakPageOf(in, QStringLiteral("Produk Buku Tanah"), {}, false);
}

RecordPageContent LandBookPenghapusanHakDiatasHakRecordPage(
    const RecordPageInput<PenghapusanHakDiatasHakRawRecord, LandBookDetail>& in)
{
    return hakDiatasHakPageOf(in, QStringLiteral("Buku Tanah Yang Dihapus"), {}, false);
}

RecordPageContent LandBookPemberianHakDiatasHakRecordPage(
    const RecordPageInput<PemberianHakDiatasHakRawRecord, LandBookDetail>& in)
{
    HakDiatasHakExtra extra;
    for (const Decree& d : listOf(in.record->rawSuratKeputusan)) {
        extra.text.append(grantDecreeTextLine(d));
        extra.screen.append(grantDecreeScreenLine(d));
    }
    return hakDiatasHakPageOf(in, QStringLiteral("Produk Buku Tanah"), extra, true);
}

RecordPageContent LandBookPendaftaranHakDiatasHakRecordPage(
    const RecordPageInput<PendaftaranHakDiatasHakRawRecord, LandBookDetail>& in)
{
    HakDiatasHakExtra extra;
    for (const Deed& d : listOf(in.record->rawAkta)) {
        if (!isLive(d))
            continue;
        const QString rest = d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal: ") + formatRecordDate(d.TANGGAL)
            + QStringLiteral(", Dibuat oleh: ") + deedMakerName(d, in.record->rawPPAT);
        extra.text.append(QStringLiteral("\nNomor Akta: ") + rest);
        extra.screen.append(QStringLiteral("Nomor Akta : ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
                            + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ")
                            + deedMakerName(d, in.record->rawPPAT));
    }
    return hakDiatasHakPageOf(in, QStringLiteral("Produk Buku Tanah"), extra, true);
}

namespace {

// How the renewal and extension pages name their right's date and their land books.
enum class RenewalProducts { Compressed, Listed, None };
// Where the holders of the entry's land right stand in the page text, if at all; on the screen
// they always close the page.
enum class RenewalHolders { None, BeforeDate, AfterDates };
enum class ValidityLine { None, ScreenOnly, Both };

struct RenewalWording {
    QString dateLabel; // "Tanggal pembaruan: " or "Tanggal perpanjangan: "
    std::optional<QString> RightsDocument::*date;
    RenewalProducts products;
    ValidityLine validity = ValidityLine::None;
    RenewalHolders holders = RenewalHolders::None;
};

template <class Record, class Detail>
RecordPageContent renewalPageOf(const RecordPageInput<Record, Detail>& in, const RenewalWording& w)
{
    RecordFrame frame = RecordFrames::rightsChanges();
    frame.text = RecordFrames::separatorsSpaced(QStringLiteral("\nTanggal pencatatan: "));
    frame.screen = RecordFrames::separatorsWithColons(QStringLiteral("Tanggal Pencatatan : "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    const Record& r = *in.record;
    const QList<Decree> decrees = r.rawSuratKeputusan.value_or(QList<Decree>());
    const QList<RightsDocument> books = r.rawDokumenHak.value_or(QList<RightsDocument>());
    // Only the first rights document gives the right's dates; it is valid until its renewal
    // date, or the end of the right when it has none.
    const RightsDocument* first = books.isEmpty() ? nullptr : &books.first();
    const QString rightDate = formatRecordDate(first ? first->*w.date : std::optional<QString>());
    const QString validUntil = formatRecordDate(
        first ? (first->TANGGALPEMBARUAN ? first->TANGGALPEMBARUAN : first->BERAKHIRHAK) : std::optional<QString>());
    QStringList listed;
    for (const RightsDocument& b : books)
        listed.append(b.NOMOR.value_or(QString()) + u' ' + b.NAMAWILAYAH.value_or(QString()));
    const LandRight* right = w.holders != RenewalHolders::None && in.detail
        ? findEntryLandRight(in.detail->rawHakAtasTanah, in.entry)
        : nullptr;
    const QList<Owner> owners = right ? right->RAWPEMILIK.value_or(QList<Owner>()) : QList<Owner>();
    const QString status = QStringLiteral("Status kepemilikan: ") + holdingStatusWord(right);
    const auto holdersText = [&] {
        page.text(QStringLiteral("\nPemegang Hak:"));
        for (const Owner& o : owners)
            page.text(u'\n' + formatOwnerLine(o, PartyWording::PageText));
        page.text(u'\n' + status);
    };

    addRegistryFormText(page, r.rawDaftarIsian, QStringLiteral("\n"));
    page.recordingText();
    for (const Decree& d : decrees)
        page.text(grantDecreeTextLine(d));
    if (w.holders == RenewalHolders::BeforeDate)
        holdersText();
    page.text(u'\n' + w.dateLabel + rightDate);
    if (w.validity == ValidityLine::Both)
        page.text(QStringLiteral("\nBerlaku hingga: ") + validUntil);
    if (w.holders == RenewalHolders::AfterDates)
        holdersText();
    if (w.products == RenewalProducts::Compressed)
        page.text(u'\n' + formatProductBooks(r.rawDokumenHak));
    if (w.products == RenewalProducts::Listed) {
        page.text(QStringLiteral("\nProduk Buku Tanah:"));
        for (const QString& l : listed)
            page.text(u'\n' + l);
    }

    page.gap();
    addRegistryFormBlock(page, r.rawDaftarIsian, QStringLiteral("Daftar Isian:"));
    page.gap();
    page.recordingLine();
    page.gap();
    for (const Decree& d : decrees)
        page.line(grantDecreeScreenLine(d));
    page.line(w.dateLabel + rightDate);
    if (w.validity != ValidityLine::None)
        page.line(QStringLiteral("Berlaku hingga: ") + validUntil);
    if (w.products == RenewalProducts::Compressed)
        page.line(QStringLiteral("Produk Buku Tanah: ") + formatProductBooks(r.rawDokumenHak));
    if (w.products == RenewalProducts::Listed) {
        page.line(QStringLiteral("Produk Buku Tanah"));
        for (const QString& l : listed)
            page.line(l);
    }
    if (w.holders != RenewalHolders::None) {
        page.gap();
        page.line(QStringLiteral("Penerima Hak:"));
        for (const Owner& o : owners)
            page.line(formatOwnerLine(o, PartyWording::Screen));
        page.gap();
        page.line(status);
    }
    return page.take();
}

RenewalWording renewalOfJointLand(RenewalHolders holders)
{
    return {QStringLiteral("Tanggal pembaruan: "), &RightsDocument::TANGGALPEMBARUAN, RenewalProducts::Listed,
            ValidityLine::None, holders};
}

RenewalWording extensionOfJointLand(ValidityLine validity, RenewalHolders holders)
{
    return {QStringLiteral("Tanggal perpanjangan: "), &RightsDocument::TANGGALPERPANJANGAN, RenewalProducts::None,
            validity, holders};
}

} // namespace

RecordPageContent LandBookPembaruanHakRecordPage(const RecordPageInput<PembaruanHakRawRecord, LandBookDetail>& in)
{
    return renewalPageOf(in, {QStringLiteral("Tanggal pembaruan: "), &RightsDocument::TANGGALPEMBARUAN, RenewalProducts::Listed});
}

RecordPageContent LandBookPembaruanHakLanjutanRecordPage(const RecordPageInput<PembaruanHakRawRecord, LandBookDetail>& in)
{
    return renewalPageOf(in, {QStringLiteral("Tanggal pembaruan: "), &RightsDocument::TANGGALPEMBARUAN, RenewalProducts::Compressed});
}

RecordPageContent LandBookPerpanjanganHakRecordPage(const RecordPageInput<PerpanjanganHakRawRecord, LandBookDetail>& in)
{
    return renewalPageOf(in, {QStringLiteral("Tanggal perpanjangan: "), &RightsDocument::TANGGALPERPANJANGAN, RenewalProducts::None});
}

RecordPageContent LandBookPerpanjanganHakLanjutanRecordPage(
    const RecordPageInput<PerpanjanganHakRawRecord, LandBookDetail>& in)
{
    return renewalPageOf(in, {QStringLiteral("Tanggal perpanjangan: "), &RightsDocument::TANGGALPERPANJANGAN, RenewalProducts::Compressed});
}

RecordPageContent LandBookPembaruanHakTanahBersamaRecordPage(
    const RecordPageInput<PembaruanHakTanahBersamaRawRecord, LandBookDetail>& in)
{
    return renewalPageOf(in, renewalOfJointLand(RenewalHolders::BeforeDate));
}

RecordPageContent LandBookPerpanjanganHakTanahBersamaRecordPage(
    const RecordPageInput<PerpanjanganHakTanahBersamaRawRecord, LandBookDetail>& in)
{
    return renewalPageOf(in, extensionOfJointLand(ValidityLine::Both, RenewalHolders::AfterDates));
}

RecordPageContent StrataBookPembaruanHakTanahBersamaRecordPage(
    const RecordPageInput<PembaruanHakTanahBersamaHmsrsRawRecord, StrataBookDetail>& in)
{
    return renewalPageOf(in, renewalOfJointLand(RenewalHolders::None));
}

RecordPageContent StrataBookPerpanjanganHakTanahBersamaRecordPage(
    const RecordPageInput<PerpanjanganHakTanahBersamaHmsrsRawRecord, StrataBookDetail>& in)
{
    return renewalPageOf(in, extensionOfJointLand(ValidityLine::ScreenOnly, RenewalHolders::None));
}

namespace {

// How the release, cancellation and deletion pages differ: the screen's recording label, the
// text between a ruling's kind and number on the screen, and whether regulations are listed.
struct ReleaseWording {
    QString screenRecording;
    QString rulingSeparator;
    bool regulations;
    bool owners = false; // the holders of the entry's land right and its status close the page
    // The strata-title cancellation of a transfer names its rulings in the page text only,
    // by this label in place of their kind.
    std::optional<QString> rulingTextLabel = std::nullopt;
};

template <class Record, class Detail>
RecordPageContent releasePageOf(const RecordPageInput<Record, Detail>& in, const ReleaseWording& w)
{
    const LandRight* right = w.owners && in.detail ? findEntryLandRight(in.detail->rawHakAtasTanah, in.entry) : nullptr;
    const QList<Owner> owners = right ? right->RAWPEMILIK.value_or(QList<Owner>()) : QList<Owner>();
    const QString status = QStringLiteral("Status kepemilikan: ") + holdingStatusWord(right);
    RecordFrame frame = RecordFrames::rightsChanges();
    frame.text = RecordFrames::separatorsWithColons(QStringLiteral("\nTanggal Pencatatan: "));
    frame.screen = RecordFrames::separatorsWithColons(w.screenRecording);
    RecordPageBuilder page(frame, in.entry, in.checked);
    const Record& r = *in.record;
    const QList<Letter> letters = r.rawSurat.value_or(QList<Letter>());
    const QList<Decree> decrees = r.rawSuratKeputusan.value_or(QList<Decree>());
    const QList<Deed> deeds = r.rawAkta.value_or(QList<Deed>());
    const QList<CourtRuling> rulings = r.rawAmarPengadilan.value_or(QList<CourtRuling>());
    QList<Regulation> regulations;
    if constexpr (requires { r.rawPeraturan; })
        if (w.regulations)
            regulations = r.rawPeraturan.value_or(QList<Regulation>());
    const auto regulationLine = [](const Regulation& g) {
        return g.NAMAKETENTUAN.value_or(QString()) + QStringLiteral(" Nomor : ") + g.NOMOR.value_or(QString())
            + QStringLiteral(", Tanggal: ") + formatRecordDate(g.TANGGAL);
    };

    addRegistryFormText(page, r.rawDaftarIsian);
    page.recordingText();
    for (const CourtRuling& c : rulings)
        page.text(u'\n' + w.rulingTextLabel.value_or(QStringLiteral("Nomor ") + c.TIPE.value_or(QString()) + QStringLiteral(": "))
                  + c.NOMOR.value_or(QString())
                  + QStringLiteral(", Ditandatangani oleh: ") + c.PEMBUATDOKUMEN.value_or(QStringLiteral("Tidak tercatat"))
                  + QStringLiteral(", Tanggal: ") + formatRecordDate(c.TANGGAL));
    for (const Deed& d : deeds)
        if (isLive(d))
            page.text(QStringLiteral("\nNomor Akta: ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal: ")
                      + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + d.NAMANOTARIS.value_or(QString()));
    for (const Decree& d : decrees)
        page.text(QStringLiteral("\nNomor SK: ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Ditandatangani oleh: ")
                  + d.NAMAPEGAWAI.value_or(QStringLiteral("Tidak tercatat")) + QStringLiteral(", Tanggal: ")
                  + formatRecordDate(d.TANGGAL));
    for (const Letter& l : letters)
        page.text(QStringLiteral("\nNomor Surat: ") + l.NOMOR.value_or(QString()) + QStringLiteral(", Ditandatangani oleh: ")
                  + l.PEMBUATDOKUMEN.value_or(QStringLiteral("Tidak tercatat")) + QStringLiteral(", Tanggal: ")
                  + formatRecordDate(l.TANGGAL));
    for (const Regulation& g : regulations)
        page.text(QStringLiteral("\n ") + regulationLine(g));
    if (w.owners) {
        for (const Owner& o : owners)
            page.text(u'\n' + formatOwnerLine(o, PartyWording::PageText));
        page.text(u'\n' + status);
    }

    // Each group after a small gap; an empty group adds none.
    page.gap();
    addRegistryFormBlock(page, r.rawDaftarIsian, QStringLiteral("Daftar Isian:"));
    page.gap();
    page.recordingLine();
    QStringList documents;
    for (const Letter& l : letters)
        documents.append(QStringLiteral("Nomor Surat : ") + l.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
                         + formatRecordDate(l.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + l.PEMBUATDOKUMEN.value_or(QString()));
    for (const Decree& d : decrees)
        documents.append(QStringLiteral("Nomor Surat Keputusan : ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
                         + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ")
                         + d.NAMAPEGAWAI.value_or(QStringLiteral("Tidak tercatat")));
    for (const Deed& d : deeds)
        documents.append(QStringLiteral("Nomor Akta : ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
                         + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + d.NAMANOTARIS.value_or(QString()));
    for (const CourtRuling& c : w.rulingTextLabel ? QList<CourtRuling>() : rulings)
        documents.append(QStringLiteral("Nomor ") + c.TIPE.value_or(QString()) + w.rulingSeparator + c.NOMOR.value_or(QString())
                         + QStringLiteral(", Tanggal : ") + formatRecordDate(c.TANGGAL) + QStringLiteral(", Dibuat oleh: ")
                         + c.PEMBUATDOKUMEN.value_or(QString()));
    for (const Regulation& g : regulations)
        documents.append(regulationLine(g));
    if (!documents.isEmpty())
        page.gap();
    for (const QString& l : documents)
        page.line(l);
    if (w.owners) {
        page.gap();
        page.line(QStringLiteral("Penerima Hak:"));
        for (const Owner& o : owners)
            page.line(formatOwnerLine(o, PartyWording::Screen));
        page.gap();
        page.line(status);
    }
    return page.take();
}

} // namespace

RecordPageContent LandBookPelepasanSebagianHakRecordPage(
    const RecordPageInput<PelepasanSebagianHakRawRecord, LandBookDetail>& in)
{
    return releasePageOf(in, {QStringLiteral("Tanggal Pencatatan : "), QStringLiteral(" : "), true});
}

RecordPageContent LandBookPembatalanSertipikatRecordPage(
    const RecordPageInput<PembatalanSertipikatRawRecord, LandBookDetail>& in)
{
    return releasePageOf(in, {QStringLiteral("Tanggal Pencatatan : "), QStringLiteral(": "), false});
}

RecordPageContent LandBookPenghapusanHakRecordPage(const RecordPageInput<PenghapusanHakRawRecord, LandBookDetail>& in)
{
    return releasePageOf(in, {QStringLiteral("Tanggal Pencatatan: "), QStringLiteral(" : "), true});
}

RecordPageContent LandBookPembatalanPeralihanHakRecordPage(
    const RecordPageInput<PembatalanPeralihanHakRawRecord, LandBookDetail>& in)
{
    return releasePageOf(in, {QStringLiteral("Tanggal Pencatatan : "), QStringLiteral(": "), false, true});
}

RecordPageContent LandBookPemulihanHakRecordPage(const RecordPageInput<PemulihanHakRawRecord, LandBookDetail>& in)
{
    return releasePageOf(in, {QStringLiteral("Tanggal Pencatatan : "), QStringLiteral(": "), false, true});
}

RecordPageContent StrataBookPembatalanSertipikatRecordPage(
    const RecordPageInput<PembatalanSertipikatRawRecord, StrataBookDetail>& in)
{
    return releasePageOf(in, {QStringLiteral("Tanggal Pencatatan : "), QStringLiteral(": "), false});
}

RecordPageContent StrataBookPenghapusanHakRecordPage(const RecordPageInput<PenghapusanHakRawRecord, StrataBookDetail>& in)
{
    return releasePageOf(in, {QStringLiteral("Tanggal Pencatatan: "), QStringLiteral(": "), false});
}

RecordPageContent StrataBookPembatalanPeralihanHakRecordPage(
    const RecordPageInput<PembatalanPeralihanHakRawRecord, StrataBookDetail>& in)
{
    return releasePageOf(in, {QStringLiteral("Tanggal Pencatatan : "), QStringLiteral(": "), false, false,
                              QStringLiteral("Nomor Penetapan Pengadilan: ")});
}

RecordPageContent StrataBookPemulihanHakRecordPage(const RecordPageInput<PemulihanHakRawRecord, StrataBookDetail>& in)
{
    return releasePageOf(in, {QStringLiteral("Tanggal Pencatatan : "), QStringLiteral(": "), false, true});
}
