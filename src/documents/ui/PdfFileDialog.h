#pragma once

#include <QStringList>

class QFileDialog;
class QWidget;

// The open-file dialog "Pilih file" for one "*.pdf" file, not yet shown, open in the folder of
// the last upload, else in the officer's documents folder. Where Qt draws it itself (no native
// dialog), its file dates and sizes are written in Indonesian like its texts.
QFileDialog* makePdfFileDialog(QWidget* parent);
// Shows it; the picked file, whose folder the preferences store keeps for the next upload, or
// an empty list when the officer cancels.
QStringList pickPdfFile(QWidget* parent);
