#include "rules/kit/EntryCheck.h"

#include "rules/kit/EntryTexts.h"

#include <algorithm>

RightsTexts RightsTexts::landRights()
{
    return {QStringLiteral(") memiliki Hak Atas Tanah")};
}

RightsTexts RightsTexts::mortgageRights()
{
    return {QStringLiteral(") memiliki hak tanggungan")};
}

namespace {
template <class Right>
std::optional<QList<RightRef>> rightRefsOf(const std::optional<QList<Right>>& rights,
                                           QString Right::*id)
{
    if (!rights)
        return std::nullopt;
    QList<RightRef> out;
    for (const Right& r : *rights)
        out.append({r.*id, r.STATUSHAPUS});
    return out;
}
} // namespace

std::optional<QList<RightRef>> RightsView::refs() const
{
    if (m_land)
        return rightRefsOf(*m_land, &LandRight::HAKATASTANAHID);
    if (m_mortgage)
        return rightRefsOf(*m_mortgage, &MortgageRight::HAKTANGGUNGANID);
    return std::nullopt;
}

namespace {
// Scans the rights in place: each entry asks, so a copy of the list per question would make
// a run grow with the square of the book.
template <class Right, class Pred>
bool anyRightRef(const std::optional<QList<Right>>& rights, QString Right::*id, Pred pred)
{
    if (!rights)
        return false;
    return std::any_of(rights->cbegin(), rights->cend(),
                       [&](const Right& r) { return pred(r.*id, r.STATUSHAPUS); });
}

template <class Right>
qsizetype countRightRefs(const std::optional<QList<Right>>& rights, QString Right::*id,
                         const QString& entryId)
{
    if (!rights)
        return 0;
    return std::count_if(rights->cbegin(), rights->cend(),
                         [&](const Right& r) { return r.*id == entryId; });
}
} // namespace

qsizetype RightsView::countOf(const QString& entryId) const
{
    if (m_land)
        return countRightRefs(*m_land, &LandRight::HAKATASTANAHID, entryId);
    if (m_mortgage)
        return countRightRefs(*m_mortgage, &MortgageRight::HAKTANGGUNGANID, entryId);
    return 0;
}

bool RightsView::liveRightOf(const QString& entryId, LiveRecordRule rule) const
{
    const auto live = [&](const QString& id, const std::optional<QString>& statusHapus) {
        return id == entryId && isLiveRecord(rule, statusHapus);
    };
    if (m_land)
        return anyRightRef(*m_land, &LandRight::HAKATASTANAHID, live);
    if (m_mortgage)
        return anyRightRef(*m_mortgage, &MortgageRight::HAKTANGGUNGANID, live);
    return false;
}

const EntryTexts& EntryCheck::textSet() const
{
    return texts ? *texts : EntryTexts::live();
}
