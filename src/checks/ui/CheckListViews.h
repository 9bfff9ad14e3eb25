#pragma once

#include "checks/CheckListModels.h"
#include "checks/book/BookCheckState.h"

#include <QListView>

#include <functional>
#include <optional>
#include <utility>

// The two lists of the check pages as views over their models: a row is drawn when it is shown,
// so a book of thousands of entries costs no widget per finding or tile.

// The findings in order: the pass mark and the message, wrapped to the list's width.
class FindingListView : public QListView {
    Q_OBJECT
public:
    FindingListView(const QList<Finding>& findings, QWidget* parent = nullptr);
    const FindingListModel& findingModel() const { return m_model; }

private:
    FindingListModel m_model;
};

using VerificationTileModel = TileListModel<VerificationTile>;

// A verification list ("Cek Peta" or the register entries), each row drawn as the result rows
// look: the mark, the bold title over the subtitle. A click, Return, Enter or Space on a row
// hands its entry id (empty for "Cek Peta") and the list's scroll offset to onOpen.
class VerificationListView : public QListView {
    Q_OBJECT
public:
    VerificationListView(const QList<VerificationTile>& tiles, std::function<void(const QString&, int)> onOpen,
                         QWidget* parent = nullptr);
    const VerificationTileModel& tileModel() const { return m_model; }
    // The rows made as they are shown (VerificationTileModel::setRows).
    void setRows(const EntryTileRows& rows) { m_model.setRows(rows.count, rows.tileAt, rows.idAt); }
    // The row of the entry made current and selected, and the list scrolled back to the offset
    // (in pixels) it had, the entry kept in sight; an id no row has selects nothing.
    void restorePlace(const QString& catatanId, int scrollOffset);
    // The first row shown now.
    int topRow() const;
    // How far the list is scrolled, in pixels.
    int scrollOffset() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void open(const QModelIndex& index);

    VerificationTileModel m_model;
    std::function<void(const QString&, int)> m_onOpen;
    // The place restorePlace gave, kept while the list is laid out, until the officer moves.
    std::optional<std::pair<QString, int>> m_place;
    void applyPlace();
};
