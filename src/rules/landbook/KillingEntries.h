#pragma once

#include "models/RegisterEntry.h"

// The entry tests of the live-or-dead rules.
enum class EntryTest {
    Ending,
    EndingWithoutWakaf,
    EndingIgnoringRestoration,
    Renewal,
    Killing,
    KillingForLiveBook,
};

// STATUSHAPUS absent or "0" and TIPE present.
bool isRegisteredEntry(const RegisterEntry& entry);
// Throws when the entry has a TIPE but no URUTAN.
bool passesEntryTest(const RegisterEntry& entry, EntryTest test, const QString& rowProcessStatus);

bool isKillingEntry(const RegisterEntry& entry);
bool isKillingEntryForLiveBook(const RegisterEntry& entry, const QString& rowProcessStatus);
