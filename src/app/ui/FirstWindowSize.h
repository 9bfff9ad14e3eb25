#pragma once

class QSize;
class QWidget;

// Shows the program's window at the size it was laid out for where its screen's available
// area has room for it; on a smaller screen (an office laptop's 1366x768 under a panel) it opens
// maximized, within that area, so that no part of the pages falls off the screen. The window
// asks for the keyboard as it shows.
void showWithinScreen(QWidget& window, const QSize& wanted);
