/*
 * Builds the pages for entries that cancel mortgages, on three kinds of books. For land and
 * strata-title books a shared template resolves each relation of the roya record to a register
 * entry, turns that entry's type into a key, picks a row of the key table and reads the mortgage's
 * number from the slot the row names. The joined list then goes into both the page text and the
 * screen lines. The mortgage-book page shares only the frame and the opening; it shows the letter,
 * but neither regulations nor a list of mortgages.
 */
#include "recordpages/MortgagePages.h"

#include "recordpages/RecordPageBuilder.h"
#include "recordpages/RegistryFormLines.h"
#include "models/ListOf.h"

namespace {

// How a cancelled mortgage's number is read from the typed list of its entry type.
enum class MortgageNumberFrom { RightsDocument, FirstMortgageDocument, PewarisanFirstDocument };

// One entry type: its key, the slot that keeps its records and the way to the number. The key must
// be written in lower case without spaces, since the lookup normalises only the entry's type.
struct MortgageKeyRow {
    const char* key;
    const char* slot;
    MortgageNumberFrom from;
};

// Compared in this order by plain equality with the entry's type key.
constexpr MortgageKeyRow mortgageKeyRows[] = {
    {"haktanggungan", "catatanHakTanggungan", MortgageNumberFrom::RightsDocument},
    {"haktanggunganonline", "catatanHakTanggungan", MortgageNumberFrom::RightsDocument},
    {"hipotik", "catatanHipotik", MortgageNumberFrom::RightsDocument},
    {"creditverband", "catatanCreditVerband", MortgageNumberFrom::RightsDocument},
    {"cessie", "catatanCessie", MortgageNumberFrom::FirstMortgageDocument},
    {"cessieonline", "catatanCessie", MortgageNumberFrom::FirstMortgageDocument},
    {"subrogasi", "catatanSubrogasi", MortgageNumberFrom::FirstMortgageDocument},
    {"subrogasionline", "catatanSubrogasi", MortgageNumberFrom::FirstMortgageDocument},
    {"mergerhaktanggungan", "catatanMergerHakTanggungan", MortgageNumberFrom::FirstMortgageDocument},
    {"mergerhaktanggunganonline", "catatanMergerHakTanggungan", MortgageNumberFrom::FirstMortgageDocument},
    {"peleburankreditor", "catatanPeleburanKreditor", MortgageNumberFrom::FirstMortgageDocument},
    {"peleburankreditoronline", "catatanPeleburanKreditor", MortgageNumberFrom::FirstMortgageDocument},
    {"pemisahankreditor", "catatanPemisahanKreditor", MortgageNumberFrom::FirstMortgageDocument},
    {"pemisahankreditoronline", "catatanPemisahanKreditor", MortgageNumberFrom::FirstMortgageDocument},
    {"pewarisanhaktanggungan", "catatanPewarisanHakTanggungan", MortgageNumberFrom::PewarisanFirstDocument},
    {"pewarisanhaktanggunganonline", "catatanPewarisanHakTanggungan", MortgageNumberFrom::PewarisanFirstDocument},
    {"gantinamapemeganghaktanggungan", "catatanGantiNamaHakTanggungan", MortgageNumberFrom::FirstMortgageDocument},
    {"perubahandata", "catatanPerubahanDataHakTanggungan", MortgageNumberFrom::RightsDocument},
};

// A book whose table has no such slot keeps no such record.
bool mortgageSlotHeld(const EntrySlots& held, const char* slot)
{
    return held.table().slotIndex(slot) >= 0 && !held.isAbsent(slot);
}

// R is the type the slot's record is read as; it must offer rawDokumenHT as an optional list.
template <class R>
QString mortgageFirstDocumentNumber(const EntrySlots& held, const char* slot, const QString& id)
{
    const R* r = !mortgageSlotHeld(held, slot) ? nullptr : held.find<R>(slot, id);
    // The emptiness test has to come before first(), which must not be called on an empty QList.
    // No record, no list and an empty list all give "-".
    if (!r || !r->rawDokumenHT || r->rawDokumenHT->isEmpty())
        return QStringLiteral("-");
    return r->rawDokumenHT->first().NOMOR.value_or(QStringLiteral("-"));
}

QString mortgageNumberOf(const EntrySlots& held, const MortgageKeyRow& row, const QString& id)
{
    switch (row.from) {
    case MortgageNumberFrom::RightsDocument: {
        const auto* r = !mortgageSlotHeld(held, row.slot) ? nullptr : held.find<HakTanggunganRawRecord>(row.slot, id);
        if (!r || !r->rawDokumenHak)
            return QStringLiteral("-");
        return r->rawDokumenHak->NOMOR.value_or(QStringLiteral("-"));
    }
    case MortgageNumberFrom::FirstMortgageDocument:
        // The slots with this mode are all read as CessieRawRecord, whatever their entry type, so
        // a new row fits here only if its slot can be read that way too.
        return mortgageFirstDocumentNumber<CessieRawRecord>(held, row.slot, id);
    case MortgageNumberFrom::PewarisanFirstDocument:
        return mortgageFirstDocumentNumber<PewarisanHakTanggunganRawRecord>(held, row.slot, id);
    }
    return QStringLiteral("-");
}

// For each relation this finds the entry it refers to, normalises the type, finds the row and
// appends the number. Detail needs rawCatatan and entryRecords, which lets one body serve land and
// strata-title books.
template <class Detail>
QString mortgageCancelledList(const RoyaRawRecord& record, const Detail& detail)
{
    QString list;
    for (const EntryRelation& relation : listOf(record.rawCatatanRelasi)) {
        // A relation whose entry is not found keeps "-", which matches no key, so it is skipped
        // below just like an unknown type.
        QString type = QStringLiteral("-");
        for (const RegisterEntry& e : listOf(detail.rawCatatan)) {
            if (e.CATATANID == relation.REFERENSI) {
                type = e.TIPE.value_or(QStringLiteral("-"));
                break;
            }
        }
        // For example, "HAK TANGGUNGAN ONLINE" becomes "haktanggunganonline" and selects
        // catatanHakTanggungan with RightsDocument.
        const QString key = type.toLower().remove(u' ');
        const MortgageKeyRow* row = nullptr;
        for (const MortgageKeyRow& r : mortgageKeyRows) {
            if (key == QLatin1String(r.key)) {
                row = &r;
                break;
            }
        }
        if (!row)
            continue;
        // The separator is added only once a row is found, so skipped relations leave no stray
        // comma: number "12", an unknown type and then a missing number give "12, -".
        if (!list.isEmpty())
            list += QStringLiteral(", ");
        list += mortgageNumberOf(detail.entryRecords, *row, relation.REFERENSI);
    }
    return list;
}

RecordFrame mortgageRoyaFrame()
{
    RecordFrame frame = RecordFrames::mortgages();
    frame.text = RecordFrames::separatorsWithColons(QStringLiteral("\nTanggal pencatatan: "));
    return frame;
}

// Head, recording line, forms without a prefix, the recording line again.
void mortgageRoyaOpening(RecordPageBuilder& page, const RoyaRawRecord& record)
{
    page.recordingText();
    addRegistryFormText(page, record.rawDaftarIsian, QStringLiteral("\n"), QStringLiteral(" Tanggal: "));
    page.recordingText();
    page.gap();
    addRegistryFormBlock(page, record.rawDaftarIsian);
    page.gap();
    page.recordingLine();
    page.gap();
}

// How often the list line stands on screen; the page text carries the list once in either case.
enum class RoyaListShown { Once, PerRelation };

// in.record must be set. in.detail may be null, in which case a default-constructed detail takes
// its place.
template <class Detail>
RecordPageContent mortgageRoyaPage(const RecordPageInput<RoyaRawRecord, Detail>& in, RoyaListShown shown)
{
    RecordPageBuilder page(mortgageRoyaFrame(), in.entry, in.checked);
    const RoyaRawRecord& record = *in.record;
    static const Detail noDetail;
    const QString list = mortgageCancelledList(record, in.detail ? *in.detail : noDetail);
    const QList<Regulation> regulations = record.rawPeraturan.value_or(QList<Regulation>());
    const auto regulationLine = [](const Regulation& r) {
        return QStringLiteral("Berdasarkan ") + r.NAMAKETENTUAN.value_or(QStringLiteral("-")) + QStringLiteral(" Nomor : ")
            + r.NOMOR.value_or(QStringLiteral("-")) + QStringLiteral(", Tanggal: ") + formatRecordDate(r.TANGGAL);
    };

    mortgageRoyaOpening(page, record);
    if (const std::optional<Letter>& l = record.rawSurat) {
        // Text and screen use different defaults: a missing number is "-" in the text but empty on
        // screen, and a missing maker is "Tidak tercatat" in the text but empty on screen.
        page.text(QStringLiteral("\nNomor Surat: ") + l->NOMOR.value_or(QStringLiteral("-"))
                  + QStringLiteral(", Ditandatangani oleh: ") + l->PEMBUATDOKUMEN.value_or(QStringLiteral("Tidak tercatat"))
                  + QStringLiteral(", Tanggal: ") + formatRecordDate(l->TANGGAL));
        page.line(QStringLiteral("Nomor Surat Roya: ") + l->NOMOR.value_or(QString()) + QStringLiteral(", tertanggal : ")
                  + formatRecordDate(l->TANGGAL) + QStringLiteral(", dari: ") + l->PEMBUATDOKUMEN.value_or(QString()));
    }
    for (const Regulation& r : regulations) {
        page.text(u'\n' + regulationLine(r));
        page.line(regulationLine(r));
    }
    page.gap();
    // Written even when the list is empty, so the heading can stand alone.
    page.text(QStringLiteral("\nHak Tanggungan/Hipotik/Credit Verband yang diroya: ") + u'\n' + list);
    const QString listLine = QStringLiteral("Hak Tanggungan/Hipotik/Credit Verband yang diroya: ") + list;
    if (shown == RoyaListShown::Once) {
        page.line(listLine);
    } else {
        // Counts relations, not numbers: with three relations of which one has an unknown type,
        // the same line with two numbers appears three times. Without relations there is no line.
        for (qsizetype i = 0; i < record.rawCatatanRelasi.value_or(QList<EntryRelation>()).size(); ++i)
            page.line(listLine);
    }
    return page.take();
}

} // namespace

// Opens the template to callers that need the list without a page.
QString listCancelledMortgages(const RoyaRawRecord& record, const LandBookDetail& detail)
{
    return mortgageCancelledList(record, detail);
}

QString listCancelledMortgages(const RoyaRawRecord& record, const StrataBookDetail& detail)
{
    return mortgageCancelledList(record, detail);
}

RecordPageContent LandBookRoyaRecordPage(const RecordPageInput<RoyaRawRecord, LandBookDetail>& in)
{
    return mortgageRoyaPage(in, RoyaListShown::Once);
}

RecordPageContent StrataBookRoyaRecordPage(const RecordPageInput<RoyaRawRecord, StrataBookDetail>& in)
{
    // This page has no ticked flag of its own: it shows the entry's.
    RecordPageInput<RoyaRawRecord, StrataBookDetail> own{in.entry, in.record, in.detail, in.entry.checked, in.now};
    return mortgageRoyaPage(own, RoyaListShown::PerRelation);
}

RecordPageContent MortgageBookRoyaRecordPage(const RecordPageInput<RoyaRawRecord, MortgageBookDetail>& in)
{
    RecordPageBuilder page(mortgageRoyaFrame(), in.entry, in.checked);
    const RoyaRawRecord& record = *in.record;
    mortgageRoyaOpening(page, record);
    // Without a letter every value shows "-"; with one, a missing number or maker is empty.
    const std::optional<Letter>& l = record.rawSurat;
    const QString dash = QStringLiteral("-");
    const QString nomor = l ? l->NOMOR.value_or(QString()) : dash;
    const QString tanggal = l ? formatRecordDate(l->TANGGAL) : dash;
    const QString dari = l ? l->PEMBUATDOKUMEN.value_or(QString()) : dash;
    // Text and screen take the same three values, so both fall back alike.
    page.text(QStringLiteral("\nBerdasarkan surat roya nomor: ") + nomor + QStringLiteral("\n tertanggal: ") + tanggal
              + QStringLiteral("\n dari: ") + dari);
    page.line(QStringLiteral("Nomor Surat Roya: ") + nomor + QStringLiteral(", tertanggal : ") + tanggal
              + QStringLiteral(", dari: ") + dari);
    page.gap();
    return page.take();
}
