#include "rules/kit/EntryCheck.h"

#include "rules/kit/EntryTexts.h"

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

qsizetype RightsView::countOf(const QString& entryId) const
{
    const auto list = refs();
    if (!list)
        return 0;
    return std::count_if(list->begin(), list->end(),
                         [&](const RightRef& r) { return r.id == entryId; });
}

bool RightsView::liveRightOf(const QString& entryId, LiveRecordRule rule) const
{
    const auto list = refs();
    if (!list)
        return false;
    return std::any_of(list->begin(), list->end(), [&](const RightRef& r) {
        return r.id == entryId && isLiveRecord(rule, r.statusHapus);
    });
}

const EntryTexts& EntryCheck::textSet() const
{
    return texts ? *texts : EntryTexts::live();
}
