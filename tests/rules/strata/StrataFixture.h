#pragma once

// A live strata-title run for the entry rules: the book, its chosen search row and the service
// the routines ask, and the entry through the strata-title dispatcher.

#include "support/Await.h"
#include "support/LandBookFixture.h"

#include "models/BookDetails.h"
#include "rules/strata/StrataBookEntryRules.h"

// A strata-title book opened by entry "e0", with the land right of that entry.
inline StrataBookDetail strataBook(QList<RegisterEntry> laterEntries = {})
{
    StrataBookDetail d;
    QList<RegisterEntry> entries{entry(QStringLiteral("e0"), 0, QStringLiteral("Pemberian Hak"))};
    entries += laterEntries;
    d.rawCatatan = entries;
    d.rawHakAtasTanah = QList<LandRight>{landRight(QStringLiteral("e0"), QStringLiteral("Hak Milik Atas Satuan Rumah Susun"))};
    d.rawDokumenHak.DOKUMENHAKID = serviceId(QStringLiteral("doc"));
    d.rawDokumenHak.TIPEDOKUMENID = QStringLiteral("BT4");
    return d;
}

struct StrataRun {
    StrataEntryRunContext context;
    // Whether the book counts as in electronic certificate issue.
    bool electronicCertificateBook = false;
    int electronicAsked = 0;

    StrataBookDetail& detail() const { return *context.detail; }
    QList<Finding>& findings() const { return *context.runFindings; }
};

inline std::shared_ptr<StrataRun> makeStrataRun(DocumentService& service, StrataBookDetail detail,
                                                QString rowStatus = QStringLiteral("Analog"))
{
    auto run = std::make_shared<StrataRun>();
    StrataEntryRunContext& c = run->context;
    c.service = &service;
    c.detail = std::make_shared<StrataBookDetail>(std::move(detail));
    c.runFindings = std::make_shared<QList<Finding>>();
    c.selectedRowProcessStatus = std::move(rowStatus);
    c.now = [] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0)); };
    c.rights = RightsView::landRightsOf(c.detail);
    c.entryPositions = std::make_shared<RecordPositions<RegisterEntry>>(&RegisterEntry::CATATANID);
    StrataRun* self = run.get();
    c.electronicCertificateBook = [self] {
        ++self->electronicAsked;
        return self->electronicCertificateBook;
    };
    return run;
}

inline void dispatchStrata(const std::shared_ptr<StrataRun>& run, RegisterEntry e)
{
    EntryCheck check = strataBookEntryCheck(run->context, std::move(e));
    await(checkStrataBookEntry(std::move(check), run->context.electronicCertificateBook));
}
