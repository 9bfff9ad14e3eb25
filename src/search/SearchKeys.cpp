#include "search/SearchKeys.h"

#include "base/ModifierKeys.h"

namespace {
// The modifiers that count; the keypad flag says where a key sits, not what is held.
constexpr Qt::KeyboardModifiers heldMask =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier | Qt::GroupSwitchModifier;
} // namespace

std::optional<qsizetype> SearchKeyTracker::press(int key, Qt::KeyboardModifiers modifiers)
{
    if (!isModifierKey(key))
        m_held.insert(key);
    const Qt::KeyboardModifiers held = modifiers & heldMask;
    for (qsizetype i = 0; i < m_sets.size(); ++i) {
        const SearchKeySet& set = m_sets.at(i);
        if (held == set.modifiers && m_held.size() == 1 && m_held.contains(set.key))
            return i;
    }
    return std::nullopt;
}

void SearchKeyTracker::release(int key)
{
    m_held.remove(key);
}
