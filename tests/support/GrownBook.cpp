/*
 * Grows a book by copying its later entries under new ids until it has kEntries of them, along
 * with the per-operation files that belong to each. The caller runs copySampleData first, then
 * growBookInto on the same directory. The book is read into memory, extended there and written
 * back only after every file copy has succeeded.
 */
#include "support/GrownBook.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace GrownBook {

QString entryId(const QString& book, int urutan)
{
    // Padded with zeros to four digits: order 7 of book B gives B-CAT-0007.
    return QStringLiteral("%1-CAT-%2").arg(book).arg(urutan, 4, 10, QLatin1Char('0'));
}

bool copySampleData(const QString& dir)
{
    // The trailing "/." copies the folder's contents straight into dir, not a folder named data
    // inside it.
    return QProcess::execute(QStringLiteral("cp"),
                             {QStringLiteral("-r"), QStringLiteral(LUMORA_SOURCE_DIR "/sandbox/data/."), dir})
           == 0;
}

bool growBookInto(const QString& dir, const QString& bookId, bool rightsToo)
{
    const auto entryId = [&](int urutan) { return GrownBook::entryId(bookId, urutan); };
    QFile file(dir + QStringLiteral("/landbook/") + bookId + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonObject book = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray entries = book.value(QStringLiteral("rawCatatan")).toArray();
    const int sample = int(entries.size());
    // Entry 0 is never a source for copies, so at least one more is needed; unreadable JSON also
    // ends here, as an empty list.
    if (sample < 2)
        return false;
    const QStringList operations = QDir(dir + QStringLiteral("/landbook_raw")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The later entries repeated; with rightsToo not those that opened a book record, whose
    // copies would each need a book record of their own.
    QList<int> later;
    QStringList opened;
    for (const QJsonValue& b : book.value(QStringLiteral("rawBukuTanah")).toArray())
        opened.append(b.toObject().value(QStringLiteral("BUKUTANAHHATID")).toString());
    for (int i = 1; i < sample; ++i)
        if (!rightsToo || !opened.contains(entryId(i)))
            later.append(i);
    // The newest entry stays a copy of the sample's newest, which the book rules read.
    const auto sourceOf = [&](int i) {
        // With 5 sample entries, entry 5 copies 1, entry 8 copies 4 and entry 9 starts again at 1.
        if (!rightsToo)
            return 1 + (i - 1) % (sample - 1);
        return i == kEntries - 1 ? sample - 1 : later.at((i - sample) % later.size());
    };
    for (int i = sample; i < kEntries; ++i) {
        const int from = sourceOf(i);
        QJsonObject e = entries.at(from).toObject();
        e.insert(QStringLiteral("CATATANID"), entryId(i));
        e.insert(QStringLiteral("URUTAN"), i);
        entries.append(e);
        for (const QString& op : operations) {
            const QString folder = dir + QStringLiteral("/landbook_raw/") + op + u'/';
            // An operation without a file for the source entry is skipped. QFile::copy does not
            // overwrite, so a file already there under the new id ends the growth with false.
            if (QFile::exists(folder + entryId(from) + QStringLiteral(".json"))
                && !QFile::copy(folder + entryId(from) + QStringLiteral(".json"), folder + entryId(i) + QStringLiteral(".json")))
                return false;
        }
    }
    book.insert(QStringLiteral("rawCatatan"), entries);
    // The land rights and agreements that entries opened, repeated for their copies (closed, so
    // that the book keeps one land right in force).
    for (const char* name : {"rawHakAtasTanah", "rawPerjanjianHakAtasTanah"}) {
        if (!rightsToo)
            break;
        const QString listName = QString::fromLatin1(name);
        QJsonArray records = book.value(listName).toArray();
        // Copies are made from this snapshot, so that records appended below are not copied in
        // turn.
        const QJsonArray sampleRecords = records;
        for (int i = sample; i < kEntries; ++i) {
            const QString from = entryId(sourceOf(i));
            for (const QJsonValue& r : sampleRecords) {
                QJsonObject copy = r.toObject();
                bool opened = false;
                for (auto it = copy.begin(); it != copy.end(); ++it)
                    if (it.value() == QJsonValue(from)) {
                        it.value() = entryId(i);
                        opened = true;
                    }
                if (!opened)
                    continue;
                // A null end takes the record's own start; an end already set is kept.
                if (copy.contains(QStringLiteral("VALIDSAMPAI")) && copy.value(QStringLiteral("VALIDSAMPAI")).isNull())
                    copy.insert(QStringLiteral("VALIDSAMPAI"), copy.value(QStringLiteral("VALIDSEJAK")));
                records.append(copy);
            }
        }
        // A book without this list is not given an empty one.
        if (!records.isEmpty())
            book.insert(listName, records);
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(QJsonDocument(book).toJson(QJsonDocument::Compact)) > 0;
}

} // namespace GrownBook
