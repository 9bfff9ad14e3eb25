#pragma once

#include "checks/stored/StoredRunnerFixture.h"
#include "support/StrataBookLevelFixture.h"

#include "checks/stored/StoredStrataBookValidator.h"

// A stored strata-title book: the sound live one, with one owner in its opening right so that
// the owner check passes.
inline StrataBookDetail soundStoredStrataBook(QList<RegisterEntry> laterEntries = {})
{
    StrataBookDetail d = soundStrataBook(std::move(laterEntries));
    Owner o;
    o.TIPEPEMILIKID = 1;
    o.NAMA = QStringLiteral("Ani");
    o.TEMPATLAHIR = QStringLiteral("Bogor");
    o.TANGGALLAHIR = QStringLiteral("1980-01-01T00:00:00");
    (*d.rawHakAtasTanah)[0].RAWPEMILIK = QList<Owner>{o};
    return d;
}

// The findings of one whole stored strata run over the detail.
inline QList<Finding> storedStrataRunOf(StrataBookDetail detail)
{
    StoredStrataBookValidator validator;
    validator.now = storedTestNow;
    return await(validator.checkStoredStrataBookVersion(std::make_shared<StrataBookDetail>(std::move(detail))));
}
