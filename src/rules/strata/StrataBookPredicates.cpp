/*
 * Answers yes-or-no questions about single records of a strata-title book, so that the book rules
 * can pick entries, deeds, book records and parent rights out of their lists. The four entry tests
 * share one helper and differ in their set of types and in when they look at STATUSPEMULIHAN. The
 * record tests change nothing; the book-wide test at the end works on the whole detail and
 * reorders its entries.
 */
#include "rules/strata/StrataBookPredicates.h"

#include "models/BookDetails.h"
#include "models/BookEntryTable.h"
#include "rules/kit/BookLevelRules.h"
#include "rules/kit/LiveRecords.h"

#include <stdexcept>

namespace {

// restorationFirst decides which entries throw: one with a TIPE, no URUTAN and a failed
// STATUSPEMULIHAN test gives a quiet false when it is true, and reaches the throw when it is
// false.
bool passesStrataLifeCycleTest(const RegisterEntry& e, std::initializer_list<const char*> types,
                               bool restorationFirst)
{
    if (!isNotDeletedRecord(e.STATUSHAPUS))
        return false;
    if (restorationFirst && !isNotDeletedRecord(e.STATUSPEMULIHAN))
        return false;
    if (!e.TIPE)
        return false;
    if (!e.URUTAN)
        throw std::runtime_error("register entry with type but without sequence");
    // An entry of sequence 0 never ends a book, whatever its type.
    if (*e.URUTAN < 1)
        return false;
    if (!restorationFirst && !isNotDeletedRecord(e.STATUSPEMULIHAN))
        return false;
    const QString type = upperEntryType(*e.TIPE);
    for (const char* t : types)
        if (type == QLatin1String(t))
            return true;
    return false;
}

} // namespace

bool isSplitMergeVillageEntry(const RegisterEntry& entry)
{
    return passesStrataLifeCycleTest(entry, {"PENGGABUNGAN", "PEMECAHAN", "GANTI DESA"}, false);
}

bool isKillingEntryForStrataBook(const RegisterEntry& entry)
{
    return passesStrataLifeCycleTest(entry,
                                     {"PENGGABUNGAN", "PEMECAHAN", "GANTI DESA",
                                      "PENGGANTIAN SERTIPIKAT", "PERUBAHAN HAK", "PENINGKATAN HAK",
                                      "PENGHAPUSAN HAK"},
                                     false);
}

bool isBookEndingEntry(const RegisterEntry& entry)
{
    return passesStrataLifeCycleTest(
        entry, {"PENGGABUNGAN", "PEMECAHAN", "GANTI DESA", "PENGGANTIAN SERTIPIKAT"}, true);
}

bool isBookEndingEntryWithWakaf(const RegisterEntry& entry)
{
    return passesStrataLifeCycleTest(entry, {"PENGGABUNGAN", "PEMECAHAN", "WAKAF", "GANTI DESA"},
                                     false);
}

bool isNotFlaggedOne(const SeparationDeed& deed)
{
    return isNotMarkedDeleted(deed.STATUSHAPUS);
}

bool isCurrentStrataBookRecordInProcess(const StrataBook& record)
{
    return !record.VALIDSAMPAI && isNotDeletedRecord(record.STATUSHAPUS)
           && record.PROSESESERTIPIKAT == 1;
}

bool isElectronicStrataBookRecordInProcess(const StrataBook& record)
{
    return isCurrentStrataBookRecordInProcess(record) && record.ESERTIPIKAT == QLatin1String("1");
}

// The whole text must match: "Pemecahan" passes, "Pemecahan Hak" does not.
bool isParentRightChangeType(const RightsDocument& record)
{
    if (!record.CATATANHAKINDUK)
        return false;
    const QString type = record.CATATANHAKINDUK->toUpper();
    for (const char* t : {"GANTI DESA", "PENGGANTIAN SERTIPIKAT", "PEMECAHAN", "PENGGABUNGAN",
                          "PEMISAHAN"})
        if (type == QLatin1String(t))
            return true;
    return false;
}

// The sort acts on the caller's detail, so iterators and references into its entries must not be
// held across this call.
bool isElectronicCertificateStrataBook(StrataBookDetail& detail)
{
    return isElectronicCertificateBookOf(detail, NoEntries::NotElectronic);
}
