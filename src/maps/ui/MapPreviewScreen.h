#pragma once

#include "maps/MapPreview.h"
#include "maps/TileClient.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>

class MapView;
class PrintChoiceBox;
class QCheckBox;
class QPushButton;
class QStackedWidget;

// The before/after map of a data-quality entry with its print extent and "Pratinjau"; after
// a successful preview, the printed image with the confirmation checkbox.
class MapPreviewScreen : public QWidget {
    Q_OBJECT
public:
    MapPreviewScreen(PeningkatanKualitasDataRawRecord record, MapPreviewState::OnChecked onChecked,
                     std::function<void()> onBack, QWidget* parent = nullptr);

    MapPreviewState& state() const { return *m_state; }
    MapView* map() const { return m_map; }

private:
    QCoro::Task<void> addDocumentLayer();
    QWidget* buildMapPage(const std::function<void()>& onBack);
    QWidget* buildResultPage(const std::function<void()>& onBack);
    void redraw();

    MapPreviewState* m_state;
    QStackedWidget* m_pages;
    MapView* m_map = nullptr;
    PrintChoiceBox* m_scale = nullptr;
    PrintChoiceBox* m_rotation = nullptr;
    QPushButton* m_preview = nullptr;
    QWidget* m_busy = nullptr;
    QWidget* m_image = nullptr;
    QCheckBox* m_confirm = nullptr;
    PublicTileClient m_publicTiles;
    CertificateTileClient m_documentTiles;
};
