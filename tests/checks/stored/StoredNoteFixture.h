#pragma once

// A stored land-book version with register entries, their records filed as the version keeps
// them, run entry by entry through the stored dispatcher. Findings read as
// "<category initial><+ passed | - failed> <message>", e.g. "S- HIBAH (4) memiliki ...".

#include "support/Await.h"

#include "checks/stored/StoredEntryCheck.h"
#include "checks/stored/StoredLandBookDispatcher.h"
#include "checks/stored/StoredStrataBookDispatcher.h"
#include "models/BookDetails.h"
#include "models/FieldTable.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>

struct StoredNoteVersion {
    std::shared_ptr<LandBookDetail> detail = std::make_shared<LandBookDetail>();
    std::shared_ptr<QList<Finding>> run = std::make_shared<QList<Finding>>();
    // The same version as a strata-title book keeps it, for the bodies both families share.
    std::shared_ptr<StrataBookDetail> strata = std::make_shared<StrataBookDetail>();

    static RegisterEntry noteEntry(const QString& type, qint64 sequence,
                                   const QString& id = QStringLiteral("catatan-uji"))
    {
        RegisterEntry e;
        e.CATATANID = id;
        e.TIPE = type;
        e.URUTAN = sequence;
        return e;
    }

    // Files the record (the raw-data answer's form) that the version keeps for the entry.
    void file(const RegisterEntry& e, const char* recordJson)
    {
        detail->entryRecords.storeAnswer(e, jsonObjectFromText(QByteArray(recordJson), "record"));
        strata->entryRecords.storeAnswer(e, jsonObjectFromText(QByteArray(recordJson), "record"));
    }

    void landRight(const QString& id, std::optional<QString> statusHapus,
                   std::optional<QList<Owner>> owners = std::nullopt)
    {
        LandRight r;
        r.HAKATASTANAHID = id;
        r.STATUSHAPUS = std::move(statusHapus);
        r.RAWPEMILIK = std::move(owners);
        if (!detail->rawHakAtasTanah)
            detail->rawHakAtasTanah = QList<LandRight>();
        detail->rawHakAtasTanah->append(r);
        strata->rawHakAtasTanah = detail->rawHakAtasTanah;
    }

    // The entry through the dispatcher; the findings it added to the run's list.
    QStringList check(const RegisterEntry& e, bool asStrataBook = false)
    {
        const qsizetype before = run->size();
        auto now = [] { return QDateTime(QDate(2024, 8, 17), QTime(9, 0)); };
        if (asStrataBook) {
            strata->rawCatatan = detail->rawCatatan;
            await(checkStoredStrataBookEntry(
                storedStrataBookEntryCheck(strata, e, run, now, RightsView::landRightsOf(strata))));
        } else {
            await(checkStoredLandBookEntry(storedLandBookEntryCheck(detail, e, run, now)));
        }
        QStringList lines;
        for (qsizetype i = before; i < run->size(); ++i) {
            const Finding& f = run->at(i);
            EXPECT_EQ(f.sequence, e.URUTAN.value_or(0)) << f.message.toStdString();
            lines.append(f.category.left(1) + (f.passed ? QStringLiteral("+ ") : QStringLiteral("- "))
                         + f.message);
        }
        return lines;
    }
};

inline std::string storedNoteLines(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

// Findings as tagged lines: "+" before a passed finding, the category's first letter, the
// SEQUENCE, the message ("K5 Blokir (5) tidak memiliki daftar isian", "+S5 Pencabutan ...").
inline QStringList storedFindingTags(const QList<Finding>& findings)
{
    QStringList out;
    for (const Finding& f : findings)
        out.append((f.passed ? QStringLiteral("+") : QString()) + f.category.left(1)
                   + QString::number(f.sequence) + QLatin1Char(' ') + f.message);
    return out;
}

// A record's registry forms as its answer member, each form complete.
inline QByteArray storedCompleteForms(std::initializer_list<const char*> codes)
{
    QByteArrayList forms;
    for (const char* c : codes)
        forms.append(R"({"KODEDI":")" + QByteArray(c)
                     + R"(","NOMOR":"12","TAHUN":2021,"TANGGAL":"2021-02-03T00:00:00"})");
    return R"("rawDaftarIsian":[)" + forms.join(',') + "]";
}
