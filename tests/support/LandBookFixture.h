/*
 * Builds the records of a land book in memory and applies a single book rule to them. The record
 * helpers feed soundBook, makeRun moves the resulting detail into a run with a fixed clock, and
 * applyBookRule hands that detail to the rule together with the run's sink and context. Records
 * are tied together by the short name passed to serviceId, so a right meant for an entry is given
 * that entry's name.
 */
#pragma once

#include "support/CipherSettings.h"
#include "support/FakeDocumentService.h"
#include "checks/landbook/LandBookRun.h"
#include "models/BookDetails.h"
#include "session/IdCipher.h"

// Ids as the service issues them (enciphered), made from a short name.
inline QString serviceId(const QString& name)
{
    return IdCipher::encryptOfficeId(name);
}

// An empty sequence or type is stored as it comes, and without a signer the three issuing fields
// keep their default values.
inline RegisterEntry entry(const QString& name, std::optional<qint64> sequence,
                           std::optional<QString> type, bool signer = true)
{
    RegisterEntry e;
    e.CATATANID = serviceId(name);
    e.URUTAN = sequence;
    e.TIPE = std::move(type);
    if (signer) {
        e.PEGAWAIPENERBITAN = QStringLiteral("Pegawai");
        e.PEJABATPENERBITAN = QStringLiteral("Kepala Kantor");
        e.TANGGALPENERBITAN = QStringLiteral("2020-01-31T00:00:00");
    }
    return e;
}

inline LandRight landRight(const QString& entryName, const QString& type = QStringLiteral("Hak Milik"))
{
    LandRight r;
    r.HAKATASTANAHID = serviceId(entryName);
    r.TIPE = type;
    r.VALIDSEJAK = QStringLiteral("2020-01-31T00:00:00");
    // The prefix gives the owner a name of its own: for "e0" the id is made from "owner-e0".
    r.PEMILIKID = serviceId(QStringLiteral("owner-") + entryName);
    return r;
}

// A live Hak Milik book opened by entry "e0" whose every book-level record is in order.
inline LandBookDetail soundBook(QList<RegisterEntry> laterEntries = {})
{
    LandBookDetail d;
    QList<RegisterEntry> entries{entry(QStringLiteral("e0"), 0, QStringLiteral("Konversi"))};
    // The opening entry stays first with sequence 0, so later entries that continue the series
    // start at 1.
    entries += laterEntries;
    d.rawCatatan = entries;
    d.rawHakAtasTanah = QList<LandRight>{landRight(QStringLiteral("e0"))};
    RightsDocument doc;
    doc.DOKUMENHAKID = serviceId(QStringLiteral("doc"));
    doc.TIPEDOKUMENID = QStringLiteral("BT1");
    doc.VALIDSEJAK = QStringLiteral("2020-01-31T00:00:00");
    d.rawDokumenHak = doc;
    LandBook book;
    // Made from the same name as the opening entry and the right; changing one of the three breaks
    // the tie.
    book.BUKUTANAHHATID = serviceId(QStringLiteral("e0"));
    book.SERI = QStringLiteral("A1");
    book.VALIDSEJAK = QStringLiteral("2020-01-31T00:00:00");
    book.PEGAWAIPEMBUKUAN = book.PEJABATPEMBUKUAN = book.TANGGALPEMBUKUAN = QStringLiteral("x");
    d.rawBukuTanah = QList<LandBook>{book};
    MeasurementDocument md;
    md.VALIDSEJAK = QStringLiteral("2020-01-31T00:00:00");
    d.rawDokumenPengukuran = QList<MeasurementDocument>{md};
    SurveyDocument su;
    su.VALIDSEJAK = QStringLiteral("2020-01-31T00:00:00");
    su.PEGAWAIPEMBUKUAN = su.TANGGALPEMBUKUAN = su.PEJABATPEMBUKUAN = QStringLiteral("x");
    d.rawSuratUkur = QList<SurveyDocument>{su};
    d.rawPersil = QList<Parcel>{Parcel{}};
    // Set but empty, unlike the parcel list above, which holds one default-built parcel.
    d.rawHakInduk = QList<RightsDocument>{};
    QList<RegistryForm> forms;
    // The three forms differ only in their code.
    for (const char* code : {"DI301", "DI208", "DI307"}) {
        RegistryForm f;
        f.KODEDI = QString::fromLatin1(code);
        f.NOMOR = QStringLiteral("1");
        f.TAHUN = 2020;
        f.TANGGAL = QStringLiteral("2020-01-31T00:00:00");
        forms.append(f);
    }
    d.rawDIDokumen = forms;
    return d;
}

// The run takes over the detail but only points to the fake, which must outlive it.
inline std::shared_ptr<LandBookRun> makeRun(FakeDocumentService& fake, LandBookDetail detail)
{
    auto run = std::make_shared<LandBookRun>();
    run->service = &fake;
    run->detail = std::make_shared<LandBookDetail>(std::move(detail));
    // A fixed clock keeps results that depend on the date the same on any day.
    run->now = [] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0)); };
    return run;
}

// Keeps the order of the findings and any duplicates, so whole lists can be compared.
inline QStringList messages(const QList<Finding>& findings)
{
    QStringList out;
    for (const Finding& f : findings)
        out.append(f.message);
    return out;
}

// Applies a book rule to a run's detail, with the run's book sink and rule context.
template <class Rule>
void applyBookRule(Rule rule, const std::shared_ptr<LandBookRun>& run)
{
    // The detail is dereferenced unchecked, so the run must already hold one, as makeRun ensures.
    rule(*run->detail, bookFindings(*run), landBookRuleContext(run));
}
