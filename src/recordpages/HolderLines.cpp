/*
 * Turns an owner into one line of text by joining a set of labels with the owner's fields, and
 * finds the right or agreement that belongs to a register entry. The label sets are constants that
 * differ only in the blanks before their colons; formatHolderLine joins them with the owner data,
 * and formatOwnerLine picks a set for it. The lookups return pointers into the list they are
 * given, so that list must outlive the result.
 */
#include "recordpages/HolderLines.h"

#include "recordpages/RecordTexts.h"

namespace HolderLabelSets {

const HolderLabels& set1()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The strings must follow the member order of HolderLabels: a swapped pair would still
    // compile and print wrong labels.
    static const HolderLabels s{QStringLiteral("Nama: "), QStringLiteral(", Tempat lahir: "),
                                QStringLiteral(", Tanggal lahir: "), QStringLiteral("Nama: "),
                                QStringLiteral(", Tempat kedudukan: "), QStringLiteral(", Tanggal pendirian: "),
                                QStringLiteral("Nama: ")};
    return s;
}

const HolderLabels& set2()
{
    static const HolderLabels s{QStringLiteral("Nama: "), QStringLiteral(", Tempat lahir : "),
                                QStringLiteral(", Tanggal lahir : "), QStringLiteral("Nama: "),
                                QStringLiteral(", Tempat kedudukan: "), QStringLiteral(", Tanggal pendirian: "),
                                QStringLiteral("Nama : ")};
    return s;
}

const HolderLabels& set3()
{
    static const HolderLabels s{QStringLiteral("Nama : "), QStringLiteral(", Tempat lahir : "),
                                QStringLiteral(", Tanggal lahir : "), QStringLiteral("Nama : "),
                                QStringLiteral(", Tempat kedudukan : "), QStringLiteral(", Tanggal pendirian : "),
                                QStringLiteral("Nama : ")};
    return s;
}

const HolderLabels& set4()
{
    static const HolderLabels s{QStringLiteral("Nama : "), QStringLiteral(", Tempat lahir : "),
                                QStringLiteral(", Tanggal lahir: "), QStringLiteral("Nama : "),
                                QStringLiteral(", Tempat kedudukan : "), QStringLiteral(", Tanggal pendirian: "),
                                QStringLiteral("Nama : ")};
    return s;
}

} // namespace HolderLabelSets

QString formatHolderLine(const Owner& owner, const HolderLabels& labels, OwnerTypeSuffix suffix)
{
    const QString name = owner.NAMA.value_or(QString());
    QString line;
    // Persons and bodies both take their date from TANGGALLAHIR; only the label changes. With
    // set1, a body X seated in Bogor with no date and type name Badan gives "Nama: X, Tempat
    // kedudukan: Bogor, Tanggal pendirian: - (Badan)".
    if (owner.TIPEPEMILIKID == 1)
        line = labels.personName + name + labels.birthPlace + owner.TEMPATLAHIR.value_or(QString())
            + labels.birthDate + formatRecordDate(owner.TANGGALLAHIR);
    else if (owner.TIPEPEMILIKID == 3)
        line = labels.bodyName + name + labels.seat + owner.KOTA.value_or(QString())
            + labels.foundingDate + formatRecordDate(owner.TANGGALLAHIR);
    else
        line = labels.otherName + name;
    if (suffix == OwnerTypeSuffix::Shown)
        line += QStringLiteral(" (") + owner.TIPEPEMILIK.value_or(QStringLiteral("-")) + u')';
    return line;
}

QString formatOwnerLine(const Owner& owner, PartyWording wording)
{
    return formatHolderLine(owner, wording == PartyWording::Screen ? HolderLabelSets::set3()
                                                                    : HolderLabelSets::set1());
}

const LandRight* findEntryLandRight(const std::optional<QList<LandRight>>& rights,
                                    const RegisterEntry& entry)
{
    // An absent list and a list without a match both give null, so callers must test the result
    // before using it.
    if (rights)
        for (const LandRight& r : *rights)
            if (r.HAKATASTANAHID == entry.CATATANID)
                return &r;
    return nullptr;
}

const LandRightAgreement* findEntryAgreement(const std::optional<QList<LandRightAgreement>>& agreements,
                                             const RegisterEntry& entry)
{
    if (agreements)
        for (const LandRightAgreement& a : *agreements)
            if (a.PERJANJIANHAKATASTANAHID == entry.CATATANID)
                return &a;
    return nullptr;
}

QString holdingStatusWord(const std::optional<QString>& validSampai)
{
    // Only presence counts. The text is not read as a date, so even a day still to come gives
    // "Sudah berakhir".
    return validSampai ? QStringLiteral("Sudah berakhir") : QStringLiteral("Belum berakhir");
}
