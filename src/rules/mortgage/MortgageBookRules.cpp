#include "rules/mortgage/MortgageBookRules.h"

#include "rules/kit/BookLevelRules.h"
#include "rules/kit/BookOwnerChecks.h"
#include "rules/kit/LiveRecords.h"
#include "rules/kit/OwnerCompleteness.h"
#include "rules/kit/OwnerSource.h"
#include "rules/kit/ServiceDates.h"
#include "session/DocumentService.h"
#include "session/IdCipher.h"

#include <algorithm>

namespace {

QString upperType(const RegisterEntry& e)
{
    return e.TIPE ? e.TIPE->toUpper() : QString();
}

bool isLiveTypedLater(const RegisterEntry& e)
{
    // An entry without URUTAN counts as none of the later entries.
    return isNotDeletedRecord(e.STATUSHAPUS) && e.TIPE && e.URUTAN.value_or(0) >= 1;
}

QString formattedDate(const std::optional<QString>& text, const QString& absent)
{
    return text ? indonesianServiceDate(*text) : absent;
}

} // namespace

bool isCurrentMortgageBookRecord(const MortgageBook& book)
{
    return !book.VALIDSAMPAI && isNotDeletedRecord(book.STATUSHAPUS);
}

bool isCurrentMortgageRight(const MortgageRight& right)
{
    return !right.VALIDSAMPAI && isNotDeletedRecord(right.STATUSHAPUS);
}

bool isElectronicCertificateMortgageBook(const MortgageBookDetail& detail)
{
    const QList<MortgageBook> books = detail.rawBukuTanahHT.value_or(QList<MortgageBook>());
    return std::count_if(books.begin(), books.end(), [](const MortgageBook& b) {
               return isCurrentMortgageBookRecord(b) && b.PROSESESERTIPIKAT == 1 && b.ESERTIPIKAT == QStringLiteral("1");
           })
           == 1;
}

bool isHapusnyaHakTanggunganEntry(const RegisterEntry& entry)
{
    return isLiveTypedLater(entry) && upperType(entry) == QStringLiteral("HAPUSNYA HAK TANGGUNGAN");
}

bool isMortgageEndingEntry(const RegisterEntry& entry)
{
    const QString type = upperType(entry);
    return isLiveTypedLater(entry)
           && (type == QStringLiteral("HAPUSNYA HAK TANGGUNGAN") || type == QStringLiteral("ROYA")
               || type == QStringLiteral("ROYA ONLINE"));
}

void checkMortgageBookIndexOrder(const MortgageBookDetail& detail, FindingSink out)
{
    checkBookIndexOrder(detail.rawCatatan.value_or(QList<RegisterEntry>()), out);
}

void checkMortgageBookFirstEntry(MortgageBookDetail& detail, FindingSink out)
{
    // Absent lists count as empty.
    if (!detail.rawCatatan)
        detail.rawCatatan.emplace();
    if (!detail.rawBukuTanahHT)
        detail.rawBukuTanahHT.emplace();
    // The book record and the origin are those of the first entry of sequence 0 in the list,
    // deleted or not.
    const std::optional<RegisterEntry> first = checkBookFirstEntryHead(detail, out, OpeningEntry::FirstInList);
    if (!first || !first->TIPE)
        return;
    const QString origin = firstZeroEntry(*detail.rawCatatan)->TIPE.value_or(QString());
    out.add(QStringLiteral("Asal hak telah terisi yaitu: ") + origin, Category::Kelengkapan, true);
    if (detail.rawAkta.value_or(QList<Deed>()).isEmpty())
        out.add(QStringLiteral("Hak tanggungan tidak memiliki akta"), Category::Kelengkapan);
    else if (detail.rawPPAT.value_or(QList<DeedOfficial>()).isEmpty())
        out.add(QStringLiteral("Hak tanggungan tidak memiliki ppat pembuat akta"), Category::Kelengkapan);
}

void checkMortgageBookRightTransfers(const MortgageBookDetail& detail, FindingSink sink, const BookRuleContext& ctx)
{
    const FindingSink out = sink.withSequence(-1);
    const QList<RegisterEntry> entries = detail.rawCatatan.value_or(QList<RegisterEntry>());
    for (const MortgageRight& right : detail.rawHakTanggungan.value_or(QList<MortgageRight>())) {
        if (!isNotMarkedDeleted(right.STATUSHAPUS))
            continue;
        QList<RegisterEntry> linked;
        for (const RegisterEntry& e : entries)
            if (e.CATATANID == right.HAKTANGGUNGANID)
                linked.append(e);
        // Without a linked entry the start-date finding names no type.
        if (!right.VALIDSEJAK && !ctx.exempt()) {
            const QString type = linked.isEmpty() ? QString() : linked.first().TIPE.value_or(QString());
            out.add(QStringLiteral("Tanggal permulaan ") + type + QStringLiteral(" belum terisi"), Category::Kelengkapan);
        }
        if (linked.isEmpty())
            out.add(QStringLiteral("Hak tanggungan tidak tercatat pada catatan peralihan"), Category::Struktur);
        else if (linked.size() == 1)
            out.add(QStringLiteral("Hak tanggungan berelasi dengan catatan, yaitu catatan ")
                        + linked.first().TIPE.value_or(QString()) + QStringLiteral(" (")
                        + formattedDate(right.VALIDSEJAK, QStringLiteral("-")) + QStringLiteral(" - ")
                        + formattedDate(right.VALIDSAMPAI, QStringLiteral("Sekarang")) + u')',
                    Category::Kelengkapan, true);
        else
            out.add(QStringLiteral("Hak tanggungan tercatat di beberapa catatan peralihan"), Category::Struktur);
    }
}

void checkMortgageBookActiveRights(const MortgageBookDetail& detail, FindingSink out)
{
    const QList<MortgageRight> rights = detail.rawHakTanggungan.value_or(QList<MortgageRight>());
    const auto n = std::count_if(rights.begin(), rights.end(), isCurrentMortgageRight);
    const bool live = !detail.rawDokumenHak.VALIDSAMPAI;
    if (n == 0)
        out.add(QStringLiteral("Tidak ada hak tanggungan yang masih aktif"), Category::Struktur, !live);
    else if (n == 1 && live)
        out.add(QStringLiteral("Hanya satu hak tanggungan yang masih aktif"), Category::Struktur, true);
    else if (n == 1)
        out.add(QStringLiteral("Masih ada satu hak tanggungan aktif, seharusnya tidak ada yang aktif karena buku tanah ini sudah mati"),
                Category::Struktur);
    else if (live)
        out.withSequence(-1).add(QStringLiteral("Beberapa hak tanggungan masih aktif, seharusnya hanya satu saja"),
                                 Category::Struktur);
    else
        out.add(QStringLiteral("Beberapa hak tanggungan masih aktif, seharusnya tidak ada yang aktif karena buku tanah ini sudah mati"),
                Category::Struktur);
}

void checkMortgageBookRegistryForms(const MortgageBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    checkBookRegistryForms(detail.rawDIDokumen, out, ctx);
}

void checkMortgageBookLife(const MortgageBookDetail& detail, FindingSink out)
{
    const QList<RegisterEntry> entries = detail.rawCatatan.value_or(QList<RegisterEntry>());
    const auto counted = std::count_if(entries.begin(), entries.end(), [](const RegisterEntry& e) {
        return isNotDeletedRecord(e.STATUSHAPUS) && e.TIPE.has_value();
    });
    const std::optional<QString>& end = detail.rawDokumenHak.VALIDSAMPAI;
    if (!end) {
        if (counted > 1) {
            const auto ending = std::find_if(entries.begin(), entries.end(), isHapusnyaHakTanggunganEntry);
            if (ending != entries.end())
                out.add(QStringLiteral("Dokumen hak masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu ")
                            + *ending->TIPE,
                        Category::Struktur);
            else
                out.add(QStringLiteral("Buku tanah masih berlaku"), Category::Struktur, true);
        }
    } else if (counted <= 1) {
        out.add(QStringLiteral("Buku tanah tidak memiliki catatan pendaftaran"), Category::Struktur);
    } else {
        const QString since = QStringLiteral("Buku tanah tidak berlaku sejak ") + indonesianServiceDate(*end);
        if (std::none_of(entries.begin(), entries.end(), isMortgageEndingEntry))
            out.add(since + QStringLiteral(" tetapi tidak ditemukan catatan yang mematikan"), Category::Struktur);
        else
            out.add(since, Category::Struktur, true);
    }
    checkBookRepeatedEnding(entries, out, isHapusnyaHakTanggunganEntry);
}

void checkMortgageBookRoyaLinks(const MortgageBookDetail& detail, FindingSink out)
{
    const QList<RoyaRawRecord>* royas = detail.entryRecords.records<RoyaRawRecord>("catatanRoya");
    if (!royas)
        return;
    const QList<RegisterEntry> entries = detail.rawCatatan.value_or(QList<RegisterEntry>());
    QStringList released;
    for (const RoyaRawRecord& roya : *royas) {
        if (!roya.rawCatatanRelasi) {
            out.add(QStringLiteral("Catatan Roya tidak terikat catatan hak tanggungan"), Category::Struktur);
            continue;
        }
        for (const EntryRelation& relation : *roya.rawCatatanRelasi) {
            if (!released.contains(relation.REFERENSI)) {
                released.append(relation.REFERENSI);
                continue;
            }
            // A reference no entry holds is named with the fallbacks.
            const auto entry = std::find_if(entries.begin(), entries.end(),
                                            [&](const RegisterEntry& e) { return e.CATATANID == relation.REFERENSI; });
            const QString type = entry != entries.end() && entry->TIPE ? *entry->TIPE : QStringLiteral("Tanpa tipe");
            const QString sequence = entry != entries.end() && entry->URUTAN ? QString::number(*entry->URUTAN)
                                                                             : QStringLiteral("-1");
            out.add(QStringLiteral("Hak tanggungan ") + type + QStringLiteral(" (") + sequence
                        + QStringLiteral(") diroya beberapa kali"),
                    Category::Struktur);
        }
    }
}

QCoro::Task<MortgageActiveBooksOutcome> checkMortgageBookActiveBooks(std::shared_ptr<MortgageBookDetail> detail,
                                                                     FindingSink out, BookRuleContext ctx)
{
    MortgageActiveBooksOutcome outcome;
    // Copies: the records and entries are walked across the step requests.
    const QList<MortgageBook> books = detail->rawBukuTanahHT.value_or(QList<MortgageBook>());
    const QList<RegisterEntry> entries = detail->rawCatatan.value_or(QList<RegisterEntry>());
    const bool live = !detail->rawDokumenHak.VALIDSAMPAI;
    const bool electronic = ctx.exempt();
    const auto current = std::count_if(books.begin(), books.end(), isCurrentMortgageBookRecord);
    if (current > 1 && !electronic)
        out.add(QStringLiteral("Sertipikat aktif lebih dari satu"), Category::Kelengkapan);

    for (const RegisterEntry& e : entries) {
        const bool issued = std::any_of(books.begin(), books.end(), [&](const MortgageBook& b) {
            return b.BUKUTANAHHTID == e.CATATANID && b.ESERTIPIKAT == QStringLiteral("1");
        });
        if (issued && e.TANPAPENERBITAN == 0)
            ++outcome.electronicIssueCount;
    }

    const auto withoutStart = std::count_if(books.begin(), books.end(), [](const MortgageBook& b) { return !b.VALIDSEJAK; });
    for (const MortgageBook& book : books) {
        if (!isNotDeletedRecord(book.STATUSHAPUS))
            continue;
        std::optional<MortgageBook> chosen;
        if (electronic) {
            if (withoutStart == 1)
                chosen = *std::find_if(books.begin(), books.end(), [](const MortgageBook& b) { return !b.VALIDSEJAK; });
        } else {
            if (!book.PEGAWAIPEMBUKUAN)
                out.add(QStringLiteral("Buku Tanah belum dilengkapi nama penandatangan"), Category::Kelengkapan);
            if (!book.PEJABATPEMBUKUAN)
                out.add(QStringLiteral("Buku Tanah belum dilengkapi jabatan penandatangan"), Category::Kelengkapan);
            if (!book.TANGGALPEMBUKUAN)
                out.add(QStringLiteral("Buku Tanah belum dilengkapi tanggal penandatanganan"), Category::Kelengkapan);
            if (withoutStart == 0)
                // The latest start; texts of one form compare as their dates.
                chosen = *std::max_element(books.begin(), books.end(), [](const MortgageBook& a, const MortgageBook& b) {
                    return *a.VALIDSEJAK < *b.VALIDSEJAK;
                });
        }
        if (!chosen) {
            out.add(QStringLiteral("Tanggal permulaan buku tanah HT tidak valid"), Category::Kelengkapan);
        } else {
            const QueryParams query{{QStringLiteral("dokumenid"), IdCipher::reencipher(chosen->BUKUTANAHHTID)}};
            auto request = ctx.service->get(QStringLiteral("getesertipikatstep"), query);
            const ApiResponse answer = co_await std::move(request);
            if (answer.ok())
                outcome.approvalStatus = answer.text();
            else
                out.add(QStringLiteral("Gagal mengambil data dari server, silahkan coba kembali beberapa saat lagi"),
                        Category::Kelengkapan);
        }
        QList<RegisterEntry> linked;
        for (const RegisterEntry& e : entries)
            if (e.CATATANID == book.BUKUTANAHHTID)
                linked.append(e);
        const QString label = QStringLiteral("Buku Tanah No. Seri: ") + book.SERI.value_or(QStringLiteral("-"))
                              + QStringLiteral(" (") + formattedDate(book.VALIDSEJAK, QString()) + QStringLiteral(" - ")
                              + formattedDate(book.VALIDSAMPAI, QStringLiteral(" sekarang"));
        if (linked.size() == 1)
            out.add(label + QStringLiteral(") berelasi dengan catatan, yaitu catatan ") + linked.first().TIPE.value_or(QString()),
                    Category::Struktur, true);
        else if (linked.size() > 1)
            out.add(QStringLiteral("Buku tanah tercatat di beberapa catatan peralihan"), Category::Struktur);
        else
            out.add(label + QStringLiteral(" tidak tercatat pada catatan peralihan"), Category::Struktur);
    }

    if (current == 0)
        out.add(QStringLiteral("Tidak ada buku tanah yang aktif"), Category::Struktur, !live);
    else if (current == 1)
        out.add(live ? QStringLiteral("Hanya ada satu buku tanah yang aktif") : QStringLiteral("Masih ada satu buku tanah yang aktif"),
                Category::Struktur, live);
    else if (current > 2 || !electronic)
        out.add(QStringLiteral("Ada beberapa buku tanah yang aktif"), Category::Struktur);
    co_return outcome;
}

QCoro::Task<void> checkMortgageBookHolders(std::shared_ptr<MortgageBookDetail> detail, FindingSink out,
                                           BookRuleContext ctx, MortgageRight right)
{
    const QList<RegisterEntry> entries = detail->rawCatatan.value_or(QList<RegisterEntry>());
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const RegisterEntry& e) { return e.CATATANID == right.HAKTANGGUNGANID; });
    if (entry == entries.end()) {
        out.add(QStringLiteral("Hak tanggungan tidak berelasi dengan catatan"), Category::Sistem);
        co_return;
    }
    const std::optional<QString> type = entry->TIPE;
    auto fetch = fetchOwners(ctx.service, right.PEMILIKID, right.PEMILIKBERSAMAID);
    const std::optional<QList<Owner>> owners = co_await std::move(fetch);
    if (!owners) {
        out.add(QStringLiteral("Gagal mengambil data pemilik dari server. Cobalah beberapa saat lagi"), Category::Sistem);
        co_return;
    }
    if (owners->isEmpty()) {
        out.add(type.value_or(QStringLiteral("Tanpa tipe ")) + QStringLiteral(" tidak memiliki pemilik"), Category::Kelengkapan);
        co_return;
    }
    // Filed into the right as it stands now: the record pages and the draft read them there.
    if (detail->rawHakTanggungan) {
        for (MortgageRight& r : *detail->rawHakTanggungan) {
            if (r.HAKTANGGUNGANID != right.HAKTANGGUNGANID)
                continue;
            if (!r.RAWPEMILIK)
                r.RAWPEMILIK.emplace();
            r.RAWPEMILIK->append(*owners);
            break;
        }
    }
    const OwnerCompleteness c = checkOwnerCompleteness(*owners, OwnerTexts::mortgageBookHolders());
    addBookOwnerVerdict(out, "Data pemilik pada catatan ", type.value_or(QStringLiteral("Tanpa tipe")), c);
}
