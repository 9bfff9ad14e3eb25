#pragma once

// One table per book kind: for every register-entry type the book's checks know, the slot of
// the detail that keeps its raw record (with the record's class and the slot's shape), and the
// raw-data operation that fetches it with the encoding of its "catatanid" value. The details,
// the entry rules and the record pages all look entry types up here.

#include "models/EntrySlots.h"

#include <vector>

// Whether a slot goes out with the detail (and comes back from a stored one) or lives in
// memory only.
enum class SlotKept { Written, InMemory };
// How often the enciphered entry id is percent-encoded in the query: by the query builder
// only, or once more by the caller before it.
enum class QueryEncoding { Once, Twice };

struct EntryTypeRow {
    const char* entryType;           // upper case, as entry types are compared
    const char* slot;                // nullptr: the book keeps no record of this type
    const RawRecordType* recordType; // the class the answer is read into
    SlotShape shape;
    SlotKept kept;
    const char* operation; // nullptr: the rule makes the record without a request
    QueryEncoding encoding;
};

template <RawRecordClass R>
EntryTypeRow row(const char* entryType, const char* slot, SlotShape shape, SlotKept kept,
                 const char* operation, QueryEncoding encoding)
{
    return {entryType, slot, &rawRecordType<R>(), shape, kept, operation, encoding};
}

template <RawRecordClass R>
EntryTypeRow unslotted(const char* entryType, const char* operation, QueryEncoding encoding)
{
    return {entryType, nullptr, &rawRecordType<R>(), SlotShape::List, SlotKept::InMemory,
            operation, encoding};
}

class BookEntryTable {
public:
    struct Slot {
        const char* name;
        const RawRecordType* recordType;
        SlotShape shape;
        SlotKept kept;
    };

    // Slots are taken in the order of their first row, which is the order they are written.
    // Rows of one slot that disagree on class, shape or keeping are a programming error.
    explicit BookEntryTable(QList<EntryTypeRow> rows);

    const QList<EntryTypeRow>& rows() const { return m_rows; }
    const QList<Slot>& slotList() const { return m_slots; }

    // The row of an entry type, compared upper-cased and untrimmed; nullptr when unknown.
    const EntryTypeRow* rowFor(const QString& entryType) const;
    // The slot index of a row's entry type, or -1.
    int slotOf(const QString& entryType) const;
    // The index of a slot by name, or -1.
    int slotIndex(const char* slotName) const;
    // The slots' names, numbered as the slots are.
    const JsonKeyIndex& slotKeys() const { return m_slotKeys; }

private:
    const EntryTypeRow* scanFor(const QString& upperType) const;

    QList<EntryTypeRow> m_rows;
    QList<Slot> m_slots;
    QList<int> m_rowSlot;
    JsonKeyIndex m_slotKeys;
    // Row numbers by the hash of their upper-cased names (open addressing, a power of two
    // long, -1 empty); only the first row of a name is in it.
    std::vector<int> m_typeSlots;
};

// An entry type upper-cased as QString::toUpper does; ASCII types (nearly all) without the
// Unicode tables, and without a copy when they are upper case already.
QString upperEntryType(const QString& type);
// Whether the type, upper-cased, is upperName (upper-case ASCII).
bool entryTypeIs(const QString& type, const char* upperName);

const BookEntryTable& landBookEntryTable();
const BookEntryTable& strataBookEntryTable();
const BookEntryTable& mortgageBookEntryTable();
