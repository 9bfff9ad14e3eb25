/*
 * Builds the pages of entries that create a mortgage, change its data or replace its certificate.
 * One template serves the creation and data-change pages; a preset selects the relation direction,
 * the wording, the value format and the source of the ticked flag. The template resolves the
 * right, the live deeds and the release state once, then writes the page text and after it the
 * screen head and details, so both work from the same facts. Certificate replacement has its own
 * short builder, which needs no right.
 */
#include "recordpages/MortgageRightPages.h"

#include "recordpages/MortgageLines.h"
#include "recordpages/RecordPageBuilder.h"
#include "recordpages/RecordTexts.h"
#include "recordpages/RegistryFormLines.h"

namespace {

// Where the creation and data-change pages of the three book kinds differ: only in data.
struct MortgageRightPreset {
    MortgageRelationKey relation;
    OwnerTypeSuffix suffix;
    HolderDate screenPersonDate;
    bool deedValueOnScreen;
    // Governs the screen line only; the page text puts the amount first with every preset and
    // takes its number format from textValue.
    enum class Money { CurrencyFirst, AmountFirst, PlainAmountFirst } screenMoney;
    MortgageValueForm textValue;
    // Four plain strings in a row: swapped values in a preset still compile, so keep screen before
    // text and released before not released.
    const char* screenReleased;
    const char* screenNotReleased;
    const char* textReleased;
    const char* textNotReleased;
    bool entryChecked; // the page has no ticked flag of its own
};

using MoneyOnScreen = MortgageRightPreset::Money;

constexpr MortgageRightPreset landCreationPreset{
    MortgageRelationKey::Referensi, OwnerTypeSuffix::Left, HolderDate::Formatted, false, MoneyOnScreen::CurrencyFirst,
    MortgageValueForm::Indonesian, "Sudah hapus", "Belum hapus", "Sudah hapus", "Belum hapus", false};
// Screen and text name the release state differently here: "roya penuh" on screen, "hapus" in the
// text.
constexpr MortgageRightPreset strataCreationPreset{
    MortgageRelationKey::Referensi, OwnerTypeSuffix::Shown, HolderDate::AsStored, true, MoneyOnScreen::AmountFirst,
    MortgageValueForm::Indonesian, "Sudah roya penuh", "Belum roya penuh", "Sudah hapus", "Belum hapus", true};
// The land and strata-title data-change pages follow the relation the other way round.
constexpr MortgageRightPreset dataChangePreset{
    MortgageRelationKey::CatatanId, OwnerTypeSuffix::Left, HolderDate::Formatted, false, MoneyOnScreen::CurrencyFirst,
    MortgageValueForm::Indonesian, "Sudah roya penuh", "Belum roya penuh", "Sudah roya penuh", "Belum roya penuh",
    false};
constexpr MortgageRightPreset mortgageBookDataChangePreset{
    MortgageRelationKey::Referensi, OwnerTypeSuffix::Left, HolderDate::AsStored, true, MoneyOnScreen::PlainAmountFirst,
    MortgageValueForm::Plain, "Sudah roya penuh", "Belum roya penuh", "Sudah roya penuh", "Belum roya penuh", false};

// Released when every burdened right has an end date (an empty list too); "-" without the list.
std::optional<bool> mortgageReleased(const std::optional<QList<MortgagedLandRight>>& burdened)
{
    if (!burdened)
        return std::nullopt;
    // One right without an end date settles it: with dates on two of three rights the mortgage is
    // not released.
    for (const MortgagedLandRight& r : *burdened)
        if (!r.VALIDSAMPAI)
            return false;
    return true;
}

// Takes the name from the record's officials by matching PPATID, not from the deed itself. A deed
// without a maker id, an id with no match and an official without a name all give "-".
QString mortgageDeedMaker(const HakTanggunganRawRecord& record, const Deed& deed)
{
    if (record.rawPPAT)
        for (const DeedOfficial& o : *record.rawPPAT)
            if (deed.PEMBUATDOKUMENID && o.PPATID == *deed.PEMBUATDOKUMENID)
                return o.NAMA.value_or(QStringLiteral("-"));
    return QStringLiteral("-");
}

// Detail only tells the input types apart; in.detail is not read. in.record must be set.
template <class Detail>
RecordPageContent mortgageRightPage(const RecordPageInput<HakTanggunganRawRecord, Detail>& in,
                                    const MortgageRightPreset& preset)
{
    RecordPageBuilder page(RecordFrames::mortgages(), in.entry, preset.entryChecked ? in.entry.checked : in.checked);
    const HakTanggunganRawRecord& record = *in.record;
    // Points into record.rawHakTanggungan or is nullptr; the helpers below turn nullptr into "-"
    // or into no holder lines.
    const MortgageRight* right =
        findRelatedMortgageRight(record.rawCatatanRelasi, record.rawHakTanggungan, in.entry.CATATANID, preset.relation);
    const QList<Deed> deeds = liveDeeds(record.rawAkta);
    const std::optional<bool> released = mortgageReleased(record.rawHTHat);
    // Three outcomes: yes, no, or "-" when the record has no list of burdened rights. Text and
    // screen pass their own words.
    const auto status = [&](const char* yes, const char* no) {
        return released ? QString::fromUtf8(*released ? yes : no) : QStringLiteral("-");
    };
    const QString rank = mortgageRank(right);

    addRegistryFormText(page, record.rawDaftarIsian);
    page.recordingText();
    // No maker label is passed, so the deed line stops after the date and the maker looked up in
    // the record follows.
    for (const Deed& d : deeds)
        page.text(formatMortgageDeedLine(d, QStringLiteral("\nNomor Akta: "), QStringLiteral(", Tanggal: "))
                  + QStringLiteral(", Dibuat oleh: ") + mortgageDeedMaker(record, d));
    page.text(QStringLiteral("\nPemegang Hak Tanggungan: "));
    for (const QString& line : mortgageHolderLines(right, {MortgageHolderLabels::pageText(), preset.suffix}))
        page.text(line);
    page.text(QStringLiteral("\nPeringkat: ") + rank);
    page.text(QStringLiteral("\nNilai tanggungan: ") + mortgageMoneyAmountFirst(right, preset.textValue));
    page.text(QStringLiteral("\nStatus: ") + status(preset.textReleased, preset.textNotReleased));

    // The forms stand above the details, outside their scrolling.
    page.intoHead().gap();
    addRegistryFormBlock(page, record.rawDaftarIsian);
    // The switch must come before the first detail line, which would otherwise land in the head
    // with the forms.
    page.intoDetails().gap();
    const QString number = record.rawDokumenHak ? record.rawDokumenHak->NOMOR.value_or(QStringLiteral("-"))
                                                : QStringLiteral("-");
    page.line(QStringLiteral("Nomor Hak Tanggungan: ") + number + QStringLiteral(", Peringkat: ") + rank);
    page.gap().recordingLine().gap();
    for (const Deed& d : deeds) {
        QString line = formatMortgageDeedLine(d, QStringLiteral("Nomor Akta : "), QStringLiteral(", Tanggal : "))
            + QStringLiteral(", Dibuat oleh: ") + mortgageDeedMaker(record, d);
        // With currency "IDR" the part reads ", Senilai: IDR. " followed by the value. A missing
        // value shows "-", and a missing currency leaves its place empty.
        if (preset.deedValueOnScreen)
            line += QStringLiteral(", Senilai: ") + d.TIPEMATAUANGID.value_or(QString()) + QStringLiteral(". ")
                + (d.NILAI ? formatArea(*d.NILAI) : QStringLiteral("-"));
        page.line(line);
    }
    page.gap();
    // bodyDate is left at its default, so with AsStored a person's birth date appears as stored
    // while a body's founding date is still formatted.
    const MortgageHolderForm screenHolders{MortgageHolderLabels::screenFoundingTight(), preset.suffix,
                                           preset.screenPersonDate};
    for (const QString& line : mortgageHolderLines(right, screenHolders))
        page.line(line);
    page.gap().line(QStringLiteral("Peringkat: ") + rank).gap();
    QString money;
    // Each enumerator sets money; a new one needs its own case, or the line would end after its
    // label.
    switch (preset.screenMoney) {
    case MoneyOnScreen::CurrencyFirst:
        money = mortgageMoneyCurrencyFirst(right);
        break;
    case MoneyOnScreen::AmountFirst:
        money = mortgageMoneyAmountFirst(right);
        break;
    case MoneyOnScreen::PlainAmountFirst:
        money = mortgageMoneyAmountFirst(right, MortgageValueForm::Plain);
        break;
    }
    page.line(QStringLiteral("Nilai tanggungan: ") + money).gap();
    page.line(QStringLiteral("Status: ") + status(preset.screenReleased, preset.screenNotReleased));
    return page.take();
}

// The flag is an argument because the strata-title page passes the entry's own and the other two
// pass the input's.
RecordPageContent mortgageBlankoPage(const RegisterEntry& entry, const GantiBlankoHtRawRecord& record, bool checked)
{
    RecordPageBuilder page(RecordFrames::mortgages(), entry, checked);
    addRegistryFormText(page, record.rawDaftarIsian);
    page.recordingText();
    // The new blank's serial goes into the remark only.
    const QString serial = record.rawBukuTanahHT ? record.rawBukuTanahHT->SERI.value_or(QStringLiteral("-"))
                                                 : QStringLiteral("-");
    page.text(QStringLiteral("\nNomor Blanko Baru: ") + serial);
    page.gap();
    addRegistryFormBlock(page, record.rawDaftarIsian);
    page.gap().recordingLine().gap();
    return page.take();
}

} // namespace

RecordPageContent LandBookHakTanggunganRecordPage(const RecordPageInput<HakTanggunganRawRecord, LandBookDetail>& in)
{
    return mortgageRightPage(in, landCreationPreset);
}

RecordPageContent StrataBookHakTanggunganRecordPage(const RecordPageInput<HakTanggunganRawRecord, StrataBookDetail>& in)
{
    return mortgageRightPage(in, strataCreationPreset);
}

RecordPageContent LandBookPerubahanDataHakTanggunganRecordPage(
    const RecordPageInput<HakTanggunganRawRecord, LandBookDetail>& in)
{
    return mortgageRightPage(in, dataChangePreset);
}

RecordPageContent StrataBookPerubahanDataHakTanggunganRecordPage(
    const RecordPageInput<HakTanggunganRawRecord, StrataBookDetail>& in)
{
    // Unlike the strata-title creation and certificate pages, this one shows in.checked, because
    // the preset leaves entryChecked false.
    return mortgageRightPage(in, dataChangePreset);
}

RecordPageContent MortgageBookPerubahanDataHakTanggunganRecordPage(
    const RecordPageInput<HakTanggunganRawRecord, MortgageBookDetail>& in)
{
    return mortgageRightPage(in, mortgageBookDataChangePreset);
}

RecordPageContent LandBookGantiBlankoHakTanggunganRecordPage(
    const RecordPageInput<GantiBlankoHtRawRecord, LandBookDetail>& in)
{
    return mortgageBlankoPage(in.entry, *in.record, in.checked);
}

RecordPageContent StrataBookGantiBlankoHakTanggunganRecordPage(
    const RecordPageInput<GantiBlankoHtRawRecord, StrataBookDetail>& in)
{
    return mortgageBlankoPage(in.entry, *in.record, in.entry.checked);
}

RecordPageContent MortgageBookGantiBlankoHakTanggunganRecordPage(
    const RecordPageInput<GantiBlankoHtRawRecord, MortgageBookDetail>& in)
{
    return mortgageBlankoPage(in.entry, *in.record, in.checked);
}
