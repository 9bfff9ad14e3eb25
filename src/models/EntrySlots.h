#pragma once

// The per-type slots of a book detail: the raw records that the entry rules of a check fetch,
// kept by entry. Which entry type fills which slot, with which record type and shape, is the
// book's entry table (BookEntryTable.h); this class only keeps the records.
//
// Every slot keeps every entry's record, found again by the entry's CATATANID. A list slot is
// written as all its records in the order they arrived; a single slot is written as one
// record, the one of the entry with the highest sequence (URUTAN), so that the written detail
// does not depend on which answer came last.

#include "models/RegisterEntry.h"
#include "models/raw/RawRecords.h"

#include <memory>
#include <stdexcept>
#include <vector>

class BookEntryTable;
class SlotRecords;

enum class SlotShape { List, Single };

// A raw-record class as the tables see it: its name and how to make an empty slot of it.
struct RawRecordType {
    const char* name;
    std::unique_ptr<SlotRecords> (*makeSlot)();
};

template <RawRecordClass R>
const RawRecordType& rawRecordType();

// The records of one slot, whatever their class.
class SlotRecords {
public:
    virtual ~SlotRecords() = default;
    virtual std::unique_ptr<SlotRecords> clone() const = 0;
    virtual bool equals(const SlotRecords& other) const = 0;
    virtual const RawRecordType& type() const = 0;
    virtual qsizetype size() const = 0;
    virtual QString entryIdAt(qsizetype index) const = 0;
    // Reads a service answer, gives the record the entry's id and keeps it.
    virtual void appendAnswer(const JsonIn& answer, const RegisterEntry& entry) = 0;
    // Reads one record back from its written form.
    virtual void appendWritten(const JsonIn& written) = 0;
    virtual void write(JsonWriter& w, SlotShape shape) const = 0;
    // Moves the records of another slot of the same class to the end of this one.
    virtual void takeAll(SlotRecords& from) = 0;
};

template <RawRecordClass R>
class TypedSlotRecords final : public SlotRecords {
public:
    QList<R> records;
    // The sequence of each record's entry; absent for records read back from a written detail.
    QList<std::optional<qint64>> sequences;

    void append(R record, std::optional<qint64> sequence)
    {
        records.append(std::move(record));
        sequences.append(sequence);
    }

    // The record a single slot is written as: highest sequence first, then the greater entry
    // id, so that equal sequences do not bring arrival order back in.
    qsizetype chosenIndex() const
    {
        qsizetype best = -1;
        for (qsizetype i = 0; i < records.size(); ++i) {
            if (best < 0 || sequences[i] > sequences[best]
                || (sequences[i] == sequences[best]
                    && records[i].CATATANID > records[best].CATATANID))
                best = i;
        }
        return best;
    }

    std::unique_ptr<SlotRecords> clone() const override
    {
        return std::make_unique<TypedSlotRecords>(*this);
    }
    bool equals(const SlotRecords& other) const override
    {
        const auto* o = dynamic_cast<const TypedSlotRecords*>(&other);
        return o && sameValue(o->records, records) && o->sequences == sequences;
    }
    const RawRecordType& type() const override { return rawRecordType<R>(); }
    qsizetype size() const override { return records.size(); }
    QString entryIdAt(qsizetype index) const override { return records[index].CATATANID; }
    void appendAnswer(const JsonIn& answer, const RegisterEntry& entry) override
    {
        R record = parseRawRecord<R>(answer);
        record.CATATANID = entry.CATATANID;
        append(std::move(record), entry.URUTAN);
    }
    void appendWritten(const JsonIn& written) override
    {
        append(restoreRawRecord<R>(written), std::nullopt);
    }
    void write(JsonWriter& w, SlotShape shape) const override
    {
        if (shape == SlotShape::Single) {
            writeRecord(w, records[chosenIndex()]);
            return;
        }
        kind::writeArrayOf(w, records);
    }
    void takeAll(SlotRecords& from) override
    {
        auto& other = dynamic_cast<TypedSlotRecords&>(from);
        records.append(std::move(other.records));
        sequences.append(std::move(other.sequences));
        other.records.clear();
        other.sequences.clear();
    }
};

template <RawRecordClass R>
const RawRecordType& rawRecordType()
{
    static const RawRecordType type{
        R::name, []() -> std::unique_ptr<SlotRecords> {
            return std::make_unique<TypedSlotRecords<R>>();
        }};
    return type;
}

// The slot code of every raw-record class is compiled once, in EntrySlots.cpp.
#define LUMORA_SLOT_CODE_ELSEWHERE(Name, Shape)                                                  \
    extern template class TypedSlotRecords<Name##RawRecord>;                                     \
    extern template const RawRecordType& rawRecordType<Name##RawRecord>();
LUMORA_ALL_RAW_RECORDS(LUMORA_SLOT_CODE_ELSEWHERE)
#undef LUMORA_SLOT_CODE_ELSEWHERE

// The slots of one book detail, one per slot of its book's entry table, each absent until its
// first record arrives.
class EntrySlots {
public:
    explicit EntrySlots(const BookEntryTable& table);
    EntrySlots(const EntrySlots& other);
    EntrySlots& operator=(const EntrySlots& other);
    EntrySlots(EntrySlots&&) noexcept = default;
    EntrySlots& operator=(EntrySlots&&) noexcept = default;
    ~EntrySlots();

    bool operator==(const EntrySlots& other) const;

    const BookEntryTable& table() const { return *m_table; }

    // Keeps the record fetched or made for an entry in the slot of the entry's type, with the
    // entry's id. An entry type without a slot keeps nothing.
    template <RawRecordClass R>
    void store(const RegisterEntry& entry, R record)
    {
        const int slot = slotOf(entry);
        if (slot < 0)
            return;
        record.CATATANID = entry.CATATANID;
        typed<R>(slot, true)->append(std::move(record), entry.URUTAN);
    }

    // Reads an entry's raw-data answer with the reader of its type and keeps the record. A
    // malformed answer throws ModelError and keeps nothing; a type without a slot is read
    // (and so checked) but not kept; an unknown type is neither.
    void storeAnswer(const RegisterEntry& entry, const JsonIn& answer);

    // The record kept for an entry, found in the slot of its type by its CATATANID.
    template <RawRecordClass R>
    const R* recordOf(const RegisterEntry& entry) const
    {
        return find<R>(slotOf(entry), entry.CATATANID);
    }
    template <RawRecordClass R>
    R* recordOf(const RegisterEntry& entry)
    {
        return const_cast<R*>(std::as_const(*this).recordOf<R>(entry));
    }
    // The first record of a slot whose entry id is entryId.
    template <RawRecordClass R>
    const R* find(const char* slotName, const QString& entryId) const
    {
        return find<R>(slotIndex(slotName), entryId);
    }

    // All records of a slot in arrival order; nullptr while the slot is absent.
    template <RawRecordClass R>
    const QList<R>* records(const char* slotName) const
    {
        const auto* slot = typed<R>(slotIndex(slotName));
        return slot ? &slot->records : nullptr;
    }
    // The record a single slot is written as; nullptr while the slot is absent.
    template <RawRecordClass R>
    const R* written(const char* slotName) const
    {
        const auto* slot = typed<R>(slotIndex(slotName));
        return slot ? &slot->records[slot->chosenIndex()] : nullptr;
    }

    bool isAbsent(const char* slotName) const;
    // The entry ids of a slot's records in arrival order, whatever their class.
    QStringList entryIds(const char* slotName) const;

    // Writes the key and value of every written slot in table order (null when absent).
    void write(JsonWriter& w) const;
    // Restores the written slots from a written detail; `owner` names the detail in errors.
    void restore(const JsonIn& detail, const char* owner);

private:
    int slotOf(const RegisterEntry& entry) const;
    int slotIndex(const char* slotName) const;
    void checkType(int slot, const RawRecordType& type) const;

    template <RawRecordClass R>
    const TypedSlotRecords<R>* typed(int slot) const
    {
        if (slot < 0)
            return nullptr;
        checkType(slot, rawRecordType<R>());
        return static_cast<const TypedSlotRecords<R>*>(m_slots[size_t(slot)].get());
    }
    template <RawRecordClass R>
    TypedSlotRecords<R>* typed(int slot, bool create)
    {
        checkType(slot, rawRecordType<R>());
        auto& s = m_slots[size_t(slot)];
        if (!s && create)
            s = std::make_unique<TypedSlotRecords<R>>();
        return static_cast<TypedSlotRecords<R>*>(s.get());
    }
    template <RawRecordClass R>
    const R* find(int slot, const QString& entryId) const
    {
        const auto* s = typed<R>(slot);
        if (!s)
            return nullptr;
        for (const R& r : s->records)
            if (r.CATATANID == entryId)
                return &r;
        return nullptr;
    }

    const BookEntryTable* m_table;
    std::vector<std::unique_ptr<SlotRecords>> m_slots;
};
