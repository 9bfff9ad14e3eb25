#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>

// The positions of a list's records by their id, for rules that ask once per entry of a book:
// a scan per question makes a run grow with the square of the book. Made when first asked and
// made again when the list was replaced, grew or shrank, or when its records were moved (a
// sorted entry list). A record is not expected to change its id in place.
template <class Record>
class RecordPositions {
public:
    explicit RecordPositions(QString Record::*id) : m_id(id) {}

    // The positions of the records with the id `key` in `list`, ascending; empty when none.
    QList<qsizetype> of(const QList<Record>& list, const QString& key)
    {
        if (!madeFrom(list))
            make(list);
        QList<qsizetype> found = m_positions.value(key);
        if (!holds(list, found, key)) {
            make(list);
            found = m_positions.value(key);
        }
        return found;
    }

    // The first record with the id `key`, or null.
    const Record* first(const QList<Record>& list, const QString& key)
    {
        const QList<qsizetype> found = of(list, key);
        return found.isEmpty() ? nullptr : &list[found.first()];
    }
    Record* first(QList<Record>& list, const QString& key)
    {
        const QList<qsizetype> found = of(std::as_const(list), key);
        return found.isEmpty() ? nullptr : &list[found.first()];
    }

private:
    bool madeFrom(const QList<Record>& list) const
    {
        return m_made && m_data == list.constData() && m_size == list.size();
    }

    // Moved records leave others at the positions kept for the id: the index is stale. Among
    // the same records in another order, positions that all still hold the id are all of them.
    bool holds(const QList<Record>& list, const QList<qsizetype>& found, const QString& key) const
    {
        return std::all_of(found.cbegin(), found.cend(), [&](qsizetype p) {
            return p < list.size() && list[p].*m_id == key;
        });
    }

    void make(const QList<Record>& list)
    {
        m_positions.clear();
        for (qsizetype i = 0; i < list.size(); ++i)
            m_positions[list[i].*m_id].append(i);
        m_data = list.constData();
        m_size = list.size();
        m_made = true;
    }

    QString Record::*m_id;
    bool m_made = false;
    const Record* m_data = nullptr;
    qsizetype m_size = 0;
    QHash<QString, QList<qsizetype>> m_positions;
};
