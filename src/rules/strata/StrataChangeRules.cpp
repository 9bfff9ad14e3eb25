#include "rules/strata/StrataChangeRules.h"

#include "rules/landbook/LandBookChangeRules.h"

void checkStrataBookEntryGantiNama(EntryCheck& check, const GantiNamaRawRecord& record)
{
    // No joint-regulation step on a strata title.
    NameChangeOptions options = NameChangeOptions::live();
    options.changeNoneText = QStringLiteral(") tidak memiliki akta/penetapan pengadilan/surat keputusan/surat lainnya");
    options.jointRegulation = false;
    checkNameChange(check, record, options);
}

void checkStrataBookEntryPembatalanPeralihanHak(EntryCheck& check,
                                                const PembatalanPeralihanHakRawRecord& record)
{
    checkTransferCancellation(check, record, {.formsPresenceOnly = true, .doubledLetterHead = false});
}

void checkStrataBookEntryPenghapusanHak(EntryCheck& check, const PenghapusanHakRawRecord& record)
{
    checkRightDeletion(check, record,
                       {.firstForm = FormCode::DI301,
                        .noneText = QStringLiteral(") tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan/Peraturan")});
}

void checkStrataBookEntryPerubahanPenggunaanTanah(EntryCheck& check,
                                                  const IzinPerubahanPenggunaanTanahRawRecord& record)
{
    checkLandUsePermit(check, record, {.landUseFirstForm = FormCode::DI303, .secondFormExempt = false});
}

void checkStrataBookEntryGantiBlankoHakTanggungan(EntryCheck& check, const GantiBlankoHtRawRecord& record)
{
    checkMortgageBlankReplacement(check, record,
                                  {.secondFormExempt = false,
                                   .bookStem = QStringLiteral("Buku Tanah ("),
                                   .bookMissing = QStringLiteral(") tidak memiliki Buku Tanah HT")});
}

void checkStrataBookEntryGantiBlanko(EntryCheck& check, const GantiBlankoHmsrsRawRecord& record)
{
    checkLandRightBlankReplacement(check, record.rawDaftarIsian,
                                   replacementCertificateOf(record.rawBukuTanahHMSRS), true);
}

void checkStrataBookEntryBlokir(EntryCheck& check, const BlokirRawRecord& record)
{
    checkBlokir(check, record, {.requestLetter = false});
}

void checkStrataBookEntryStatusQuo(EntryCheck& check, const BlokirRawRecord& record)
{
    checkStatusQuo(check, record, {.secondFormExempt = false});
}

void checkStrataBookEntryPenggantianSertipikat(EntryCheck& check,
                                               const PenggantianSertipikatRawRecord& record)
{
    checkCertificateReplacement(check, record, false);
}
