#pragma once

#include <Qt>

#include <QList>

#include <optional>

// A key combination: exactly these modifiers (either side) and one logical key held.
struct SearchKeySet {
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    friend bool operator==(const SearchKeySet&, const SearchKeySet&) = default;
};

// Control + Shift + L: the page's search by region and number.
inline constexpr SearchKeySet numberSearchKeys{Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_L};
// Control + Shift + B: the page's search by NIB.
inline constexpr SearchKeySet nibSearchKeys{Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_B};

// Follows the keys held on a shortcut layer and tells which key set a press completes,
// whatever the order the keys went down in. A set matches only when nothing else is held.
// A held key is known by the key on the keyboard, since its release may name another logical
// key than its press did: Tab pressed with Shift is Backtab, and let go after Shift it is Tab
// again. The platform's scan code tells the key where it differs from the other held keys'; where
// there is none (0, a tool that posts key events) or other held keys share it, the key itself
// does (Backtab standing for Tab).
class SearchKeyTracker {
public:
    explicit SearchKeyTracker(QList<SearchKeySet> sets) : m_sets(std::move(sets)) {}

    // A key press (not an auto-repeat); the index of the set it completes, if any.
    std::optional<qsizetype> press(int key, quint32 scanCode, Qt::KeyboardModifiers modifiers);
    void release(int key, quint32 scanCode);
    // Focus left the layer: what was held is no longer known.
    void reset() { m_held.clear(); }

private:
    QList<SearchKeySet> m_sets;
    // A key held other than a modifier: its scan code, and the logical key its press gave.
    struct HeldKey {
        quint32 scanCode;
        int key;
    };
    QList<HeldKey> m_held;
    // The held key a press or release of this key is, or -1.
    qsizetype heldIndex(int key, quint32 scanCode) const;
};
