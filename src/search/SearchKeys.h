#pragma once

#include <Qt>

#include <QList>
#include <QSet>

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
class SearchKeyTracker {
public:
    explicit SearchKeyTracker(QList<SearchKeySet> sets) : m_sets(std::move(sets)) {}

    // A key press (not an auto-repeat); the index of the set it completes, if any.
    std::optional<qsizetype> press(int key, Qt::KeyboardModifiers modifiers);
    void release(int key);
    // Focus left the layer: what was held is no longer known.
    void reset() { m_held.clear(); }

private:
    QList<SearchKeySet> m_sets;
    QSet<int> m_held; // keys other than modifiers
};
