#pragma once

#include "search/VillageItem.h"
#include "session/DocumentService.h"
#include "session/Notice.h"

#include <QCoroTask>

#include <optional>

// "desa" or "kabupaten": picks the operation "ambil" + level and the empty name filter.
namespace RegionLevel {
inline const QString village = QStringLiteral("desa");
inline const QString regency = QStringLiteral("kabupaten");
} // namespace RegionLevel

struct RegionRequest {
    QString operation;
    QueryParams query;
};

// GET "ambil" + level with the office id (enciphered for sending, encoded once) and the bare
// name filter. Throws CipherError when the stored office id cannot be deciphered.
RegionRequest regionListRequest(const QString& level);

// What one region load came to.
struct RegionAnswer {
    std::optional<QList<VillageItem>> regions; // set on 200 with a readable list
    std::optional<Notice> notice;              // 401, or another status when notices are wanted
    bool answered = false;                     // a response arrived (whatever its status)
    bool succeeded() const { return regions.has_value(); }
};

// Sends one region load and reads its answer; never throws. A request without response gives
// the failure notice with the program's words for it; an office id that cannot be deciphered
// gives neither list nor notice.
// serverNotice: whether a status other than 200 and 401, or an unreadable list, gives the
// failure notice.
QCoro::Task<RegionAnswer> loadRegionList(QString level, bool serverNotice);

// The notice of a failed region load, or none (200, or other statuses when not wanted).
std::optional<Notice> regionFailureNotice(int status, bool serverNotice);
