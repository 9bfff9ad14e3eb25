/*
 * Feeds findings to list views by role and words the spoken texts. The list changes only between
 * the reset calls, so a view never reads a half-replaced one.
 */
#include "checks/CheckListModels.h"

void FindingListModel::setFindings(QList<Finding> findings)
{
    beginResetModel();
    m_findings = std::move(findings);
    endResetModel();
}

int FindingListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_findings.size());
}

QVariant FindingListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_findings.size())
        return {};
    const Finding& f = m_findings.at(index.row());
    switch (role) {
    case MessageRole: return f.message;
    case CategoryRole: return f.category;
    case PassedRole: return f.passed;
    case SequenceRole: return f.sequence;
    case SpokenRole:
        // Category "Hak", message "Nomor kosong" and a failed result read as "Hak, Nomor kosong,
        // belum valid".
        return f.category + QStringLiteral(", ") + f.message + QStringLiteral(", ")
               + (f.passed ? QStringLiteral("valid") : QStringLiteral("belum valid"));
    default: return {};
    }
}

QHash<int, QByteArray> FindingListModel::roleNames() const
{
    return {{MessageRole, "message"}, {CategoryRole, "category"}, {PassedRole, "passed"},
            {SequenceRole, "sequence"}};
}

QString tileStateSpoken(bool done)
{
    return done ? QStringLiteral("sudah diverifikasi") : QStringLiteral("belum diverifikasi");
}
