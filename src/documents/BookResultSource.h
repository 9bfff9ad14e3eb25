#pragma once

#include "models/BookDetails.h"
#include "models/Finding.h"
#include "models/StoredVersion.h"
#include "session/FailureReason.h"

#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

// Which request a version block goes with: its "versi" (and on some pages its "dokumen")
// differs between them. The book pages send the same block with a draft and its save.
enum class VersionUse { Draft, DraftSave, Statement };

// A book the result operations cannot build a body for (no book record, no entry, no rights
// document); its text ends up in the operation's failure notice.
class ResultDataMissing : public FailureReason::Described {
public:
    explicit ResultDataMissing(const char* text)
        : Described(QString::fromUtf8(text))
    {
    }
};

// The block entry id of a book: the entries sorted in place by URUTAN, highest first (the list
// keeps that order; one already in it is only read, not copied); the CATATANID of the first
// entry that opened one of the book records (bookRecordIds), else that of the lowest entry.
QString findBlockEntryId(QList<RegisterEntry>& entries, const QStringList& bookRecordIds);

// "versi" of a block: the version count, then ".0", or for a draft of a block entry that is
// issued (TANPAPENERBITAN other than 1) ".1".
QString blockVersion(qint64 versionCount, const QList<RegisterEntry>& entries, const QString& blockId,
                     VersionUse use);

// A version block still to be written, callable on any thread: it holds what it writes, so that
// the whole book's JSON (tens of milliseconds for a large book) can be written off the UI thread.
using VersionBlockWriter = std::function<VersionBlock()>;

// What a check page hands its result operations: where the bodies of its book come from.
// Called when an operation starts, never after it has sent its request.
class ResultSource {
public:
    virtual ~ResultSource() = default;
    // "ID": the first field of the last book record, as the page holds it.
    virtual QString resultId() const = 0;
    // The page's findings, sorted in place by sequence (the page keeps that order).
    virtual QList<Finding> sortedFindings() = 0;
    virtual QMap<qint64, QString> remarks() const = 0;
    virtual QString blockEntryId() = 0;
    virtual VersionBlock versionBlock(VersionUse use, qint64 versionCount) = 0;
    // The same block, its writing left to the caller; by default written here and now.
    virtual VersionBlockWriter versionBlockWriter(VersionUse use, qint64 versionCount)
    {
        return [block = versionBlock(use, versionCount)] { return block; };
    }
    // "ID" of the statement request; the book pages send resultId().
    virtual QString statementRequestId() const { return resultId(); }
    // The page holds a map image of its own (received or the default one), not the placeholder.
    virtual bool hasMapImage() const { return true; }
};

// The book kinds: their book-record ids, their rights document, their writer and the
// "dokumen" of their blocks.
QStringList bookRecordIds(const LandBookDetail& detail);
QStringList bookRecordIds(const StrataBookDetail& detail);
QStringList bookRecordIds(const MortgageBookDetail& detail);
QString rightsDocumentId(const LandBookDetail& detail);
QString rightsDocumentId(const StrataBookDetail& detail);
QString rightsDocumentId(const MortgageBookDetail& detail);
QByteArray encodeBookDetail(const LandBookDetail& detail);
QByteArray encodeBookDetail(const StrataBookDetail& detail);
QByteArray encodeBookDetail(const MortgageBookDetail& detail);
QString versionDocumentName(const LandBookDetail&, VersionUse use);
QString versionDocumentName(const StrataBookDetail&, VersionUse use);
QString versionDocumentName(const MortgageBookDetail&, VersionUse use);

// The result source of the three book pages over the page's own fields.
template <class Detail>
class BookResultSource : public ResultSource {
public:
    BookResultSource(const std::shared_ptr<Detail>* detail, QList<Finding>* findings,
                     const QMap<qint64, QString>* remarks)
        : m_detail(detail), m_findings(findings), m_remarks(remarks)
    {
    }

    QString resultId() const override
    {
        const QStringList ids = bookRecordIds(book());
        if (ids.isEmpty())
            throw ResultDataMissing("buku tanah tidak memiliki data buku");
        return ids.last();
    }
    QList<Finding> sortedFindings() override
    {
        *m_findings = sortedBySequence(*m_findings);
        return *m_findings;
    }
    QMap<qint64, QString> remarks() const override { return *m_remarks; }
    QString blockEntryId() override
    {
        Detail& d = book();
        if (!d.rawCatatan || d.rawCatatan->isEmpty())
            throw ResultDataMissing("buku tanah tidak memiliki catatan");
        return findBlockEntryId(*d.rawCatatan, bookRecordIds(d));
    }
    VersionBlock versionBlock(VersionUse use, qint64 versionCount) override
    {
        return versionBlockWriter(use, versionCount)();
    }
    // The block's small fields now; the book written later from a copy of its own, whose lists
    // share the page's until the page changes them.
    VersionBlockWriter versionBlockWriter(VersionUse use, qint64 versionCount) override
    {
        const QString id = blockEntryId();
        Detail& d = book();
        VersionBlock block;
        block.dokumen = versionDocumentName(d, use);
        block.id = id;
        block.versi = blockVersion(versionCount, *d.rawCatatan, id, use);
        block.group_id = rightsDocumentId(d);
        return [block, copy = std::make_shared<const Detail>(d)] {
            VersionBlock written = block;
            written.konten = encodeBookDetail(*copy);
            return written;
        };
    }

private:
    Detail& book() const
    {
        if (!*m_detail)
            throw ResultDataMissing("buku tanah belum dimuat");
        return **m_detail;
    }

    const std::shared_ptr<Detail>* m_detail;
    QList<Finding>* m_findings;
    const QMap<qint64, QString>* m_remarks;
};
