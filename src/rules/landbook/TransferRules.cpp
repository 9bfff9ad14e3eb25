/*
 * Checks register entries that transfer a land right, covering the registry forms and the
 * documents each kind of transfer must have. A live routine first runs the land-right count, then
 * calls a body of the same kind that the stored family shares. Most bodies pass default options to
 * a routine that takes TransferOptions, through which another book can change wording or form
 * strictness. These routines hold little logic of their own: they fill a settings object with
 * texts and expected types, then hand it with the record's lists to the shared form and document
 * checks. Findings go to the check's own output.
 */
#include "rules/landbook/TransferRules.h"

#include "rules/kit/EntryBlocks.h"
#include "rules/kit/EntryTexts.h"
#include "rules/kit/RegistryFormChecks.h"
#include "rules/kit/TransferDocuments.h"

// The list of land rights is dereferenced without a test, so this relies on the dispatcher's guard
// having found a land right beforehand.
void checkTransferLandRights(EntryCheck& check)
{
    // Deleted land rights count: exactly one must carry the entry.
    checkEntryLandRightLink(check, *check.rights.landRights());
}

namespace {

// How a transfer routine tests its registry forms.
struct TransferForms {
    // Before head + ") harus terisi": "Daftar Isian ", "Daftar " or nothing.
    QString emptyPrefix = QStringLiteral("Daftar Isian ");
    bool presenceOnly = false; // only an absent list gives a finding
};

// The registry forms: DI 301, then DI 208 unless the electronic exemption holds.
void checkTransferFrame(EntryCheck& check, const std::optional<QList<RegistryFormRef>>& forms,
                        const TransferForms& options = {})
{
    // The section gathers everything the shared list check needs, so a transfer can vary just the
    // prefix and the strictness. The codes, their categories and the exemption are the same for
    // all transfers.
    RegistryFormSection section;
    section.head = check.out().head();
    section.absentCategory = Category::Struktur;
    section.emptyPrefix = options.emptyPrefix;
    // The option is turned round here: presenceOnly false gives checkEmpty true, the default, and
    // presenceOnly true switches it off.
    section.checkEmpty = !options.presenceOnly;
    // The third value marks DI208 as the form the exemption applies to. DI301 leaves it at its
    // default, so it is asked for in either case.
    section.codes = {{FormCode::DI301, Category::Kelengkapan},
                     {FormCode::DI208, Category::Kelengkapan, true}};
    // The callback holds a reference to check, which is enough because section does not outlive
    // this function.
    section.exemption = [&check] { return check.exempt(); };
    checkRegistryFormList(check.out().sink(), forms, section);
}

// The letter members of the tax amnesty: the three variants share their texts, the plain one
// speaks of supporting letters.
TransferDocumentSettings amnestyLetterSettings(const EntryFindings& out, AmnestyKind kind,
                                               const TransferOptions& options)
{
    // Two sorts of text are set here. The list messages are complete, with stemHead closing the
    // gap between an open bracket and the tail that starts with ")". The labels stay open at "(",
    // so the shared document check has to finish them.
    TransferDocumentSettings s;
    // The heading for a missing list comes from the options, and its default is "Lelang (". The
    // plain kind uses fixed words in the other branch, so changing amnestyLetterHead does not
    // affect it.
    if (kind == AmnestyKind::Letters) {
        s.missingList = out.stemHead(options.amnestyLetterHead) + QStringLiteral(") tidak memiliki surat");
        s.emptyList = out.stemHead(QStringLiteral("Surat (")) + QStringLiteral(") harus terisi");
        s.numberLabel = QStringLiteral("Nomor Surat (");
        s.dateLabel = QStringLiteral("Tanggal Surat (");
        s.makerLabel = QStringLiteral("Pembuat Surat (");
    } else {
        s.missingList = out.stemHead(QStringLiteral("Pengampunan Pajak (")) + QStringLiteral(") tidak memiliki surat pendukung");
        s.emptyList = out.stemHead(QStringLiteral("Surat pendukung pengampunan pajak (")) + QStringLiteral(") harus terisi");
        s.numberLabel = QStringLiteral("Nomor Surat pendukung pengampunan pajak (");
        s.dateLabel = QStringLiteral("Tanggal Surat pendukung pengampunan pajak (");
        s.makerLabel = QStringLiteral("Pembuat Surat pendukung pengampunan pajak (");
    }
    // Set after the branch, so it holds for both wordings. The deed settings below leave it at its
    // default. Neither amnesty function names expected types, unlike the ordinary transfers
    // further down.
    s.capacityRule = true;
    s.typeMissing = out.stemHead(QStringLiteral("Surat (")) + QStringLiteral(") tidak tidak memiliki tipe ");
    return s;
}

// The deed members of the tax amnesty.
TransferDocumentSettings amnestyDeedSettings(const EntryFindings& out, AmnestyKind kind,
                                             const TransferOptions& options)
{
    TransferDocumentSettings s;
    // The exchange has its own words throughout. Sale and gift share the other branch, including
    // the three labels, and differ in their headings and the text for a missing type.
    if (kind == AmnestyKind::TukarMenukar) {
        s.missingList = out.stemHead(QStringLiteral("Peralihan Tukar Menukar (")) + QStringLiteral(") tidak memiliki akta");
        s.emptyList = out.stemHead(QStringLiteral("Akta Peralihan (")) + QStringLiteral(") harus terisi");
        s.numberLabel = QStringLiteral("Nomor Akta (");
        s.dateLabel = QStringLiteral("Tanggal Akta (");
        s.makerLabel = QStringLiteral("Pembuat Akta Peralihan (");
    } else {
        // Only a gift reads its two headings from the options. Their defaults equal the sale's
        // fixed words, so with default options both kinds begin with "Peralihan Jual Beli (" for a
        // missing list.
        const bool gift = kind == AmnestyKind::Hibah;
        s.missingList = out.stemHead(gift ? options.amnestyGiftDeedsHead : QStringLiteral("Peralihan Jual Beli ("))
                        + QStringLiteral(") tidak memiliki akta");
        s.emptyList = out.stemHead(gift ? options.amnestyGiftDeedListHead : QStringLiteral("Akta Peralihan Jual Beli ("))
                      + QStringLiteral(") harus terisi");
        s.numberLabel = QStringLiteral("Nomor Akta Peralihan (");
        s.dateLabel = QStringLiteral("Tanggal Akta Peralihan (");
        s.makerLabel = QStringLiteral("PPAT pembuat Akta Peralihan (");
    }
    s.typeMissing = kind == AmnestyKind::Hibah
                        ? out.stemHead(QStringLiteral("Akta (")) + QStringLiteral(") tidak memiliki tipe ")
                        : out.stemHead(QStringLiteral("Akta (")) + QStringLiteral(") tidak tidak memiliki tipe ");
    return s;
}

// A template because the exchange and the sale have different record types. Any type works here if
// it has rawDaftarIsian and rawAkta members that the shared checks accept.
template <class Record>
void checkAmnestyDeeds(EntryCheck& check, const Record& record, AmnestyKind kind,
                       const TransferOptions& options)
{
    // The default form settings are used on purpose of neither option: formsPresenceOnly is not
    // read for an amnesty, so checkEmpty stays true.
    checkTransferFrame(check, record.rawDaftarIsian);
    // The land-deed officials (and the exchanged rights documents) are kept, not tested.
    checkTransferDocuments(check.out(), record.rawAkta, DocumentMaker::PembuatDokumenId, true,
                           amnestyDeedSettings(check.out(), kind, options));
}

// The registry forms of a transfer of the options' family: all of them, or their presence.
TransferForms transferFormsOf(const TransferOptions& options, QString emptyPrefix = QStringLiteral("Daftar Isian "))
{
    // The values in braces follow the member order of TransferForms. A member added at the end
    // keeps its default here, while one inserted earlier would shift the values.
    return {std::move(emptyPrefix), options.formsPresenceOnly};
}

} // namespace

// The kind should be Plain or Letters. The letter settings compare with Letters alone, so every
// other value gets the wording of the plain amnesty.
void checkAmnestyLetterTransfer(EntryCheck& check, const LelangRawRecord& record, AmnestyKind kind,
                                const TransferOptions& options)
{
    checkTransferFrame(check, record.rawDaftarIsian);
    checkTransferDocuments(check.out(), record.rawSurat, amnestyLetterSettings(check.out(), kind, options));
}
// This overload takes no kind because the record type already settles it as an exchange.
void checkAmnestyDeedTransfer(EntryCheck& check, const TukarMenukarRawRecord& record,
                              const TransferOptions& options)
{
    checkAmnestyDeeds(check, record, AmnestyKind::TukarMenukar, options);
}
// Sale and gift arrive in the same record type, so the caller has to state which one it is. The
// kind affects the texts alone; the lists that are read stay the same.
void checkAmnestyDeedTransfer(EntryCheck& check, const JualBeliRawRecord& record, AmnestyKind kind,
                              const TransferOptions& options)
{
    checkAmnestyDeeds(check, record, kind, options);
}

// This routine and the next two pass the same kind and options, so they give identical results for
// the same record. They stay separate so that each entry type has its own function to call.
void checkTransferPengampunanPajakAhliWaris(EntryCheck& c, const LelangRawRecord& r) { checkAmnestyLetterTransfer(c, r, AmnestyKind::Letters, {}); }
void checkTransferPengampunanPajakDibawahTangan(EntryCheck& c, const LelangRawRecord& r) { checkAmnestyLetterTransfer(c, r, AmnestyKind::Letters, {}); }
void checkTransferPengampunanPajakNominee(EntryCheck& c, const LelangRawRecord& r) { checkAmnestyLetterTransfer(c, r, AmnestyKind::Letters, {}); }
// The plain amnesty reads the same record type as the three above but gets the wording about
// supporting letters.
void checkTransferPengampunanPajak(EntryCheck& c, const LelangRawRecord& r) { checkAmnestyLetterTransfer(c, r, AmnestyKind::Plain, {}); }
void checkTransferPengampunanPajakTukarMenukar(EntryCheck& c, const TukarMenukarRawRecord& r) { checkAmnestyDeedTransfer(c, r, {}); }
void checkTransferPengampunanPajakJualBeli(EntryCheck& c, const JualBeliRawRecord& r) { checkAmnestyDeedTransfer(c, r, AmnestyKind::JualBeli, {}); }
// With default options a gift is reported under the sale's headings. A book that wants gift
// wording calls the routine below it with its own TransferOptions.
void checkTransferPengampunanPajakHibah(EntryCheck& c, const JualBeliRawRecord& r) { checkAmnestyDeedTransfer(c, r, AmnestyKind::Hibah, {}); }

// The empty braces stand for default TransferOptions: all forms are tested in full and the default
// wording is used. The other short bodies that forward this way rely on the same defaults.
void checkTransferGantiNadzir(EntryCheck& check, const GantiNadzirRawRecord& record)
{
    checkNadzirChangeTransfer(check, record, {});
}

// The options reach the form check alone; the letter texts and the expected type are fixed for
// every caller.
void checkNadzirChangeTransfer(EntryCheck& check, const GantiNadzirRawRecord& record,
                               const TransferOptions& options)
{
    checkTransferFrame(check, record.rawDaftarIsian, transferFormsOf(options));
    const EntryFindings& out = check.out();
    TransferDocumentSettings s;
    s.missingList = out.stemHead(QStringLiteral("Ganti Nadzir (")) + QStringLiteral(") tidak memiliki surat ganti nadzir");
    s.emptyList = out.stemHead(QStringLiteral("Surat ganti nadzir (")) + QStringLiteral(") harus terisi");
    s.numberLabel = QStringLiteral("Nomor surat ganti nadzir (");
    s.dateLabel = QStringLiteral("Tanggal surat ganti nadzir (");
    s.makerLabel = QStringLiteral("Pembuat surat ganti nadzir (");
    s.capacityRule = true;
    s.typeMissing = out.stemHead(QStringLiteral("Dokumen ganti nadzir (")) + QStringLiteral(") tidak memiliki tipe dokumen");
    // The expected type is written out again in mismatchText, so the two must be changed together.
    // That text stops after "terdata ", which leaves room for the recorded type to follow.
    s.expectedTypes = {QStringLiteral("SURAT KETERANGAN GANTI NADZIR")};
    s.mismatchStem = QStringLiteral("Tipe catatan ganti nadzir (");
    s.mismatchText = QStringLiteral(") tidak sesuai, seharusnya SURAT KETERANGAN GANTI NADZIR tetapi terdata ");
    checkTransferDocuments(check.out(), record.rawSurat, s);
}

void checkTransferPewarisan(EntryCheck& check, const PewarisanRawRecord& record)
{
    checkInheritanceTransfer(check, record, {});
}

// Inheritance can rest on several sorts of document, so it goes through the basis check and not
// the plain document list. The three lists are copied into one holder, and the decrees stay unset.
void checkInheritanceTransfer(EntryCheck& check, const PewarisanRawRecord& record,
                              const TransferOptions& options)
{
    checkTransferFrame(check, record.rawDaftarIsian, transferFormsOf(options));
    BasisDocuments docs;
    docs.letters = record.rawSurat;
    docs.deeds = record.rawAkta;
    docs.courtRulings = record.rawAmarPengadilan;
    checkInheritanceBasis(check, docs);
}

void checkTransferPutusanPengadilan(EntryCheck& check, const PutusanPengadilanRawRecord& record)
{
    checkCourtOrderTransfer(check, record, {});
}

// The basis here is a court ruling or a decree. The form check gets its own prefix in place of the
// default "Daftar Isian ", while strictness still comes from the options.
void checkCourtOrderTransfer(EntryCheck& check, const PutusanPengadilanRawRecord& record,
                             const TransferOptions& options)
{
    checkTransferFrame(check, record.rawDaftarIsian, transferFormsOf(options, QString()));
    BasisDocuments docs;
    docs.courtRulings = record.rawAmarPengadilan;
    docs.decrees = record.rawSuratKeputusan;
    BasisSettings s;
    s.head = check.out().stemHead(QStringLiteral("Putusan Pengadilan ("));
    // These two kinds match the two lists filled in above. A kind added here also needs its list
    // set in docs, and noneText names the accepted documents in words.
    s.kinds = {BasisKind::CourtRulings, BasisKind::Decrees};
    // The relation is given in one direction: court rulings list decrees as their rival, and
    // decrees have no entry of their own.
    s.rivals = {{BasisKind::CourtRulings, {BasisKind::Decrees}}};
    // The text starts with ")" because the head set above ends in an open bracket.
    s.noneText = QStringLiteral(") tidak memiliki Penetapan Pengadilan/Keputusan Pengadilan/Surat Keputusan");
    checkBasisDocuments(check, docs, s);
}

// This transfer takes no TransferOptions, so its wording and form strictness are the same for
// every caller.
void checkTransferPemisahanPersero(EntryCheck& check,
                                   const PemisahanPerseroAtauKoperasiRawRecord& record)
{
    // The second value is presenceOnly. It turns checkEmpty off, so for this transfer the form
    // list just has to be there.
    checkTransferFrame(check, record.rawDaftarIsian, {QString(), true});
    const EntryFindings& out = check.out();
    TransferDocumentSettings s;
    // A missing list is reported under the entry's own head, the same one the form findings use.
    // The other texts build theirs from stemHead with the document's name.
    s.missingList = out.head() + QStringLiteral(") tidak memiliki akta");
    s.emptyList = out.stemHead(QStringLiteral("Akta Pemisahan Perseroan Terbatas (")) + QStringLiteral(") harus terisi");
    s.numberLabel = QStringLiteral("Nomor Akta Pemisahan Perseroan Terbatas (");
    s.dateLabel = QStringLiteral("Tanggal Akta Pemisahan Perseroan Terbatas (");
    s.makerLabel = QStringLiteral("Notaris pembuat Akta Pemisahan Perseroan Terbatas (");
    // Set for this transfer alone; the consolidation also takes its maker from NamaNotaris but
    // leaves this at its default.
    s.trimMaker = true;
    s.typeMissing = out.stemHead(QStringLiteral("Dokumen pemisahan perseroan terbatas (")) + QStringLiteral(") tidak memiliki tipe dokumen");
    s.expectedTypes = {QStringLiteral("AKTA PEMISAHAN PERSEROAN TERBATAS")};
    s.mismatchStem = QStringLiteral("Tipe Akta Pemisahan Perseroan Terbatas (");
    s.mismatchText = QStringLiteral(") tidak sesuai, seharusnya AKTA PEMISAHAN PERSEROAN TERBATAS tetapi terdata ");
    // The maker is read from the notary's name, not from the document-maker id used for deeds by a
    // land-deed official. The constant true stands where other transfers pass whether their
    // rawPPAT list is present.
    checkTransferDocuments(check.out(), record.rawAkta, DocumentMaker::NamaNotaris, true, s);
}

void checkTransferLelang(EntryCheck& check, const LelangRawRecord& record)
{
    checkAuctionTransfer(check, record, {});
}

// Ordinary auctions and the letter kinds of the tax amnesty share this record type. What sets them
// apart is the settings: here the document types are tested and the headings speak of the auction.
void checkAuctionTransfer(EntryCheck& check, const LelangRawRecord& record, const TransferOptions& options)
{
    checkTransferFrame(check, record.rawDaftarIsian, transferFormsOf(options));
    const EntryFindings& out = check.out();
    TransferDocumentSettings s;
    s.missingList = out.head() + QStringLiteral(") tidak memiliki risalah lelang");
    s.emptyList = out.stemHead(QStringLiteral("Risalah Lelang (")) + QStringLiteral(") harus terisi");
    s.numberLabel = QStringLiteral("Nomor Risalah Lelang (");
    s.dateLabel = QStringLiteral("Tanggal Risalah Lelang (");
    s.makerLabel = QStringLiteral("Pejabat Pembuat Risalah Lelang (");
    s.capacityRule = true;
    s.typeMissing = out.stemHead(QStringLiteral("Dokumen lelang (")) + QStringLiteral(") tidak memiliki tipe dokumen");
    // Two types are listed, and the mismatch text names both. A third would have to be added in
    // both places.
    s.expectedTypes = {QStringLiteral("RISALAH LELANG"), QStringLiteral("SURAT LELANG")};
    s.mismatchStem = QStringLiteral("Tipe Risalah Lelang (");
    s.mismatchText = QStringLiteral(") tidak sesuai, seharusnya Risalah Lelang/Surat Lelang tetapi terdata ");
    checkTransferDocuments(check.out(), record.rawSurat, s);
}

void checkTransferPembagianHakBersama(EntryCheck& check, const JualBeliRawRecord& record)
{
    checkJointDivisionTransfer(check, record, {});
}

// Forms follow the options as in the auction, but the document is a deed, and the presence of the
// official list matters as well.
void checkJointDivisionTransfer(EntryCheck& check, const JualBeliRawRecord& record,
                                const TransferOptions& options)
{
    checkTransferFrame(check, record.rawDaftarIsian, transferFormsOf(options));
    const EntryFindings& out = check.out();
    TransferDocumentSettings s;
    s.missingList = out.head() + QStringLiteral(") tidak memiliki akta");
    s.emptyList = out.stemHead(QStringLiteral("Akta Peralihan Pembagian Hak Bersama (")) + QStringLiteral(") harus terisi");
    // This works together with the rawPPAT argument in the call below. Setting one without the
    // other would change what the shared check is told about the officials.
    s.officialListRule = true;
    s.numberLabel = QStringLiteral("Nomor Akta Pembagian Hak Bersama (");
    s.dateLabel = QStringLiteral("Tanggal Akta Pembagian Hak Bersama (");
    s.makerLabel = QStringLiteral("PPAT pembuat Akta Pembagian Hak Bersama (");
    s.typeMissing = out.stemHead(QStringLiteral("Dokumen pembagian hak bersama (")) + QStringLiteral(") tidak memiliki tipe dokumen");
    s.expectedTypes = {QStringLiteral("AKTA PEMBAGIAN HAK BERSAMA")};
    s.mismatchStem = QStringLiteral("Tipe Akta Pembagian Hak Bersama (");
    s.mismatchText = QStringLiteral(") tidak sesuai, seharusnya AKTA PEMBAGIAN HAK BERSAMA tetapi terdata ");
    // Only the presence of the list is passed on. A list that is present but empty still gives
    // true.
    checkTransferDocuments(check.out(), record.rawAkta, DocumentMaker::PembuatDokumenId,
                           record.rawPPAT.has_value(), s);
}

void checkTransferInbreng(EntryCheck& check, const JualBeliRawRecord& record)
{
    checkCapitalContributionTransfer(check, record, {});
}

// Built like the joint division, with two differences: the form prefix is passed in explicitly,
// and a limit on the number of deeds is worded.
void checkCapitalContributionTransfer(EntryCheck& check, const JualBeliRawRecord& record,
                                      const TransferOptions& options)
{
    checkTransferFrame(check, record.rawDaftarIsian, transferFormsOf(options, QString()));
    const EntryFindings& out = check.out();
    TransferDocumentSettings s;
    s.missingList = out.stemHead(QStringLiteral("Inbreng (")) + QStringLiteral(") tidak memiliki akta");
    s.emptyList = out.stemHead(QStringLiteral("Akta Peralihan Inbreng (")) + QStringLiteral(") harus terisi");
    // No other transfer here sets this text, which reports more than one deed. The rest leave it
    // at its default.
    s.singleDocument = out.stemHead(QStringLiteral("Akta Peralihan Inbreng (")) + QStringLiteral(") lebih dari satu");
    s.officialListRule = true;
    s.numberLabel = QStringLiteral("Nomor Akta Inbreng (");
    s.dateLabel = QStringLiteral("Tanggal Akta Inbreng (");
    s.makerLabel = QStringLiteral("PPAT pembuat Akta Inbreng (");
    s.typeMissing = out.stemHead(QStringLiteral("Dokumen inbreng (")) + QStringLiteral(") tidak memiliki tipe dokumen");
    // The comparison value is in capitals while the message spells the same name in mixed case, so
    // editing the message does not alter the test.
    s.expectedTypes = {QStringLiteral("AKTA PEMASUKAN MODAL KE PERUSAHAAN")};
    s.mismatchStem = QStringLiteral("Tipe Akta Inbreng (");
    s.mismatchText = QStringLiteral(") tidak sesuai, seharusnya Akta Pemasukan Modal Ke Perusahaan tetapi terdata ");
    checkTransferDocuments(check.out(), record.rawAkta, DocumentMaker::PembuatDokumenId,
                           record.rawPPAT.has_value(), s);
}

void checkTransferPeleburan(EntryCheck& check, const PeleburanPerseroRawRecord& record)
{
    checkConsolidationTransfer(check, record, {});
}

void checkConsolidationTransfer(EntryCheck& check, const PeleburanPerseroRawRecord& record,
                                const TransferOptions& options)
{
    // The prefix is given directly and presenceOnly keeps its default of false, so
    // formsPresenceOnly from the options is not read here.
    checkTransferFrame(check, record.rawDaftarIsian, {QStringLiteral("Daftar ")});
    const EntryFindings& out = check.out();
    TransferDocumentSettings s;
    s.missingList = out.stemHead(QStringLiteral("Peleburan (")) + QStringLiteral(") tidak memiliki akta");
    s.emptyList = out.stemHead(QStringLiteral("Akta Peleburan (")) + QStringLiteral(") harus terisi");
    s.numberLabel = QStringLiteral("Nomor Akta Peleburan (");
    s.dateLabel = QStringLiteral("Tanggal Akta Peleburan (");
    s.makerLabel = QStringLiteral("Pembuat Akta Peleburan (");
    s.typeMissing = out.stemHead(QStringLiteral("Dokumen peleburan (")) + QStringLiteral(") tidak memiliki tipe dokumen");
    s.expectedTypes = {QStringLiteral("AKTA PELEBURAN")};
    // The one value this routine takes from the options. It lets the stored strata-title check use
    // other words for a deed of the wrong type.
    s.mismatchStem = options.consolidationMismatchStem;
    s.mismatchText = QStringLiteral(") tidak sesuai, seharusnya AKTA PELEBURAN tetapi terdata ");
    checkTransferDocuments(check.out(), record.rawAkta, DocumentMaker::NamaNotaris, true, s);
}

// The live routines: the land-right count, then the body they share with the stored family.
void checkLandBookEntryPengampunanPajakAhliWaris(EntryCheck& c, const LelangRawRecord& r)
{
    // The count runs first so that its findings come before those on forms and documents. The
    // stored family calls the body directly, which is why the count is not placed inside it.
    checkTransferLandRights(c);
    checkTransferPengampunanPajakAhliWaris(c, r);
}
void checkLandBookEntryPengampunanPajakDibawahTangan(EntryCheck& c, const LelangRawRecord& r)
{
    checkTransferLandRights(c);
    checkTransferPengampunanPajakDibawahTangan(c, r);
}
void checkLandBookEntryPengampunanPajakNominee(EntryCheck& c, const LelangRawRecord& r)
{
    checkTransferLandRights(c);
    checkTransferPengampunanPajakNominee(c, r);
}
void checkLandBookEntryPengampunanPajak(EntryCheck& c, const LelangRawRecord& r)
{
    checkTransferLandRights(c);
    checkTransferPengampunanPajak(c, r);
}
void checkLandBookEntryPengampunanPajakTukarMenukar(EntryCheck& c, const TukarMenukarRawRecord& r)
{
    checkTransferLandRights(c);
    checkTransferPengampunanPajakTukarMenukar(c, r);
}
void checkLandBookEntryPengampunanPajakJualBeli(EntryCheck& c, const JualBeliRawRecord& r)
{
    checkTransferLandRights(c);
    checkTransferPengampunanPajakJualBeli(c, r);
}
// Gift and sale take the same record type, so the compiler cannot notice if a dispatcher mixes
// them up. The difference would show in the wording alone.
void checkLandBookEntryPengampunanPajakHibah(EntryCheck& c, const JualBeliRawRecord& r)
{
    checkTransferLandRights(c);
    checkTransferPengampunanPajakHibah(c, r);
}
void checkLandBookEntryGantiNadzir(EntryCheck& c, const GantiNadzirRawRecord& r)
{
    checkTransferLandRights(c);
    checkTransferGantiNadzir(c, r);
}
void checkLandBookEntryPewarisan(EntryCheck& c, const PewarisanRawRecord& r)
{
    checkTransferLandRights(c);
    checkTransferPewarisan(c, r);
}
void checkLandBookEntryPutusanPengadilan(EntryCheck& c, const PutusanPengadilanRawRecord& r)
{
    checkTransferLandRights(c);
    checkTransferPutusanPengadilan(c, r);
}
// The auction shares its record type with four amnesty routines. Choosing the wrong one compiles,
// but it changes the headings and drops the test of the document type.
void checkLandBookEntryLelang(EntryCheck& c, const LelangRawRecord& r)
{
    checkTransferLandRights(c);
    checkTransferLelang(c, r);
}
void checkLandBookEntryPembagianHakBersama(EntryCheck& c, const JualBeliRawRecord& r)
{
    checkTransferLandRights(c);
    checkTransferPembagianHakBersama(c, r);
}
// The joint division and the contribution also share a record type. They expect different deed
// types, so a mix-up would report correct deeds as mismatched.
void checkLandBookEntryInbreng(EntryCheck& c, const JualBeliRawRecord& r)
{
    checkTransferLandRights(c);
    checkTransferInbreng(c, r);
}
void checkLandBookEntryPeleburan(EntryCheck& c, const PeleburanPerseroRawRecord& r)
{
    checkTransferLandRights(c);
    checkTransferPeleburan(c, r);
}
// Same order as the other live routines, although the body called here has no variant with options
// behind it.
void checkLandBookEntryPemisahanPersero(EntryCheck& c, const PemisahanPerseroAtauKoperasiRawRecord& r)
{
    checkTransferLandRights(c);
    checkTransferPemisahanPersero(c, r);
}
