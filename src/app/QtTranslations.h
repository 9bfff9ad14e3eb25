#pragma once

class QCoreApplication;

// Qt's own dialogs (file chooser, print dialog, standard buttons) in Indonesian, as every other
// text of the program: the distribution's Indonesian translation of Qt when it is installed,
// else the program's own texts for the dialogs an officer meets; Indonesian is the default
// locale, so that their numbers and dates are written the Indonesian way.
namespace QtTranslations {
void install(QCoreApplication& app);
// The Indonesian text of one of Qt's own texts; empty when the program has none.
const char* indonesianOf(const char* qtText);
} // namespace QtTranslations
