/*
 * Finds the mortgage right an entry concerns and turns rights, holders, deeds and certificates
 * into display strings. A page first resolves the right through the entry's relations, then hands
 * the pointer to the rank, value, status and holder functions. Those accept nullptr, so a page
 * needs no branch for an entry without a right. Wording differences between page text and screen
 * come in through the label sets and the form struct.
 */
#include "recordpages/MortgageLines.h"

#include "recordpages/RecordTexts.h"
#include "models/ListOf.h"

// The result points into the given list, so it holds only while that list lives unchanged.
const MortgageRight* findMortgageRight(const std::optional<QList<MortgageRight>>& rights, const QString& id)
{
    if (rights)
        for (const MortgageRight& r : *rights)
            if (r.HAKTANGGUNGANID == id)
                return &r;
    return nullptr;
}

const MortgageRight* findRelatedMortgageRight(const std::optional<QList<EntryRelation>>& relations,
                                              const std::optional<QList<MortgageRight>>& rights,
                                              const QString& entryId, MortgageRelationKey key)
{
    if (!relations)
        return nullptr;
    // The first matching relation decides: if its right is not in the list the result is nullptr,
    // and later relations are not tried. With Referensi and entry "E1", a relation with REFERENSI
    // "E1" and CATATANID "R7" leads to the right with id "R7".
    for (const EntryRelation& relation : *relations) {
        if (key == MortgageRelationKey::Referensi && relation.REFERENSI == entryId)
            return findMortgageRight(rights, relation.CATATANID);
        if (key == MortgageRelationKey::CatatanId && relation.CATATANID == entryId)
            return findMortgageRight(rights, relation.REFERENSI);
    }
    return nullptr;
}

namespace MortgageHolderLabels {

const HolderLabels& pageText()
{
    // Static storage matters because MortgageHolderForm keeps only a reference to the labels. The
    // values are positional and must stay in the field order of HolderLabels.
    static const HolderLabels s{QStringLiteral("\nNama: "), QStringLiteral(", Tempat lahir : "),
                                QStringLiteral(", Tanggal lahir : "), QStringLiteral("\nNama Kreditur: "),
                                QStringLiteral(", Tempat kedudukan : "), QStringLiteral(", Tanggal pendirian : "),
                                QStringLiteral("\nNama Kreditur: ")};
    return s;
}

const HolderLabels& screen()
{
    static const HolderLabels s{QStringLiteral("Nama Kreditur: "), QStringLiteral(", Tempat lahir : "),
                                QStringLiteral(", Tanggal lahir : "), QStringLiteral("Nama Kreditur: "),
                                QStringLiteral(", Tempat kedudukan : "), QStringLiteral(", Tanggal pendirian : "),
                                QStringLiteral("Nama Kreditur: ")};
    return s;
}

const HolderLabels& screenFoundingTight()
{
    static const HolderLabels s{QStringLiteral("Nama Kreditur: "), QStringLiteral(", Tempat lahir : "),
                                QStringLiteral(", Tanggal lahir : "), QStringLiteral("Nama Kreditur: "),
                                QStringLiteral(", Tempat kedudukan : "), QStringLiteral(", Tanggal pendirian: "),
                                QStringLiteral("Nama Kreditur: ")};
    return s;
}

} // namespace MortgageHolderLabels

namespace {

QString mortgageHolderDate(const std::optional<QString>& date, HolderDate shown)
{
    return shown == HolderDate::AsStored ? date.value_or(QString()) : formatRecordDate(date);
}

QString mortgageValueText(const MortgageRight* right, MortgageValueForm form)
{
    if (!right || !right->NILAI)
        return QStringLiteral("-");
    return form == MortgageValueForm::Plain ? formatArea(*right->NILAI) : formatAmount(*right->NILAI);
}

QString mortgageCurrencyText(const MortgageRight* right)
{
    return right ? right->TIPEMATAUANGID.value_or(QStringLiteral("-")) : QStringLiteral("-");
}

} // namespace

QString formatMortgageHolderLine(const Owner& owner, const MortgageHolderForm& form)
{
    const HolderLabels& l = form.labels;
    const QString name = owner.NAMA.value_or(QString());
    QString line;
    // Type 1 gets birth place and date, type 3 gets seat and founding date, and any other type
    // gets the name alone. A body's founding date is kept in TANGGALLAHIR too, so both branches
    // read the same field.
    if (owner.TIPEPEMILIKID == 1)
        line = l.personName + name + l.birthPlace + owner.TEMPATLAHIR.value_or(QString()) + l.birthDate
            + mortgageHolderDate(owner.TANGGALLAHIR, form.personDate);
    else if (owner.TIPEPEMILIKID == 3)
        line = l.bodyName + name + l.seat + owner.KOTA.value_or(QString()) + l.foundingDate
            + mortgageHolderDate(owner.TANGGALLAHIR, form.bodyDate);
    else
        line = l.otherName + name;
    // Added after all three branches; a missing type name shows as " (-)".
    if (form.suffix == OwnerTypeSuffix::Shown)
        line += QStringLiteral(" (") + owner.TIPEPEMILIK.value_or(QStringLiteral("-")) + u')';
    return line;
}

QStringList mortgageHolderLines(const MortgageRight* right, const MortgageHolderForm& form)
{
    QStringList lines;
    if (right && right->RAWPEMILIK)
        for (const Owner& o : *right->RAWPEMILIK)
            lines.append(formatMortgageHolderLine(o, form));
    return lines;
}

QString mortgageRank(const MortgageRight* right)
{
    return right && right->PERINGKAT ? QString::number(*right->PERINGKAT) : QStringLiteral("-");
}

QString mortgageMoneyAmountFirst(const MortgageRight* right, MortgageValueForm form)
{
    // Amount and currency fall back separately: no right at all gives "- -", and a right with only
    // a currency gives "- IDR".
    return mortgageValueText(right, form) + u' ' + mortgageCurrencyText(right);
}

QString mortgageMoneyCurrencyFirst(const MortgageRight* right)
{
    QString code = mortgageCurrencyText(right);
    // Changes a local copy, so the right keeps its stored code. The "-" of a missing currency
    // passes through untouched.
    code.replace(QStringLiteral("IDR"), QStringLiteral("Rp."));
    return code + u' ' + mortgageValueText(right, MortgageValueForm::Indonesian);
}

QString mortgageHoldingStatus(const MortgageRight* right)
{
    // Only a missing right gives "-"; a right without VALIDSAMPAI still goes to holdingStatusWord.
    return right ? holdingStatusWord(right->VALIDSAMPAI) : QStringLiteral("-");
}

QString formatMortgageDeedLine(const Deed& deed, const QString& numberLabel, const QString& dateLabel,
                               const QString& makerLabel, const QString& makerMissing)
{
    QString line = numberLabel + deed.NOMOR.value_or(QStringLiteral("-")) + dateLabel + formatRecordDate(deed.TANGGAL);
    // A caller that takes the maker from elsewhere leaves the label empty and appends its own text
    // after the date.
    if (!makerLabel.isEmpty())
        line += makerLabel + deed.NAMANOTARIS.value_or(makerMissing);
    return line;
}

QList<Deed> liveDeeds(const std::optional<QList<Deed>>& deeds)
{
    QList<Deed> live;
    for (const Deed& d : listOf(deeds))
        if (isLive(d))
            live.append(d);
    return live;
}

void addMortgageCertificateLines(RecordPageBuilder& page, const std::optional<QList<MortgageDocument>>& documents)
{
    // Written before the loop, so the heading appears even when no certificate line follows.
    page.line(QStringLiteral("SERTIPIKAT HAK TANGGUNGAN:"));
    for (const MortgageDocument& d : listOf(documents))
        page.line(QStringLiteral("Nomor : ") + d.NOMOR.value_or(QStringLiteral("-")));
}
