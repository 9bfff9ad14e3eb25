#pragma once

#include <QByteArray>

// The map image sent as "peta.png" when neither the office nor the document is electronic:
// the asset "assets/default_map.png" beside the program (empty when it is missing).
QByteArray loadDefaultMapImage();
