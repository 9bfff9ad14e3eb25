#pragma once

#include "support/Await.h"
#include "support/LandBookFixture.h"
#include "support/StrataBookLevelFixture.h"

#include "checks/stored/StoredLandBookValidator.h"
#include "checks/stored/StoredStrataBookValidator.h"
#include "models/BookDetails.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The clock of the stored-check tests.
inline QDateTime storedTestNow()
{
    return QDateTime(QDate(2026, 1, 1), QTime(0, 0));
}

// A stored book of either family: the sound live one, with one owner in its opening right so
// that the owner check passes.
template <class Detail>
Detail withStoredOpeningOwner(Detail d)
{
    Owner o;
    o.TIPEPEMILIKID = 1;
    o.NAMA = QStringLiteral("Ani");
    o.TEMPATLAHIR = QStringLiteral("Bogor");
    o.TANGGALLAHIR = QStringLiteral("1980-01-01T00:00:00");
    (*d.rawHakAtasTanah)[0].RAWPEMILIK = QList<Owner>{o};
    return d;
}

inline LandBookDetail soundStoredBook(QList<RegisterEntry> laterEntries = {})
{
    return withStoredOpeningOwner(soundBook(std::move(laterEntries)));
}

inline StrataBookDetail soundStoredStrataBook(QList<RegisterEntry> laterEntries = {})
{
    return withStoredOpeningOwner(soundStrataBook(std::move(laterEntries)));
}

// The findings of one whole stored run over the detail.
inline QList<Finding> storedRunOf(LandBookDetail detail)
{
    StoredLandBookValidator validator;
    validator.now = storedTestNow;
    return await(validator.checkStoredLandBookVersion(std::make_shared<LandBookDetail>(std::move(detail))));
}

inline QList<Finding> storedStrataRunOf(StrataBookDetail detail)
{
    StoredStrataBookValidator validator;
    validator.now = storedTestNow;
    return await(validator.checkStoredStrataBookVersion(std::make_shared<StrataBookDetail>(std::move(detail))));
}

// One case of a run over a changed sound book: these messages, in this order among the run's,
// and none of those.
template <class Detail>
struct StoredRunCase {
    const char* name;
    std::function<void(Detail&)> change;
    QStringList present;
    QStringList absent;
};

template <class Detail>
void expectStoredRunCase(const StoredRunCase<Detail>& c, const QStringList& got)
{
    qsizetype from = 0;
    for (const QString& m : c.present) {
        const qsizetype at = got.indexOf(m, from);
        EXPECT_GE(at, 0) << c.name << ": " << m.toStdString();
        from = at < 0 ? from : at + 1;
    }
    for (const QString& m : c.absent)
        EXPECT_FALSE(got.contains(m)) << c.name << ": " << m.toStdString();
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
