#pragma once

#include "models/Finding.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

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
// the subtitle and the mark in words. The tiles are given made, or made one by one when a row
// is first asked for (a view asks for the rows it shows), with their ids apart from them.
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

    void setTiles(const QList<Tile>& tiles)
    {
        setRows(
            int(tiles.size()), [tiles](int row) { return tiles.at(row); },
            [tiles](int row) { return tiles.at(row).catatanId; });
    }
    // `count` rows, row i's tile made by tileAt(i) when first asked for, its id by idAt(i).
    void setRows(int count, std::function<Tile(int)> tileAt, std::function<QString(int)> idAt)
    {
        beginResetModel();
        m_made.assign(std::size_t(std::max(count, 0)), std::nullopt);
        m_tileAt = std::move(tileAt);
        m_idAt = std::move(idAt);
        endResetModel();
    }
    // One tile changed in place (a tick on its record page): only its row is drawn again.
    void setTile(int row, Tile tile)
    {
        if (row < 0 || row >= rowCount())
            return;
        m_made[std::size_t(row)] = std::move(tile);
        Q_EMIT dataChanged(index(row), index(row));
    }
    const Tile& tileAt(int row) const
    {
        std::optional<Tile>& made = m_made[std::size_t(row)];
        if (!made)
            made = m_tileAt(row);
        return *made;
    }
    QString idAt(int row) const
    {
        const std::optional<Tile>& made = m_made[std::size_t(row)];
        return made ? made->catatanId : m_idAt(row);
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_made.size());
    }
    QVariant data(const QModelIndex& at, int role = Qt::DisplayRole) const override
    {
        if (!at.isValid() || at.row() >= rowCount())
            return {};
        if (role == IdRole)
            return idAt(at.row());
        const Tile& t = tileAt(at.row());
        switch (role) {
        case TitleRole: return t.title;
        case SubtitleRole: return t.subtitle;
        case DoneRole: return t.done;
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
    mutable std::vector<std::optional<Tile>> m_made;
    std::function<Tile(int)> m_tileAt;
    std::function<QString(int)> m_idAt;
};
