#include "search/SearchKeys.h"

#include "base/ModifierKeys.h"

namespace {

// A key on the keyboard: its scan code, else (none given) its logical key, apart from codes.
quint64 keyOnTheKeyboard(int key, quint32 scanCode)
{
    return scanCode != 0 ? (quint64(1) << 32) | scanCode : quint64(quint32(key));
}

// The modifiers that count; the keypad flag says where a key sits, not what is held.
constexpr Qt::KeyboardModifiers heldMask =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier | Qt::GroupSwitchModifier;
} // namespace

std::optional<qsizetype> SearchKeyTracker::press(int key, quint32 scanCode, Qt::KeyboardModifiers modifiers)
{
    if (!isModifierKey(key))
        m_held.insert(keyOnTheKeyboard(key, scanCode), key);
    if (m_held.size() != 1)
        return std::nullopt;
    const int heldKey = m_held.cbegin().value();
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
    m_held.remove(keyOnTheKeyboard(key, scanCode));
}
