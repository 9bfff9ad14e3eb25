/*
 * Checks single land-book entries that record transfers, agreements or register notes, and adds
 * its findings, with Indonesian texts, through the EntryCheck it is given. Each live entry point,
 * except the one for general agreements, passes LandBookTransferFamily::live() to a body that
 * takes the family as a parameter, so the variants differ by values and not by copied code. A body
 * fills settings with texts and rules and hands them, with the raw record's lists, to the kit's
 * form and document checks; gift bases, exchanged lands and agreement relations are walked here.
 * Absent and empty lists are distinct cases throughout. The order of the calls sets the order in
 * which the checks add their findings.
 */
#include "rules/landbook/AgreementsAndLetters.h"

#include "models/BookDetails.h"
#include "rules/kit/BookParts.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/RegistryFormChecks.h"
#include "rules/kit/TransferDocuments.h"
#include "rules/landbook/TransferRules.h"

namespace {

// The registry forms of these entries: the first code, then the second unless the electronic
// exemption holds. head is the entry head or a fixed stem head.
struct LetterFormSettings {
    // Asked for without an exemption flag; secondExempt concerns the second code alone.
    FormCode first;
    FormCode second;
    // Ends in a space because it is the front part of a longer text. The merger and the gift
    // shorten it to "Daftar ".
    QString emptyPrefix = QStringLiteral("Daftar Isian ");
    QString head;                          // empty: the entry head
    // The category for an absent list. The register notes change it to Kelengkapan; the transfers
    // and agreements keep this default.
    Category absentCategory = Category::Struktur;
    bool presenceOnly = false; // only an absent list gives a finding
    bool secondExempt = true;  // the second code is skipped while the exemption holds
};

// Translates the local settings into the section that checkRegistryFormList reads. Both codes are
// filed under Kelengkapan, while the category of an absent list comes from the settings.
void checkAgreementLetterForms(EntryCheck& check,
                               const std::optional<QList<RegistryFormRef>>& forms,
                               const LetterFormSettings& settings)
{
    RegistryFormSection section;
    // The settings constants leave head empty, so the entry head is read from the check at call
    // time. A constant could not hold it, since it belongs to the entry being checked.
    section.head = settings.head.isEmpty() ? check.out().head() : settings.head;
    section.absentCategory = settings.absentCategory;
    section.emptyPrefix = settings.emptyPrefix;
    // Inverted on purpose: presenceOnly true means checkEmpty false, so a list that is present but
    // empty gets no finding for being empty.
    section.checkEmpty = !settings.presenceOnly;
    section.codes = {{settings.first, Category::Kelengkapan},
                     {settings.second, Category::Kelengkapan, settings.secondExempt}};
    // The exemption is passed on as it is. Whether it frees the second code is decided by the
    // third value in the codes list above, so with secondExempt false that code stays required on
    // an exempt book.
    section.exemption = check.exemption;
    checkRegistryFormList(check.out().sink(), forms, section);
}

// Sets just the two codes; the other fields keep their member defaults. These constants are shared
// by several bodies, so a caller that needs another prefix, head or category changes a copy.
const LetterFormSettings kTransferForms{FormCode::DI301, FormCode::DI208};
const LetterFormSettings kAgreementForms{FormCode::DI303, FormCode::DI307};

// The DI 301 and DI 208 of a transfer, or, for the family that asks so, their presence.
LetterFormSettings transferFormsOf(const LandBookTransferFamily& family,
                                   QString emptyPrefix = QStringLiteral("Daftar Isian "))
{
    // A copy, so the family's choice and the prefix stay with this one call.
    LetterFormSettings forms = kTransferForms;
    forms.emptyPrefix = std::move(emptyPrefix);
    forms.presenceOnly = family.transferFormsPresenceOnly;
    return forms;
}

// Adds one finding when the value is missing and nothing otherwise. The stem must end with an
// opening parenthesis, as in "Nomor Surat (", because the text added after stemHead starts with
// the closing one.
void addUnfilledAgreementField(EntryFindings& out, const std::optional<QString>& value,
                               const QString& stem)
{
    if (isMissingText(value))
        out.add(out.stemHead(stem) + QStringLiteral(") belum terisi"), Category::Kelengkapan);
}

// The notarial deeds of the agreements: every deed, however many, without a type rule.
struct AgreementDeedTexts {
    // Starts with the closing parenthesis of the head it follows. The four stems below instead end
    // with an opening one.
    QString missing; // after "Catatan " + head
    QString emptyStem;
    QString numberStem;
    QString dateStem;
    QString notaryStem;
};

// Turns the deed texts into document settings. The texts for an absent and an empty list are
// finished here, while number, date and notary go on as bare stems for the document check to
// complete. No singleDocument text and no expected types are set, which is what leaves the number
// of deeds and their type free.
void checkAgreementDeeds(EntryCheck& check, const std::optional<QList<Deed>>& deeds,
                         const AgreementDeedTexts& texts)
{
    EntryFindings& out = check.out();
    TransferDocumentSettings s;
    s.missingList = QStringLiteral("Catatan ") + out.head() + texts.missing;
    s.emptyList = out.stemHead(texts.emptyStem) + QStringLiteral(") harus terisi");
    s.numberLabel = texts.numberStem;
    s.dateLabel = texts.dateStem;
    s.makerLabel = texts.notaryStem;
    // The maker is taken as the notary's name. The constant true stands where the exchange and the
    // sale pass whether rawPPAT is present; officialListRule is not set here.
    checkTransferDocuments(out, deeds, DocumentMaker::NamaNotaris, true, s);
}

// The relation of a deleting or cancelling entry to the agreement entry it ends.
struct AgreementRelationTexts {
    // Used when the relation list itself is absent.
    QString absent;   // "Kelengkapan"
    // Used for an empty list and also for a relation whose reference finds no entry.
    QString empty;    // "Struktur"
    QString expected; // the related entry's TIPE, upper-cased
    // The related type is put between start and end, so the spaces around it must be part of these
    // two texts.
    QString mismatchStart;
    QString mismatchEnd;
    QString several;
};

// Adds at most one finding, since each failing step returns before the next. The steps run from
// absent list, empty list and several relations to unknown reference and wrong type, and each
// relies on the ones before it.
void checkAgreementRelation(EntryCheck& check,
                            const std::optional<QList<EntryRelation>>& relations,
                            const AgreementRelationTexts& texts)
{
    EntryFindings& out = check.out();
    if (!relations) {
        out.add(texts.absent, Category::Kelengkapan);
        return;
    }
    if (relations->isEmpty()) {
        out.add(texts.empty, Category::Struktur);
        return;
    }
    // Several relations are reported without looking any of them up, even if one would lead to the
    // right agreement entry.
    if (relations->size() > 1) {
        out.add(texts.several, Category::Struktur);
        return;
    }
    // The list holds exactly one relation at this point, so first() is valid. The reference stays
    // valid because the list belongs to the caller's record.
    const QString& reference = relations->first().REFERENSI;
    const RegisterEntry* related = check.firstBookEntry(bookEntriesOf(check), reference);
    // A reference to no entry of the book binds the deletion to no agreement entry.
    if (!related) {
        out.add(texts.empty, Category::Struktur);
        return;
    }
    // Upper-casing makes the comparison ignore case, so the expected text has to be stored in
    // upper case. A related TIPE of "Perjanjian Umum" becomes "PERJANJIAN UMUM" and passes. An
    // entry without TIPE gives an empty text, which matches no expected type, and the finding then
    // shows nothing between start and end.
    const QString type = related->TIPE.value_or(QString()).toUpper();
    if (type != texts.expected)
        out.add(texts.mismatchStart + type + texts.mismatchEnd, Category::Struktur);
}

// Filled by position: missing, empty, number, date, notary. All five are QString, so two swapped
// texts would still compile and put the wrong label on a finding.
const AgreementDeedTexts kGeneralAgreementDeeds{
    QStringLiteral(") tidak memiliki Akta"), QStringLiteral("Akta ("), QStringLiteral("Nomor Akta ("),
    QStringLiteral("Tanggal Akta ("), QStringLiteral("Notaris pembuat Akta (")};
// Same order of texts as above, for the sale-binding agreement and its cancellation.
const AgreementDeedTexts kSaleAgreementDeeds{
    QStringLiteral(") tidak memiliki Perjanjian Pengikatan"),
    QStringLiteral("Perjanjian Pengikatan Jual Beli ("),
    QStringLiteral("Nomor Perjanjian Pengikatan Jual Beli ("),
    QStringLiteral("Tanggal Perjanjian Pengikatan Jual Beli ("),
    QStringLiteral("Notaris pembuat Perjanjian Pengikatan Jual Beli (")};

// Exactly one agreement on a land right carries the entry's id, whatever its delete mark.
void checkSaleAgreementOnLandRight(EntryCheck& check)
{
    const auto& agreements = bookLandRightAgreementsOf(check);
    const QString& id = check.entry().CATATANID;
    // Stays 0 when the book has no agreement list, so an absent list ends in the same finding as a
    // list without a match.
    qsizetype count = 0;
    if (agreements)
        count = std::count_if(agreements->begin(), agreements->end(),
                              [&](const LandRightAgreement& a) {
                                  // Compares the agreement's own id with the entry's CATATANID. No
                                  // other field takes part, which is why a deleted agreement
                                  // counts too.
                                  return a.PERJANJIANHAKATASTANAHID == id;
                              });
    // Tests for exactly one, not for at least one: counts of 0 and 2 both give this finding, with
    // the same text.
    if (count != 1)
        check.out().add(QStringLiteral("Catatan ") + check.out().head()
                            + QStringLiteral(") tidak memiliki perjanjian hak atas tanah"),
                        Category::Kelengkapan);
}

// Shared by the sale-binding agreement and its cancellation, whose records are different types. A
// record needs just the members rawDaftarIsian and rawAkta to be used here. The count on the land
// right comes first and depends on the family; the forms and deeds are checked for each family.
template <class Record>
void checkSaleAgreementEntry(EntryCheck& check, const Record& record,
                             const LandBookTransferFamily& family)
{
    if (family.countsSaleAgreements)
        checkSaleAgreementOnLandRight(check);
    checkAgreementLetterForms(check, record.rawDaftarIsian, kAgreementForms);
    checkAgreementDeeds(check, record.rawAkta, kSaleAgreementDeeds);
}

// The land-status letter and the certificate check: the absent forms, a live land right on
// the entry, the letter (SKPT only), then the forms under a fixed label.
void checkRegisterNoteForms(EntryCheck& check,
                            const std::optional<QList<RegistryFormRef>>& forms,
                            const QString& stem, const LandBookTransferFamily& family)
{
    // A copy of the shared constant, since three of its fields are changed for this call.
    LetterFormSettings settings = kAgreementForms;
    // A head that is not empty replaces the entry head in checkAgreementLetterForms, so the
    // findings carry the note's own label, for instance the one built from "SKPT (".
    settings.head = check.out().stemHead(stem);
    // The absent list is filed here under Kelengkapan, whereas checkRegisterNoteStart files it
    // under Struktur. Both look at the same list, so the two categories are separate results and
    // not alternatives.
    settings.absentCategory = Category::Kelengkapan;
    // When the family turns this off, as strata() does, DI 307 is asked for even while the
    // exemption holds.
    settings.secondExempt = family.letterFormsExempt;
    checkAgreementLetterForms(check, forms, settings);
}

// The opening steps common to the land-status letter and the certificate check. An absent form
// list does not stop anything: the right check and the later form check still run. An empty list
// gets no finding here and is left to checkRegisterNoteForms.
void checkRegisterNoteStart(EntryCheck& check, const std::optional<QList<RegistryFormRef>>& forms)
{
    EntryFindings& out = check.out();
    if (!forms)
        out.add(out.head() + QStringLiteral(") tidak memiliki daftar isian"), Category::Struktur);
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
}

// The gift's basis of title: the first present list of these kinds is chosen.
enum class GiftBasis { Letters, Deeds, CourtRulings, Decrees, OfficialReports };

// Chooses one basis, reports any other filled one, then checks the documents of the chosen basis
// alone. The chosen list is known to be present, which is what allows each case of the switch to
// dereference its optional.
void checkGiftBasis(EntryCheck& check, const HibahRawRecord& r, const LandBookTransferFamily& family)
{
    EntryFindings& out = check.out();
    // The positions must follow the order of GiftBasis, because an index into this array is cast
    // to that enum below. Each element keeps absent (no value) apart from empty (0).
    const std::array<std::optional<qsizetype>, 5> sizes = {
        r.rawSurat ? std::optional(r.rawSurat->size()) : std::nullopt,
        r.rawAkta ? std::optional(r.rawAkta->size()) : std::nullopt,
        r.rawAmarPengadilan ? std::optional(r.rawAmarPengadilan->size()) : std::nullopt,
        r.rawSuratKeputusan ? std::optional(r.rawSuratKeputusan->size()) : std::nullopt,
        r.rawBeritaAcara ? std::optional(r.rawBeritaAcara->size()) : std::nullopt,
    };
    // Presence decides, not content. If rawSurat is present with 0 letters and rawAkta holds 1
    // deed, Letters is chosen; the deed then counts as a second basis and its own fields are not
    // looked at.
    const auto chosenAt = std::find_if(sizes.begin(), sizes.end(),
                                       [](const auto& s) { return s.has_value(); });
    // No list is present at all, so there is nothing to choose or dereference, and this is the
    // sole finding of the gift basis.
    if (chosenAt == sizes.end()) {
        out.add(out.stemHead(QStringLiteral("Hibah ("))
                    + QStringLiteral(") tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Berita Acara"),
                Category::Kelengkapan);
        return;
    }
    // Distance from the start equals the enum value: a first hit at index 1 is Deeds.
    const auto chosen = static_cast<GiftBasis>(chosenAt - sizes.begin());
    bool second = false;
    // Another basis counts when its list has at least one document; present but empty lists are
    // ignored. The flag keeps it to one finding, whether one or four other lists are filled.
    for (std::size_t k = 0; k < sizes.size(); ++k)
        if (static_cast<GiftBasis>(k) != chosen && sizes[k] && *sizes[k] > 0)
            second = true;
    if (second)
        out.add(out.stemHead(QStringLiteral("Hibah ("))
                    + (chosen == GiftBasis::Decrees
                           ? QStringLiteral(") memiliki alas hak lebih dari satu. ")
                           : QStringLiteral(") memiliki alas hak lebih dari satu")),
                Category::Kelengkapan);
    // The common start of the passed results, one of which is added for whichever basis was
    // chosen.
    const QString confirmation = out.stemHead(QStringLiteral("Hibah ("));
    switch (chosen) {
    case GiftBasis::Letters:
        // Added before the loop and without a look at the size, so an empty chosen list gets it
        // too. The other cases do the same.
        out.addPassed(confirmation + QStringLiteral(") memiliki surat"), Category::Kelengkapan);
        for (const Letter& l : *r.rawSurat) {
            // Tests only whether TIPE is present, and just for families that ask for it; the
            // fields below go through isMissingText instead.
            if (family.giftLetterType && !l.TIPE)
                out.add(out.stemHead(QStringLiteral("Tipe Surat (")) + QStringLiteral(") belum terisi"),
                        Category::Kelengkapan);
            addUnfilledAgreementField(out, l.NOMOR, QStringLiteral("Nomor Surat ("));
            addUnfilledAgreementField(out, l.TANGGAL, QStringLiteral("Tanggal Surat ("));
            addUnfilledAgreementField(out, l.PEMBUATDOKUMEN, QStringLiteral("Penanda Tangan surat ("));
            // Written out here because the sequence text stands at the end in its own parentheses,
            // a form addUnfilledAgreementField cannot build.
            if (isMissingText(l.SELAKU))
                out.add(QStringLiteral("Surat belum memiliki selaku (") + out.sequenceText()
                            + QLatin1Char(')'),
                        Category::Kelengkapan);
        }
        break;
    case GiftBasis::Deeds:
        // Two deeds are enough for this finding, and it does not end the case: the fields of each
        // deed are still checked below.
        if (family.singleGiftDeed && r.rawAkta->size() >= 2)
            out.add(out.stemHead(QStringLiteral("Akta Hibah (")) + QStringLiteral(") lebih dari satu"),
                    Category::Struktur);
        // Asked once per entry and not per deed, so it also applies when the chosen deed list is
        // empty.
        if (!r.rawPPAT)
            out.add(out.head() + QStringLiteral(") belum dilengkapi nama PPAT"), Category::Kelengkapan);
        out.addPassed(confirmation + QStringLiteral(") memiliki akta"), Category::Kelengkapan);
        for (const Deed& d : *r.rawAkta) {
            addUnfilledAgreementField(out, d.NOMOR, QStringLiteral("Nomor Akta ("));
            addUnfilledAgreementField(out, d.TANGGAL, QStringLiteral("Tanggal Akta ("));
            // A deed's signer is read from PEMBUATDOKUMENID, while letters, rulings and reports
            // use PEMBUATDOKUMEN.
            addUnfilledAgreementField(out, d.PEMBUATDOKUMENID, QStringLiteral("Penanda Tangan akta ("));
        }
        break;
    case GiftBasis::CourtRulings:
        out.addPassed(confirmation + QStringLiteral(") memiliki penetapan pengadilan"),
                      Category::Kelengkapan);
        for (const CourtRuling& c : *r.rawAmarPengadilan) {
            addUnfilledAgreementField(out, c.NOMOR, QStringLiteral("Nomor Penetapan Pengadilan ("));
            addUnfilledAgreementField(out, c.TANGGAL, QStringLiteral("Tanggal Penetapan Pengadilan ("));
            addUnfilledAgreementField(out, c.PEMBUATDOKUMEN,
                                      QStringLiteral("Penanda Tangan penetapan pengadilan ("));
        }
        break;
    case GiftBasis::Decrees:
        out.addPassed(confirmation + QStringLiteral(") memiliki surat keputusan"),
                      Category::Kelengkapan);
        for (const Decree& d : *r.rawSuratKeputusan) {
            addUnfilledAgreementField(out, d.NOMOR, QStringLiteral("Nomor Surat Keputusan ("));
            addUnfilledAgreementField(out, d.TANGGAL, QStringLiteral("Tanggal Surat Keputusan ("));
            // For a decree the signer is the official's name in NAMAPEGAWAI.
            addUnfilledAgreementField(out, d.NAMAPEGAWAI,
                                      QStringLiteral("Penanda Tangan Surat Keputusan ("));
        }
        break;
    case GiftBasis::OfficialReports:
        out.addPassed(confirmation + QStringLiteral(") memiliki berita acara"),
                      Category::Kelengkapan);
        for (const OfficialReport& o : *r.rawBeritaAcara) {
            addUnfilledAgreementField(out, o.NOMOR, QStringLiteral("Nomor Berita Acara ("));
            addUnfilledAgreementField(out, o.TANGGAL, QStringLiteral("Tanggal Berita Acara ("));
            addUnfilledAgreementField(out, o.PEMBUATDOKUMEN,
                                      QStringLiteral("Penanda Tangan Berita Acara ("));
        }
        break;
    }
}

} // namespace

void checkLandBookEntryMerger(EntryCheck& check, const MergerRawRecord& record)
{
    checkMergerEntry(check, record, LandBookTransferFamily::live());
}

// Counts the land rights for any family, without asking countsLandRights as the gift, exchange,
// transfer letter and sale do. The family still decides how strictly the forms are checked and how
// an empty deed list is named.
void checkMergerEntry(EntryCheck& check, const MergerRawRecord& record,
                      const LandBookTransferFamily& family)
{
    checkTransferLandRights(check);
    checkAgreementLetterForms(check, record.rawDaftarIsian, transferFormsOf(family, QStringLiteral("Daftar ")));
    // A const view, used just to build the texts; the document check at the end receives
    // check.out() itself.
    const EntryFindings& out = check.out();
    TransferDocumentSettings s;
    s.missingList = out.stemHead(QStringLiteral("Penggabungan Perseroan (")) + QStringLiteral(") tidak memiliki akta");
    // The stem comes from the family: "Akta Penggabungan (" by default, "Akta Peralihan
    // Penggabungan (" for strata().
    s.emptyList = out.stemHead(family.mergerEmptyDeedsStem) + QStringLiteral(") harus terisi");
    s.numberLabel = QStringLiteral("Nomor Akta Penggabungan (");
    s.dateLabel = QStringLiteral("Tanggal Akta Penggabungan (");
    s.makerLabel = QStringLiteral("Pembuat Akta Penggabungan (");
    s.typeMissing = out.stemHead(QStringLiteral("Akta Penggabungan (")) + QStringLiteral(") tidak memiliki tipe dokumen");
    // The type rule is made of this list, typeMissing above and the two mismatch texts below. If
    // the accepted type changes, mismatchText has to change with it, since it spells the type out.
    s.expectedTypes = {QStringLiteral("AKTA PENGGABUNGAN")};
    s.mismatchStem = QStringLiteral("Tipe Akta Penggabungan (");
    s.mismatchText = QStringLiteral(") tidak sesuai, seharusnya AKTA PENGGABUNGAN tetapi terdata ");
    checkTransferDocuments(check.out(), record.rawAkta, DocumentMaker::NamaNotaris, true, s);
}

// Built on the first call and kept until the program ends, so callers may hold the reference. It
// takes the member defaults and adds the one text that has no default; a new member's default
// therefore becomes the live behaviour unless it is set here.
const LandBookTransferFamily& LandBookTransferFamily::live()
{
    static const LandBookTransferFamily family{
        .generalCancellationSeveral =
            QStringLiteral("Penghapusan Perjanjian berelasi dengan beberapa catatan")};
    return family;
}

// The designated initialisers must keep the order of the members in the struct. Members not named
// here, such as saleCancellationLink and letterFormsExempt, stay at their defaults, so the link is
// followed, but only when a deed is held.
const LandBookTransferFamily& LandBookTransferFamily::stored()
{
    static const LandBookTransferFamily family{
        .countsLandRights = false,
        .countsSaleAgreements = false,
        .giftLetterType = false,
        .singleGiftDeed = false,
        .saleCancellationLinkNeedsDeed = true,
        .generalCancellationSeveral =
            QStringLiteral("Pembatalan Perjanjian berelasi dengan beberapa catatan")};
    return family;
}

// Keeps the counts and gift rules of the defaults. With saleCancellationLink off,
// saleCancellationLinkNeedsDeed is never reached for this family.
const LandBookTransferFamily& LandBookTransferFamily::strata()
{
    static const LandBookTransferFamily family{
        .generalCancellationSeveral =
            QStringLiteral("Penghapusan Perjanjian berelasi dengan beberapa catatan"),
        .transferFormsPresenceOnly = true,
        .saleDeedsNamedByType = false,
        .mergerEmptyDeedsStem = QStringLiteral("Akta Peralihan Penggabungan ("),
        .saleCancellationLink = false,
        .letterFormsExempt = false};
    return family;
}

const LandBookTransferFamily& LandBookTransferFamily::storedStrata()
{
    // Calling stored() inside the initialiser makes sure that value exists before it is copied.
    // Because of the copy, a later change to stored() also reaches this family, except for the two
    // members set again below.
    static const LandBookTransferFamily family = [] {
        LandBookTransferFamily f = stored();
        f.singleGiftDeed = true;
        f.saleCancellationLink = false;
        return f;
    }();
    return family;
}

// Counts the land rights if the family asks for it, then checks the forms and last the basis of
// the gift. No step stops the next.
void checkHibahEntry(EntryCheck& check, const HibahRawRecord& record,
                     const LandBookTransferFamily& family)
{
    if (family.countsLandRights)
        checkTransferLandRights(check);
    // Starts from the constant and not from transferFormsOf, so transferFormsPresenceOnly has no
    // effect on a gift: an empty form list is checked for every family.
    LetterFormSettings forms = kTransferForms;
    forms.emptyPrefix = QStringLiteral("Daftar ");
    checkAgreementLetterForms(check, record.rawDaftarIsian, forms);
    checkGiftBasis(check, record, family);
}

void checkLandBookEntryHibah(EntryCheck& check, const HibahRawRecord& record)
{
    checkHibahEntry(check, record, LandBookTransferFamily::live());
}

// Checks the exchanged lands before the deeds. Findings on the lands do not stop the deed check,
// and only an empty deed list leaves the function early.
void checkTukarMenukarEntry(EntryCheck& check, const TukarMenukarRawRecord& record,
                            const LandBookTransferFamily& family)
{
    if (family.countsLandRights)
        checkTransferLandRights(check);
    checkAgreementLetterForms(check, record.rawDaftarIsian, transferFormsOf(family));
    EntryFindings& out = check.out();
    // Three outcomes: an absent list, an empty list with another text, or a check of number and
    // location for each land.
    const auto& lands = record.rawDokumenHak;
    if (!lands)
        out.add(out.stemHead(QStringLiteral("Tukar menukar (")) + QStringLiteral(") tidak memiliki tanah penukar"),
                Category::Kelengkapan);
    else if (lands->isEmpty())
        out.add(out.stemHead(QStringLiteral("Tanah Penukar (")) + QStringLiteral(") harus terisi"),
                Category::Kelengkapan);
    else
        for (const RightsDocument& land : *lands) {
            addUnfilledAgreementField(out, land.NOMOR, QStringLiteral("Identitas tanah penukar ("));
            addUnfilledAgreementField(out, land.NAMAWILAYAH, QStringLiteral("Letak tanah penukar ("));
        }
    // An empty deed list still asks for the land deed official.
    if (record.rawAkta && record.rawAkta->isEmpty()) {
        // The empty list is dealt with here, which is why the settings further down have no
        // emptyList text. An absent list does not enter this branch; it goes on to the document
        // check with missingList.
        out.add(out.stemHead(QStringLiteral("Akta Peralihan Tukar Menukar (")) + QStringLiteral(") harus terisi"),
                Category::Kelengkapan);
        // The return below skips the document check that receives the presence of rawPPAT, so the
        // same presence is tested here first.
        if (!record.rawPPAT)
            out.add(out.head() + QStringLiteral(") belum dilengkapi nama PPAT"), Category::Kelengkapan);
        return;
    }
    TransferDocumentSettings s;
    s.missingList = out.stemHead(QStringLiteral("Tukar Menukar (")) + QStringLiteral(") tidak memiliki akta");
    s.singleDocument = out.stemHead(QStringLiteral("Akta Tukar Menukar (")) + QStringLiteral(") lebih dari satu");
    // Set in the two bodies, exchange and sale, that pass rawPPAT's presence to the document
    // check.
    s.officialListRule = true;
    s.numberLabel = QStringLiteral("Nomor Akta Tukar Menukar (");
    s.dateLabel = QStringLiteral("Tanggal Akta Tukar Menukar (");
    s.makerLabel = QStringLiteral("PPAT pembuat Akta Tukar Menukar (");
    s.typeMissing = out.stemHead(QStringLiteral("Dokumen tukar menukar (")) + QStringLiteral(") tidak memiliki tipe dokumen");
    s.expectedTypes = {QStringLiteral("AKTA TUKAR MENUKAR")};
    s.mismatchStem = QStringLiteral("Tipe Akta Tukar Menukar (");
    s.mismatchText = QStringLiteral(") tidak sesuai, seharusnya AKTA TUKAR MENUKAR tetapi terdata ");
    // The maker of an exchange deed is read by its document-maker id, unlike the merger, which
    // uses the notary's name.
    checkTransferDocuments(out, record.rawAkta, DocumentMaker::PembuatDokumenId,
                           record.rawPPAT.has_value(), s);
}

void checkLandBookEntryTukarMenukar(EntryCheck& check, const TukarMenukarRawRecord& record)
{
    checkTukarMenukarEntry(check, record, LandBookTransferFamily::live());
}

// The documents here are letters, so the overload of checkTransferDocuments without a maker kind
// and an official flag is used.
void checkPemindahanHakEntry(EntryCheck& check, const LelangRawRecord& record,
                             const LandBookTransferFamily& family)
{
    if (family.countsLandRights)
        checkTransferLandRights(check);
    // Uses the constant directly, so the family's presence-only setting does not apply to transfer
    // letters.
    checkAgreementLetterForms(check, record.rawDaftarIsian, kTransferForms);
    const EntryFindings& out = check.out();
    TransferDocumentSettings s;
    s.missingList = out.stemHead(QStringLiteral("Pemindahan/Peralihan Hak (")) + QStringLiteral(") tidak memiliki surat");
    s.emptyList = out.stemHead(QStringLiteral("Surat (")) + QStringLiteral(") harus terisi");
    s.numberLabel = QStringLiteral("Nomor surat Pemindahan/Peralihan Hak (");
    s.dateLabel = QStringLiteral("Tanggal surat Pemindahan/Peralihan Hak (");
    s.makerLabel = QStringLiteral("Pembuat surat Pemindahan/Peralihan Hak (");
    // This is the one settings block here that turns the capacity rule on.
    s.capacityRule = true;
    s.typeMissing = out.stemHead(QStringLiteral("Surat Pemindahan/Peralihan Hak (")) + QStringLiteral(") tidak memiliki tipe dokumen");
    s.expectedTypes = {QStringLiteral("SURAT/DASAR PEMINDAHAN HAK")};
    s.mismatchStem = QStringLiteral("Dokumen Pemindahan/Peralihan Hak (");
    s.mismatchText = QStringLiteral(") tidak sesuai, seharusnya SURAT/DASAR PEMINDAHAN HAK tetapi terdata ");
    checkTransferDocuments(check.out(), record.rawSurat, s);
}

void checkLandBookEntryPeralihanHakAtasTanah(EntryCheck& check, const LelangRawRecord& record)
{
    checkPemindahanHakEntry(check, record, LandBookTransferFamily::live());
}

// Runs the optional land-right count, then the forms, then the deeds. Unlike the exchange, it
// gives the document check an emptyList text, so absent, empty and filled deed lists all go
// through that one call.
void checkJualBeliEntry(EntryCheck& check, const JualBeliRawRecord& record,
                        const LandBookTransferFamily& family)
{
    if (family.countsLandRights)
        checkTransferLandRights(check);
    checkAgreementLetterForms(check, record.rawDaftarIsian, transferFormsOf(family));
    const EntryFindings& out = check.out();
    TransferDocumentSettings s;
    // The parentheses around the choice matter: the ending is added to either name. One name is
    // built from the entry head, the other from the stem "Peralihan Jual Beli (".
    s.missingList = (family.saleDeedsNamedByType ? QStringLiteral("Peralihan ") + out.head()
                                                 : out.stemHead(QStringLiteral("Peralihan Jual Beli (")))
                    + QStringLiteral(") tidak memiliki akta");
    s.emptyList = out.stemHead(QStringLiteral("Akta Peralihan Jual Beli (")) + QStringLiteral(") harus terisi");
    s.singleDocument = out.stemHead(QStringLiteral("Akta Peralihan Jual Beli (")) + QStringLiteral(") lebih dari satu");
    s.officialListRule = true;
    s.numberLabel = QStringLiteral("Nomor Akta Peralihan (");
    s.dateLabel = QStringLiteral("Tanggal Akta Peralihan (");
    s.makerLabel = QStringLiteral("PPAT pembuat Akta Peralihan (");
    s.typeMissing = out.stemHead(QStringLiteral("Dokumen jual beli (")) + QStringLiteral(") tidak memiliki tipe dokumen");
    s.expectedTypes = {QStringLiteral("AKTA JUAL BELI")};
    s.mismatchStem = QStringLiteral("Tipe Akta Jual Beli (");
    s.mismatchText = QStringLiteral(") tidak sesuai, seharusnya Akta Jual Beli tetapi terdata ");
    checkTransferDocuments(check.out(), record.rawAkta, DocumentMaker::PembuatDokumenId,
                           record.rawPPAT.has_value(), s);
}

void checkLandBookEntryJualBeli(EntryCheck& check, const JualBeliRawRecord& record)
{
    checkJualBeliEntry(check, record, LandBookTransferFamily::live());
}

// Takes no family because nothing in it varies. The forms, the deeds and the agreement are checked
// independently, so one entry can get findings from all three.
void checkLandBookEntryPerjanjianUmum(EntryCheck& check, const PerjanjianUmumRawRecord& record)
{
    checkAgreementLetterForms(check, record.rawDaftarIsian, kAgreementForms);
    checkAgreementDeeds(check, record.rawAkta, kGeneralAgreementDeeds);
    EntryFindings& out = check.out();
    // rawPerjanjian is a single optional record and not a list; its start date can be read only
    // once it is known to be present.
    if (!record.rawPerjanjian)
        out.add(QStringLiteral("Catatan ") + out.head() + QStringLiteral(") tidak memiliki Perjanjian"),
                Category::Kelengkapan);
    else
        addUnfilledAgreementField(out, record.rawPerjanjian->VALIDSEJAK,
                                  QStringLiteral("Tanggal Perjanjian ("));
}

// The forms and deeds are the same as for the agreement being ended; the relation to that
// agreement is checked after them, whether or not they gave findings.
void checkPembatalanPerjanjianUmumEntry(EntryCheck& check,
                                        const PenghapusanPerjanjianUmumRawRecord& record,
                                        const LandBookTransferFamily& family)
{
    checkAgreementLetterForms(check, record.rawDaftarIsian, kAgreementForms);
    checkAgreementDeeds(check, record.rawAkta, kGeneralAgreementDeeds);
    // Built on each call because its last text comes from the family. A static here would keep the
    // text of whichever family called first. The expected type is in upper case, as
    // checkAgreementRelation needs.
    const AgreementRelationTexts texts{
        QStringLiteral("Perjanjian yang dibatalkan oleh pembatalan perjanjian belum terisi"),
        QStringLiteral("Pembatalan Perjanjian tidak terikat dengan Catatan Perjanjian"),
        QStringLiteral("PERJANJIAN UMUM"),
        QStringLiteral("Pembatalan Perjanjian berelasi dengan "),
        QStringLiteral(" seharusnya Perjanjian Umum"),
        family.generalCancellationSeveral};
    checkAgreementRelation(check, record.rawCatatanRelasi, texts);
}

void checkLandBookEntryPenghapusanPerjanjianUmum(EntryCheck& check,
                                                 const PenghapusanPerjanjianUmumRawRecord& record)
{
    checkPembatalanPerjanjianUmumEntry(check, record, LandBookTransferFamily::live());
}

// Adds nothing to the shared sale-agreement check; it gives the record type a plain function that
// takes the family.
void checkPerjanjianJualBeliEntry(EntryCheck& check,
                                  const PerjanjianPengikatanJualBeliRawRecord& record,
                                  const LandBookTransferFamily& family)
{
    checkSaleAgreementEntry(check, record, family);
}

void checkLandBookEntryPerjanjianPengikatanJualBeli(
    EntryCheck& check, const PerjanjianPengikatanJualBeliRawRecord& record)
{
    checkPerjanjianJualBeliEntry(check, record, LandBookTransferFamily::live());
}

// Treats the cancellation as a sale agreement first, then follows its relation if the family wants
// that. Both early returns leave out just the relation; findings already added remain.
void checkPembatalanPerjanjianJualBeliEntry(
    EntryCheck& check, const PembatalanPerjanjianPengikatanJualBeliRawRecord& record,
    const LandBookTransferFamily& family)
{
    checkSaleAgreementEntry(check, record, family);
    if (!family.saleCancellationLink)
        return;
    // For stored(), an absent or an empty deed list ends the check here, so a cancellation without
    // a deed gets no relation finding, even when its relation list is absent too.
    if (family.saleCancellationLinkNeedsDeed && (!record.rawAkta || record.rawAkta->isEmpty()))
        return;
    // Can be static, unlike the texts of the general cancellation, because no part of it depends
    // on the family.
    static const AgreementRelationTexts texts{
        QStringLiteral("Perjanjian Jual Beli yang dibatalkan oleh pembatalan Perjanjian Jual Beli belum terisi"),
        QStringLiteral("Pembatalan Perjanjian Jual Beli tidak terikat dengan Catatan Perjanjian Jual Beli"),
        QStringLiteral("PERJANJIAN PENGIKATAN JUAL BELI"),
        QStringLiteral("Pembatalan Perjanjian Jual Beli berelasi dengan "),
        QStringLiteral(" seharusnya Perjanjian Pengikatan Jual Beli"),
        QStringLiteral("Pembatalan Perjanjian Jual Beli berelasi dengan beberapa catatan")};
    checkAgreementRelation(check, record.rawCatatanRelasi, texts);
}

void checkLandBookEntryPembatalanPerjanjianPengikatanJualBeli(
    EntryCheck& check, const PembatalanPerjanjianPengikatanJualBeliRawRecord& record)
{
    checkPembatalanPerjanjianJualBeliEntry(check, record, LandBookTransferFamily::live());
}

void checkLandBookEntryKeteranganStatusTanah(EntryCheck& check,
                                             const SuratKeteranganPendaftaranTanahRawRecord& record)
{
    checkKeteranganStatusTanahEntry(check, record, LandBookTransferFamily::live());
}

// The start step, the letter and the labelled form check run in this order and none of them ends
// the function.
void checkKeteranganStatusTanahEntry(EntryCheck& check,
                                     const SuratKeteranganPendaftaranTanahRawRecord& record,
                                     const LandBookTransferFamily& family)
{
    checkRegisterNoteStart(check, record.rawDaftarIsian);
    EntryFindings& out = check.out();
    const auto& letter = record.rawSKPT;
    // An absent letter and one marked deleted with "1" count as the same thing. The purpose is
    // looked at only for a letter that remains, so a deleted letter without KEPERLUAN gives the
    // "Detail" finding alone.
    if (!letter || letter->STATUSHAPUS == QLatin1String("1"))
        out.add(QStringLiteral("Detail ") + out.type() + QStringLiteral(" belum terisi"),
                Category::Kelengkapan);
    else if (!letter->KEPERLUAN)
        out.add(QStringLiteral("Keperluan ") + out.type() + QStringLiteral(" belum terisi"),
                Category::Kelengkapan);
    checkRegisterNoteForms(check, record.rawDaftarIsian, QStringLiteral("SKPT ("), family);
}

void checkLandBookEntryPengecekanSertipikat(EntryCheck& check,
                                            const PengecekanSertipikatRawRecord& record)
{
    checkPengecekanSertipikatEntry(check, record, LandBookTransferFamily::live());
}

// The same start and form steps as the land-status letter, with no document of its own between
// them. The family matters here only through letterFormsExempt.
void checkPengecekanSertipikatEntry(EntryCheck& check, const PengecekanSertipikatRawRecord& record,
                                    const LandBookTransferFamily& family)
{
    checkRegisterNoteStart(check, record.rawDaftarIsian);
    checkRegisterNoteForms(check, record.rawDaftarIsian, QStringLiteral("Pengecekan ("), family);
}
