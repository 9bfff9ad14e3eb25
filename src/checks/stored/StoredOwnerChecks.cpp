/*
 * Judges the owners held in a stored land book or strata-title book: those of a land right, the
 * candidates of an agreement and the wakif behind one entry. Each check ties its right or
 * agreement to a register entry through their common id, and that entry gives the type named in
 * the findings. A case with nothing to judge ends early with a single finding. Otherwise the
 * owners are folded into one OwnerCompleteness, which addStoredOwnerSummary turns into one
 * finding, passed or failed.
 */
#include "checks/stored/StoredBookRules.h"

#include "models/BookDetails.h"
#include "models/ListOf.h"
#include "rules/kit/OwnerCompleteness.h"

#include <algorithm>

namespace {

// The stored check knows no name-only code besides these.
const QList<qint64> storedNameOnlyCodes{2, 21, 22};
// An owner with one of these codes goes to checkOwnerCompleteness even without a name; one with
// another code gets there only with a name.
const QList<qint64> storedKnownOwnerCodes{1, 11, 12, 2, 21, 22, 3, 31, 32, 33, 34, 35};

// Works on its own copy and replaces only the code list, so the wording chosen for rights,
// candidates or wakifs stays as it was.
OwnerTexts storedOwnerTexts(OwnerTexts texts)
{
    texts.nameOnlyCodes = storedNameOnlyCodes;
    return texts;
}

// The completeness of every owner, joined. An owner without a type code, or of an unknown
// code without a name, is judged invalid with a note of its own rather than ending the run.
OwnerCompleteness storedOwnerCompleteness(const QList<Owner>& owners, const OwnerTexts& texts)
{
    // The loop only ever lowers valid, so an empty owner list returns this default result
    // untouched.
    OwnerCompleteness all;
    for (const Owner& o : owners) {
        const bool known = o.TIPEPEMILIKID && storedKnownOwnerCodes.contains(*o.TIPEPEMILIKID);
        // After the prefix, an owner with neither code nor name reads "- (-) tidak valid", and
        // code 99 without a name reads "- (99) tidak valid"; both also get the no-name note. Code
        // 99 with a name goes on to the full check.
        if (!o.TIPEPEMILIKID || (!known && !o.NAMA)) {
            all.remarks += texts.invalidTypePrefix + o.NAMA.value_or(QStringLiteral("-")) + QStringLiteral(" (")
                           + (o.TIPEPEMILIKID ? QString::number(*o.TIPEPEMILIKID) : QStringLiteral("-"))
                           + QStringLiteral(") tidak valid");
            if (!o.NAMA)
                all.remarks += texts.noName;
            all.valid = false;
            continue;
        }
        // Owners are passed one at a time, so an odd one can be skipped above while the rest are
        // still judged; the remarks join in list order.
        const OwnerCompleteness one = checkOwnerCompleteness({o}, texts);
        all.remarks += one.remarks;
        all.valid = all.valid && one.valid;
    }
    return all;
}

template <class Detail>
const RegisterEntry* storedLinkedEntry(const Detail& d, const QString& id,
                                      RecordPositions<RegisterEntry>* index = nullptr)
{
    // The index is optional. Without it the list is scanned and the first entry with the id wins.
    // Null means that no entry has the id, and callers test for it before reading.
    if (index)
        return index->first(listOf(d.rawCatatan), id);
    for (const RegisterEntry& e : listOf(d.rawCatatan))
        if (e.CATATANID == id)
            return &e;
    return nullptr;
}

void addStoredOwnerSummary(FindingSink out, const char* validPrefix, const QString& entryType,
                           const OwnerCompleteness& c)
{
    // The final true marks the finding as passed; the other branch leaves it off and adds the
    // joined remarks. The entry type follows validPrefix directly, so the prefix has to end in a
    // space.
    if (c.valid)
        out.add(QString::fromUtf8(validPrefix) + entryType + QStringLiteral(" sudah valid"), Category::Kelengkapan,
                true);
    else
        out.add(QStringLiteral("Masih ditemukan data pemilik pada catatan ") + entryType
                    + QStringLiteral(" yang tidak valid: ") + c.remarks,
                Category::Kelengkapan);
}

} // namespace

template <class Detail>
void checkStoredLandBookRightOwners(const Detail& detail, FindingSink out, const LandRight& right,
                                    RecordPositions<RegisterEntry>* entryIndex)
{
    // Findings go out under sequence 0, whatever the entry's own URUTAN is.
    const FindingSink sink = out.withSequence(0);
    const RegisterEntry* entry = storedLinkedEntry(detail, right.HAKATASTANAHID, entryIndex);
    if (!entry) {
        sink.add(QStringLiteral("Hak atas tanah tidak berelasi dengan catatan"), Category::Sistem);
        return;
    }
    const bool noIds = !right.PEMILIKID && !right.PEMILIKBERSAMAID;
    // This has to come before the owner test. For a K2 entry, sequence 0 with TANPAPENERBITAN 1,
    // having no owner is the passing result, which the test below would report as a failure.
    if (entry->URUTAN == 0 && entry->TANPAPENERBITAN == 1) {
        if (noIds)
            sink.add(QStringLiteral("Pemilik K2 belum ditentukan"), Category::Sistem, true);
        else
            sink.add(QStringLiteral("K2 memiliki pemilik"), Category::Sistem);
        return;
    }
    // Ids without an owner list and a list without ids give the same finding.
    if (noIds || !right.RAWPEMILIK || right.RAWPEMILIK->isEmpty()) {
        sink.add(QStringLiteral("Hak atas tanah tidak memiliki pemilik"), Category::Sistem);
        return;
    }
    addStoredOwnerSummary(sink, "Data pemilik pada catatan ", entry->TIPE.value_or(QStringLiteral("Tanpa tipe")),
                          storedOwnerCompleteness(*right.RAWPEMILIK, storedOwnerTexts(OwnerTexts::rightOwners())));
}

template <class Detail>
void checkStoredLandBookCandidateOwners(const Detail& detail, FindingSink out,
                                        const LandRightAgreement& agreement,
                                        RecordPositions<RegisterEntry>* entryIndex)
{
    const FindingSink sink = out.withSequence(0);
    const RegisterEntry* entry = storedLinkedEntry(detail, agreement.PERJANJIANHAKATASTANAHID, entryIndex);
    if (!entry) {
        sink.add(QStringLiteral("Perjanjian hak atas tanah tidak berelasi dengan catatan"), Category::Sistem);
        return;
    }
    // Ids and list are reported apart here, unlike for a land right: no id is a Sistem finding,
    // while an id with an absent or empty list is a Kelengkapan finding that names the entry type.
    if (!agreement.PEMILIKID && !agreement.PEMILIKBERSAMAID) {
        sink.add(QStringLiteral("Perjanjian hak atas tanah tidak memiliki calon pemilik"), Category::Sistem);
        return;
    }
    if (!agreement.RAWCALONPEMILIK || agreement.RAWCALONPEMILIK->isEmpty()) {
        sink.add(entry->TIPE.value_or(QStringLiteral("Tanpa tipe ")) + QStringLiteral(" tidak memiliki pemilik"),
                 Category::Kelengkapan);
        return;
    }
    addStoredOwnerSummary(sink, "Data calon pemilik pada catatan ",
                          entry->TIPE.value_or(QStringLiteral("Tanpa tipe")),
                          storedOwnerCompleteness(*agreement.RAWCALONPEMILIK,
                                                  storedOwnerTexts(OwnerTexts::candidateOwners())));
}

template <class Detail>
void checkStoredLandBookWakifOwners(const Detail& detail, FindingSink out, qint64 sequence)
{
    const FindingSink sink = out.withSequence(0);
    // A named copy, because value_or returns a temporary and the iterators below need a list that
    // stays alive. The same goes for the rights.
    const QList<RegisterEntry> entries = detail.rawCatatan.value_or(QList<RegisterEntry>());
    // An entry whose STATUSHAPUS is "1" is passed over, so a later one with the same sequence can
    // still be found.
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const RegisterEntry& e) {
        return e.URUTAN == sequence && e.STATUSHAPUS != QLatin1String("1");
    });
    const QList<LandRight> rights = detail.rawHakAtasTanah.value_or(QList<LandRight>());
    // rights.end() stands for both failures, no entry and an entry without a right, and entry is
    // read only when it was found.
    const auto right = entry == entries.end()
                           ? rights.end()
                           : std::find_if(rights.begin(), rights.end(), [&](const LandRight& r) {
                                 return r.HAKATASTANAHID == entry->CATATANID;
                             });
    if (right == rights.end()) {
        // No entry of that sequence, or it made no land right: there is no wakif to judge.
        const QString type = entry == entries.end() ? QStringLiteral("ke ") + QString::number(sequence)
                                                    : entry->TIPE.value_or(QStringLiteral("Tanpa tipe"));
        // With sequence 3 and no matching entry the text is "Data wakif pada catatan ke 3 tidak
        // ditemukan".
        sink.add(QStringLiteral("Data wakif pada catatan ") + type + QStringLiteral(" tidak ditemukan"),
                 Category::Kelengkapan);
        return;
    }
    const RegisterEntry* typed = storedLinkedEntry(detail, right->HAKATASTANAHID);
    const QString type = typed && typed->TIPE ? *typed->TIPE : QStringLiteral("Tanpa tipe");
    // An absent owner list gets no finding of its own here: it counts as empty and gives the
    // default result.
    addStoredOwnerSummary(sink, "Data pemilik pada catatan ", type,
                          storedOwnerCompleteness(right->RAWPEMILIK.value_or(QList<Owner>()),
                                                  storedOwnerTexts(OwnerTexts::wakifs())));
}

// Both families' stored checks judge their owners by these bodies.
#define STORED_OWNER_CHECKS(Detail)                                                                \
    template void checkStoredLandBookRightOwners<Detail>(const Detail&, FindingSink, const LandRight&, \
                                                         RecordPositions<RegisterEntry>*);        \
    template void checkStoredLandBookCandidateOwners<Detail>(const Detail&, FindingSink,           \
                                                             const LandRightAgreement&,           \
                                                             RecordPositions<RegisterEntry>*);    \
    template void checkStoredLandBookWakifOwners<Detail>(const Detail&, FindingSink, qint64);
// The templates are defined in this file, so other files can link only to the detail types
// instantiated here. A further type needs its own line and has to offer rawCatatan and
// rawHakAtasTanah.
STORED_OWNER_CHECKS(LandBookDetail)
STORED_OWNER_CHECKS(StrataBookDetail)
#undef STORED_OWNER_CHECKS
