#pragma once

class QObject;

namespace Accessibility {

// Puts the application's mend of accessibility events in front of assistive technology (or
// of the handler installed before it, a test's): a field that masks its input never sends its
// characters (text events carry its mask characters in their place), and a field that reports
// its caret or selection as it takes the focus reports the focus first. Calling it again after
// another handler was installed puts it in front of that one.
void guardEvents();

// Return or Enter on a focused button presses it, as Space does; text fields keep their
// Return. Installed once on the application.
void pressButtonsOnReturn();

} // namespace Accessibility
