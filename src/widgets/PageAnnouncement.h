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

// Names the page anew where it may be on screen already (its words arrived after it showed):
// there the announcer says its new name and lines, once; their change is not told besides,
// which a reader on the page would say as well.
void renamePage(QWidget* page, const QString& title, const QStringList& lines = {});

// What announcePage says for the page.
QString pageWords(QWidget* page);

// Says the words through the window's announcer, as announcePage says a page: heard by a screen
// reader, nothing shown on screen. Nothing for a window not on screen or no words.
void announce(QWidget* window, const QString& words);

} // namespace Accessibility
