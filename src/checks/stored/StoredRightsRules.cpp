/*
 * Holds the stored rules for ministry blocks, upgrades, downgrades and changes of right, strata
 * units and waqf, with the runner for rows that read no record. Most rules first settle whether
 * the entry may have a land right, then look at forms or at the documents the entry produced.
 * Findings go into the check's own list, except in the waqf rule, which hands that list over
 * before its last, awaited step.
 */
#include "checks/stored/StoredRightsRules.h"

#include "models/BookDetails.h"
#include "rules/kit/ChangeBlocks.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/RenewalBlocks.h"
#include "rules/landbook/RightsChangeRules.h"

namespace {

// The check is taken by value so that the coroutine owns it, while the body itself is an ordinary
// function that runs through without suspending.
QCoro::Task<void> runStoredRecordlessBody(EntryCheck check, void (*body)(EntryCheck&))
{
    body(check);
    co_return;
}

// The forms of a change of right: DI 301, DI 208, DI 307 under the entry head (no exemption).
void checkStoredRightChangeForms(EntryCheck& check, const PeningkatanHakRawRecord& record)
{
    checkRegistryFormList(check.out().sink(), record.rawDaftarIsian,
                          rightsChangeFormSection(check.out().head(), {}));
}

// A downgrade or an upgrade: no live land right of its own, its forms, the rights documents
// it produced.
void checkStoredUpgradeOrDowngrade(EntryCheck& check, const PeningkatanHakRawRecord& record,
                                   const QString& stem, const QString& unbound)
{
    // The land-right finding, the form findings and the result-document findings are added in this
    // order. The stem and the unbound text are the only things that differ between an upgrade and
    // a downgrade.
    EntryFindings& out = check.out();
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    checkStoredRightChangeForms(check, record);
    checkEntryResultDocuments(out, record.rawDokumenHak, out.stemHead(stem) + unbound);
}

} // namespace

EntryRunner storedRecordlessBody(void (*body)(EntryCheck&))
{
    return [body](EntryCheck check) { return runStoredRecordlessBody(std::move(check), body); };
}

void checkStoredLandBookEntryBlokirKementerian(EntryCheck& check)
{
    checkEntryHasNoRight(check, check.out().head(), LiveRecordRule::AbsentOrZero);
}

void checkStoredLandBookEntryPenurunanHak(EntryCheck& check, const PeningkatanHakRawRecord& record)
{
    checkStoredUpgradeOrDowngrade(check, record, QStringLiteral("Penurunan Hak ("),
                                  QStringLiteral(") tidak terikat dengan hasil penurunannya"));
}

void checkStoredLandBookEntryPeningkatanHak(EntryCheck& check, const PeningkatanHakRawRecord& record)
{
    checkStoredUpgradeOrDowngrade(check, record, QStringLiteral("Peningkatan Hak ("),
                                  QStringLiteral(") tidak terikat dengan hasil peningkatannya"));
}

void checkStoredLandBookEntryPerubahanHak(EntryCheck& check, const PeningkatanHakRawRecord& record)
{
    EntryFindings& out = check.out();
    const LandBookDetail& d = check.book.as<LandBookDetail>();
    const QString id = check.entry().CATATANID;
    // A book without book records has no opening entry.
    const QList<LandBook> books = d.rawBukuTanah.value_or(QList<LandBook>{});
    // An entry is the opening one when a book names its CATATANID as BUKUTANAHHATID. With books
    // naming "A" and "B", entry "B" is an opening entry and entry "C" is not.
    const bool opening = std::any_of(books.begin(), books.end(),
                                     [&](const LandBook& b) { return b.BUKUTANAHHATID == id; });
    // The two kinds of entry face opposite demands: an ordinary one must have no land right, an
    // opening one must have one. If the version has no list of rights, the opening entry gets no
    // finding, since nothing can be looked up.
    if (!opening)
        checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    else if (check.rights.hasList() && !check.rights.liveRightOf(id, LiveRecordRule::AbsentOrZero))
        out.add(out.head() + QStringLiteral(") tidak memiliki Hak Atas Tanah"), Category::Struktur);
    checkStoredRightChangeForms(check, record);
    const QString stem = out.stemHead(QStringLiteral("Perubahan Hak ("));
    // The demand turns round here as well: an ordinary change must be bound to its result, while
    // an opening entry is reported when its documents are in force.
    if (!opening) {
        checkEntryResultDocuments(out, record.rawDokumenHak,
                                  stem + QStringLiteral(") tidak terikat dengan hasil perubahannya"));
    } else if (relationState(record.rawDokumenHak) == RelationState::InForce) {
        out.add(stem + QStringLiteral(") terikat dengan hak lain"), Category::Kelengkapan);
    }
}

void checkStoredLandBookEntryHakMilikRumahSusun(EntryCheck& check, const PemecahanRawRecord& record)
{
    EntryFindings& out = check.out();
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    checkEntryResultDocuments(out, record.rawDokumenHak,
                              out.stemHead(QStringLiteral("Pendaftaran Rumah Susun ("))
                                  + QStringLiteral(") tidak terikat dengan satuan rumah susunnya"));
}

QCoro::Task<void> checkStoredLandBookEntryWakaf(EntryCheck check, WakafRawRecord record)
{
    checkWakafLandRightAndLinks(check, record);
    // The entry's own findings stand before the owner step's, which it appends to the run's
    // list itself.
    check.handOver();
    // Without a wakifData step the rule ends here, with the findings already handed over. A
    // missing URUTAN is passed on as 0.
    if (!check.wakifData)
        co_return;
    // The stored step finds the endowed right by the entry's sequence alone.
    auto owners = check.wakifData(QString(), check.entry().URUTAN.value_or(0));
    co_await std::move(owners);
}
