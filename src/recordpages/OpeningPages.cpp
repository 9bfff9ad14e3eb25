#include "recordpages/OpeningPages.h"

#include "recordpages/HolderLines.h"
#include "recordpages/NumberRanges.h"
#include "recordpages/RecordPageBuilder.h"
#include "recordpages/RecordPageChoice.h"

namespace {

QString orText(const std::optional<QString>& value, const QString& missing = QString())
{
    return value.value_or(missing);
}

QString longDate(const std::optional<QString>& text, const QString& missing = QString())
{
    return formatRecordDateLong(text, missing);
}

bool isSetFlag(const std::optional<qint64>& flag)
{
    return flag && *flag != 0;
}

template <class T>
QList<T> liveOf(const std::optional<QList<T>>& list)
{
    QList<T> live;
    for (const T& r : list.value_or(QList<T>()))
        if (isLive(r))
            live.append(r);
    return live;
}

template <class T>
const T* firstOf(const std::optional<QList<T>>& list)
{
    return list && !list->isEmpty() ? &list->first() : nullptr;
}

const RegisterEntry* liveOpeningEntry(const std::optional<QList<RegisterEntry>>& entries)
{
    if (entries)
        for (const RegisterEntry& e : *entries)
            if (e.URUTAN == 0 && isLive(e))
                return &e;
    return nullptr;
}

const LandBook* bookRecordOf(const LandBookDetail& d, const RegisterEntry* opening)
{
    if (opening && d.rawBukuTanah)
        for (const LandBook& b : *d.rawBukuTanah)
            if (b.BUKUTANAHHATID == opening->CATATANID)
                return &b;
    return nullptr;
}

const SurveyDocument* surveyOf(const std::optional<QList<SurveyDocument>>& surveys, const QString& documentId)
{
    if (surveys)
        for (const SurveyDocument& s : *surveys)
            if (s.DOKUMENPENGUKURANID == documentId)
                return &s;
    return nullptr;
}

const SurveyDocument* currentSurvey(const std::optional<QList<SurveyDocument>>& surveys)
{
    if (surveys)
        for (const SurveyDocument& s : *surveys)
            if (!s.VALIDSAMPAI)
                return &s;
    return nullptr;
}

QString activeWord(const std::optional<QString>& validSampai)
{
    return validSampai ? QStringLiteral("Tidak Aktif") : QStringLiteral("Aktif");
}

// The lines that both land-book opening pages write alike.
struct BookLines {
    QString book;       // "Nomor Buku Tanah: " ...
    QString bookkeeping; // the rest after "Tanggal Pembukuan: "
    QString issuance;   // the rest after "Tanggal Penerbitan: "
    QString pointer;    // "Penunjuk: " ...
};

BookLines bookLines(const LandBookDetail& d, const RegisterEntry* opening)
{
    const std::optional<RightsDocument>& doc = d.rawDokumenHak;
    const LandBook* book = bookRecordOf(d, opening);
    BookLines lines;
    lines.book = QStringLiteral("Nomor Buku Tanah: ") + (doc ? orText(doc->NOMOR) : QString())
        + QStringLiteral(", Desa/Kelurahan: ") + (doc ? orText(doc->NAMAWILAYAH) : QString())
        + QStringLiteral(", Seri: ") + (book ? orText(book->SERI, QStringLiteral("-")) : QStringLiteral("-"));
    lines.bookkeeping = (book ? longDate(book->TANGGALPEMBUKUAN, QStringLiteral("-")) : QStringLiteral("-"))
        + QStringLiteral(", Oleh: ") + (book ? orText(book->NAMAPEGAWAIPEMBUKUAN, QStringLiteral("-")) : QStringLiteral("-"))
        + QStringLiteral(", Selaku: ") + (book ? orText(book->NAMAPEJABATPEMBUKUAN, QStringLiteral("-")) : QStringLiteral("-"));
    if (!opening || !opening->TANGGALPENERBITAN)
        lines.issuance = QStringLiteral("-");
    else
        lines.issuance = longDate(opening->TANGGALPENERBITAN) + QStringLiteral(", Oleh: ")
            + orText(opening->NAMAPEGAWAIPENERBITAN, QStringLiteral("-")) + QStringLiteral(", Selaku: ")
            + orText(opening->NAMAPEJABATPENERBITAN, QStringLiteral("-"));
    lines.pointer = QStringLiteral("Penunjuk: ") + (book ? orText(book->PENUNJUK, QStringLiteral("-")) : QStringLiteral("-"));
    return lines;
}

// The page text's registry forms after "DAFTAR ISIAN: ", one after another.
QString openingFormsText(const QList<RegistryForm>& forms)
{
    QString text;
    for (const RegistryForm& f : forms)
        text += orText(f.KODEDI, QStringLiteral("Tanpa Kode")) + QStringLiteral(" : ")
            + orText(f.NOMOR, QStringLiteral("tanpa nomor")) + u'/'
            + (f.TAHUN ? QString::number(*f.TAHUN) : QStringLiteral("tanpa tahun")) + QStringLiteral(" tanggal : ")
            + formatRecordDate(f.TANGGAL, QStringLiteral("tanpa tanggal")) + u' ';
    return text;
}

QString openingFormLine(const RegistryForm& f)
{
    return orText(f.KODEDI) + QStringLiteral(" : ") + orText(f.NOMOR, QStringLiteral("-")) + u'/'
        + QString::number(f.TAHUN.value_or(0)) + QStringLiteral(" Tanggal : ") + longDate(f.TANGGAL);
}

// A basis of title; the page text writes "Nomor:" without the blank the screen has.
QString titleBasisLine(const TitleBasis& b, const QString& numberLabel)
{
    QString line = QStringLiteral("Alas Hak: ") + orText(b.TIPE, QStringLiteral("-")) + numberLabel
        + orText(b.NOMOR, QStringLiteral("-")) + QStringLiteral(" Tanggal : ") + longDate(b.TANGGAL);
    if (b.PEMBUATDOKUMEN)
        line += QStringLiteral(" Dibuat oleh: ") + *b.PEMBUATDOKUMEN;
    return line;
}

QString measurementLine(const MeasurementDocument& md, const SurveyDocument* s)
{
    return QStringLiteral("Nomor ") + md.TIPEDOKUMENID + QStringLiteral(": ") + orText(md.NOMORLENGKAP, QStringLiteral("-"))
        + QStringLiteral(", Penandatangan SU: ") + (s ? orText(s->NAMAPEGAWAIPEMBUKUAN) : QString())
        + QStringLiteral(", Selaku: ") + (s ? orText(s->NAMAPEJABATPEMBUKUAN) : QString())
        + QStringLiteral(", tanggal penandatangan SU:  ") + (s ? longDate(s->TANGGALPEMBUKUAN) : QString())
        + QStringLiteral(", status: ") + activeWord(md.VALIDSAMPAI);
}

QString mapSheetLine(const Parcel& p)
{
    return QStringLiteral("Lembar: ") + orText(p.PETA, QStringLiteral("Tanpa nama peta")) + u'-'
        + orText(p.NOPETA, QStringLiteral("tanpa nomor peta")) + u'-' + orText(p.LEMBAR, QStringLiteral("tanpa nomor lembar"))
        + u'-' + orText(p.KOTAK, QStringLiteral("tanpa nomor kotak"));
}

// The opening page's owner text, with the guardian part on every person.
QString guardianPart(const Owner& o)
{
    return QStringLiteral(" dalam perwalian ") + orText(o.NAMAWALI, QStringLiteral("-"))
        + QStringLiteral(", tempat lahir wali: ") + orText(o.TEMPATLAHIRWALI, QStringLiteral("-"))
        + QStringLiteral(", tanggal lahir wali: ") + formatRecordDate(o.TANGGALLAHIRWALI);
}

QString openingOwnerText(const Owner& o)
{
    const QString type = QStringLiteral(" (") + orText(o.TIPEPEMILIK, QStringLiteral("-")) + QStringLiteral(") ");
    if (o.TIPEPEMILIKID == 1)
        return orText(o.NAMA, QStringLiteral("-")) + QStringLiteral(", tempat lahir: ") + orText(o.TEMPATLAHIR, QStringLiteral("-"))
            + QStringLiteral(", tgl lahir: ") + formatRecordDate(o.TANGGALLAHIR) + guardianPart(o) + type;
    if (o.TIPEPEMILIKID == 3)
        return QStringLiteral("Nama: ") + orText(o.NAMA) + QStringLiteral(", Tempat kedudukan: ") + orText(o.KOTA)
            + QStringLiteral(", Tanggal pendirian: ") + formatRecordDate(o.TANGGALLAHIR) + type;
    return QStringLiteral("Nama: ") + orText(o.NAMA) + type;
}

QString openingOwnerLine(const Owner& o)
{
    const QString type = QStringLiteral(" (") + orText(o.TIPEPEMILIK, QStringLiteral("-")) + u')';
    if (o.TIPEPEMILIKID == 1)
        return orText(o.NAMA) + QStringLiteral(", Tempat lahir : ") + orText(o.TEMPATLAHIR, QStringLiteral("-"))
            + QStringLiteral(", Tanggal lahir : ") + formatRecordDate(o.TANGGALLAHIR) + guardianPart(o) + type;
    if (o.TIPEPEMILIKID == 3)
        return QStringLiteral("Nama : ") + orText(o.NAMA) + QStringLiteral(", Tempat kedudukan : ") + orText(o.KOTA)
            + QStringLiteral(", Tanggal pendirian : ") + formatRecordDate(o.TANGGALLAHIR) + type;
    return QStringLiteral("Nama : ") + orText(o.NAMA) + type;
}

// The end of a right with a limited term, by the kind of its rights document.
std::optional<QString> endOfRightLine(const std::optional<RightsDocument>& doc)
{
    if (!doc)
        return std::nullopt;
    const QString kind = orText(doc->TIPEDOKUMENID);
    if (kind == QStringLiteral("BT4") && formatRecordDate(doc->BERAKHIRHAK) == QStringLiteral("31 Desember 9999"))
        return QStringLiteral("Tanggal berakhir hak: Selama dipergunakan");
    if (kind == QStringLiteral("BT2") || kind == QStringLiteral("BT3") || kind == QStringLiteral("BT4"))
        return QStringLiteral("Tanggal berakhir hak: ") + longDate(doc->BERAKHIRHAK, QStringLiteral("-"));
    return std::nullopt;
}

struct DecreeTexts {
    QStringList originLines; // decree lines, each followed by its period line
    QString summary;
    QString period;          // the last period line made
};

DecreeTexts landBookDecrees(const QList<Decree>& decrees)
{
    DecreeTexts out;
    for (const Decree& d : decrees) {
        const QString line = orText(d.TIPE) + QStringLiteral(": ") + orText(d.NOMOR, QStringLiteral("-"))
            + QStringLiteral(", tanggal: ") + formatRecordDate(d.TANGGAL, QStringLiteral("tanpa tanggal"));
        out.originLines.append(line);
        QString piece = line + u' '
            + (d.NAMAPEGAWAI ? QStringLiteral(", ditandatangani oleh: ") + *d.NAMAPEGAWAI + u' '
                             : QStringLiteral(", ditandatangani oleh: - "))
            + (d.KANTOR ? QStringLiteral(", diterbitkan oleh: ") + *d.KANTOR + u' ' : QStringLiteral(", diterbitkan oleh: - "));
        const qint64 kind = d.TIPEHAKID.value_or(0);
        if (kind >= 2 && kind <= 5) {
            out.period = QStringLiteral("Jangka waktu berakhirnya hak: ") + QString::number(d.PERIODE.value_or(0));
            out.originLines.append(out.period);
            piece += out.period + u' ';
        }
        out.summary += piece + QStringLiteral(", ");
    }
    out.summary.chop(out.summary.isEmpty() ? 0 : 2);
    return out;
}

} // namespace

RecordPageContent LandBookOpeningRecordPage(const RecordPageInput<NoRecord, LandBookDetail>& in)
{
    const LandBookDetail& d = *in.detail;
    const RegisterEntry& entry = in.entry;
    const QString type = upperType(entry.TIPE);
    const RegisterEntry* opening = openingEntry(d.rawCatatan);
    const RegisterEntry* liveOpening = liveOpeningEntry(d.rawCatatan);
    const BookLines lines = bookLines(d, opening);
    const bool hasParents = d.rawHakInduk && !d.rawHakInduk->isEmpty();
    const QString parents = formatProductBooks(d.rawHakInduk);
    const QList<RegistryForm> forms = liveOf(d.rawDIDokumen);
    const QList<TitleBasis> bases = liveOf(d.rawAlasHak);
    const QList<Parcel> parcels = liveOf(d.rawPersil);
    const Parcel* firstParcel = firstOf(d.rawPersil);
    const QList<MeasurementDocument> documents = liveOf(d.rawDokumenPengukuran);
    const MeasurementDocument* firstDocument = firstOf(d.rawDokumenPengukuran);
    const SurveyDocument* survey = currentSurvey(d.rawSuratUkur);
    const LandRight* right = findEntryLandRight(d.rawHakAtasTanah, entry);
    QList<Owner> owners;
    if (right)
        for (const Owner& o : right->RAWPEMILIK.value_or(QList<Owner>()))
            if (o.STATUS == QStringLiteral("PEMILIK"))
                owners.append(o);
    const std::optional<QString> endLine = endOfRightLine(d.rawDokumenHak);
    const bool decreeCase = type == QStringLiteral("PEMBARUAN HAK") || type == QStringLiteral("PEMBERIAN HAK")
        || type == QStringLiteral("PERPANJANGAN HAK")
        || (type == QStringLiteral("HAK DIATAS HAK") && hasParents
            && d.rawHakInduk->first().TIPEDOKUMENID == QStringLiteral("BT5"));
    const DecreeTexts decrees = decreeCase ? landBookDecrees(liveOf(d.rawSuratKeputusan)) : DecreeTexts{};
    const QString status = holdingStatusWord(right);

    // The first parcel's block, the same lines in both streams but for two wordings.
    const auto parcelBlock = [&](bool screen) {
        QStringList out;
        if (!firstParcel)
            return out;
        const Parcel& p = *firstParcel;
        out << QStringLiteral("Nomor induk bidang: ") + orText(p.NOMOR, QStringLiteral("-"))
            << QStringLiteral("Diatas hak atas tanah? ") + (isSetFlag(p.DIATASHAK) ? QStringLiteral("Ya") : QStringLiteral("Tidak"))
            << QStringLiteral("Toponim (jika ada): ") + orText(p.NAMA, screen ? QStringLiteral("tidak ada") : QStringLiteral("Tidak ada"))
            << QStringLiteral("Status batas bidang: ") + (isSetFlag(p.STATUSGEOMETRI) ? QStringLiteral("Valid") : QStringLiteral("Tidak valid"))
            << QStringLiteral("Tercatat sejak: ") + longDate(p.VALIDSEJAK)
            << QStringLiteral("Status persil: ")
                + (!p.VALIDSAMPAI ? QStringLiteral("Masih aktif")
                                  : (screen ? QStringLiteral("Tidak  (") : QStringLiteral("Tidak aktif (")) + longDate(p.VALIDSEJAK) + u')')
            << mapSheetLine(p)
            << QStringLiteral("Validator batas bidang: ") + orText(p.VALIDATORGEOMETRI, QStringLiteral("validator batas bidang tidak terisi"))
            << QStringLiteral("Validator tekstual: ") + orText(p.VALIDATOR, QStringLiteral("validator data tekstual tidak terisi"))
            << QStringLiteral("Tanggal validasi: ") + longDate(p.TANGGALVALIDASI);
        return out;
    };
    QStringList surveyBlock;
    if (firstDocument)
        surveyBlock << QStringLiteral("Validator tekstual: ") + orText(firstDocument->VALIDATOR, QStringLiteral("validator data tekstual tidak terisi"))
                    << QStringLiteral("Tanggal validasi: ") + longDate(firstDocument->TANGGALVALIDASI);
    if (survey)
        surveyBlock << QStringLiteral("Keadaan tanah: ") + orText(survey->KEADAANTANAH, QStringLiteral("-"))
                    << QStringLiteral("Penunjukan dan penetapan batas: ") + orText(survey->PENUNJUKAN, QStringLiteral("-"))
                    << QStringLiteral("Hal lain: ") + orText(survey->HALLAIN, QStringLiteral("-"))
                    << QStringLiteral("Tanggal penomoran: ") + longDate(survey->TANGGALPENOMORAN)
                    << QStringLiteral("Tanggal pembukuan: ") + longDate(survey->TANGGALPEMBUKUAN);
    const QString area = firstParcel ? formatArea(firstParcel->LUASTERTULIS) : QString();

    RecordPageBuilder page = RecordPageBuilder::opening(in.checked);
    page.text(lines.book);
    page.text(QStringLiteral("\nTanggal Pembukuan: ") + lines.bookkeeping);
    page.text(QStringLiteral("\nTanggal Penerbitan: ") + lines.issuance);
    if (endLine)
        page.text(u'\n' + *endLine);
    page.text(u'\n' + lines.pointer);
    page.text(QStringLiteral("\n\nAsal Hak: ") + (liveOpening ? orText(liveOpening->TIPE) : QString()));
    if (hasParents)
        page.text(u' ' + parents);
    page.text(QStringLiteral("\nDAFTAR ISIAN: ") + openingFormsText(forms));
    for (const TitleBasis& b : bases)
        page.text(u'\n' + titleBasisLine(b, QStringLiteral(" Nomor:")));
    for (const Parcel& p : parcels)
        page.text(QStringLiteral("\nNomor Induk Bidang : ") + orText(p.NOMOR, QStringLiteral("-")) + QStringLiteral(" Luas : ")
                  + formatArea(p.LUASTERTULIS) + QStringLiteral(", status: ") + activeWord(p.VALIDSAMPAI));
    for (const MeasurementDocument& md : documents)
        page.text(u'\n' + measurementLine(md, surveyOf(d.rawSuratUkur, md.DOKUMENPENGUKURANID)));
    if (firstParcel)
        page.text(QStringLiteral("\nLuas persil di SU: ") + area);
    for (const QString& line : parcelBlock(false))
        page.text(u'\n' + line);
    for (const QString& line : surveyBlock)
        page.text(u'\n' + line);
    if (decreeCase) {
        for (const QString& line : decrees.originLines)
            page.text(u'\n' + line);
    } else if (type == QStringLiteral("PEMISAHAN") || type == QStringLiteral("PEMECAHAN") || type == QStringLiteral("PENGGABUNGAN")
               || type == QStringLiteral("GANTI DESA") || type == QStringLiteral("PERUBAHAN HAK") || type == QStringLiteral("WAKAF")) {
        page.text(QStringLiteral("\nBerasal dari sertipikat: ") + parents);
    }
    page.text(QStringLiteral("\nNAMA PEMILIK:"));
    if (right && right->RAWPEMILIK) {
        int number = 0;
        for (const Owner& o : owners)
            page.text(QStringLiteral(" (") + QString::number(++number) + QStringLiteral(") ") + openingOwnerText(o));
        page.text(QStringLiteral("\nStatus kepemilikan: ") + status);
    }

    page.line(lines.book);
    page.line(QStringLiteral("Tanggal Pembukuan: ") + lines.bookkeeping);
    page.line(QStringLiteral("Tanggal Penerbitan: ") + lines.issuance);
    if (!decrees.period.isEmpty())
        page.line(decrees.period);
    if (endLine)
        page.line(*endLine);
    page.line(lines.pointer);
    for (const TitleBasis& b : bases)
        page.line(titleBasisLine(b, QStringLiteral(" Nomor: ")));
    page.line(QStringLiteral("Hak induk: ") + parents);
    page.gap();
    for (const RegistryForm& f : forms)
        page.line(openingFormLine(f));
    page.gap().gap();
    for (const Parcel& p : parcels)
        page.line(QStringLiteral("Nomor Induk Bidang : ") + orText(p.NOMOR, QStringLiteral("-")) + QStringLiteral(" Luas : ")
                  + formatArea(p.LUASTERTULIS) + QStringLiteral(" m2, status: ") + activeWord(p.VALIDSAMPAI));
    for (const MeasurementDocument& md : documents)
        page.line(measurementLine(md, surveyOf(d.rawSuratUkur, md.DOKUMENPENGUKURANID)));
    if (firstParcel)
        page.line(QStringLiteral("Luas persil di SU: ") + area + QStringLiteral(" m2"));
    for (const QString& line : parcelBlock(true))
        page.line(line);
    page.gap();
    for (const QString& line : surveyBlock)
        page.line(line);
    page.gap();
    if (type == QStringLiteral("PERUBAHAN HAK") || type == QStringLiteral("PENINGKATAN HAK") || type == QStringLiteral("PENURUNAN HAK")
        || type == QStringLiteral("PEMBARUAN HAK") || type == QStringLiteral("PEMISAHAN") || type == QStringLiteral("PEMECAHAN")
        || type == QStringLiteral("PENGGABUNGAN") || (firstParcel && firstParcel->DIATASHAK == 1))
        page.line(QStringLiteral("Asal hak: ") + parents);
    page.gap();
    if (!owners.isEmpty())
        page.line(QStringLiteral("Pemegang Hak:"));
    for (const Owner& o : owners)
        page.line(openingOwnerLine(o));
    page.gap();
    if (decreeCase)
        page.line(decrees.summary);
    page.gap();
    if (!owners.isEmpty())
        page.line(QStringLiteral("Status kepemilikan: ") + status);
    page.gap();
    return page.take();
}
