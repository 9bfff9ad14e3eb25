/*
 * Searches the entries in list order and returns a pointer into the caller's list, valid only
 * while that list lives unchanged; an absent list gives nullptr.
 */
#include "recordpages/RecordPageChoice.h"

const RegisterEntry* entryWithId(const std::optional<QList<RegisterEntry>>& entries, const QString& catatanId)
{
    if (entries)
        for (const RegisterEntry& e : *entries)
            if (e.CATATANID == catatanId)
                return &e;
    return nullptr;
}

const RegisterEntry* openingEntry(const std::optional<QList<RegisterEntry>>& entries)
{
    if (entries)
        for (const RegisterEntry& e : *entries)
            if (e.URUTAN == 0)
                return &e;
    return nullptr;
}
