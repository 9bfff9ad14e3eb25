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

std::optional<QList<RightRef>> RightsView::refs() const
{
    if (m_land) {
        if (!*m_land)
            return std::nullopt;
        QList<RightRef> out;
        for (const LandRight& r : **m_land)
            out.append({r.HAKATASTANAHID, r.STATUSHAPUS});
        return out;
    }
    if (m_mortgage) {
        if (!*m_mortgage)
            return std::nullopt;
        QList<RightRef> out;
        for (const MortgageRight& r : **m_mortgage)
            out.append({r.HAKTANGGUNGANID, r.STATUSHAPUS});
        return out;
    }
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
