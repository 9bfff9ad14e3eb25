#include "checks/survey/MeasurementDescriptions.h"

#include "checks/survey/MeasurementRules.h"
#include "recordpages/RecordTexts.h"

namespace {

QString describedValue(const std::optional<QString>& value, const QString& missing = QStringLiteral("-"))
{
    return value.value_or(missing);
}

// A date line's value; most lines leave an absent date empty.
QString describedDate(const std::optional<QString>& text, const QString& missing = QString())
{
    return formatWallDateLong(text, missing);
}

bool describedFlag(const std::optional<qint64>& flag)
{
    return flag.value_or(0) != 0;
}

QString describedSheet(const std::optional<QString>& peta, const std::optional<QString>& nopeta,
                       const std::optional<QString>& lembar, const std::optional<QString>& kotak)
{
    return QStringLiteral("Lembar: ") + describedValue(peta) + u'-' + describedValue(nopeta) + u'-'
        + describedValue(lembar) + u'-' + describedValue(kotak);
}

QString describedLink(const MeasurementDocumentLink& link)
{
    const QString number = link.NOMORLENGKAP
        ? *link.NOMORLENGKAP
        : link.NOMOR + u'/' + (link.TAHUN ? QString::number(*link.TAHUN) : QStringLiteral("-"));
    return number + QStringLiteral(" Desa : ") + link.NAMAWILAYAH;
}

// The header's lines, which both descriptions write alike: the number, its start date, its
// status and the start date again (the status and the repeat only for a signed document).
struct DescribedHeader {
    QString number;
    QString since;
    std::optional<QString> status;
    QString validator;
    QString validated;
};

DescribedHeader describedHeader(const MeasurementDocument& h, const QString& numberLabel, const QString& statusLabel,
                                bool isUnsigned)
{
    DescribedHeader d;
    d.number = numberLabel + h.TIPEDOKUMENID + u'.' + describedValue(h.NOMORLENGKAP);
    d.since = QStringLiteral("Tercatat sejak: ") + describedDate(h.VALIDSEJAK);
    if (!isUnsigned)
        d.status = statusLabel
            + (h.VALIDSAMPAI ? QStringLiteral("Tidak  (") + describedDate(h.VALIDSAMPAI) + u')'
                             : QStringLiteral("Masih aktif"));
    d.validator = QStringLiteral("Validator tekstual: ") + describedValue(h.VALIDATOR);
    d.validated = QStringLiteral("Tanggal validasi: ") + describedDate(h.TANGGALVALIDASI);
    return d;
}

// The remark text's header lines.
QStringList describedHeaderText(const DescribedHeader& d)
{
    QStringList lines{d.number, d.since};
    if (d.status)
        lines << *d.status << d.since;
    lines << d.validator << d.validated;
    return lines;
}

// The screen's header lines: an unsigned document says so twice in place of the start date
// and the status.
QList<ScreenBlock> describedHeaderScreen(const DescribedHeader& d, const QString& unsignedLine)
{
    const auto line = [](const QString& text) { return ScreenBlock{ScreenBlock::Kind::Line, text, {}}; };
    QList<ScreenBlock> blocks{line(d.number)};
    if (d.status)
        blocks << line(d.since) << line(*d.status);
    else
        blocks << line(unsignedLine) << line(unsignedLine);
    blocks << line(d.validator) << line(d.validated);
    return blocks;
}

struct DescribedLinks {
    QString textHeading;
    QString screenHeading;
    const QList<MeasurementDocumentLink>* links;
};

// The two streams of one description, written line by line.
class DescriptionWriter {
public:
    void both(const QString& line)
    {
        m_text << line;
        screen(line);
    }
    void text(const QString& line) { m_text << line; }
    void text(const QStringList& lines) { m_text << lines; }
    void screen(const QString& line) { m_blocks.append({ScreenBlock::Kind::Line, line, {}}); }
    void screen(const QList<ScreenBlock>& blocks) { m_blocks << blocks; }
    void gap() { m_blocks.append({ScreenBlock::Kind::Gap, {}, {}}); }
    void header(const MeasurementDocument& h, const QString& numberLabel, const QString& statusLabel,
                const QString& unsignedLine, bool isUnsigned)
    {
        const DescribedHeader d = describedHeader(h, numberLabel, statusLabel, isUnsigned);
        text(describedHeaderText(d));
        screen(describedHeaderScreen(d, unsignedLine));
    }
    // Origins, then results: in the remark text their headings and lines; on the screen the
    // same lines under their own headings, a gap before each group.
    void links(const DescribedLinks& origins, const DescribedLinks& results)
    {
        for (const DescribedLinks* group : {&origins, &results}) {
            gap();
            if (group->links->isEmpty())
                continue;
            text(group->textHeading);
            screen(group->screenHeading);
            for (const MeasurementDocumentLink& link : *group->links)
                both(describedLink(link));
        }
    }

    RecordPageContent content(const QString& checkboxLabel, bool confirmed) const
    {
        RecordPageContent c;
        c.details = m_blocks;
        c.pageText = m_text.join(u'\n');
        c.checkboxLabel = checkboxLabel;
        c.checked = confirmed;
        return c;
    }

private:
    QStringList m_text;
    QList<ScreenBlock> m_blocks;
};

// "Tanggal Pembukuan: " of an edition or floor-plan record.
template <class T>
QString describedBookkeeping(const T& r)
{
    return QStringLiteral("Tanggal Pembukuan: ") + describedDate(r.TANGGALPEMBUKUAN, QStringLiteral("-"))
        + QStringLiteral(", Oleh: ") + describedValue(r.NAMAPEGAWAIPEMBUKUAN) + QStringLiteral(", Selaku: ")
        + describedValue(r.NAMAPEJABATPEMBUKUAN);
}

template <class T>
const T* firstOpen(const QList<T>& records)
{
    for (const T& r : records)
        if (!r.VALIDSAMPAI)
            return &r;
    return nullptr;
}

} // namespace

RecordPageContent buildSurveyDocumentParcelDescription(const SurveyDocumentDetail& detail, bool confirmed)
{
    static const Parcel noParcel;
    static const SurveyDocument noEdition;
    const Parcel& p = detail.rawPersil.isEmpty() ? noParcel : detail.rawPersil.first();
    const SurveyDocument* open = firstOpen(detail.rawSuratUkur);
    const SurveyDocument& e = open ? *open : noEdition;
    const bool isUnsigned = isElectronicSurveyDocumentInProcess(detail);

    DescriptionWriter w;
    w.both(QStringLiteral("Luas persil di SU: ") + formatArea(p.LUASTERTULIS)
           + QStringLiteral(", luas persil berdasarkan perhitungan koordinat gambar: ") + formatArea(p.LUASPETA.value_or(0)));
    w.both(QStringLiteral("Nomor induk bidang: ") + describedValue(p.NOMOR));
    w.both(QStringLiteral("Diatas hak atas tanah? ") + (describedFlag(p.DIATASHAK) ? QStringLiteral("Ya") : QStringLiteral("Tidak")));
    w.both(QStringLiteral("Toponim (jika ada): ") + describedValue(p.NAMA, QStringLiteral("tidak ada")));
    w.both(QStringLiteral("Status batas bidang: ")
           + (describedFlag(p.STATUSGEOMETRI) ? QStringLiteral("Valid") : QStringLiteral("Tidak valid")));
    w.both(QStringLiteral("Tercatat sejak: ") + describedDate(p.VALIDSEJAK));
    w.both(QStringLiteral("Status bidang tanah: ")
           + (p.VALIDSAMPAI ? QStringLiteral("Tidak aktif (") + describedDate(p.VALIDSAMPAI) + u')'
                            : QStringLiteral("Masih aktif")));
    w.both(describedSheet(p.PETA, p.NOPETA, p.LEMBAR, p.KOTAK));
    w.both(QStringLiteral("Validator batas bidang: ") + describedValue(p.VALIDATORGEOMETRI));
    w.both(QStringLiteral("Validator tekstual: ") + describedValue(p.VALIDATOR));
    w.both(QStringLiteral("Tanggal validasi: ") + describedDate(p.TANGGALVALIDASI));
    w.gap();
    w.header(detail.rawDokumenPengukuran, QStringLiteral("Nomor GS/SU: "), QStringLiteral("Status GS/SU: "),
             QStringLiteral("Surat Ukur Belum ditandatangani"), isUnsigned);
    w.both(describedBookkeeping(e));
    w.both(QStringLiteral("Keadaan tanah: ") + describedValue(e.KEADAANTANAH));
    w.both(QStringLiteral("Penunjukan batas: ") + describedValue(e.PENUNJUKAN));
    w.both(QStringLiteral("Hal lain: ") + describedValue(e.HALLAIN));
    w.both(QStringLiteral("Tanggal penomoran: ") + describedDate(e.TANGGALPENOMORAN));
    w.links({QStringLiteral("Surat Ukur Asal: "), QStringLiteral("Surat ukur asal:"), &detail.rawDokumenPengukuranAsal},
            {QStringLiteral("Surat Ukur Hasil: "), QStringLiteral("Surat ukur hasil:"), &detail.rawDokumenPengukuranHasil});
    return w.content(QStringLiteral("Isian surat ukur ini sudah sesuai"), confirmed);
}

RecordPageContent buildFloorPlanUnitDescription(const FloorPlanDetail& detail, bool confirmed)
{
    static const StrataUnit noUnit;
    static const FloorPlan noFloorPlan;
    const StrataUnit& u = detail.rawUnitRumahSusun.isEmpty() ? noUnit : detail.rawUnitRumahSusun.first();
    const FloorPlan* open = firstOpen(detail.rawGambarDenah);
    const FloorPlan& building = open ? *open : noFloorPlan;
    const FloorPlan& first = detail.rawGambarDenah.isEmpty() ? noFloorPlan : detail.rawGambarDenah.first();
    const bool isUnsigned = isElectronicFloorPlanInProcess(detail);
    const QString since = describedDate(u.VALIDSEJAK);

    DescriptionWriter w;
    w.both(QStringLiteral("Luas unit di GD: ") + formatArea(u.LUASTERTULIS)
           + QStringLiteral(", luas unit berdasarkan perhitungan koordinat gambar: ") + formatArea(u.LUASTERHITUNG));
    w.both(QStringLiteral("Nomor induk bidang: ") + describedValue(u.NOMOR));
    w.both(QStringLiteral("Toponim (jika ada): ") + describedValue(u.NAMA, QStringLiteral("tidak ada")));
    w.both(QStringLiteral("Tercatat sejak: ") + since);
    w.both(QStringLiteral("Status unit rumah susun: ")
           + (u.VALIDSAMPAI ? QStringLiteral("Tidak aktif (") + since + QStringLiteral(" - ") + describedDate(u.VALIDSAMPAI) + u')'
                            : QStringLiteral("Masih aktif (") + since + u')'));
    w.both(describedSheet(u.PETA, u.NOPETA, u.LEMBAR, u.KOTAK));
    w.gap();
    w.both(QStringLiteral("Nama Gedung: ") + describedValue(building.NAMAGEDUNG));
    w.both(QStringLiteral("Blok: ") + describedValue(building.BLOK));
    w.both(QStringLiteral("Lantai: ") + describedValue(building.LANTAI));
    w.both(QStringLiteral("Nomor Pintu: ") + describedValue(building.NOMORPINTU));
    w.header(detail.rawDokumenPengukuran, QStringLiteral("Nomor GD: "), QStringLiteral("Status GD: "),
             QStringLiteral("Gambar Denah Belum ditandatangani"), isUnsigned);
    // The bookkeeping line is in the remark only.
    w.text(describedBookkeeping(first));
    w.both(QStringLiteral("Hal lain: ") + describedValue(first.HALLAIN));
    w.both(QStringLiteral("Tanggal pembukuan: ") + describedDate(first.TANGGALPEMBUKUAN));
    w.links({QStringLiteral("Gambar Denah Asal: "), QStringLiteral("Gambar denah asal:"), &detail.rawDokumenPengukuranAsal},
            {QStringLiteral("Gambar Denal Hasil: "), QStringLiteral("Gambar denah hasil:"), &detail.rawDokumenPengukuranHasil});
    return w.content(QStringLiteral("Isian gambar denah ini sudah sesuai"), confirmed);
}
