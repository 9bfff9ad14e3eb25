#pragma once

#include "support/Await.h"
#include "support/LandBookFixture.h"

#include "models/BookEntryTable.h"

#include <gtest/gtest.h>

#include <ostream>

// One entry of a given type through the live land-book dispatcher against the fake service, its
// raw record answered with a small JSON text. Findings are compared as tagged lines: the
// category's first letter and the SEQUENCE, a "+" before a passed finding, then the message:
// "K3 Pembaruan Hak (3) tidak memiliki Surat Keputusan", "+K0 Nomor Surat ...".
class RightsTransferRuleTest : public ::testing::Test {
protected:
    static QString tag(const Finding& f)
    {
        return (f.passed ? QStringLiteral("+") : QString()) + f.category.left(1)
               + QString::number(f.sequence) + QLatin1Char(' ') + f.message;
    }
    static QStringList tags(const QList<Finding>& findings)
    {
        QStringList out;
        for (const Finding& f : findings)
            out.append(tag(f));
        return out;
    }
    static QString operationOf(const QString& type)
    {
        return QString::fromLatin1(landBookEntryTable().rowFor(type)->operation);
    }

    // The entry "x" (its id serviceId("x")) of the type; its record is answered with json.
    QStringList check(const QString& type, qint64 sequence, const QByteArray& json, int status = 200)
    {
        fake.forgetAnswers(operationOf(type));
        fake.answerJson(operationOf(type), json, status);
        return checkEntry(entry(QStringLiteral("x"), sequence, type));
    }
    QStringList checkEntry(const RegisterEntry& e)
    {
        LandBookDetail d = book;
        QList<RegisterEntry> entries = d.rawCatatan.value();
        entries.append(e);
        d.rawCatatan = entries;
        run = makeRun(fake, d);
        run->selectedRowProcessStatus = selectedRow;
        await(checkLandBookEntry(run, e));
        return tags(run->findings);
    }

    // A land right made by the entry "x".
    void addRightOfEntry(const QString& status = QStringLiteral("0"))
    {
        LandRight r = landRight(QStringLiteral("x"));
        r.STATUSHAPUS = status;
        book.rawHakAtasTanah->append(r);
    }
    // A book in electronic issue, chosen from a row marked "Elektronik".
    void makeElectronic()
    {
        LandBook& b = book.rawBukuTanah->first();
        b.PROSESESERTIPIKAT = 1;
        b.ESERTIPIKAT = QStringLiteral("1");
        selectedRow = QStringLiteral("Elektronik");
    }

    CipherSettings cipher;
    FakeDocumentService fake;
    LandBookDetail book = soundBook();
    QString selectedRow;
    std::shared_ptr<LandBookRun> run;
};

// Registry forms as an answer member: "DI301" etc., each complete.
inline QByteArray completeForms(std::initializer_list<const char*> codes)
{
    QByteArray out = "[";
    bool first = true;
    for (const char* c : codes) {
        if (!first)
            out += ",";
        first = false;
        out += R"({"KODEDI":")" + QByteArray(c)
               + R"(","NOMOR":"12","TAHUN":2021,"TANGGAL":"2021-02-03T00:00:00"})";
    }
    return out + "]";
}
