#pragma once

// A land book for the check-run benchmarks: its later entries take the types of the live
// dispatcher table in turn, each transfer with the land right its guard asks for, so that every
// routine runs and sends what it sends.
#include "support/LandBookFixture.h"

#include "rules/landbook/LandBookEntryRules.h"

inline LandBookDetail benchMixedBook(int entries)
{
    const QList<EntryDispatchRow>& rows = landBookDispatchTable();
    QList<RegisterEntry> later;
    QList<LandRight> carried;
    for (int i = 1; i < entries; ++i) {
        const EntryDispatchRow& row = rows[(i - 1) % rows.size()];
        const QString name = QStringLiteral("bench-%1").arg(i);
        later.append(entry(name, i, row.typeNames.first()));
        if (row.guard)
            carried.append(landRight(name));
    }
    LandBookDetail d = soundBook(later);
    d.rawHakAtasTanah->append(carried);
    return d;
}
