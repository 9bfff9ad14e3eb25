#include "checks/landbook/LandBookRun.h"

#include "checks/landbook/BookRules.h"
#include "checks/landbook/ElectronicBook.h"
#include "checks/landbook/KillingEntries.h"
#include "checks/landbook/LandBookDates.h"
#include "checks/landbook/OwnerChecks.h"
#include "models/BookDetails.h"
#include "rules/kit/AwaitAll.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/EntryTexts.h"
#include "rules/landbook/LandBookEntryRules.h"
#include "session/IdCipher.h"

#include <numeric>
#include <stdexcept>

FindingSink bookFindings(LandBookRun& run)
{
    return {&run.findings, 0};
}

EntryCheck landBookEntryCheck(const std::shared_ptr<LandBookRun>& run, RegisterEntry entry)
{
    EntryCheck check;
    check.findings = std::make_shared<EntryFindings>(std::move(entry));
    check.runFindings = std::shared_ptr<QList<Finding>>(run, &run->findings);
    check.records = RecordSource::live(run->service, RecordSource::slotsOf(run->detail));
    check.rights = RightsView::landRightsOf(run->detail);
    check.exemption = [run] { return electronicBookExemption(*run); };
    check.texts = &EntryTexts::live();
    check.owners = OwnerSource::fetched(run->service);
    check.wakifData = [run](QString documentId, qint64 sequence) {
        return checkLandBookWakifData(run, std::move(documentId), sequence,
                                      WakifLandRight::Optional);
    };
    check.now = run->now;
    check.electronicCertificateBook = [run] { return isElectronicCertificateBook(*run); };
    check.book = BookHandle::of(run->detail);
    return check;
}

QCoro::Task<void> checkLandBookEntry(std::shared_ptr<LandBookRun> run, RegisterEntry entry)
{
    EntryCheck check = landBookEntryCheck(run, std::move(entry));
    const EntryDispatchPolicy policy =
        landBookDispatchPolicy([run] { return isElectronicCertificateBook(*run); });
    auto dispatch = dispatchEntry(std::move(check), &landBookDispatchTable(), policy);
    co_await std::move(dispatch);
}

namespace {

qint64 sumIntegers(const QList<qint64>& values)
{
    return std::accumulate(values.begin(), values.end(), qint64(0));
}

void checkIndexOrder(LandBookRun& run)
{
    const QList<RegisterEntry>& entries = run.detail->rawCatatan.value();
    QList<qint64> indices;
    QList<qint64> sequences;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        indices.append(i);
        sequences.append(entries[i].URUTAN.value_or(0));
    }
    if (sumIntegers(sequences) == sumIntegers(indices))
        bookFindings(run).add(QStringLiteral("Indeks catatan sudah berurutan"), Category::Struktur, true);
    else
        bookFindings(run).add(QStringLiteral("Indeks catatan belum berurutan"), Category::Struktur);
}

// The right type of the book, for the end-of-right rule.
QString bookRightType(LandBookDetail& d)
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
    for (const RegisterEntry& e : *d.rawCatatan) {
        const LandRight* only = nullptr;
        int n = 0;
        for (const LandRight& r : rights)
            if (r.HAKATASTANAHID == e.CATATANID) {
                only = &r;
                ++n;
            }
        if (n == 1)
            return only->TIPE.value();
    }
    return QString();
}

void checkParentRights(LandBookRun& run)
{
    for (const RightsDocument& parent : run.detail->rawHakInduk.value())
        if (!parent.CATATANHAKINDUK || parent.CATATANHAKINDUK->isEmpty())
            bookFindings(run).add(QStringLiteral("Catatan Hak Induk Tidak Memiliki Tipe"), Category::Kelengkapan);
}

void checkEndOfRight(LandBookRun& run, const QString& rightType)
{
    const std::optional<QString>& end = run.detail->rawDokumenHak.value().BERAKHIRHAK;
    const FindingSink sink = bookFindings(run);
    if (rightType == QLatin1String("Hak Milik") || rightType == QLatin1String("Hak Pengelolaan")
        || rightType == QLatin1String("Hak Wakaf")) {
        if (end)
            sink.add(QStringLiteral("Buku tanah ini seharusnya tidak memiliki tanggal berakhirnya hak"), Category::Kelengkapan);
        return;
    }
    if (electronicBookExemption(run))
        return;
    if (!end) {
        sink.add(QStringLiteral("Tanggal berakhirnya hak belum terisi"), Category::Kelengkapan);
        return;
    }
    const QDateTime e = parseServiceDate(*end);
    const QDateTime limit = run.now().addSecs(qint64(36500) * 24 * 3600);
    const bool lastDay = e.date() == QDate(9999, 12, 31);
    if (e > limit && (rightType == QLatin1String("Hak Guna Bangunan") || !lastDay))
        sink.add(QStringLiteral("Tanggal berakhirnya melebihi 100 tahun"), Category::Kelengkapan);
}

void checkLiveOrDead(LandBookRun& run)
{
    LandBookDetail& d = *run.detail;
    const QList<RegisterEntry> entries = d.rawCatatan.value();
    const FindingSink sink = bookFindings(run);
    const auto registered = std::count_if(entries.begin(), entries.end(), isRegisteredEntry);
    const std::optional<QString>& validUntil = d.rawDokumenHak.value().VALIDSAMPAI;
    const bool exempt = [&] { return electronicBookExemption(run); }();
    const QString killsPrefix =
        QStringLiteral("Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu ");

    auto firstPassing = [&](EntryTest test) -> QString {
        for (const RegisterEntry& e : entries)
            if (passesEntryTest(e, test, run.selectedRowProcessStatus))
                return e.TIPE.value();
        throw std::runtime_error("no entry passes the ending test");
    };
    auto anyPassing = [&](EntryTest test) {
        return std::any_of(entries.begin(), entries.end(), [&](const RegisterEntry& e) {
            return passesEntryTest(e, test, run.selectedRowProcessStatus);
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

void checkRepeatedEnding(LandBookRun& run)
{
    const QList<RegisterEntry>& entries = run.detail->rawCatatan.value();
    const auto registered = std::count_if(entries.begin(), entries.end(), isRegisteredEntry);
    const auto killing = std::count_if(entries.begin(), entries.end(), [&](const RegisterEntry& e) {
        return passesEntryTest(e, EntryTest::KillingForLiveBook, run.selectedRowProcessStatus);
    });
    if (registered > 1 && killing > 1)
        bookFindings(run).add(QStringLiteral("Terdapat catatan pendaftaran yang mematikan hak berkali kali"), Category::Struktur);
}

} // namespace

QCoro::Task<void> runLandBookRules(std::shared_ptr<LandBookRun> run)
{
    LandBookDetail& d = *run->detail;
    checkIndexOrder(*run);

    checkLandBookLandRights(*run);
    checkLandBookRightDocumentStart(*run);
    if (d.rawPerjanjianHakAtasTanah)
        checkLandBookRightAgreements(*run);
    checkLandBookActiveRights(*run);
    if (d.rawPerjanjianHakAtasTanah)
        checkLandBookActiveAgreements(*run);
    {
        auto books = checkLandBookActiveBooks(run);
        co_await std::move(books);
    }
    checkLandBookMeasurementDocs(*run);
    checkLandBookParcels(*run);
    checkLandBookRegistryForms(*run);

    const QString rightType = bookRightType(d);
    checkParentRights(*run);
    checkEndOfRight(*run, rightType);
    checkLiveOrDead(*run);
    checkRepeatedEnding(*run);

    {
        std::vector<QCoro::Task<void>> owners;
        for (const LandRight& r : d.rawHakAtasTanah.value())
            owners.push_back(checkLandBookRightOwners(run, r));
        co_await awaitAll(std::move(owners));
    }
    if (d.rawPerjanjianHakAtasTanah) {
        std::vector<QCoro::Task<void>> candidates;
        for (const LandRightAgreement& a : *d.rawPerjanjianHakAtasTanah)
            candidates.push_back(checkLandBookCandidateOwners(run, a));
        co_await awaitAll(std::move(candidates));
    }

    const RightsDocument& document = d.rawDokumenHak.value();
    if (document.TIPEDOKUMENID == QString::fromUtf8("BT8"))
    {
        auto wakifs = checkLandBookWakifData(run, IdCipher::reencipher(document.DOKUMENHAKID), 0);
        co_await std::move(wakifs);
    }

    checkLandBookFirstEntry(*run);

    // The entries as they stand now, by value: the routines run while others re-sort the list.
    const QList<RegisterEntry> entries = d.rawCatatan.value();
    const auto zeros = std::count_if(entries.begin(), entries.end(),
                                     [](const RegisterEntry& e) { return e.URUTAN == 0; });
    if (zeros != 1) {
        bookFindings(*run).add(QString::fromUtf8("Catatan ke 0 tidak ditemukan"), Category::Struktur);
        co_return;
    }
    std::vector<QCoro::Task<void>> routines;
    for (const RegisterEntry& e : entries)
        if (e.URUTAN && *e.URUTAN > 0)
            routines.push_back(checkLandBookEntry(run, e));
    co_await awaitAll(std::move(routines));
}
