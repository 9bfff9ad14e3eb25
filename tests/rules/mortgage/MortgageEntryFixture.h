#pragma once

#include "support/Await.h"
#include "support/CipherSettings.h"
#include "support/FakeDocumentService.h"
#include "support/LandBookFixture.h"

#include "models/BookDetails.h"
#include "rules/mortgage/MortgageBookEntryRules.h"
#include "session/IdCipher.h"

#include <gtest/gtest.h>

#include <ostream>

// A raw-record answer from key / JSON-value pairs; a null value leaves the key out.
inline QByteArray rawRecord(std::initializer_list<std::pair<const char*, QByteArray>> members)
{
    QByteArray out = "{";
    for (const auto& [key, value] : members) {
        if (value.isNull())
            continue;
        if (out.size() > 1)
            out += ",";
        out += "\"" + QByteArray(key) + "\":" + value;
    }
    return out + "}";
}

inline QByteArray idJson(const char* name)
{
    return "\"" + serviceId(QString::fromLatin1(name)).toUtf8() + "\"";
}

inline MortgageRight mortgageRightOf(const QString& entryName, std::optional<QString> statusHapus = std::nullopt)
{
    MortgageRight r;
    r.HAKTANGGUNGANID = serviceId(entryName);
    r.PEMILIKID = serviceId(QStringLiteral("holder-") + entryName);
    r.STATUSHAPUS = std::move(statusHapus);
    return r;
}

// A mortgage book opened by the mortgage entry "ht0" (sequence 0), its one live mortgage right.
inline MortgageBookDetail mortgageBook(QList<RegisterEntry> laterEntries = {})
{
    MortgageBookDetail d;
    QList<RegisterEntry> entries{entry(QStringLiteral("ht0"), 0, QStringLiteral("HAK TANGGUNGAN"))};
    entries += laterEntries;
    d.rawCatatan = entries;
    d.rawHakTanggungan = QList<MortgageRight>{mortgageRightOf(QStringLiteral("ht0"))};
    return d;
}

// One run of the mortgage-book entry checks against the fake service.
class MortgageEntryTest : public ::testing::Test {
protected:
    // First: the book's ids are enciphered with its keys.
    CipherSettings cipher;
    FakeDocumentService fake;
    std::shared_ptr<MortgageBookDetail> book = std::make_shared<MortgageBookDetail>(mortgageBook());
    std::shared_ptr<QList<Finding>> runFindings = std::make_shared<QList<Finding>>();
    bool electronic = false;

    MortgageEntryRunContext context()
    {
        MortgageEntryRunContext run;
        run.service = &fake;
        run.detail = book;
        run.runFindings = runFindings;
        run.now = [] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0)); };
        run.rights = RightsView::mortgageRightsOf(book);
        run.entryPositions = std::make_shared<RecordPositions<RegisterEntry>>(&RegisterEntry::CATATANID);
        run.electronicCertificateBook = [this] { return electronic; };
        return run;
    }

    // The entry is added to the book (when it is not there) and checked alone.
    QList<Finding> check(RegisterEntry e, bool addToBook = true)
    {
        const bool known = !addToBook || std::any_of(book->rawCatatan->begin(), book->rawCatatan->end(),
                                       [&](const RegisterEntry& b) { return b.CATATANID == e.CATATANID; });
        if (!known)
            book->rawCatatan->append(e);
        runFindings->clear();
        await(checkMortgageBookEntry(mortgageBookEntryCheck(context(), std::move(e))));
        return *runFindings;
    }

    // The entry of the type with its record answer.
    QList<Finding> checkWith(const char* type, const char* operation, const QByteArray& answer,
                             qint64 sequence = 5, const char* name = "m")
    {
        fake.answerJson(QString::fromLatin1(operation), answer);
        return check(entry(QString::fromLatin1(name), sequence, QString::fromLatin1(type)));
    }
};

// Findings as "message|category|passed|sequence" lines, for exact ordered comparisons.
inline QStringList lines(const QList<Finding>& findings)
{
    QStringList out;
    for (const Finding& f : findings)
        out.append(QStringLiteral("%1|%2|%3|%4")
                       .arg(f.message, f.category, f.passed ? QStringLiteral("lulus") : QStringLiteral("gagal"))
                       .arg(f.sequence));
    return out;
}
