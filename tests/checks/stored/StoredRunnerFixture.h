#pragma once

#include "support/Await.h"
#include "support/LandBookFixture.h"

#include "checks/stored/StoredLandBookValidator.h"
#include "models/BookDetails.h"

#include <QDateTime>

#include <functional>
#include <memory>

// The clock of the stored-check tests.
inline QDateTime storedTestNow()
{
    return QDateTime(QDate(2026, 1, 1), QTime(0, 0));
}

// A stored book: the sound live book, with one owner in its opening right so that the owner
// check passes.
inline LandBookDetail soundStoredBook(QList<RegisterEntry> laterEntries = {})
{
    LandBookDetail d = soundBook(std::move(laterEntries));
    Owner o;
    o.TIPEPEMILIKID = 1;
    o.NAMA = QStringLiteral("Ani");
    o.TEMPATLAHIR = QStringLiteral("Bogor");
    o.TANGGALLAHIR = QStringLiteral("1980-01-01T00:00:00");
    (*d.rawHakAtasTanah)[0].RAWPEMILIK = QList<Owner>{o};
    return d;
}

// The findings of one whole stored run over the detail.
inline QList<Finding> storedRunOf(LandBookDetail detail)
{
    StoredLandBookValidator validator;
    validator.now = storedTestNow;
    return await(validator.checkStoredLandBookVersion(std::make_shared<LandBookDetail>(std::move(detail))));
}

inline BookRuleContext storedTestContext()
{
    BookRuleContext ctx;
    ctx.now = storedTestNow;
    return ctx;
}

using StoredBookRule = void (*)(LandBookDetail&, FindingSink, const BookRuleContext&);

// One book rule over the detail: its findings.
inline QList<Finding> storedRuleOf(StoredBookRule rule, LandBookDetail detail)
{
    QList<Finding> out;
    rule(detail, FindingSink{&out, 0}, storedTestContext());
    return out;
}
