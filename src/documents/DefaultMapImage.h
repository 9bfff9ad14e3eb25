#pragma once

#include <QByteArray>

// The map image sent as "peta.png" when neither the office nor the document is electronic:
// the asset "assets/default_map.png" beside the program (empty when it is missing).
QByteArray loadDefaultMapImage();

// The map image of the measurement pages before a document gives its own: a 1 x 1 white PNG
// of 119 bytes (sRGB, gAMA 45455, pHYs 3779 per metre). Too small to pass the approval gate.
QByteArray placeholderMapImage();
