#pragma once

#include "models/Finding.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

// Rows for the list views of the check pages, drawn on demand: a view asks only for the rows it
// shows, so thousands of findings cost no widget each. Headless; a view in ui/ draws from them.

// The findings of a check in their order: the message as the row's text, with the category, the
// result and the entry's sequence; a screen reader reads the category, the message and the
// result in words.
class FindingListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        MessageRole = Qt::DisplayRole,
        CategoryRole = Qt::UserRole + 1,
        PassedRole,
        SequenceRole,
        SpokenRole = Qt::AccessibleTextRole,
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces every row at once (a view keeps no row of the list before).
    void setFindings(QList<Finding> findings);
    const QList<Finding>& findings() const { return m_findings; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Finding> m_findings;
};

// What a screen reader says for a verification tile's mark.
QString tileStateSpoken(bool done);

// The rows of a verification list: any tile with an id (`catatanId`, empty for a row of its own
// such as the map check), a done mark, a title and a subtitle; a screen reader reads the title,
// the subtitle and the mark in words.
template <class Tile>
class TileListModel : public QAbstractListModel {
public:
    enum Role {
        TitleRole = Qt::DisplayRole,
        SubtitleRole = Qt::UserRole + 1,
        DoneRole,
        IdRole,
        SpokenRole = Qt::AccessibleTextRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void setTiles(QList<Tile> tiles)
    {
        beginResetModel();
        m_tiles = std::move(tiles);
        endResetModel();
    }
    // One tile changed in place (a tick on its record page): only its row is drawn again.
    void setTile(int row, Tile tile)
    {
        if (row < 0 || row >= m_tiles.size())
            return;
        m_tiles[row] = std::move(tile);
        Q_EMIT dataChanged(index(row), index(row));
    }
    const QList<Tile>& tiles() const { return m_tiles; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_tiles.size());
    }
    QVariant data(const QModelIndex& at, int role = Qt::DisplayRole) const override
    {
        if (!at.isValid() || at.row() >= m_tiles.size())
            return {};
        const Tile& t = m_tiles.at(at.row());
        switch (role) {
        case TitleRole: return t.title;
        case SubtitleRole: return t.subtitle;
        case DoneRole: return t.done;
        case IdRole: return t.catatanId;
        case SpokenRole: {
            QStringList parts{t.title, t.subtitle, tileStateSpoken(t.done)};
            parts.removeAll(QString());
            return parts.join(QStringLiteral(", "));
        }
        default: return {};
        }
    }
    QHash<int, QByteArray> roleNames() const override
    {
        return {{TitleRole, "title"}, {SubtitleRole, "subtitle"}, {DoneRole, "done"}, {IdRole, "id"}};
    }

private:
    QList<Tile> m_tiles;
};
