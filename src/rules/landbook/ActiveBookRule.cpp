#include "rules/landbook/BookRules.h"

#include "rules/landbook/ElectronicBook.h"
#include "rules/landbook/LandBookDates.h"
#include "models/BookDetails.h"
#include "rules/kit/EntryBlocks.h"
#include "session/DocumentService.h"
#include "session/IdCipher.h"

namespace {

bool isCurrent(const LandBook& b)
{
    return isNotDeletedRecord(b.STATUSHAPUS) && !b.VALIDSAMPAI;
}

} // namespace

QCoro::Task<ActiveBooksOutcome> checkLandBookActiveBooks(std::shared_ptr<LandBookDetail> detail,
                                                         FindingSink sink, BookRuleContext ctx)
{
    ActiveBooksOutcome outcome;
    LandBookDetail& d = *detail;
    const bool live = !d.rawDokumenHak.value().VALIDSAMPAI;
    // A copy: the book records are walked across the step requests.
    const QList<LandBook> books = d.rawBukuTanah.value();
    const auto current = std::count_if(books.begin(), books.end(), isCurrent);

    if (current > 1 && !ctx.exempt())
        sink.add(QString::fromUtf8("Sertipikat aktif lebih dari satu"), Category::Kelengkapan);

    for (const RegisterEntry& e : d.rawCatatan.value()) {
        const bool issued = std::any_of(books.begin(), books.end(), [&](const LandBook& b) {
            return b.BUKUTANAHHATID == e.CATATANID && b.ESERTIPIKAT == QString::fromUtf8("1");
        });
        if (issued && e.TANPAPENERBITAN == 0)
            ++outcome.electronicIssueCount;
    }

    const auto withoutStart = std::count_if(books.begin(), books.end(),
                                            [](const LandBook& b) { return !b.VALIDSEJAK; });
    for (const LandBook& book : books) {
        if (!isNotDeletedRecord(book.STATUSHAPUS))
            continue;
        sortEntriesBySequenceDescending(d.rawCatatan.value());
        bool sendStep = true;
        if (ctx.exempt()) {
            if (withoutStart > 1)
                sink.add(QString::fromUtf8("Tanggal permulaan Buku Tanah belum dilengkapi"),
                         Category::Kelengkapan);
        } else {
            if (d.rawCatatan->isEmpty())
                throw std::runtime_error("book without register entries");
            const RegisterEntry latest = d.rawCatatan->first();
            if (latest.TIPE && !typeIs(latest, "PERBAIKAN DATA"))
                checkSignerFields(sink, QString::fromUtf8("Buku Tanah"), book.PEGAWAIPEMBUKUAN,
                                  book.PEJABATPEMBUKUAN, book.TANGGALPEMBUKUAN);
            if (withoutStart > 0) {
                sink.add(QString::fromUtf8("Tanggal permulaan buku tanah HAT tidak valid"),
                         Category::Kelengkapan);
                sendStep = false;
            }
        }
        if (sendStep) {
            const QueryParams query{{QString::fromUtf8("dokumenid"),
                                     IdCipher::reencipher(d.rawDokumenHak->DOKUMENHAKID)}};
            const QString operation = QString::fromUtf8("getesertipikatstep");
            auto request = ctx.service->get(operation, query);
            const ApiResponse answer = co_await std::move(request);
            if (answer.ok())
                outcome.approvalStatus = answer.text();
            else
                sink.add(QString::fromUtf8("Gagal mengambil data dari server, silahkan coba kembali beberapa saat lagi"),
                         Category::Kelengkapan);
        }

        QList<RegisterEntry> opening;
        for (const RegisterEntry& e : d.rawCatatan.value())
            if (e.CATATANID == book.BUKUTANAHHATID)
                opening.append(e);
        const QString head = QString::fromUtf8("Buku Tanah No. Seri: ")
                             + book.SERI.value_or(QString::fromUtf8("-")) + QString::fromUtf8(" (")
                             + (book.VALIDSEJAK ? indonesianServiceDate(*book.VALIDSEJAK) : QString())
                             + QString::fromUtf8(" - ")
                             + (book.VALIDSAMPAI ? indonesianServiceDate(*book.VALIDSAMPAI)
                                                 : QString::fromUtf8(" sekarang"));
        if (opening.isEmpty())
            sink.add(head + QString::fromUtf8(" tidak tercatat pada catatan peralihan"),
                     Category::Struktur);
        else if (opening.size() == 1)
            sink.add(head + QString::fromUtf8(") berelasi dengan catatan, yaitu catatan ")
                         + opening.first().TIPE.value_or(QString()),
                     Category::Struktur, true);
        else
            sink.add(QString::fromUtf8("Buku tanah tercatat di beberapa catatan peralihan"),
                     Category::Struktur);
    }

    if (current == 0)
        sink.add(QString::fromUtf8("Tidak ada buku tanah yang aktif"), Category::Struktur, !live);
    else if (current == 1)
        sink.add(live ? QString::fromUtf8("Hanya ada satu buku tanah yang aktif")
                      : QString::fromUtf8("Masih ada satu buku tanah yang aktif"),
                 Category::Struktur, live);
    else if (current > 2 || !ctx.exempt())
        sink.add(QString::fromUtf8("Ada beberapa buku tanah yang aktif"), Category::Struktur);
    co_return outcome;
}
