#pragma once

class QWidget;

// A step view that, drawn again for the same subject (its own tick ticked), takes the new
// drawing's state into its own widgets rather than giving way to it: the focus stays where it
// is, and a screen reader says only what changed (the tick's new state), not the panels it
// would otherwise enter anew (a record's card with its title and text).
class RedrawnInPlace {
public:
    virtual ~RedrawnInPlace() = default;
    // True when the view took over the state of `redrawn`, which then goes unused.
    virtual bool takeStateOf(QWidget* redrawn) = 0;
};
