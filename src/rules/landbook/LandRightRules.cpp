#include "rules/landbook/BookRules.h"

#include "rules/landbook/ElectronicBook.h"
#include "rules/landbook/LandBookDates.h"
#include "rules/kit/BookRuleContext.h"
#include "models/BookDetails.h"
#include "rules/kit/EntryFindings.h"
#include "rules/kit/RecordPositions.h"

#include <QHash>

#include <optional>
#include <utility>

namespace {

// The texts of the link checks of rights and of agreements.
struct LinkTexts {
    const char* unlinked;
    const char* linkedPrefix;
    const char* several;
};

const LinkTexts kRightTexts{"Hak atas tanah tidak tercatat pada catatan peralihan",
                            "Hak atas tanah berelasi dengan catatan, yaitu catatan ",
                            "Hak atas tanah tercatat di beberapa catatan peralihan"};
const LinkTexts kAgreementTexts{
    "Perjanjian Hak atas tanah tidak tercatat pada catatan peralihan",
    "Perjanjian Hak atas tanah berelasi dengan catatan, yaitu catatan ",
    "Perjanjian Hak atas tanah tercatat di beberapa catatan peralihan"};

bool isDeletedForLinks(const std::optional<QString>& statusHapus)
{
    return statusHapus == QStringLiteral("1");
}

// Start date and link of one right or agreement (not deleted).
template <class R>
void checkStartAndLink(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx, FindingSink sink, const R& record, const QString& id,
                       const LinkTexts& texts, RecordPositions<RegisterEntry>& linkedEntries)
{
    // The exemption is asked first: it sorts the entries, and the linked entries are taken in
    // the order it leaves.
    const bool exempt = ctx.exempt();
    const QList<RegisterEntry>& entries = std::as_const(detail.rawCatatan.value());
    const QList<qsizetype> linkedAt = linkedEntries.of(entries, id);
    const auto firstType = [&] { return entries[linkedAt.first()].TIPE.value_or(QString()); };
    if (!exempt && !record.VALIDSEJAK) {
        if (linkedAt.size() == 0)
            throw std::runtime_error("start date missing on an unlinked record");
        sink.add(QStringLiteral("Tanggal permulaan ") + firstType()
                     + QStringLiteral(" belum terisi"),
                 Category::Kelengkapan);
    }
    if (linkedAt.size() == 0) {
        sink.add(QString::fromUtf8(texts.unlinked), Category::Struktur);
    } else if (linkedAt.size() == 1) {
        const QString start = record.VALIDSEJAK ? indonesianServiceDate(*record.VALIDSEJAK)
                                                : QStringLiteral("-");
        const QString end = record.VALIDSAMPAI ? indonesianServiceDate(*record.VALIDSAMPAI)
                                               : QStringLiteral("Sekarang");
        sink.add(QString::fromUtf8(texts.linkedPrefix) + firstType()
                     + QStringLiteral(" (") + start + QStringLiteral(" - ") + end
                     + QLatin1Char(')'),
                 Category::Kelengkapan, true);
    } else {
        sink.add(QString::fromUtf8(texts.several), Category::Struktur);
    }
}

template <class R>
qsizetype activeCount(const QList<R>& records)
{
    return std::count_if(records.begin(), records.end(), [](const R& r) {
        return !r.VALIDSAMPAI && isNotDeletedRecord(r.STATUSHAPUS);
    });
}

struct CountTexts {
    const char* none;
    bool noneLivePassed;
    const char* one;
    const char* oneDead;
    const char* severalLive;
    const char* severalDead;
};

void checkActiveCount(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx, qsizetype n, const CountTexts& t)
{
    const bool live = !detail.rawDokumenHak.value().VALIDSAMPAI;
    FindingSink sink = out;
    if (n == 0) {
        sink.add(QString::fromUtf8(t.none), Category::Struktur, live ? t.noneLivePassed : true);
    } else if (n == 1) {
        if (live)
            sink.add(QString::fromUtf8(t.one), Category::Struktur, true);
        else
            sink.add(QString::fromUtf8(t.oneDead), Category::Struktur);
    } else if (!live) {
        sink.add(QString::fromUtf8(t.severalDead), Category::Struktur);
    } else if (!ctx.exempt()) {
        sink.withSequence(-1).add(QString::fromUtf8(t.severalLive), Category::Struktur);
    }
}

const QStringList kRightTypes{
    QStringLiteral("Hak Milik"),       QStringLiteral("Hak Guna Bangunan"),
    QStringLiteral("Hak Guna Usaha"),  QStringLiteral("Hak Pakai"),
    QStringLiteral("Hak Pengelolaan"), QStringLiteral("Hak Wakaf"),
    QStringLiteral("Hak Milik Satuan Rumah Susun")};

} // namespace

void checkLandBookLandRights(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    const FindingSink sink = out.withSequence(-1);
    // A copy: the exemption re-sorts the entries while the rights are walked.
    const QList<LandRight> rights = detail.rawHakAtasTanah.value();
    RecordPositions<RegisterEntry> linkIndex(&RegisterEntry::CATATANID);
    for (const LandRight& right : rights) {
        const QString type = right.TIPE.value();
        if (!kRightTypes.contains(type))
            sink.add(QStringLiteral("Tipe hak tidak sesuai (") + type + QLatin1Char(')'),
                     Category::Kelengkapan);
        if (isDeletedForLinks(right.STATUSHAPUS))
            continue;
        checkStartAndLink(detail, out, ctx, sink, right, right.HAKATASTANAHID, kRightTexts, linkIndex);
    }
}

void checkLandBookRightDocumentStart(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    if (ctx.exempt())
        return;
    if (!detail.rawDokumenHak.value().VALIDSEJAK)
        out.withSequence(-1).add(
            QStringLiteral("Tanggal permulaan dokumen hak belum terisi"), Category::Kelengkapan);
}

void checkLandBookRightAgreements(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    const FindingSink sink = out.withSequence(-1);
    const QList<LandRightAgreement> agreements = detail.rawPerjanjianHakAtasTanah.value();
    RecordPositions<RegisterEntry> linkIndex(&RegisterEntry::CATATANID);
    for (const LandRightAgreement& a : agreements) {
        if (isDeletedForLinks(a.STATUSHAPUS))
            continue;
        checkStartAndLink(detail, out, ctx, sink, a, a.PERJANJIANHAKATASTANAHID, kAgreementTexts,
                          linkIndex);
    }
}

void checkLandBookActiveRights(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    checkActiveCount(
        detail, out, ctx, activeCount(detail.rawHakAtasTanah.value()),
        {"Tidak ada hak atas tanah yang masih aktif", false,
         "Hanya satu hak atas tanah masih aktif",
         "Masih ada satu hak atas tanah aktif, seharusnya tidak ada yang aktif karena buku tanah ini sudah mati",
         "Beberapa hak atas tanah masih aktif, seharusnya hanya satu saja",
         "Beberapa hak atas tanah masih aktif, seharusnya tidak ada yang aktif karena buku tanah ini sudah mati"});
}

void checkLandBookActiveAgreements(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    checkActiveCount(
        detail, out, ctx, activeCount(detail.rawPerjanjianHakAtasTanah.value()),
        {"Tidak ada perjanjian hak atas tanah yang masih aktif", true,
         "Hanya satu perjanjian hak atas tanah masih aktif",
         "Masih ada satu perjanjian hak atas tanah aktif, seharusnya tidak ada yang aktif karena buku tanah ini sudah mati",
         "Beberapa perjanjian hak atas tanah masih aktif, seharusnya hanya satu saja",
         "Beberapa perjanjian hak atas tanah masih aktif, seharusnya tidak ada yang aktif karena buku tanah ini sudah mati"});
}
