/*
 * Decides whether a register entry counts as ending, renewing or killing a right. Both wrappers go
 * through passesEntryTest, which drops unregistered entries first, then those with STATUSPEMULIHAN
 * set where the test heeds it, then those with a sequence below 1, and only then looks at the
 * type. The row's process status matters to KillingForLiveBook alone.
 */
#include "rules/landbook/KillingEntries.h"

#include "models/BookEntryTable.h"
#include "rules/kit/EntryFindings.h"

#include <stdexcept>

namespace {

const QStringList kEndingTypes{
    QStringLiteral("PENGGABUNGAN"),          QStringLiteral("PEMECAHAN"),
    QStringLiteral("WAKAF"),                 QStringLiteral("PERUBAHAN HAK"),
    QStringLiteral("PENURUNAN HAK"),         QStringLiteral("PENINGKATAN HAK"),
    QStringLiteral("GANTI DESA"),            QStringLiteral("PEMBATALAN SERTIPIKAT"),
    QStringLiteral("PENGGANTIAN SERTIPIKAT"), QStringLiteral("PENGHAPUSAN HAK")};

} // namespace

bool isRegisteredEntry(const RegisterEntry& entry)
{
    return isNotDeletedRecord(entry.STATUSHAPUS) && entry.TIPE.has_value();
}

bool passesEntryTest(const RegisterEntry& entry, EntryTest test, const QString& rowProcessStatus)
{
    if (!isRegisteredEntry(entry))
        return false;
    const bool restorationCounts = test != EntryTest::EndingIgnoringRestoration
                                   && test != EntryTest::Renewal;
    if (restorationCounts && !isNotDeletedRecord(entry.STATUSPEMULIHAN))
        return false;
    // Reached only after the deletion and restoration filters, so a deleted entry without URUTAN
    // gives false and does not throw.
    if (!entry.URUTAN)
        throw std::runtime_error("register entry with type but without sequence");
    if (*entry.URUTAN < 1)
        return false;
    const QString type = upperEntryType(*entry.TIPE);
    switch (test) {
    case EntryTest::Ending:
    case EntryTest::EndingIgnoringRestoration:
        return kEndingTypes.contains(type);
    case EntryTest::EndingWithoutWakaf:
        return type != QLatin1String("WAKAF") && kEndingTypes.contains(type);
    case EntryTest::Renewal:
        return type == QLatin1String("PEMBARUAN HAK");
    case EntryTest::Killing:
        return type == QLatin1String("PEMBARUAN HAK") || kEndingTypes.contains(type);
    case EntryTest::KillingForLiveBook:
        // Both types are also in kEndingTypes, so this must come before the lookup: on an
        // "Elektronik" row WAKAF gives false, elsewhere true. PEMBARUAN HAK passes Killing but not
        // this test.
        if (type == QLatin1String("WAKAF") || type == QLatin1String("PERUBAHAN HAK"))
            return rowProcessStatus != QLatin1String("Elektronik");
        return kEndingTypes.contains(type);
    }
    return false;
}

bool isKillingEntry(const RegisterEntry& entry)
{
    return passesEntryTest(entry, EntryTest::Killing, QString());
}

bool isKillingEntryForLiveBook(const RegisterEntry& entry, const QString& rowProcessStatus)
{
    return passesEntryTest(entry, EntryTest::KillingForLiveBook, rowProcessStatus);
}
