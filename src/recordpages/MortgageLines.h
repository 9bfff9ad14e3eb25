#pragma once

// What the mortgage record pages share beyond the frame: the mortgage right an entry concerns,
// its holder lines, rank, value and holding status, the deed lines and the certificate block.

#include "models/MortgageRecords.h"
#include "models/raw/SupportingRecords.h"
#include "recordpages/HolderLines.h"
#include "recordpages/RecordPageBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How an entry's relation leads to its mortgage right: by REFERENSI (the relation refers to
// the entry; the right carries the relation's CATATANID) or the other way round.
enum class MortgageRelationKey { Referensi, CatatanId };

// The first right with the id, or nullptr; deletion marks do not count.
const MortgageRight* findMortgageRight(const std::optional<QList<MortgageRight>>& rights, const QString& id);
// The right of the first relation that matches the entry's id, or nullptr.
const MortgageRight* findRelatedMortgageRight(const std::optional<QList<EntryRelation>>& relations,
                                              const std::optional<QList<MortgageRight>>& rights,
                                              const QString& entryId, MortgageRelationKey key);

// Whether a holder's date is written as a record date or as the stored text (empty when absent).
enum class HolderDate { Formatted, AsStored };
struct MortgageHolderForm {
    const HolderLabels& labels;
    OwnerTypeSuffix suffix = OwnerTypeSuffix::Left;
    HolderDate personDate = HolderDate::Formatted;
    HolderDate bodyDate = HolderDate::Formatted;
};

namespace MortgageHolderLabels {
// "\nNama: " for a person, "\nNama Kreditur: " otherwise, labels with a blank before the colon.
const HolderLabels& pageText();
// "Nama Kreditur: " for everyone, the same labels.
const HolderLabels& screen();
// As screen() with ", Tanggal pendirian: ".
const HolderLabels& screenFoundingTight();
} // namespace MortgageHolderLabels

QString formatMortgageHolderLine(const Owner& owner, const MortgageHolderForm& form);
// One line per holder of the right, in list order; none without a right or a holder list.
QStringList mortgageHolderLines(const MortgageRight* right, const MortgageHolderForm& form);

// How the value is written: the Indonesian format, or plain floating-point text ("1500.0").
enum class MortgageValueForm { Indonesian, Plain };
// Rank as a decimal integer, "-" when absent.
QString mortgageRank(const MortgageRight* right);
// Amount + " " + currency as stored; "-" for either when absent.
QString mortgageMoneyAmountFirst(const MortgageRight* right, MortgageValueForm form = MortgageValueForm::Indonesian);
// Currency with every "IDR" as "Rp." + " " + amount; "-" for either when absent.
QString mortgageMoneyCurrencyFirst(const MortgageRight* right);
// "Belum berakhir" / "Sudah berakhir" by the right's VALIDSAMPAI; "-" without a right.
QString mortgageHoldingStatus(const MortgageRight* right);

// A deed line: number label + NOMOR ("-") + date label + date, then, when makerLabel is not
// empty, makerLabel + NAMANOTARIS (or makerMissing).
QString formatMortgageDeedLine(const Deed& deed, const QString& numberLabel, const QString& dateLabel,
                               const QString& makerLabel = QString(),
                               const QString& makerMissing = QStringLiteral("-"));
QList<Deed> liveDeeds(const std::optional<QList<Deed>>& deeds);

// "SERTIPIKAT HAK TANGGUNGAN:" and one "Nomor : " line per certificate, every one listed.
void addMortgageCertificateLines(RecordPageBuilder& page, const std::optional<QList<MortgageDocument>>& documents);
