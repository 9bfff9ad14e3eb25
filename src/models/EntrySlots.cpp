#include "models/EntrySlots.h"

#include "models/BookEntryTable.h"

#include <QJsonArray>

#define LUMORA_SLOT_CODE(Name, Shape)                                                            \
    template class TypedSlotRecords<Name##RawRecord>;                                            \
    template const RawRecordType& rawRecordType<Name##RawRecord>();
LUMORA_ALL_RAW_RECORDS(LUMORA_SLOT_CODE)
#undef LUMORA_SLOT_CODE

EntrySlots::EntrySlots(const BookEntryTable& table)
    : m_table(&table), m_slots(size_t(table.slotList().size()))
{
}

EntrySlots::EntrySlots(const EntrySlots& other) : m_table(other.m_table)
{
    m_slots.reserve(other.m_slots.size());
    for (const auto& s : other.m_slots)
        m_slots.push_back(s ? s->clone() : nullptr);
}

EntrySlots& EntrySlots::operator=(const EntrySlots& other)
{
    if (this != &other)
        *this = EntrySlots(other);
    return *this;
}

EntrySlots::~EntrySlots() = default;

bool EntrySlots::operator==(const EntrySlots& other) const
{
    if (m_table != other.m_table)
        return false;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const auto& a = m_slots[i];
        const auto& b = other.m_slots[i];
        if (bool(a) != bool(b) || (a && !a->equals(*b)))
            return false;
    }
    return true;
}

int EntrySlots::slotOf(const RegisterEntry& entry) const
{
    return m_table->slotOf(entry.TIPE.value_or(QString()));
}

int EntrySlots::slotIndex(const char* slotName) const
{
    const int index = m_table->slotIndex(slotName);
    if (index < 0)
        throw std::logic_error(std::string("no slot named ") + slotName);
    return index;
}

void EntrySlots::checkType(int slot, const RawRecordType& type) const
{
    if (m_table->slotList()[slot].recordType != &type)
        throw std::logic_error(std::string("slot ") + m_table->slotList()[slot].name + " holds no "
                               + type.name);
}

bool EntrySlots::isAbsent(const char* slotName) const
{
    return !m_slots[size_t(slotIndex(slotName))];
}

QStringList EntrySlots::entryIds(const char* slotName) const
{
    QStringList ids;
    if (const auto& s = m_slots[size_t(slotIndex(slotName))])
        for (qsizetype i = 0; i < s->size(); ++i)
            ids << s->entryIdAt(i);
    return ids;
}

void EntrySlots::storeAnswer(const RegisterEntry& entry, const JsonIn& answer)
{
    const EntryTypeRow* row = m_table->rowFor(entry.TIPE.value_or(QString()));
    if (!row)
        return;
    // Read into a fresh slot first, so that a malformed answer leaves the kept records alone.
    std::unique_ptr<SlotRecords> fresh = row->recordType->makeSlot();
    fresh->appendAnswer(answer, entry);
    const int slot = slotOf(entry);
    if (slot < 0)
        return;
    auto& kept = m_slots[size_t(slot)];
    if (!kept)
        kept = std::move(fresh);
    else
        kept->takeAll(*fresh);
}

void EntrySlots::write(JsonWriter& w) const
{
    const auto& list = m_table->slotList();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].kept != SlotKept::Written)
            continue;
        w.key(list[i].name);
        if (const auto& s = m_slots[size_t(i)])
            s->write(w, list[i].shape);
        else
            w.null();
    }
}

void EntrySlots::restore(const JsonIn& detail, const char* owner)
{
    const auto& list = m_table->slotList();
    // The slots' values, taken in one pass over the detail's members.
    std::vector<JsonIn> values(size_t(list.size()));
    detail.forEachMember([&](const JsonKey& key, const JsonIn& value) {
        if (const int i = m_table->slotKeys().find(key); i >= 0)
            values[size_t(i)] = value;
    });
    for (qsizetype i = 0; i < list.size(); ++i) {
        const BookEntryTable::Slot& slot = list[i];
        if (slot.kept != SlotKept::Written)
            continue;
        const JsonIn& v = values[size_t(i)];
        if (kind::absent(v))
            continue;
        std::unique_ptr<SlotRecords> records = slot.recordType->makeSlot();
        try {
            if (slot.shape == SlotShape::Single) {
                if (!v.isObject())
                    throw ModelError(QStringLiteral("is not an object"));
                records->appendWritten(v);
            } else {
                if (!v.isArray())
                    throw ModelError(QStringLiteral("is not a list"));
                v.forEachElement([&](qsizetype k, const JsonIn& item) {
                    try {
                        if (!item.isObject())
                            throw ModelError(QStringLiteral("is not an object"));
                        records->appendWritten(item);
                    } catch (ModelError& e) {
                        e.addIndex(k);
                        throw;
                    }
                });
            }
        } catch (ModelError& e) {
            e.addContext(owner, slot.name);
            throw;
        }
        m_slots[size_t(i)] = std::move(records);
    }
}
