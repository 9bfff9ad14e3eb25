#include "rules/landbook/LandBookChangeRules.h"

#include "models/BookDetails.h"
#include "rules/kit/ChangeBlocks.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/EntryTexts.h"
#include "rules/kit/RenewalBlocks.h"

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
    checkEntryResultDocuments(out, record.rawDokumenHak, stem + QStringLiteral(") tidak terikat dengan hasil perubahannya"));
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
    checkEntryResultDocuments(out, record.rawDokumenHak, out.head() + QStringLiteral(") tidak terikat dengan hak milik satuan rumah susun"));
}

void checkLandBookEntryPenggantianSertipikat(EntryCheck& check,
                                             const PenggantianSertipikatRawRecord& record)
{
    checkCertificateReplacement(check, record, true);
}

void checkCertificateReplacement(EntryCheck& check, const PenggantianSertipikatRawRecord& record,
                                 bool registryForms)
{
    EntryFindings& out = check.out();
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    if (registryForms)
        checkRightsChangeForms(check, record.rawDaftarIsian);
    checkEntryResultDocuments(out, record.rawDokumenHak, out.stemHead(QStringLiteral("Ganti Desa (")) + QStringLiteral(") tidak terikat dengan hasil ganti desanya"));
}

void checkLandBookEntryGantiDesa(EntryCheck& check, const GantiDesaRawRecord& record)
{
    EntryFindings& out = check.out();
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    if (!record.rawDokumenHak)
        out.add(out.stemHead(QStringLiteral("Ganti Desa (")) + QStringLiteral(") tidak terikat dengan hasil ganti desanya"),
                Category::Kelengkapan);
    else
        checkEntryResultDocuments(out, record.rawDokumenHak,
                                  QStringLiteral("Ganti Desa tidak terikat dengan hasil ganti desanya"));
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
    checkRenewalBookRelation(out, record.rawDokumenHak, landBookOfChange(check).rawDokumenHak);
    checkEntryLandRightLink(check, landBookOfChange(check).rawHakAtasTanah);
    checkRightsChangeForms(check, record.rawDaftarIsian);
    checkRenewalDecrees(out, record.rawSuratKeputusan, check.textSet().renewal.pembaruan);
}
