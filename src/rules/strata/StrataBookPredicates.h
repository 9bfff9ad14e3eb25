#pragma once

#include "models/RegisterEntry.h"

struct RightsDocument;
struct SeparationDeed;
struct StrataBook;
struct StrataBookDetail;

// The life-cycle tests of a strata-title book's entries: not deleted, not restored, a TIPE and
// URUTAN at least 1, and TIPE upper-cased in the test's set. An entry with a TIPE but without
// URUTAN throws (isBookEndingEntry only once its STATUSPEMULIHAN test has passed).
bool isSplitMergeVillageEntry(const RegisterEntry& entry);
bool isKillingEntryForStrataBook(const RegisterEntry& entry);
bool isBookEndingEntry(const RegisterEntry& entry);
bool isBookEndingEntryWithWakaf(const RegisterEntry& entry);

// A deed of separation whose STATUSHAPUS is absent or not "1".
bool isNotFlaggedOne(const SeparationDeed& deed);

// A current book record (not deleted, in force) in the electronic-certificate process, with
// ESERTIPIKAT "1" for the first.
bool isElectronicStrataBookRecordInProcess(const StrataBook& record);
bool isCurrentStrataBookRecordInProcess(const StrataBook& record);
// A parent right whose CATATANHAKINDUK, upper-cased, names a change that makes a new book.
bool isParentRightChangeType(const RightsDocument& record);

// Exactly one book record in electronic issue and a latest entry that is no PERBAIKAN DATA;
// false without entries. Sorts the entries, highest URUTAN first (throws on one without).
bool isElectronicCertificateStrataBook(StrataBookDetail& detail);
