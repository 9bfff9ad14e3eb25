#include "rules/landbook/LandBookChangeRules.h"

#include "models/BookDetails.h"
#include "rules/kit/ChangeBlocks.h"
#include "rules/kit/EntryBlocks.h"

namespace {

const LandBookDetail& landBookOfChange(const EntryCheck& check)
{
    return check.book.as<LandBookDetail>();
}

void checkRightsChangeForms(EntryCheck& check, const std::optional<QList<RegistryFormRef>>& forms)
{
    EntryFindings& out = check.out();
    checkRegistryFormList(out.sink(), forms,
                          rightsChangeFormSection(out.head(), check.exemption));
}

// A book record of the detail opened by the entry (deleted ones count too).
bool hasOwnLandBook(const EntryCheck& check)
{
    const auto& books = landBookOfChange(check).rawBukuTanah;
    const QString id = check.entry().CATATANID;
    return books && std::any_of(books->begin(), books->end(),
                                [&](const LandBook& b) { return b.BUKUTANAHHATID == id; });
}

// The rules of a change, upgrade or downgrade of a right after its land-right rule.
void checkRightChange(EntryCheck& check, const PeningkatanHakRawRecord& record, bool ownBook)
{
    EntryFindings& out = check.out();
    checkRightsChangeForms(check, record.rawDaftarIsian);
    const QString stem = out.stemHead(QStringLiteral("Perubahan Hak ("));
    if (ownBook)
        out.addPassed(stem + QStringLiteral(") memiliki buku tanah"), Category::Kelengkapan);
    else
        out.add(stem + QStringLiteral(") tidak memiliki buku tanah"), Category::Kelengkapan);
    if (!holdsLiveRightsDocument(record.rawDokumenHak))
        out.add(stem + QStringLiteral(") tidak terikat dengan hasil perubahannya"),
                Category::Kelengkapan);
}

// An upgrade or a downgrade: the entry made no live land right of its own.
void checkUpgradeOrDowngrade(EntryCheck& check, const PeningkatanHakRawRecord& record)
{
    checkEntryHasNoRight(check, check.out().head(), LiveRecordRule::AbsentOrZero);
    checkRightChange(check, record, hasOwnLandBook(check));
}

} // namespace

void checkLandBookEntryPendaftaranHakMilikSatuanRumahSusun(EntryCheck& check,
                                                           const PemecahanRawRecord& record)
{
    EntryFindings& out = check.out();
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    if (!holdsLiveRightsDocument(record.rawDokumenHak))
        out.add(out.head() + QStringLiteral(") tidak terikat dengan hak milik satuan rumah susun"),
                Category::Kelengkapan);
}

void checkLandBookEntryPenggantianSertipikat(EntryCheck& check,
                                             const PenggantianSertipikatRawRecord& record)
{
    EntryFindings& out = check.out();
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    checkRightsChangeForms(check, record.rawDaftarIsian);
    if (!holdsLiveRightsDocument(record.rawDokumenHak))
        out.add(out.stemHead(QStringLiteral("Ganti Desa (")) + QStringLiteral(") tidak terikat dengan hasil ganti desanya"),
                Category::Kelengkapan);
}

void checkLandBookEntryGantiDesa(EntryCheck& check, const GantiDesaRawRecord& record)
{
    EntryFindings& out = check.out();
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    if (!record.rawDokumenHak)
        out.add(out.stemHead(QStringLiteral("Ganti Desa (")) + QStringLiteral(") tidak terikat dengan hasil ganti desanya"),
                Category::Kelengkapan);
    else if (!holdsLiveRightsDocument(record.rawDokumenHak))
        out.add(QStringLiteral("Ganti Desa tidak terikat dengan hasil ganti desanya"), Category::Kelengkapan);
}

void checkLandBookEntryPerubahanHak(EntryCheck& check, const PeningkatanHakRawRecord& record)
{
    EntryFindings& out = check.out();
    const bool ownBook = hasOwnLandBook(check);
    // Its own land book decides whether the entry should have made a land right.
    if (landBookOfChange(check).rawHakAtasTanah) {
        const bool ownRight = check.rights.liveRightOf(out.entry().CATATANID, LiveRecordRule::AbsentOrZero);
        if (!ownBook && ownRight)
            out.add(out.head() + QStringLiteral(") memiliki Hak Atas Tanah"), Category::Struktur);
        else if (ownBook && !ownRight)
            out.add(out.head() + QStringLiteral(") tidak memiliki Hak Atas Tanah"), Category::Struktur);
    }
    checkRightChange(check, record, ownBook);
}

void checkLandBookEntryPeningkatanHak(EntryCheck& check, const PeningkatanHakRawRecord& record)
{
    checkUpgradeOrDowngrade(check, record);
}

void checkLandBookEntryPenurunanHak(EntryCheck& check, const PeningkatanHakRawRecord& record)
{
    checkUpgradeOrDowngrade(check, record);
}

void checkLandBookEntryPembaruanHakTanahBersama(EntryCheck& check,
                                                const PembaruanHakTanahBersamaRawRecord& record)
{
    EntryFindings& out = check.out();
    const FindingSink book = out.sink().withSequence(0);
    // The rights document the renewal points at; a list without one finds no relation either.
    if (!record.rawDokumenHak || record.rawDokumenHak->isEmpty()) {
        book.add(QStringLiteral("Relasi buku tanah tidak ditemukan"), Category::Struktur);
    } else {
        const std::optional<RightsDocument>& onScreen = landBookOfChange(check).rawDokumenHak;
        const std::optional<QString> screenNumber = onScreen ? onScreen->NOMOR : std::nullopt;
        const bool screenInForce = !onScreen || !onScreen->VALIDSAMPAI;
        if (record.rawDokumenHak->first().NOMOR != screenNumber && screenInForce)
            book.add(QStringLiteral("Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu Pembaruan Hak"),
                     Category::Struktur);
    }
    checkEntryLandRightLink(out, landBookOfChange(check).rawHakAtasTanah);
    checkRightsChangeForms(check, record.rawDaftarIsian);
    if (!record.rawSuratKeputusan || record.rawSuratKeputusan->isEmpty()) {
        out.add(out.stemHead(QStringLiteral("Pembaruan Hak (")) + QStringLiteral(") tidak memiliki Surat Keputusan"),
                Category::Kelengkapan);
        return;
    }
    const RenewalDecreeTexts texts = RenewalDecreeTexts::live();
    for (const Decree& d : *record.rawSuratKeputusan)
        checkRenewalDecree(out, d, texts);
}
