#include "search/SearchKeys.h"

#include "base/ModifierKeys.h"

namespace {

// The key on the keyboard a logical key comes from where nothing else tells: Tab with Shift
// is Backtab.
int keyItself(int key)
{
    return key == Qt::Key_Backtab ? int(Qt::Key_Tab) : key;
}

// The modifiers that count; the keypad flag says where a key sits, not what is held.
constexpr Qt::KeyboardModifiers heldMask =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier | Qt::GroupSwitchModifier;
} // namespace

qsizetype SearchKeyTracker::heldIndex(int key, quint32 scanCode) const
{
    // The same key itself under the same code first; else the code alone, where it is given and
    // no other held key shares it (its logical key changed with the modifiers: Shift+1 is !).
    qsizetype byCode = -1;
    int sharing = 0;
    for (qsizetype i = 0; i < m_held.size(); ++i) {
        const HeldKey& held = m_held.at(i);
        if (held.scanCode != scanCode)
            continue;
        if (keyItself(held.key) == keyItself(key))
            return i;
        byCode = i;
        ++sharing;
    }
    return scanCode != 0 && sharing == 1 ? byCode : -1;
}

std::optional<qsizetype> SearchKeyTracker::press(int key, quint32 scanCode, Qt::KeyboardModifiers modifiers)
{
    if (!isModifierKey(key)) {
        const qsizetype at = heldIndex(key, scanCode);
        if (at >= 0 && keyItself(m_held.at(at).key) == keyItself(key))
            m_held[at].key = key;
        else
            m_held.append({scanCode, key});
    }
    if (m_held.size() != 1)
        return std::nullopt;
    const int heldKey = m_held.constFirst().key;
    const Qt::KeyboardModifiers held = modifiers & heldMask;
    for (qsizetype i = 0; i < m_sets.size(); ++i) {
        const SearchKeySet& set = m_sets.at(i);
        if (held == set.modifiers && heldKey == set.key)
            return i;
    }
    return std::nullopt;
}

void SearchKeyTracker::release(int key, quint32 scanCode)
{
    // A modifier is never held here; its code may be every key's.
    if (isModifierKey(key))
        return;
    if (const qsizetype at = heldIndex(key, scanCode); at >= 0)
        m_held.removeAt(at);
}
