#include "rules/landbook/BookRules.h"

#include "rules/landbook/ElectronicBook.h"
#include "rules/kit/BookRuleContext.h"
#include "models/BookDetails.h"
#include "rules/kit/RegistryFormChecks.h"

namespace {

FormCodeCheck bookFormCheck(QStringList codes, const char* number, const char* year,
                            const char* date, const char* none, const char* several)
{
    FormCodeCheck c;
    c.codes = std::move(codes);
    c.numberMissing = QString::fromUtf8(number);
    c.yearMissing = QString::fromUtf8(year);
    c.dateMissing = QString::fromUtf8(date);
    c.none = QString::fromUtf8(none);
    c.several = QString::fromUtf8(several);
    c.severalCategory = Category::Struktur;
    c.noneUnlessFirstCodePresent = true;
    return c;
}

} // namespace

void checkLandBookRegistryForms(LandBookDetail& detail, FindingSink out, const BookRuleContext& ctx)
{
    const FindingSink sink = out;
    const auto& forms = detail.rawDIDokumen;
    if (!forms) {
        sink.add(QStringLiteral("Daftar isian belum diinput"), Category::Kelengkapan);
        return;
    }
    if (forms->isEmpty()) {
        sink.add(QStringLiteral("Daftar isian harus terisi"), Category::Kelengkapan);
        return;
    }
    checkRegistryFormCode(sink, *forms,
                          bookFormCheck({QStringLiteral("DI301"), QStringLiteral("DI300")},
                                        "Nomor DI 301 belum terisi", "Tahun DI 301 belum terisi",
                                        "Tanggal DI 301 belum terisi",
                                        "Buku Tanah tidak memiliki DI301",
                                        "Buku Tanah memiliki DI301 lebih dari satu"));
    if (ctx.exempt())
        return;
    checkRegistryFormCode(sink, *forms,
                          bookFormCheck({QStringLiteral("DI208")}, "Nomor DI 208 belum terisi",
                                        "Tahun DI 208 belum terisi", "Tanggal DI 208 belum terisi",
                                        "Buku Tanah tidak memiliki DI208",
                                        "Buku Tanah memiliki DI208 lebih dari satu"));
    checkRegistryFormCode(sink, *forms,
                          bookFormCheck({QStringLiteral("DI307")}, "Nomor DI 307 belum terisi",
                                        "Tahun DI 307 belum terisi", "Tanggal DI 307 belum terisi",
                                        "Buku Tanah tidak memiliki DI307",
                                        "Buku Tanah memiliki DI307 lebih dari satu"));
}
