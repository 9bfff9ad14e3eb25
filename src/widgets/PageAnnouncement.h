#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace Accessibility {

// A page or step of the window: assistive technology sees a panel named by its title, whose
// description holds the lines that say what it shows. A screen reader says them when the
// focus lands on the page or moves into it; call again when they change.
void namePage(QWidget* page, const QString& title, const QStringList& lines = {});

// Says a page or step that appeared where the focus did not follow (or before its name was
// known): the window's announcer, a notification a screen reader reads as it shows, says the
// page's name and lines, or the first text the page shows when it has no name. False when
// nothing was said (the page is not on screen, or shows no words).
bool announcePage(QWidget* page);

// A page that takes the focus as it shows, before its words are known (read from a store): the
// focus on it is told to assistive technology once renamePage gives them, or after `limitMs`
// with what it shows then. A screen reader reads a page as it gets to the focus, often after
// the words came: told before them, the page would be read with them and then announced too.
void awaitPageWords(QWidget* page, int limitMs);

// Names the page anew where it may be on screen already (its words arrived after it showed).
// `shown`: what its labels show besides the title, which a reader says with the page as it
// takes the focus (they are not its description, which it would say as well). Where the focus
// on the page waits for these words (awaitPageWords), it is told now. Where the page was on
// screen without them, the announcer says the title and `shown`, once; the name's change is
// not told besides, which a reader on the page would say as well.
void renamePage(QWidget* page, const QString& title, const QStringList& shown = {});

// What announcePage says for the page.
QString pageWords(QWidget* page);

// What a screen reader says of the page as a panel the focus comes into: its name, then the
// texts of its labels that label no control.
QString panelWords(QWidget* page);

// Says the words through the window's announcer, as announcePage says a page: heard by a screen
// reader, nothing shown on screen. Nothing for a window not on screen or no words.
void announce(QWidget* window, const QString& words);

} // namespace Accessibility
