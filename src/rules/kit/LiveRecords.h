#pragma once

#include <QString>

#include <optional>

// The two meanings of a live (not deleted) record that the rule families use. Each family's
// rules say which one they mean; neither stands in for the other.

// STATUSHAPUS absent or "0": any other text, "1" or not, marks the record deleted.
inline bool isNotDeletedRecord(const std::optional<QString>& statusHapus)
{
    return !statusHapus || *statusHapus == QLatin1String("0");
}

// STATUSHAPUS anything but "1": absent, "0", the empty text or any other text is live.
inline bool isNotMarkedDeleted(const std::optional<QString>& statusHapus)
{
    return !statusHapus || *statusHapus != QLatin1String("1");
}

// For blocks that serve families of both meanings.
enum class LiveRecordRule { AbsentOrZero, NotOne };

inline bool isLiveRecord(LiveRecordRule rule, const std::optional<QString>& statusHapus)
{
    return rule == LiveRecordRule::AbsentOrZero ? isNotDeletedRecord(statusHapus)
                                                : isNotMarkedDeleted(statusHapus);
}
