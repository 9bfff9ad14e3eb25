#include "models/raw/LandBookDetail.h"

LandBookDetail parseLandBookDetail(const QJsonObject& object)
{
    return readRecord<LandBookDetail>(object);
}

void LandBookDetail::fileEntryRecord(const QString& slot, bool singleValue, FiledEntryRecord record)
{
    EntryRecordSlot& s = entryRecords[slot];
    s.singleValue = singleValue;
    if (singleValue)
        s.records = {std::move(record)};
    else
        s.records.append(std::move(record));
}

std::optional<QJsonObject> LandBookDetail::filedRecord(const QString& slot,
                                                       const QString& entryId) const
{
    const auto it = entryRecords.constFind(slot);
    if (it == entryRecords.constEnd())
        return std::nullopt;
    for (const FiledEntryRecord& r : it->records)
        if (r.entryId == entryId)
            return r.record;
    return std::nullopt;
}
