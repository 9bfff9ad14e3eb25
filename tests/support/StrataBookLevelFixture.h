#pragma once

#include "support/LandBookFixture.h"

#include "models/BookDetails.h"

// A live strata-title book opened by entry "e0" (a registration of a strata title) whose every
// book-level record is in order: one right, book record, unit, floor plan, measurement
// document, the three registry forms and a complete deed of separation.
inline StrataBookDetail soundStrataBook(QList<RegisterEntry> laterEntries = {})
{
    StrataBookDetail d;
    QList<RegisterEntry> entries{
        entry(QStringLiteral("e0"), 0, QStringLiteral("Pendaftaran Hak Milik Satuan Rumah Susun"))};
    entries += laterEntries;
    d.rawCatatan = entries;
    d.rawHakAtasTanah = QList<LandRight>{
        landRight(QStringLiteral("e0"), QStringLiteral("Hak Milik Satuan Rumah Susun"))};
    d.rawDokumenHak.DOKUMENHAKID = serviceId(QStringLiteral("strata-doc"));
    d.rawDokumenHak.TIPEDOKUMENID = QStringLiteral("BT5");
    d.rawDokumenHak.VALIDSEJAK = QStringLiteral("2020-01-31T00:00:00");
    StrataBook book;
    book.BUKUTANAHHMSRSID = serviceId(QStringLiteral("e0"));
    book.SERI = QStringLiteral("S1");
    book.VALIDSEJAK = QStringLiteral("2020-01-31T00:00:00");
    book.NILAIBANDING = QStringLiteral("0.125");
    book.PEGAWAIPEMBUKUAN = book.PEJABATPEMBUKUAN = book.TANGGALPEMBUKUAN = QStringLiteral("x");
    d.rawBukuTanahHMSRS = QList<StrataBook>{book};
    d.rawUnitRumahSusun = QList<StrataUnit>{StrataUnit{}};
    FloorPlan plan;
    plan.VALIDSEJAK = QStringLiteral("2020-01-31T00:00:00");
    plan.PEGAWAIPEMBUKUAN = plan.TANGGALPEMBUKUAN = plan.PEJABATPEMBUKUAN = QStringLiteral("x");
    d.rawGambarDenah = QList<FloorPlan>{plan};
    // The measurement document, parent rights and registry forms of the sound land book.
    const LandBookDetail land = soundBook();
    d.rawDokumenPengukuran = land.rawDokumenPengukuran;
    d.rawHakInduk = land.rawHakInduk;
    d.rawDIDokumen = land.rawDIDokumen;
    SeparationDeed deed;
    deed.NOMOR = QStringLiteral("12");
    deed.TANGGAL = QStringLiteral("2019-12-01T00:00:00");
    deed.PEMBUATDOKUMEN = QStringLiteral("Notaris");
    deed.NOMORPENGESAHAN = QStringLiteral("7");
    deed.DISAHKANOLEH = QStringLiteral("Bupati");
    deed.DISAHKANTANGGAL = QStringLiteral("2019-12-15T00:00:00");
    d.rawAktaPemisahan = QList<SeparationDeed>{deed};
    return d;
}

// The context of a strata-title run's book rules: the service, the clock and the chosen row.
inline BookRuleContext strataRuleContext(FakeDocumentService& fake,
                                         const QString& rowStatus = QString())
{
    BookRuleContext ctx;
    ctx.service = &fake;
    ctx.selectedRowProcessStatus = rowStatus;
    ctx.now = [] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0)); };
    return ctx;
}
