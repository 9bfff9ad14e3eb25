#include "rules/landbook/BookRules.h"

#include "models/BookDetails.h"
#include "rules/kit/BookLevelRules.h"
#include "rules/kit/BookRuleContext.h"
#include "rules/kit/EntryFindings.h"
#include "rules/kit/ServiceDates.h"
#include "rules/landbook/ElectronicBook.h"
#include "rules/landbook/KillingEntries.h"

#include <stdexcept>

void checkLandBookIndexOrder(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    checkBookIndexOrder(detail.rawCatatan.value(), out);
}

// The right type of the book, for the end-of-right rule.
QString landBookRightType(LandBookDetail& d)
{
    return bookRightType(d);
}

void checkLandBookParentRights(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    checkBookParentRights(detail.rawHakInduk, out, AbsentParents::Fail);
}

void checkLandBookEndOfRight(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx, const QString& rightType)
{
    checkBookEndOfRight(detail.rawDokumenHak.value(), out, ctx, rightType,
                        EndOfRightOptions::landBook());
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

    // Only waqf entries may end the book: the first entry that ends it is named then.
    auto firstPassing = [&](EntryTest test) -> QString {
        for (const EntryTest t : {test, EntryTest::Ending})
            for (const RegisterEntry& e : entries)
                if (passesEntryTest(e, t, ctx.selectedRowProcessStatus))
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
    checkBookRepeatedEnding(detail.rawCatatan.value(), out, [&](const RegisterEntry& e) {
        return passesEntryTest(e, EntryTest::KillingForLiveBook, ctx.selectedRowProcessStatus);
    });
}
