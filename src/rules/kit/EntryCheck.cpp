/*
 * Answers an entry check's questions about the rights and entries of its book. RightsView asks its
 * land list first and its mortgage list second; a view with neither gives the empty answer.
 * Counts, first matches and live tests go through the position indexes that copies of a view
 * share, while refs() walks the list itself.
 */
#include "rules/kit/EntryCheck.h"

#include "rules/kit/EntryTexts.h"

#include <algorithm>

RightsTexts RightsTexts::landRights()
{
    // The text opens with the bracket that closes the one left open by the head before it.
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
    // Deleted rights and repeated ids stay in, in list order; the caller judges the delete mark.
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
template <class Right>
QList<qsizetype> rightPositionsOf(const std::optional<QList<Right>>& rights,
                                  RecordPositions<Right>& positions, const QString& entryId)
{
    // Without a list the index is not asked, and the result is empty.
    return rights ? positions.of(*rights, entryId) : QList<qsizetype>();
}

template <class Right>
bool anyLiveRight(const std::optional<QList<Right>>& rights, RecordPositions<Right>& positions,
                  const QString& entryId, LiveRecordRule rule)
{
    const QList<qsizetype> found = rightPositionsOf(rights, positions, entryId);
    // The list is dereferenced only for a found position, so an absent list never gets here. One
    // live right is enough: with a deleted one at 0 and a live one at 2 the answer is true.
    return std::any_of(found.cbegin(), found.cend(),
                       [&](qsizetype p) { return isLiveRecord(rule, (*rights)[p].STATUSHAPUS); });
}
} // namespace

qsizetype RightsView::countOf(const QString& entryId) const
{
    if (m_land)
        return rightPositionsOf(*m_land, *m_landPositions, entryId).size();
    if (m_mortgage)
        return rightPositionsOf(*m_mortgage, *m_mortgagePositions, entryId).size();
    return 0;
}

const LandRight* RightsView::firstLandRight(const QString& entryId) const
{
    // Two things can be missing: the view's land pointer, or the list it points to.
    if (!m_land || !m_land->has_value())
        return nullptr;
    return m_landPositions->first(**m_land, entryId);
}

bool RightsView::liveRightOf(const QString& entryId, LiveRecordRule rule) const
{
    if (m_land)
        return anyLiveRight(*m_land, *m_landPositions, entryId, rule);
    if (m_mortgage)
        return anyLiveRight(*m_mortgage, *m_mortgagePositions, entryId, rule);
    return false;
}

const RegisterEntry* EntryCheck::firstBookEntry(const std::optional<QList<RegisterEntry>>& entries,
                                                const QString& id) const
{
    if (!entries)
        return nullptr;
    if (bookEntries)
        return bookEntries->first(*entries, id);
    const auto found = std::find_if(entries->cbegin(), entries->cend(),
                                    [&](const RegisterEntry& e) { return e.CATATANID == id; });
    // The pointer leads into the caller's list and holds only while that list lives unchanged.
    return found == entries->cend() ? nullptr : &*found;
}

const EntryTexts& EntryCheck::textSet() const
{
    return texts ? *texts : EntryTexts::live();
}
