#include "recordpages/TransferPages.h"

#include "recordpages/HolderLines.h"
#include "recordpages/RecordPageBuilder.h"
#include "recordpages/RegistryFormLines.h"
#include "recordpages/RightsChangePages.h"

#include <QRegularExpression>

#include <cmath>

QString formatDeedValue(double value)
{
    const double magnitude = std::fabs(value);
    if (value == 0 || (magnitude >= 1e-6 && magnitude < 1e21))
        return formatArea(value);
    QString s = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Qt pads the exponent to two digits; the page writes it without leading zeros.
    static const QRegularExpression paddedExponent(QStringLiteral("e([+-])0*(\\d)"));
    s.replace(paddedExponent, QStringLiteral("e\\1\\2"));
    return s;
}

namespace {

// The holders of the land right the transfer registered, and that right's status.
struct TransferHolders {
    QList<Owner> owners;
    QString status;
};

TransferHolders transferHoldersOf(const LandBookDetail* detail, const RegisterEntry& entry)
{
    const LandRight* right = detail ? findEntryLandRight(detail->rawHakAtasTanah, entry) : nullptr;
    return {right ? right->RAWPEMILIK.value_or(QList<Owner>()) : QList<Owner>(),
            QStringLiteral("Status kepemilikan: ") + holdingStatusWord(right)};
}

QList<Deed> liveDeedsOf(const std::optional<QList<Deed>>& deeds)
{
    QList<Deed> out;
    for (const Deed& d : deeds.value_or(QList<Deed>()))
        if (isLive(d))
            out.append(d);
    return out;
}

} // namespace

RecordPageContent LandBookJualBeliRecordPage(const RecordPageInput<JualBeliRawRecord, LandBookDetail>& in)
{
    RecordFrame frame = RecordFrames::rightsChanges();
    frame.text = RecordFrames::separatorsWithColons(QStringLiteral("\nTanggal pencatatan: "));
    frame.screen = RecordFrames::separatorsWithColons(QStringLiteral("Tanggal pembukuan : "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    const JualBeliRawRecord& r = *in.record;
    const QList<Deed> deeds = liveDeedsOf(r.rawAkta);
    const TransferHolders holders = transferHoldersOf(in.detail, in.entry);

    page.recordingText();
    addRegistryFormText(page, r.rawDaftarIsian);
    for (const Deed& d : deeds)
        page.text(QStringLiteral("\nNomor Akta: ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal: ")
                  + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + deedMakerName(d, r.rawPPAT));
    page.text(QStringLiteral("\nPemegang Hak:"));
    for (const Owner& o : holders.owners)
        page.text(u'\n' + formatOwnerLine(o, PartyWording::PageText));
    page.text(u'\n' + holders.status);

    page.gap();
    addRegistryFormBlock(page, r.rawDaftarIsian, QStringLiteral("Daftar Isian :"));
    page.gap();
    page.recordingLine();
    page.gap();
    for (const Deed& d : deeds)
        page.line(QStringLiteral("Nomor Akta : ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
                  + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + deedMakerName(d, r.rawPPAT));
    page.gap();
    page.line(QStringLiteral("Penerima Hak:"));
    for (const Owner& o : holders.owners)
        page.line(formatOwnerLine(o, PartyWording::Screen));
    page.line(holders.status);
    return page.take();
}

RecordPageContent LandBookTukarMenukarRecordPage(const RecordPageInput<TukarMenukarRawRecord, LandBookDetail>& in)
{
    RecordFrame frame = RecordFrames::rightsChanges();
    frame.kolom = RecordFrames::kolomWithoutBlank();
    frame.text = RecordFrames::separatorsWithColons(QStringLiteral("\nTanggal pencatatan : "));
    frame.screen = RecordFrames::separatorsSpaced(QStringLiteral("Tanggal pencatatan: "));
    RecordPageBuilder page(frame, in.entry, in.checked);
    const TukarMenukarRawRecord& r = *in.record;
    const QList<Deed> deeds = liveDeedsOf(r.rawAkta);
    const QList<RightsDocument> given = r.rawDokumenHak.value_or(QList<RightsDocument>());
    const TransferHolders holders = transferHoldersOf(in.detail, in.entry);
    const auto deedLine = [&r](const Deed& d) {
        return QStringLiteral("Nomor Akta : ") + d.NOMOR.value_or(QString()) + QStringLiteral(", Tanggal : ")
            + formatRecordDate(d.TANGGAL) + QStringLiteral(", Dibuat oleh: ") + deedMakerName(d, r.rawPPAT);
    };
    const auto givenLine = [](const RightsDocument& b) {
        return QStringLiteral("Nomor : ") + b.NOMOR.value_or(QString()) + QStringLiteral(", ") + b.NAMAWILAYAH.value_or(QString());
    };

    page.recordingText();
    addRegistryFormText(page, r.rawDaftarIsian, QStringLiteral("\n"), QStringLiteral(" Tanggal: "));
    for (const Deed& d : deeds)
        page.text(u'\n' + deedLine(d));
    for (const RightsDocument& b : given)
        if (isLive(b))
            page.text(u'\n' + givenLine(b));
    page.text(QStringLiteral("\nPemegang Hak:"));
    // This page's remark writes its holders in the screen wording.
    for (const Owner& o : holders.owners)
        page.text(u'\n' + formatOwnerLine(o, PartyWording::Screen));
    page.text(u'\n' + holders.status);

    page.gap();
    addRegistryFormBlock(page, r.rawDaftarIsian, QStringLiteral("Daftar Isian :"));
    page.gap();
    page.recordingLine();
    page.gap();
    for (const Deed& d : deeds)
        page.line(deedLine(d) + QStringLiteral(", Senilai: ") + d.TIPEMATAUANGID.value_or(QString()) + QStringLiteral(". ")
                  + (d.NILAI ? formatDeedValue(*d.NILAI) : QStringLiteral("-")));
    page.gap();
    page.line(QStringLiteral("Penerima Hak:"));
    for (const Owner& o : holders.owners)
        page.line(formatOwnerLine(o, PartyWording::Screen));
    page.line(holders.status);
    page.gap();
    page.line(QStringLiteral("Tanah Penukar:"));
    for (const RightsDocument& b : given)
        page.line(givenLine(b));
    return page.take();
}
