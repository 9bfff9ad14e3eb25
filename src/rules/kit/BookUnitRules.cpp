/*
 * Judges the units, floor plans and measurement documents of a book against whether the book is
 * still in force, and sends each verdict to the sink as a finding or a passed confirmation. Both
 * rules first set aside records marked deleted, then branch on how many are left, and treat an
 * empty VALIDSAMPAI as "still in force". The exemption is asked only where a finding depends on
 * it. Wording comes from text tables filled by position, so their initialisers must follow the
 * field order of the structs in the header.
 */
#include "rules/kit/BookUnitRules.h"

#include "models/BookDetails.h"
#include "models/BookEntryTable.h"
#include "rules/kit/BookAccess.h"
#include "rules/kit/LiveRecords.h"

const BookUnitTexts& BookUnitTexts::parcels()
{
    // Built on the first call and kept for the whole run of the program, so options may hold a
    // plain pointer to it.
    static const BookUnitTexts t{
        "Buku tanah memiliki beberapa persil",
        "Buku tanah tidak memiliki persil",
        "Buku tanah masih berlaku hanya memiliki satu persil",
        "Buku tanah masih berlaku hanya memiliki satu persil tetapi sudah tidak berlaku",
        "Buku tanah tidak berlaku namun masih memiliki satu persil yang masih berlaku",
        "Buku tanah tidak berlaku memiliki satu persil yang sudah tidak berlaku"};
    return t;
}

const BookUnitTexts& BookUnitTexts::strataUnits()
{
    static const BookUnitTexts t{
        "Buku tanah memiliki beberapa unit rumah susun",
        "Buku tanah tidak memiliki unit rumah susun",
        "Buku tanah masih berlaku hanya memiliki satu unit rumah susun",
        "Buku tanah masih berlaku hanya memiliki satu unit rumah susun tetapi sudah tidak berlaku",
        "Buku tanah tidak berlaku namun masih memiliki satu unit rumah susun yang masih berlaku",
        "Buku tanah tidak berlaku memiliki satu unit rumah susun yang sudah tidak berlaku"};
    return t;
}

// Gives at most one verdict of its own, besides what options.single adds. With three units of
// which two are deleted, one is kept and its life is compared with the book's; with two kept, the
// count is the finding and no life is compared. options.texts must be set, as it is dereferenced
// at once.
template <class Unit>
void checkBookSingleUnit(const QList<Unit>& units, bool liveBook, FindingSink sink,
                         const BookRuleContext& ctx, const BookUnitOptions& options)
{
    const BookUnitTexts& t = *options.texts;
    // Pointers into the caller's list: units must not change until this returns, the callbacks
    // included.
    QList<const Unit*> kept;
    for (const Unit& u : units)
        if (isNotDeletedRecord(u.STATUSHAPUS))
            kept.append(&u);
    if (kept.size() >= 2) {
        sink.add(QString::fromUtf8(t.several), Category::Struktur);
        return;
    }
    if (kept.isEmpty()) {
        sink.add(QString::fromUtf8(t.none), Category::Kelengkapan);
        return;
    }
    const Unit& u = *kept.first();
    // Runs only once exactly one unit is certain, and before the early returns below, so its
    // findings come out for live and ended books alike.
    if (options.single)
        options.single(sink);
    // On a live book a unit in force is confirmed without asking the exemption; the exemption only
    // silences the finding on an ended unit.
    if (liveBook) {
        if (!u.VALIDSAMPAI)
            sink.add(QString::fromUtf8(t.liveInForce), Category::Struktur, true);
        else if (!ctx.exempt())
            sink.add(QString::fromUtf8(t.liveEnded), Category::Struktur);
        return;
    }
    // A waiver leaves the ended book without any verdict, not even the passed one.
    if (options.endedBookWaived && options.endedBookWaived())
        return;
    if (!u.VALIDSAMPAI)
        sink.add(QString::fromUtf8(t.deadInForce), Category::Struktur);
    else
        sink.add(QString::fromUtf8(t.deadEnded), Category::Struktur, true);
}

// The template's body is in this source file, so other sources can link only against the unit
// types instantiated here; a new unit type needs a line of its own.
template void checkBookSingleUnit<Parcel>(const QList<Parcel>&, bool, FindingSink,
                                          const BookRuleContext&, const BookUnitOptions&);
template void checkBookSingleUnit<StrataUnit>(const QList<StrataUnit>&, bool, FindingSink,
                                              const BookRuleContext&, const BookUnitOptions&);

const FloorPlanTexts& FloorPlanTexts::live()
{
    // All members are const char*, so two swapped lines would still compile and put the wrong text
    // on a finding.
    static const FloorPlanTexts t{
        "Buku tanah tidak memiliki gambar denah yang masih berlaku",
        "Buku tanah memiliki beberapa gambar denah yang masih berlaku",
        "Buku tanah tidak memiliki gambar denah",
        "Tanggal permulaan gambar denah tidak terisi",
        "Buku tanah tidak memiliki dokumen pengukuran",
        "Tanggal permulaan dokumen pengukuran tidak terisi",
        "Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku",
        "Buku tanah hanya memiliki satu dokumen pengukuran tetapi sudah tidak berlaku",
        "Buku tanah memiliki satu gambar denah yang masih berlaku",
        "Buku tanah sudah mati tetapi masih memiliki dokumen pengukuran yang masih berlaku",
        "Buku tanah sudah mati dan semua dokumen pengukuran tidak berlaku",
        "Buku tanah memiliki satu dokumen pengukuran yang masih berlaku",
        // The system's own text on a strata-title book, which has no survey document.
        "Buku tanah memiliki satu surat ukur yang masih berlaku",
        "Buku tanah tidak memiliki dokumen pengukuran yang masih berlaku",
        "Buku tanah memiliki beberapa dokumen pengukuran yang masih berlaku",
        "Buku tanah tidak berlaku memiliki satu dokumen pengukuran yang masih berlaku",
        "Buku tanah tidak berlaku tidak memiliki dokumen pengukuran yang masih berlaku",
        "Buku tanah tidak berlaku memiliki beberapa dokumen pengukuran yang masih berlaku",
        "Penandatangan GD tidak terisi",
        "Tanggal penandatangan GD tidak terisi",
        "Jabatan penandatangan GD pada sertipikat tidak terisi",
        "Jabatan penandatangan GD tidak terisi"};
    return t;
}

namespace {

// The TIPE, upper-cased, of the first entry not deleted that has one; empty when none.
QString latestFloorPlanEntryType(const StrataBookDetail& d)
{
    // The entry list must be present, since value() throws on an absent one. An entry without TIPE
    // is passed over and the next one is tried.
    for (const RegisterEntry& e : d.rawCatatan.value())
        if (isNotDeletedRecord(e.STATUSHAPUS) && e.TIPE)
            return upperEntryType(*e.TIPE);
    // The null string equals none of the names it is compared with, so a book without a typed
    // entry is judged like one whose type is not listed.
    return QString();
}

// The comparison is exact, so the names must be given in upper case to match what
// latestFloorPlanEntryType returns.
bool floorPlanTypeIn(const QString& type, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (type == QLatin1String(n))
            return true;
    return false;
}

// The three fields are tested independently, so one plan can give up to three findings. The caller
// chooses the position text, because it differs between a live and an ended book.
void checkFloorPlanSigner(FindingSink sink, const FloorPlan& plan, const FloorPlanTexts& t,
                          const char* positionText)
{
    if (!plan.PEGAWAIPEMBUKUAN)
        sink.add(QString::fromUtf8(t.signerMissing), Category::Struktur);
    if (!plan.TANGGALPEMBUKUAN)
        sink.add(QString::fromUtf8(t.signerDateMissing), Category::Struktur);
    if (!plan.PEJABATPEMBUKUAN)
        sink.add(QString::fromUtf8(positionText), Category::Struktur);
}

} // namespace

// Works in three steps: the plans by themselves, the start dates of the documents, then the
// documents that are not deleted by number and by the book's life. The signer of a floor plan is
// checked inside that last step, so it depends on the document branch taken.
void checkBookFloorPlans(const StrataBookDetail& d, FindingSink sink, const BookRuleContext& ctx,
                         const FloorPlanTexts& t)
{
    const auto S = Category::Struktur;
    const auto add = [&](const char* text, bool passed = false) {
        sink.add(QString::fromUtf8(text), S, passed);
    };
    const bool live = bookIsLive(d);
    // Remembers the first answer, because asking may sort the book's entries and several branches
    // below need it.
    std::optional<bool> exemptOnce;
    const auto exempt = [&] {
        if (!exemptOnce)
            exemptOnce = ctx.exempt();
        return *exemptOnce;
    };
    const std::optional<QList<FloorPlan>>& plans = d.rawGambarDenah;
    if (plans) {
        const auto current = std::count_if(plans->begin(), plans->end(),
                                           [](const FloorPlan& p) { return !p.VALIDSAMPAI; });
        // Having no current plan matters only for a live book, while two or more are reported for
        // an ended book too.
        if (current == 0 && live && !exempt())
            add(t.noCurrentPlan);
        if (current >= 2 && !exempt())
            add(t.severalCurrentPlans);
    }
    if (!plans) {
        add(t.noPlanList);
    } else {
        for (const FloorPlan& p : *plans)
            if (!p.VALIDSEJAK)
                add(t.planStartMissing);
    }
    // An absent list ends the rule here, before any signer check. An empty list goes on and gets
    // the same text through kept.isEmpty().
    if (!d.rawDokumenPengukuran) {
        add(t.noDocuments);
        return;
    }
    const QList<MeasurementDocument>& documents = *d.rawDokumenPengukuran;
    for (const MeasurementDocument& m : documents)
        if (!m.VALIDSEJAK)
            add(t.documentStartMissing);

    // Of three documents, one ended, one in force and one deleted, kept holds two and inForce is
    // 1; a live book then takes the "one of several" branch.
    QList<const MeasurementDocument*> kept;
    qsizetype inForce = 0;
    for (const MeasurementDocument& m : documents)
        if (isNotDeletedRecord(m.STATUSHAPUS)) {
            kept.append(&m);
            if (!m.VALIDSAMPAI)
                ++inForce;
        }
    QList<const FloorPlan*> livePlans;
    if (plans)
        for (const FloorPlan& p : *plans)
            if (isNotDeletedRecord(p.STATUSHAPUS) && !p.VALIDSAMPAI)
                livePlans.append(&p);
    // Null when no plan is both undeleted and in force; the branches below test for that before
    // they dereference it.
    const FloorPlan* firstLivePlan = livePlans.isEmpty() ? nullptr : livePlans.first();
    const bool oneLivePlan = livePlans.size() == 1;

    if (kept.isEmpty()) {
        add(t.noDocuments);
    } else if (kept.size() == 1 && live) {
        if (!kept.first()->VALIDSAMPAI)
            add(t.oneDocumentInForce, true);
        else if (!exempt())
            add(t.oneDocumentEnded);
        if (oneLivePlan) {
            add(t.onePlanInForce, true);
            if (!exempt())
                checkFloorPlanSigner(sink, *firstLivePlan, t, t.certificatePositionMissing);
        }
    } else if (kept.size() == 1) {
        // These entry types silence only the verdict on the document; the signer check after it
        // still runs.
        if (!floorPlanTypeIn(latestFloorPlanEntryType(d),
                             {"PENINGKATAN HAK", "PENURUNAN HAK", "PERUBAHAN HAK"})) {
            if (inForce > 0)
                add(t.deadBookDocumentInForce);
            else
                add(t.deadBookDocumentsEnded, true);
        }
        if (oneLivePlan)
            checkFloorPlanSigner(sink, *firstLivePlan, t, t.positionMissing);
    } else if (live) {
        if (inForce == 1) {
            add(t.oneOfSeveralInForce, true);
            add(t.oneSurveyInForce, true);
            // One live plan is enough here: if there are several, the first in list order is
            // checked, whereas the single-document branches require exactly one.
            if (!exempt() && firstLivePlan)
                checkFloorPlanSigner(sink, *firstLivePlan, t, t.certificatePositionMissing);
        } else if (inForce == 0) {
            add(t.noneOfSeveralInForce);
        } else {
            add(t.severalInForce);
        }
    } else {
        // WAKAF waives the verdict here but is not in the list of the single-document branch.
        // Returning skips nothing else, as this is the last step.
        if (floorPlanTypeIn(latestFloorPlanEntryType(d),
                            {"WAKAF", "PENINGKATAN HAK", "PENURUNAN HAK", "PERUBAHAN HAK"}))
            return;
        if (inForce == 1)
            add(t.deadBookOneInForce);
        else if (inForce == 0)
            add(t.deadBookNoneInForce, true);
        else
            add(t.deadBookSeveralInForce);
    }
}
