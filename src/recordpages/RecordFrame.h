#pragma once

// The parameters in which the record pages' one frame differs from page to page: how the
// column texts are trimmed, the Kolom labels of the page text, the recording line's label and
// separators in the page text and on the screen, and the checkbox label. Each family starts
// from its preset; a page sets what its own wording changes.

#include "recordpages/RecordTexts.h"

#include <QString>

struct KolomLabels {
    QString kolom2;
    QString kolom3;
    QString kolom4;
};

// The recording line: label + date + oleh + officer + selaku + position.
struct RecordingLabels {
    QString label;
    QString oleh;
    QString selaku;
};

struct RecordFrame {
    KolomTrim trim = KolomTrim::Trimmed;
    KolomLabels kolom;
    RecordingLabels text;
    RecordingLabels screen;
    QString checkboxLabel;
};

namespace RecordFrames {
// "\nKolom 2: ", "\nKolom 3: ", "\nKolom 4: ".
KolomLabels kolomWithBlank();
// "\nKolom 2:", "\nKolom 3:", "\nKolom 4:".
KolomLabels kolomWithoutBlank();
// ", Oleh: " and ", Selaku: ".
RecordingLabels separatorsWithColons(const QString& label);
// ", Oleh : " and ", Selaku " (no colon after Selaku).
RecordingLabels separatorsSpaced(const QString& label);

QString entryCheckbox(); // "Isian catatan ini sudah sesuai"
QString bookCheckbox();  // "Isian buku tanah ini sudah sesuai"

// Book openings and register administration: every column trimmed.
RecordFrame administration();
// Rights changes and transfers: every column trimmed, the byte-order mark included.
RecordFrame rightsChanges();
// Agreements and restrictions: column 1 keeps its blanks when a closing "<br />" was cut.
RecordFrame agreements();
// Mortgage entries.
RecordFrame mortgages();
} // namespace RecordFrames
