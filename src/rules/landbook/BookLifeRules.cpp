#include "rules/landbook/BookRules.h"

#include "models/BookDetails.h"
#include "rules/kit/BookRuleContext.h"
#include "rules/kit/EntryFindings.h"
#include "rules/landbook/ElectronicBook.h"
#include "rules/landbook/KillingEntries.h"
#include "rules/landbook/LandBookDates.h"

#include <QHash>

#include <numeric>
#include <stdexcept>
#include <utility>

namespace {

qint64 sumBookIntegers(const QList<qint64>& values)
{
    return std::accumulate(values.begin(), values.end(), qint64(0));
}

} // namespace

void checkLandBookIndexOrder(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    const QList<RegisterEntry>& entries = detail.rawCatatan.value();
    QList<qint64> indices;
    QList<qint64> sequences;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        indices.append(i);
        sequences.append(entries[i].URUTAN.value_or(0));
    }
    if (sumBookIntegers(sequences) == sumBookIntegers(indices))
        out.add(QStringLiteral("Indeks catatan sudah berurutan"), Category::Struktur, true);
    else
        out.add(QStringLiteral("Indeks catatan belum berurutan"), Category::Struktur);
}

// The right type of the book, for the end-of-right rule.
QString landBookRightType(LandBookDetail& d)
{
    const bool live = !d.rawDokumenHak.value().VALIDSAMPAI;
    const QList<LandRight>& rights = d.rawHakAtasTanah.value();
    if (live && std::any_of(rights.begin(), rights.end(), [](const LandRight& r) {
            return !r.VALIDSAMPAI && isNotDeletedRecord(r.STATUSHAPUS);
        })) {
        for (const LandRight& r : rights)
            if (!r.VALIDSAMPAI)
                return r.TIPE.value();
    }
    sortEntriesBySequenceDescending(d.rawCatatan.value());
    // The rights of each id counted once: a scan of the rights per entry grows with the square
    // of the book.
    QHash<QString, std::pair<int, const LandRight*>> rightsById;
    for (const LandRight& r : rights) {
        auto& [n, only] = rightsById[r.HAKATASTANAHID];
        ++n;
        only = &r;
    }
    for (const RegisterEntry& e : std::as_const(*d.rawCatatan)) {
        const auto found = rightsById.constFind(e.CATATANID);
        if (found != rightsById.cend() && found->first == 1)
            return found->second->TIPE.value();
    }
    return QString();
}

void checkLandBookParentRights(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    for (const RightsDocument& parent : detail.rawHakInduk.value())
        if (!parent.CATATANHAKINDUK || parent.CATATANHAKINDUK->isEmpty())
            out.add(QStringLiteral("Catatan Hak Induk Tidak Memiliki Tipe"), Category::Kelengkapan);
}

void checkLandBookEndOfRight(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx, const QString& rightType)
{
    const std::optional<QString>& end = detail.rawDokumenHak.value().BERAKHIRHAK;
    const FindingSink sink = out;
    if (rightType == QLatin1String("Hak Milik") || rightType == QLatin1String("Hak Pengelolaan")
        || rightType == QLatin1String("Hak Wakaf")) {
        if (end)
            sink.add(QStringLiteral("Buku tanah ini seharusnya tidak memiliki tanggal berakhirnya hak"), Category::Kelengkapan);
        return;
    }
    if (ctx.exempt())
        return;
    if (!end) {
        sink.add(QStringLiteral("Tanggal berakhirnya hak belum terisi"), Category::Kelengkapan);
        return;
    }
    const QDateTime e = parseServiceDate(*end);
    const QDateTime limit = ctx.now().addSecs(qint64(36500) * 24 * 3600);
    const bool lastDay = e.date() == QDate(9999, 12, 31);
    if (e > limit && (rightType == QLatin1String("Hak Guna Bangunan") || !lastDay))
        sink.add(QStringLiteral("Tanggal berakhirnya melebihi 100 tahun"), Category::Kelengkapan);
}

void checkLandBookLiveOrDead(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    LandBookDetail& d = detail;
    const QList<RegisterEntry> entries = d.rawCatatan.value();
    const FindingSink sink = out;
    const auto registered = std::count_if(entries.begin(), entries.end(), isRegisteredEntry);
    const std::optional<QString>& validUntil = d.rawDokumenHak.value().VALIDSAMPAI;
    const bool exempt = [&] { return ctx.exempt(); }();
    const QString killsPrefix =
        QStringLiteral("Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu ");

    auto firstPassing = [&](EntryTest test) -> QString {
        for (const RegisterEntry& e : entries)
            if (passesEntryTest(e, test, ctx.selectedRowProcessStatus))
                return e.TIPE.value();
        throw std::runtime_error("no entry passes the ending test");
    };
    auto anyPassing = [&](EntryTest test) {
        return std::any_of(entries.begin(), entries.end(), [&](const RegisterEntry& e) {
            return passesEntryTest(e, test, ctx.selectedRowProcessStatus);
        });
    };

    if (!validUntil) {
        if (registered <= 1 || !anyPassing(EntryTest::Ending))
            return;
        bool changeOrWakaf = false;
        for (const RegisterEntry& e : entries) {
            if (!typeIs(e, "PERUBAHAN HAK") && !typeIs(e, "WAKAF")) {
                if (!e.TIPE)
                    throw std::runtime_error("entry without type in the change walk");
                continue;
            }
            changeOrWakaf = true;
            const auto& books = d.rawBukuTanah.value();
            const bool opened = std::any_of(books.begin(), books.end(), [&](const LandBook& b) {
                return b.BUKUTANAHHATID == e.CATATANID;
            });
            if (!opened && !exempt)
                sink.add(killsPrefix + firstPassing(EntryTest::EndingWithoutWakaf), Category::Struktur);
        }
        if (!changeOrWakaf) {
            if (!exempt)
                sink.add(killsPrefix + firstPassing(EntryTest::EndingIgnoringRestoration), Category::Struktur);
        } else {
            sink.add(QStringLiteral("Buku tanah masih berlaku"), Category::Struktur, true);
        }
        return;
    }
    const QString D = indonesianServiceDate(*validUntil);
    if (registered < 2)
        sink.add(QStringLiteral("Buku tanah tidak memiliki catatan pendaftaran"), Category::Struktur);
    else if (!anyPassing(EntryTest::Killing))
        sink.add(QStringLiteral("Buku tanah tidak berlaku sejak ") + D + QStringLiteral(" tetapi tidak ditemukan catatan yang mematikan"), Category::Struktur);
    else if (!anyPassing(EntryTest::Renewal))
        sink.add(QStringLiteral("Buku tanah tidak berlaku sejak ") + D, Category::Struktur, true);
}

void checkLandBookRepeatedEnding(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    const QList<RegisterEntry>& entries = detail.rawCatatan.value();
    const auto registered = std::count_if(entries.begin(), entries.end(), isRegisteredEntry);
    const auto killing = std::count_if(entries.begin(), entries.end(), [&](const RegisterEntry& e) {
        return passesEntryTest(e, EntryTest::KillingForLiveBook, ctx.selectedRowProcessStatus);
    });
    if (registered > 1 && killing > 1)
        out.add(QStringLiteral("Terdapat catatan pendaftaran yang mematikan hak berkali kali"), Category::Struktur);
}

