#include "checks/stored/StoredLandBookDispatcher.h"

#include "models/BookEntryTable.h"
#include "checks/stored/StoredRowLists.h"

EntryDispatchRow storedLandBookRow(QStringList names, const char* routineName, EntryRunner run,
                                   bool landRightLink)
{
    return dispatchRow(landBookEntryTable(), std::move(names), routineName, std::move(run),
                       landRightLink, QString());
}

const QList<EntryDispatchRow>& storedLandBookDispatchTable()
{
    static const QList<EntryDispatchRow> table = [] {
        QList<EntryDispatchRow> t = storedLandBookTransferRows();
        t.append(storedLandBookMortgageAndTransferRows());
        t.append(storedLandBookRightsRows());
        t.append(storedLandBookRegisterNoteRows());
        return t;
    }();
    return table;
}

const EntryDispatchRow* storedLandBookDispatchRow(const QString& upperType)
{
    return findDispatchRow(storedLandBookDispatchTable(), upperType);
}

EntryDispatchPolicy storedLandBookDispatchPolicy()
{
    EntryDispatchPolicy policy;
    policy.signerChecked = [](const QString& upper) {
        return upper == QLatin1String("PENGECEKAN SERTIPIKAT")
               || upper == QLatin1String("PENGECEKAN SERTIPIKAT ONLINE");
    };
    // Nothing is fetched, so a routine that fails met data of the stored version it cannot
    // use: the entry is named and the other entries are still checked.
    policy.failureFindingOf = [](EntryFindings& out) {
        out.add(QStringLiteral("Data catatan ") + out.label()
                    + QStringLiteral(" tidak dapat dibaca pada blok data"),
                Category::Struktur);
    };
    // A version without land rights has none that carries a transfer entry.
    policy.rightListRequired = false;
    return policy;
}

QCoro::Task<void> checkStoredLandBookEntry(EntryCheck check)
{
    auto dispatch = dispatchEntry(std::move(check), &storedLandBookDispatchTable(),
                                  storedLandBookDispatchPolicy());
    co_await std::move(dispatch);
}
