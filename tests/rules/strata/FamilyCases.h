#pragma once

// Cases of one shared body run in both live families that bind it: the land book and the
// strata-title book. Each case is the record answer of the entry "x" (sequence 5), the book's
// land rights and entries beside the opening ones, and the exact findings of each family
// (unset for the strata-title book: the same as the land book's).

#include "StrataFixture.h"
#include "../landbook/EntryRuleCases.h"

namespace familycases {

using namespace entrycases;

// A complete DI 301 and DI 208.
inline const QJsonArray kForms = list({di("DI301"), di("DI208")});

enum class Family { LandBook, Strata };

struct BookParts {
    QList<LandRight> rights;
    QList<RegisterEntry> entries;
    bool noRightList = false;
    // The entry "x" opened the book's first book record.
    bool xOpenedBook = false;
    QList<LandRightAgreement> agreements;
};
using PartsChange = std::function<void(BookParts&)>;
inline void asIs(BookParts&) {}
// `count` land rights created by the entry "x", deleted when statusHapus is given.
inline PartsChange rightsOfX(int count = 1, std::optional<QString> statusHapus = std::nullopt)
{
    return [=](BookParts& b) {
        for (int i = 0; i < count; ++i) {
            LandRight r = landRight(QStringLiteral("x"));
            r.STATUSHAPUS = statusHapus;
            b.rights.append(r);
        }
    };
}
// `count` agreements on a land right carrying the entry "x".
inline PartsChange agreementsOfX(int count = 1, PartsChange more = asIs)
{
    return [=](BookParts& b) {
        for (int i = 0; i < count; ++i) {
            LandRightAgreement a;
            a.PERJANJIANHAKATASTANAHID = serviceId(QStringLiteral("x"));
            b.agreements.append(a);
        }
        more(b);
    };
}
inline PartsChange withEntry(RegisterEntry e, PartsChange more = asIs)
{
    return [=](BookParts& b) {
        b.entries.append(e);
        more(b);
    };
}

struct FamilyCase {
    const char* what;
    QByteArray answer;
    QList<Finding> land;
    std::optional<QList<Finding>> strata = std::nullopt;
    PartsChange book = asIs;
    // An electronic-certificate book opened from an "Elektronik" search row.
    bool exempt = false;
    // The answers of the other requests the body makes (wakifs, holders), by operation.
    QList<std::pair<QString, QByteArray>> more = {};
};

class FamilyCaseTest : public ::testing::Test {
protected:
    QList<Finding> check(Family family, const QString& type, const QString& operation,
                         const FamilyCase& c)
    {
        BookParts parts;
        c.book(parts);
        FakeDocumentService service;
        service.answerJson(operation, c.answer);
        for (const auto& [op, json] : c.more)
            service.answerJson(op, json);
        const RegisterEntry e = entry(QStringLiteral("x"), 5, type);
        if (family == Family::LandBook) {
            LandBookDetail d = soundBook(parts.entries);
            d.rawHakAtasTanah->append(parts.rights);
            if (parts.noRightList)
                d.rawHakAtasTanah.reset();
            if (parts.xOpenedBook)
                d.rawBukuTanah->first().BUKUTANAHHATID = e.CATATANID;
            if (!parts.agreements.isEmpty())
                d.rawPerjanjianHakAtasTanah = d.rawPerjanjianHakAtasTanah.value_or(QList<LandRightAgreement>()) + parts.agreements;
            if (c.exempt) {
                d.rawBukuTanah->first().PROSESESERTIPIKAT = 1;
                d.rawBukuTanah->first().ESERTIPIKAT = QStringLiteral("1");
            }
            auto run = makeRun(service, std::move(d));
            if (c.exempt)
                run->selectedRowProcessStatus = QStringLiteral("Elektronik");
            await(checkLandBookEntry(run, e));
            lastRequests = service.requests();
            return run->findings;
        }
        StrataBookDetail d = strataBook(parts.entries);
        d.rawHakAtasTanah->append(parts.rights);
        if (parts.noRightList)
            d.rawHakAtasTanah.reset();
        if (parts.xOpenedBook) {
            StrataBook opened;
            opened.BUKUTANAHHMSRSID = e.CATATANID;
            d.rawBukuTanahHMSRS = QList<StrataBook>{opened};
        }
        if (!parts.agreements.isEmpty())
            d.rawPerjanjianHakAtasTanah = d.rawPerjanjianHakAtasTanah.value_or(QList<LandRightAgreement>()) + parts.agreements;
        auto run = makeStrataRun(service, std::move(d),
                                 c.exempt ? QStringLiteral("Elektronik") : QStringLiteral("Analog"));
        run->electronicCertificateBook = c.exempt;
        dispatchStrata(run, e);
        lastStrata = run;
        lastRequests = service.requests();
        return run->findings();
    }

    // Every case in both families, the same type and operation in both, or each its own.
    void expectBoth(const QString& type, const QString& operation, const QList<FamilyCase>& cases)
    {
        expectBoth(type, operation, type, operation, cases);
    }
    void expectBoth(const QString& landType, const QString& landOperation, const QString& strataType,
                    const QString& strataOperation, const QList<FamilyCase>& cases)
    {
        for (const FamilyCase& c : cases) {
            EXPECT_EQ(described(check(Family::LandBook, landType, landOperation, c)), described(c.land))
                << "land book: " << c.what;
            EXPECT_EQ(described(check(Family::Strata, strataType, strataOperation, c)),
                      described(c.strata.value_or(c.land)))
                << "strata-title book: " << c.what;
        }
    }
    // Cases of a type only the strata-title book dispatches so.
    void expectStrata(const QString& type, const QString& operation, const QList<FamilyCase>& cases)
    {
        for (const FamilyCase& c : cases)
            EXPECT_EQ(described(check(Family::Strata, type, operation, c)), described(c.strata.value_or(c.land)))
                << "strata-title book: " << c.what;
    }

    CipherSettings cipher;
    std::shared_ptr<StrataRun> lastStrata;
    // The requests of the last case checked, in the order sent.
    QList<ApiRequest> lastRequests;
    qsizetype lastRequestsOf(const char* operation) const
    {
        return std::count_if(lastRequests.begin(), lastRequests.end(),
                             [&](const ApiRequest& r) { return r.operation == QLatin1String(operation); });
    }
};

} // namespace familycases
