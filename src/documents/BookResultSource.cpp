#include "documents/BookResultSource.h"

#include "models/ListOf.h"

#include <algorithm>

QString findBlockEntryId(QList<RegisterEntry>& entries, const QStringList& bookRecordIds)
{
    orderEntriesHighestFirst(entries);
    // Read through the list's const side: a list shared with a block still being written is
    // not copied.
    const QList<RegisterEntry>& ordered = entries;
    if (ordered.isEmpty())
        return QString();
    for (const RegisterEntry& entry : ordered)
        if (bookRecordIds.contains(entry.CATATANID))
            return entry.CATATANID;
    return ordered.constLast().CATATANID;
}

QString blockVersion(qint64 versionCount, const QList<RegisterEntry>& entries, const QString& blockId,
                     VersionUse use)
{
    QString suffix = QStringLiteral(".0");
    if (use != VersionUse::Statement) {
        const auto block = std::find_if(entries.begin(), entries.end(),
                                         [&](const RegisterEntry& e) { return e.CATATANID == blockId; });
        if (block == entries.end() || block->TANPAPENERBITAN != 1)
            suffix = QStringLiteral(".1");
    }
    return QString::number(versionCount) + suffix;
}

namespace {

template <class Record, class Id>
QStringList idsOf(const std::optional<QList<Record>>& records, Id id)
{
    QStringList ids;
    for (const Record& r : listOf(records))
        ids.append(r.*id);
    return ids;
}

} // namespace

QStringList bookRecordIds(const LandBookDetail& detail)
{
    return idsOf(detail.rawBukuTanah, &LandBook::BUKUTANAHHATID);
}

QStringList bookRecordIds(const StrataBookDetail& detail)
{
    return idsOf(detail.rawBukuTanahHMSRS, &StrataBook::BUKUTANAHHMSRSID);
}

QStringList bookRecordIds(const MortgageBookDetail& detail)
{
    return idsOf(detail.rawBukuTanahHT, &MortgageBook::BUKUTANAHHTID);
}

QString rightsDocumentId(const LandBookDetail& detail)
{
    if (!detail.rawDokumenHak)
        throw ResultDataMissing("buku tanah tidak memiliki dokumen hak");
    return detail.rawDokumenHak->DOKUMENHAKID;
}

QString rightsDocumentId(const StrataBookDetail& detail)
{
    return detail.rawDokumenHak.DOKUMENHAKID;
}

QString rightsDocumentId(const MortgageBookDetail& detail)
{
    return detail.rawDokumenHak.DOKUMENHAKID;
}

QByteArray encodeBookDetail(const LandBookDetail& detail)
{
    return encodeLandBookDetail(detail);
}

QByteArray encodeBookDetail(const StrataBookDetail& detail)
{
    return encodeStrataBookDetail(detail);
}

QByteArray encodeBookDetail(const MortgageBookDetail& detail)
{
    return encodeMortgageBookDetail(detail);
}

QString versionDocumentName(const LandBookDetail&, VersionUse)
{
    return QStringLiteral("Buku Tanah");
}

QString versionDocumentName(const StrataBookDetail&, VersionUse)
{
    return QStringLiteral("Rumah Susun");
}

QString versionDocumentName(const MortgageBookDetail&, VersionUse use)
{
    return use == VersionUse::Statement ? QStringLiteral("Buku Tanah Hak Tanggungan") : QStringLiteral("Buku Tanah");
}
