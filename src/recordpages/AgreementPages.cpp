#include "recordpages/AgreementPages.h"

#include "recordpages/HolderLines.h"
#include "recordpages/RecordPageBuilder.h"
#include "recordpages/RegistryFormLines.h"
#include "recordpages/RightsChangePages.h"
#include "models/ListOf.h"

#include <functional>

namespace {

RecordFrame agreementPageFrame()
{
    RecordFrame frame = RecordFrames::agreements();
    frame.text = RecordFrames::separatorsWithColons(QStringLiteral("\nTanggal pencatatan: "));
    frame.screen = RecordFrames::separatorsWithColons(QStringLiteral("Tanggal pembukuan : "));
    return frame;
}

QList<Deed> agreementLiveDeeds(const std::optional<QList<Deed>>& deeds)
{
    QList<Deed> live;
    for (const Deed& d : listOf(deeds))
        if (isLive(d))
            live.append(d);
    return live;
}

QString agreementNotary(const Deed& deed)
{
    return deed.NAMANOTARIS.value_or(QStringLiteral("-"));
}

// label + number + date label + date + ", Dibuat oleh: " + the maker.
QString agreementDeedLine(const QString& label, const QString& dateLabel, const Deed& deed, const QString& maker)
{
    return label + deed.NOMOR.value_or(QString()) + dateLabel + formatRecordDate(deed.TANGGAL)
        + QStringLiteral(", Dibuat oleh: ") + maker;
}

QString agreementDeedLine(const QString& label, const QString& dateLabel, const Deed& deed)
{
    return agreementDeedLine(label, dateLabel, deed, agreementNotary(deed));
}

// The wording in which the corporate-deed and sale-agreement pages differ.
struct AgreementHolderWords {
    QString textDeed;
    QString screenDeed;
    QString textHeading;
    QString screenHeading;
    QString textStatus;
};

// Forms, recording, deeds and the holders with the status of what the entry recorded. An
// entry whose record is missing from the book shows no holder and "-" as its status.
// The deed's maker: its notary, or on the strata-title sale page its land deed official.
using AgreementDeedMaker = std::function<QString(const Deed&)>;

template <class Record, class Detail, class Source>
RecordPageContent agreementHolderPage(const RecordPageInput<Record, Detail>& in, const Source* source,
                                      const std::optional<QList<Owner>>& owners, const AgreementHolderWords& words,
                                      const AgreementDeedMaker& maker = agreementNotary)
{
    RecordPageBuilder page(agreementPageFrame(), in.entry, in.checked);
    const Record& record = *in.record;
    const QList<Deed> deeds = agreementLiveDeeds(record.rawAkta);
    const QList<Owner> holders = owners.value_or(QList<Owner>());
    const QString status = source ? holdingStatusWord(source) : QStringLiteral("-");

    page.recordingText();
    addRegistryFormText(page, record.rawDaftarIsian);
    for (const Deed& d : deeds)
        page.text(agreementDeedLine(words.textDeed, QStringLiteral(", Tanggal: "), d, maker(d)));
    page.text(words.textHeading);
    for (const Owner& o : holders)
        page.text(u'\n' + formatHolderLine(o, HolderLabelSets::set1()));
    page.text(words.textStatus + status);

    addRegistryFormBlock(page, record.rawDaftarIsian, QStringLiteral("Daftar Isian :"));
    page.gap();
    page.recordingLine();
    page.gap();
    for (const Deed& d : deeds)
        page.line(agreementDeedLine(words.screenDeed, QStringLiteral(", Tanggal : "), d, maker(d)));
    page.gap();
    page.line(words.screenHeading);
    for (const Owner& o : holders)
        page.line(formatHolderLine(o, HolderLabelSets::set3()));
    page.gap();
    page.line(QStringLiteral("Status kepemilikan: ") + status);
    return page.take();
}

template <class Record, class Detail>
RecordPageContent agreementCorporatePage(const RecordPageInput<Record, Detail>& in,
                                         const AgreementDeedMaker& maker = agreementNotary)
{
    const LandRight* right = findEntryLandRight(in.detail->rawHakAtasTanah, in.entry);
    const AgreementHolderWords words{QStringLiteral("\nNomor Akta: "), QStringLiteral("Nomor Akta : "),
                                     QStringLiteral("\nPemegang Hak:"), QStringLiteral("Penerima Hak:"),
                                     QStringLiteral("\nStatus kepemilikan: ")};
    return agreementHolderPage(in, right, right ? right->RAWPEMILIK : std::nullopt, words, maker);
}

template <class Record, class Detail>
RecordPageContent agreementSalePage(const RecordPageInput<Record, Detail>& in)
{
    const LandRightAgreement* agreement = findEntryAgreement(in.detail->rawPerjanjianHakAtasTanah, in.entry);
    const AgreementHolderWords words{QStringLiteral("\nNomor PPJB: "), QStringLiteral("Nomor PPJB : "),
                                     QStringLiteral("\nCalon Pemegang Hak:"), QStringLiteral("Calon Pemilik:"),
                                     QStringLiteral("\nStatus perjanjian: ")};
    return agreementHolderPage(in, agreement, agreement ? agreement->RAWCALONPEMILIK : std::nullopt, words);
}

// The opening, recording, forms and deed lines that both general-agreement pages write first;
// the screen gets the forms block and, on land books, the deed lines.
template <class Record>
void agreementGeneralHead(RecordPageBuilder& page, const Record& record, bool deedsOnScreen)
{
    const QList<Deed> deeds = agreementLiveDeeds(record.rawAkta);
    page.recordingText();
    addRegistryFormText(page, record.rawDaftarIsian);
    for (const Deed& d : deeds)
        page.text(agreementDeedLine(QStringLiteral("\nNomor Akta: "), QStringLiteral(", Tanggal: "), d));

    addRegistryFormBlock(page, record.rawDaftarIsian, QStringLiteral("Daftar Isian :"));
    page.gap();
    if (deedsOnScreen) {
        for (const Deed& d : deeds)
            page.line(agreementDeedLine(QStringLiteral("Nomor Akta : "), QStringLiteral(", Tanggal : "), d));
        page.gap();
    }
}

template <class Detail>
RecordPageContent agreementGeneralPage(const RecordPageInput<PerjanjianUmumRawRecord, Detail>& in, bool deedsOnScreen)
{
    RecordPageBuilder page(agreementPageFrame(), in.entry, in.checked);
    const Agreement agreement = in.record->rawPerjanjian.value_or(Agreement());
    const QString kind = agreement.TIPEPERJANJIAN.value_or(QString());
    const QString period = formatRecordDate(agreement.VALIDSEJAK) + QStringLiteral(" - ")
        + formatRecordDate(agreement.VALIDSAMPAI, QString());
    agreementGeneralHead(page, *in.record, deedsOnScreen);
    page.text(QStringLiteral("\nJenis Perjanjian : ") + kind);
    page.text(QStringLiteral("\nMasa Berlaku : ") + period);
    page.line(QStringLiteral("Jenis Perjanjian : ") + kind);
    page.line(QStringLiteral("Masa Berlaku : ") + period);
    page.gap();
    page.recordingLine();
    page.gap();
    return page.take();
}

// The first deed of each agreement the deletion refers to: number, ", tanggal  " and date.
// A reference that finds no fetched agreement, or one without a deed, names nothing.
template <class Detail>
QString agreementDeletedText(const PenghapusanPerjanjianUmumRawRecord& record, const Detail& detail)
{
    QString text;
    for (const EntryRelation& relation : listOf(record.rawCatatanRelasi)) {
        const PerjanjianUmumRawRecord* agreement = detail.entryRecords.template find<PerjanjianUmumRawRecord>(
            "catatanPerjanjianUmum", relation.REFERENSI);
        if (!agreement || !agreement->rawAkta || agreement->rawAkta->isEmpty())
            continue;
        const Deed& deed = agreement->rawAkta->first();
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += deed.NOMOR.value_or(QString()) + QStringLiteral(", tanggal  ") + formatRecordDate(deed.TANGGAL);
    }
    return text;
}

template <class Detail>
RecordPageContent agreementDeletionPage(const RecordPageInput<PenghapusanPerjanjianUmumRawRecord, Detail>& in,
                                        bool deedsOnScreen)
{
    RecordPageBuilder page(agreementPageFrame(), in.entry, in.checked);
    const QString deleted = agreementDeletedText(*in.record, *in.detail);
    agreementGeneralHead(page, *in.record, deedsOnScreen);
    page.text(QStringLiteral("\nPerjanjian yang dihapus: ") + u'\n' + deleted);
    page.recordingLine();
    page.gap();
    page.line(QStringLiteral("Perjanjian yang dihapus adalah perjanjian berdasarkan akta nomor: ") + deleted);
    page.gap();
    return page.take();
}

} // namespace

RecordPageContent LandBookMergerRecordPage(const RecordPageInput<MergerRawRecord, LandBookDetail>& in)
{
    return agreementCorporatePage(in);
}

RecordPageContent LandBookPeleburanRecordPage(const RecordPageInput<PeleburanPerseroRawRecord, LandBookDetail>& in)
{
    return agreementCorporatePage(in);
}

RecordPageContent LandBookPemisahanPerseroRecordPage(
    const RecordPageInput<PemisahanPerseroAtauKoperasiRawRecord, LandBookDetail>& in)
{
    return agreementCorporatePage(in);
}

RecordPageContent LandBookPerjanjianPengikatanJualBeliRecordPage(
    const RecordPageInput<PerjanjianPengikatanJualBeliRawRecord, LandBookDetail>& in)
{
    return agreementSalePage(in);
}

RecordPageContent LandBookPembatalanPerjanjianPengikatanJualBeliRecordPage(
    const RecordPageInput<PembatalanPerjanjianPengikatanJualBeliRawRecord, LandBookDetail>& in)
{
    return agreementSalePage(in);
}

RecordPageContent LandBookPerjanjianUmumRecordPage(const RecordPageInput<PerjanjianUmumRawRecord, LandBookDetail>& in)
{
    return agreementGeneralPage(in, true);
}

RecordPageContent LandBookPenghapusanPerjanjianUmumRecordPage(
    const RecordPageInput<PenghapusanPerjanjianUmumRawRecord, LandBookDetail>& in)
{
    return agreementDeletionPage(in, true);
}

RecordPageContent StrataBookMergerRecordPage(const RecordPageInput<MergerRawRecord, StrataBookDetail>& in)
{
    return agreementCorporatePage(in);
}

RecordPageContent StrataBookPeleburanRecordPage(const RecordPageInput<PeleburanPerseroRawRecord, StrataBookDetail>& in)
{
    return agreementCorporatePage(in);
}

RecordPageContent StrataBookPemisahanPerseroRecordPage(
    const RecordPageInput<PemisahanPerseroAtauKoperasiRawRecord, StrataBookDetail>& in)
{
    return agreementCorporatePage(in);
}

RecordPageContent StrataBookPerjanjianPengikatanJualBeliRecordPage(
    const RecordPageInput<PerjanjianPengikatanJualBeliRawRecord, StrataBookDetail>& in)
{
    return agreementSalePage(in);
}

RecordPageContent StrataBookPembatalanPerjanjianPengikatanJualBeliRecordPage(
    const RecordPageInput<PembatalanPerjanjianPengikatanJualBeliRawRecord, StrataBookDetail>& in)
{
    return agreementSalePage(in);
}

RecordPageContent StrataBookPerjanjianUmumRecordPage(const RecordPageInput<PerjanjianUmumRawRecord, StrataBookDetail>& in)
{
    return agreementGeneralPage(in, false);
}

RecordPageContent StrataBookPenghapusanPerjanjianUmumRecordPage(
    const RecordPageInput<PenghapusanPerjanjianUmumRawRecord, StrataBookDetail>& in)
{
    return agreementDeletionPage(in, false);
}

RecordPageContent StrataBookJualBeliRecordPage(const RecordPageInput<JualBeliRawRecord, StrataBookDetail>& in)
{
    const std::optional<QList<DeedOfficial>>& officials = in.record->rawPPAT;
    return agreementCorporatePage(in, [&officials](const Deed& d) { return deedMakerName(d, officials); });
}
