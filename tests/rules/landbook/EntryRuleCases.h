#pragma once

// Tables of small cases for the entry rules of the live land-book check: one entry at sequence 5
// named "x", the record answer of its operation, the book it is checked on, and the exact
// findings it makes.

#include "support/Await.h"
#include "support/LandBookFixture.h"

#include "rules/landbook/LandBookEntryRules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace entrycases {

using Members = std::initializer_list<std::pair<QString, QJsonValue>>;

// An object with members set; an undefined value removes the member.
inline QJsonObject with(QJsonObject o, Members changes)
{
    for (const auto& [key, value] : changes) {
        if (value.isUndefined())
            o.remove(key);
        else
            o.insert(key, value);
    }
    return o;
}
inline QJsonValue gone() { return QJsonValue(QJsonValue::Undefined); }

inline QJsonObject di(const char* code, Members changes = {})
{
    return with({{"KODEDI", code}, {"NOMOR", "12/2021"}, {"TAHUN", 2021},
                 {"TANGGAL", "2021-03-04T00:00:00"}},
                changes);
}
inline QJsonObject letter(Members changes = {})
{
    return with({{"SURATID", "s1"}, {"TIPE", "Surat Pernyataan"}, {"NOMOR", "470/15/2021"},
                 {"TANGGAL", "2021-03-01T00:00:00"}, {"PEMBUATDOKUMEN", "Budi Santoso"},
                 {"SELAKU", "Pemegang Hak"}},
                changes);
}
inline QJsonObject deed(Members changes = {})
{
    return with({{"NOMOR", "45/2021"}, {"TANGGAL", "2021-02-01T00:00:00"},
                 {"NAMANOTARIS", "Rina Wijaya, S.H."}, {"PEMBUATDOKUMENID", "ppat-1"}},
                changes);
}
inline QJsonObject ruling(Members changes = {})
{
    return with({{"NOMOR", "12/Pdt.G/2021/PN Arunika"}, {"TANGGAL", "2021-01-20T00:00:00"},
                 {"PEMBUATDOKUMEN", "Ketua Pengadilan Negeri Arunika"}},
                changes);
}
inline QJsonObject decree(Members changes = {})
{
    return with({{"NOMOR", "88/SK/2021"}, {"TANGGAL", "2021-01-15T00:00:00"},
                 {"NAMAPEGAWAI", "Kepala Kantor"}},
                changes);
}
inline QJsonObject regulation(Members changes = {})
{
    return with({{"NAMAKETENTUAN", "Peraturan Bersama"}, {"NOMOR", "3/2019"},
                 {"TANGGAL", "2019-06-01T00:00:00"}, {"TENTANG", "Perubahan Nama"}},
                changes);
}
// A rights document with STATUSHAPUS (absent when null).
inline QJsonObject rightsDoc(const char* statusHapus, Members changes = {})
{
    QJsonObject o{{"DOKUMENHAKID", "d1"}, {"NOMOR", "00012"}};
    if (statusHapus)
        o.insert("STATUSHAPUS", statusHapus);
    return with(o, changes);
}
inline QJsonObject relation(const QString& referensi = serviceId(QStringLiteral("r1")))
{
    return {{"CATATANID", serviceId(QStringLiteral("rel"))}, {"REFERENSI", referensi}};
}
inline QJsonArray list(std::initializer_list<QJsonValue> items) { return QJsonArray(items); }

inline QByteArray answer(Members members)
{
    return QJsonDocument(with({}, members)).toJson(QJsonDocument::Compact);
}

// Expected findings, SEQUENCE 5 unless given.
inline Finding K(const char* m, qint64 s = 5) { return {QString::fromUtf8(m), Category::Kelengkapan, false, s}; }
inline Finding KP(const char* m, qint64 s = 5) { return {QString::fromUtf8(m), Category::Kelengkapan, true, s}; }
inline Finding S(const char* m, qint64 s = 5) { return {QString::fromUtf8(m), Category::Struktur, false, s}; }
inline Finding SP(const char* m, qint64 s = 5) { return {QString::fromUtf8(m), Category::Struktur, true, s}; }
inline Finding Sys(const char* m, qint64 s = 5) { return {QString::fromUtf8(m), Category::Sistem, false, s}; }

// Findings as readable lines, so that a failing case prints them.
inline std::vector<std::string> described(const QList<Finding>& findings)
{
    std::vector<std::string> out;
    for (const Finding& f : findings)
        out.push_back(QStringLiteral("%1 | %2 | %3 | %4")
                          .arg(f.message, f.category, f.passed ? "passed" : "failed")
                          .arg(f.sequence)
                          .toStdString());
    return out;
}

// Book changes the cases use.
using BookChange = std::function<void(LandBookDetail&)>;
inline void noChange(LandBookDetail&) {}
// A land right created by the entry "x", deleted when statusHapus is given.
inline BookChange rightOfX(std::optional<QString> statusHapus = std::nullopt, int count = 1)
{
    return [=](LandBookDetail& d) {
        for (int i = 0; i < count; ++i) {
            LandRight r = landRight(QStringLiteral("x"));
            r.STATUSHAPUS = statusHapus;
            d.rawHakAtasTanah->append(r);
        }
    };
}
inline BookChange both(BookChange a, BookChange b)
{
    return [=](LandBookDetail& d) {
        a(d);
        b(d);
    };
}

struct RuleCase {
    const char* what;
    QByteArray answer;
    QList<Finding> expected;
    BookChange book = noChange;
    // An electronic-certificate book opened from an "Elektronik" search row.
    bool exempt = false;
    QString type; // the entry's TIPE as stored; empty: the table's type
    RegisterEntry entry = {};
};

class EntryRuleTest : public ::testing::Test {
protected:
    // Checks the entry "x" (sequence 5) of the type, answering its operation with the answer.
    QList<Finding> check(const QString& type, const QString& operation, const QByteArray& json,
                         BookChange book = noChange, bool exempt = false,
                         std::optional<RegisterEntry> given = std::nullopt)
    {
        LandBookDetail d = soundBook();
        book(d);
        if (exempt) {
            d.rawBukuTanah->first().PROSESESERTIPIKAT = 1;
            d.rawBukuTanah->first().ESERTIPIKAT = QStringLiteral("1");
        }
        FakeDocumentService service;
        service.answerJson(operation, json);
        auto run = makeRun(service, std::move(d));
        if (exempt)
            run->selectedRowProcessStatus = QStringLiteral("Elektronik");
        RegisterEntry e = given ? *given : entry(QStringLiteral("x"), 5, type);
        await(checkLandBookEntry(run, e));
        lastRun = run;
        return run->findings;
    }

    void expectCases(const QString& type, const QString& operation, const QList<RuleCase>& cases)
    {
        for (const RuleCase& c : cases) {
            const QString t = c.type.isEmpty() ? type : c.type;
            std::optional<RegisterEntry> given;
            if (!c.entry.CATATANID.isEmpty())
                given = c.entry;
            EXPECT_EQ(described(check(t, operation, c.answer, c.book, c.exempt, given)),
                      described(c.expected))
                << c.what;
        }
    }

    CipherSettings cipher;
    std::shared_ptr<LandBookRun> lastRun;
};

} // namespace entrycases
