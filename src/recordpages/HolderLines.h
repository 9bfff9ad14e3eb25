#pragma once

// The lines that name the holders of a right on the record pages: one line per owner, worded
// for a person (TIPEPEMILIKID 1), a legal body (3) or any other owner, and the status line
// that says whether the holding has ended. The wordings are label sets; the pages pick theirs.

#include "models/LandRights.h"
#include "models/RegisterEntry.h"

#include <QList>
#include <QString>

struct HolderLabels {
    QString personName;
    QString birthPlace;
    QString birthDate;
    QString bodyName;
    QString seat;
    QString foundingDate;
    QString otherName;
};

namespace HolderLabelSets {
// "Nama: ", ", Tempat lahir: ", ... : the page-text wording of the party lines.
const HolderLabels& set1();
// "Nama: ", ", Tempat lahir : ", ", Tanggal lahir : ", the body's labels without blanks, "Nama : ".
const HolderLabels& set2();
// "Nama : ", ", Tempat lahir : ", ... : the screen wording of the party lines.
const HolderLabels& set3();
// As set 3 with ", Tanggal lahir: " and ", Tanggal pendirian: ".
const HolderLabels& set4();
} // namespace HolderLabelSets

enum class OwnerTypeSuffix { Shown, Left };

// One holder line: name (and place and date of birth, or seat and founding date) and, unless
// left out, " (" + TIPEPEMILIK + ")". Absent name, place and seat give the empty text, an
// absent date "-", an absent type name "-".
QString formatHolderLine(const Owner& owner, const HolderLabels& labels,
                         OwnerTypeSuffix suffix = OwnerTypeSuffix::Shown);

// The party lines of the rights-change and transfer pages.
enum class PartyWording { Screen, PageText };
QString formatOwnerLine(const Owner& owner, PartyWording wording);

// The first record whose id (HAKATASTANAHID or PERJANJIANHAKATASTANAHID) is the entry's
// CATATANID: the right or agreement as that entry recorded it.
const LandRight* findEntryLandRight(const std::optional<QList<LandRight>>& rights,
                                    const RegisterEntry& entry);
const LandRightAgreement* findEntryAgreement(const std::optional<QList<LandRightAgreement>>& agreements,
                                             const RegisterEntry& entry);

// "Belum berakhir" while VALIDSAMPAI is absent, "Sudah berakhir" once it holds any value.
QString holdingStatusWord(const std::optional<QString>& validSampai);
template <class R>
QString holdingStatusWord(const R* record)
{
    return holdingStatusWord(record ? record->VALIDSAMPAI : std::optional<QString>());
}
inline QString formatOwnershipStatus(const LandRight& right)
{
    return holdingStatusWord(right.VALIDSAMPAI);
}
