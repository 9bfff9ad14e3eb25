/*
 * Holds the blocks that entry rules are put together from: whether an entry has a land right,
 * whether signer fields are filled, and whether its basis documents exist and are complete. The
 * text factories give the wording of live and stored checks, and the field checks turn each
 * missing value into a finding through inParens. checkBasisDocuments picks a single kind of
 * document and hands its records to the matching field check. checkInheritanceBasis only prepares
 * settings and texts for it.
 */
#include "rules/kit/EntryBlocks.h"

#include "rules/kit/EntryCheck.h"
#include "rules/kit/EntryTexts.h"

void checkEntryHasNoLandRight(EntryFindings& out, const std::optional<QList<LandRight>>& rights,
                              const QString& head)
{
    if (!rights)
        return;
    // Stops at the first match, so an entry with several rights still gets one finding.
    for (const LandRight& r : *rights) {
        if (isNotDeletedRecord(r.STATUSHAPUS) && r.HAKATASTANAHID == out.entry().CATATANID) {
            out.add(head + QStringLiteral(") memiliki Hak Atas Tanah"), Category::Struktur);
            return;
        }
    }
}

// Asks the rights lookup of the check instead of scanning a list; the live argument decides which
// records count as live, and the wording comes from the lookup's own texts.
void checkEntryHasNoRight(EntryCheck& check, const QString& head, LiveRecordRule live)
{
    if (check.rights.liveRightOf(check.entry().CATATANID, live))
        check.out().add(head + check.rights.texts().held, Category::Struktur);
}

// Deleted rights are counted as well, as STATUSHAPUS is not consulted; an absent list counts as 0.
qsizetype landRightsOfEntry(const std::optional<QList<LandRight>>& rights, const QString& entryId)
{
    if (!rights)
        return 0;
    return std::count_if(rights->begin(), rights->end(),
                         [&](const LandRight& r) { return r.HAKATASTANAHID == entryId; });
}

namespace {
void addNoLandRightLink(EntryFindings& out, qsizetype rightsOfEntry)
{
    // Exactly one right satisfies the link; a count of 0 and a count of 2 give the same finding.
    if (rightsOfEntry != 1)
        out.add(QStringLiteral("Catatan ") + out.label() + QStringLiteral(" tidak memiliki hak atas tanah"),
                Category::Kelengkapan);
}
} // namespace

void checkEntryLandRightLink(EntryFindings& out, const std::optional<QList<LandRight>>& rights)
{
    addNoLandRightLink(out, landRightsOfEntry(rights, out.entry().CATATANID));
}

void checkEntryLandRightLink(EntryCheck& check, const std::optional<QList<LandRight>>& rights)
{
    const QString& id = check.entry().CATATANID;
    // The lookup's count is used only when rights is the very object landRights() points to. The
    // comparison is by address, so an equal copy is counted by a scan.
    addNoLandRightLink(check.out(), check.rights.landRights() == &rights
                                        ? check.rights.countOf(id)
                                        : landRightsOfEntry(rights, id));
}

// Tests only whether each value is present: a text that is there but empty passes. The three tests
// are independent, so a record can give three findings.
void checkSignerFields(FindingSink sink, const QString& label, const std::optional<QString>& name,
                       const std::optional<QString>& position, const std::optional<QString>& date)
{
    if (!name)
        sink.add(label + QStringLiteral(" belum dilengkapi nama penandatangan"), Category::Kelengkapan);
    if (!position)
        sink.add(label + QStringLiteral(" belum dilengkapi jabatan penandatangan"),
                 Category::Kelengkapan);
    if (!date)
        sink.add(label + QStringLiteral(" belum dilengkapi tanggal penandatanganan"),
                 Category::Kelengkapan);
}

namespace {
// Closes the parenthesis that the opening text leaves open: "Nomor Surat (" with sequence text 3
// becomes "Nomor Surat (3) belum terisi".
QString inParens(const EntryFindings& out, const QString& opening)
{
    return opening + out.sequenceText() + QStringLiteral(") belum terisi");
}
} // namespace

LetterTexts LetterTexts::live()
{
    return {QStringLiteral("Tipe Surat ("), QStringLiteral("Nomor Surat ("),
            QStringLiteral("Tanggal Surat ("), QStringLiteral("Penanda Tangan surat ("),
            QStringLiteral("Surat belum memiliki selaku (")};
}

LetterTexts LetterTexts::stored()
{
    LetterTexts t = live();
    // An empty type text switches off the finding on a missing TIPE in checkLetterFields.
    t.type.clear();
    return t;
}

DeedTexts DeedTexts::live()
{
    return {QStringLiteral("Nomor Akta ("), QStringLiteral("Tanggal Akta ("),
            QStringLiteral("Penanda Tangan akta ("), DeedSigner::NamaNotaris};
}

DeedTexts DeedTexts::stored()
{
    DeedTexts t = live();
    // Stored checks look for the deed's signer in PEMBUATDOKUMENID, live ones in NAMANOTARIS.
    t.signerField = DeedSigner::PembuatDokumenId;
    return t;
}

CourtRulingTexts CourtRulingTexts::live()
{
    return {QStringLiteral("Nomor Putusan Pengadilan ("),
            QStringLiteral("Tanggal Putusan Pengadilan ("),
            QStringLiteral("Penanda Tangan putusan pengadilan (")};
}

CourtRulingTexts CourtRulingTexts::namedByRulingTypeTexts()
{
    // These texts end without a parenthesis because checkCourtRulingFields puts the ruling's type
    // and the opening parenthesis after them; the final true turns that on.
    return {QStringLiteral("Nomor "), QStringLiteral("Tanggal "), QStringLiteral("Penanda Tangan "),
            true};
}

DecreeTexts DecreeTexts::live()
{
    return {QStringLiteral("Nomor Surat Keputusan ("), QStringLiteral("Tanggal Surat Keputusan ("),
            QStringLiteral("Penanda Tangan Surat Keputusan (")};
}

RegulationTexts RegulationTexts::live()
{
    return {QStringLiteral("Nomor Peraturan ("), QStringLiteral("Tanggal Peraturan ("),
            QStringLiteral("Uraian peraturan ("), QStringLiteral("Nama peraturan (")};
}

BasisTexts BasisTexts::live()
{
    return {LetterTexts::live(),
            DeedTexts::live(),
            CourtRulingTexts::live(),
            DecreeTexts::live(),
            RegulationTexts::live(),
            QStringLiteral(") memiliki alas hak lebih dari satu"),
            QStringLiteral(") tidak memiliki Akta/Penetapan Pengadilan/Surat Keputusan/Surat Pernyataan/Surat Keterangan/Keputusan Pengadilan"),
            {QStringLiteral("Tipe Surat ("), QStringLiteral("Nomor Surat "),
             QStringLiteral("Tanggal Surat "), QStringLiteral("Penanda Tangan surat "),
             QStringLiteral("Surat belum memiliki kedudukan pembuat surat / selaku (")}};
}

BasisTexts BasisTexts::stored()
{
    BasisTexts t = live();
    t.letters = LetterTexts::stored();
    t.deeds = DeedTexts::stored();
    // The empty first text leaves out the finding on the type, and true has the letter's own type
    // inserted into the other texts.
    t.inheritanceLetters = {QString(), QStringLiteral("Nomor Surat "), QStringLiteral("Tanggal Surat "),
                            QStringLiteral("Penanda Tangan surat"), QStringLiteral("Surat "), true,
                            QStringLiteral("belum memiliki selaku (")};
    return t;
}

void checkLetterFields(EntryFindings& out, const Letter& letter, const LetterTexts& t)
{
    // A letter without a type is named by the empty text.
    const QString type = t.namedByLetterType ? letter.TIPE.value_or(QString()) : QString();
    // With naming on, a letter of type X without a number gives "Nomor Surat X(3) belum terisi"
    // for sequence text 3; without a type it reads "Nomor Surat (3) belum terisi".
    const QString named = t.namedByLetterType ? type + QLatin1Char('(') : QString();
    if (!t.type.isEmpty() && !letter.TIPE)
        out.add(inParens(out, t.type), Category::Kelengkapan);
    if (isMissingText(letter.NOMOR))
        out.add(inParens(out, t.number + named), Category::Kelengkapan);
    if (isMissingText(letter.TANGGAL))
        out.add(inParens(out, t.date + named), Category::Kelengkapan);
    if (isMissingText(letter.PEMBUATDOKUMEN))
        out.add(inParens(out, t.signer + named), Category::Kelengkapan);
    if (isMissingText(letter.SELAKU)) {
        const QString opening = t.namedByLetterType ? t.capacity + type + t.capacityAfterType
                                                    : t.capacity;
        // The capacity text already says what is lacking, so only the parenthesis is closed here
        // and inParens, which would add "belum terisi", is not used.
        out.add(opening + out.sequenceText() + QLatin1Char(')'), Category::Kelengkapan);
    }
}

void checkDeedFields(EntryFindings& out, const Deed& deed, const DeedTexts& t)
{
    if (isMissingText(deed.NOMOR))
        out.add(inParens(out, t.number), Category::Kelengkapan);
    if (isMissingText(deed.TANGGAL))
        out.add(inParens(out, t.date), Category::Kelengkapan);
    // Only the field chosen by signerField is looked at; a value in the other one does not count.
    const auto& who = t.signerField == DeedSigner::NamaNotaris ? deed.NAMANOTARIS
                                                               : deed.PEMBUATDOKUMENID;
    if (isMissingText(who))
        out.add(inParens(out, t.signer), Category::Kelengkapan);
}

void checkCourtRulingFields(EntryFindings& out, const CourtRuling& ruling,
                            const CourtRulingTexts& t)
{
    // A ruling without a type is called "Amar Pengadilan", so a missing number reads "Nomor Amar
    // Pengadilan (2) belum terisi" for sequence text 2.
    const QString named = t.namedByRulingType
                              ? ruling.TIPE.value_or(QStringLiteral("Amar Pengadilan")) + QStringLiteral(" (")
                              : QString();
    if (isMissingText(ruling.NOMOR))
        out.add(inParens(out, t.number + named), Category::Kelengkapan);
    if (isMissingText(ruling.TANGGAL))
        out.add(inParens(out, t.date + named), Category::Kelengkapan);
    if (isMissingText(ruling.PEMBUATDOKUMEN))
        out.add(inParens(out, t.signer + named), Category::Kelengkapan);
}

void checkDecreeFields(EntryFindings& out, const Decree& decree, const DecreeTexts& t)
{
    if (isMissingText(decree.NOMOR))
        out.add(inParens(out, t.number), Category::Kelengkapan);
    if (isMissingText(decree.TANGGAL))
        out.add(inParens(out, t.date), Category::Kelengkapan);
    // The signer of a decree is read from NAMAPEGAWAI, not from PEMBUATDOKUMEN as for letters and
    // rulings.
    if (isMissingText(decree.NAMAPEGAWAI))
        out.add(inParens(out, t.signer), Category::Kelengkapan);
}

void checkRegulationFields(EntryFindings& out, const Regulation& regulation,
                           const RegulationTexts& t)
{
    if (isMissingText(regulation.NOMOR))
        out.add(inParens(out, t.number), Category::Kelengkapan);
    if (isMissingText(regulation.TANGGAL))
        out.add(inParens(out, t.date), Category::Kelengkapan);
    if (isMissingText(regulation.TENTANG))
        out.add(inParens(out, t.subject), Category::Kelengkapan);
    if (isMissingText(regulation.NAMAKETENTUAN))
        out.add(inParens(out, t.name), Category::Kelengkapan);
}

namespace {

// True for a list that exists even if it is empty. This decides which kind is examined, while
// filled, which needs at least one record, decides whether a rival counts.
bool present(const BasisDocuments& d, BasisKind k)
{
    switch (k) {
    case BasisKind::Letters: return d.letters.has_value();
    case BasisKind::Deeds: return d.deeds.has_value();
    case BasisKind::CourtRulings: return d.courtRulings.has_value();
    case BasisKind::Decrees: return d.decrees.has_value();
    case BasisKind::Regulations: return d.regulations.has_value();
    }
    return false;
}

bool filled(const BasisDocuments& d, BasisKind k)
{
    switch (k) {
    case BasisKind::Letters: return d.letters && !d.letters->isEmpty();
    case BasisKind::Deeds: return d.deeds && !d.deeds->isEmpty();
    case BasisKind::CourtRulings: return d.courtRulings && !d.courtRulings->isEmpty();
    case BasisKind::Decrees: return d.decrees && !d.decrees->isEmpty();
    case BasisKind::Regulations: return d.regulations && !d.regulations->isEmpty();
    }
    return false;
}

// Each text starts with the parenthesis that closes the one left open by the head it is appended
// to.
const char* confirmation(BasisKind k)
{
    switch (k) {
    case BasisKind::Letters: return ") memiliki surat";
    case BasisKind::Deeds: return ") memiliki akta";
    case BasisKind::CourtRulings: return ") memiliki penetapan pengadilan";
    case BasisKind::Decrees: return ") memiliki surat keputusan";
    case BasisKind::Regulations: return ") memiliki peraturan";
    }
    return "";
}

} // namespace

// The first kind, in the fixed order below, that is both allowed and present settles the rule.
// Take letters present but empty and one deed, with deeds set as a rival of letters: the finding
// on several bases is added, then the passed confirmation for letters, no letter is checked, and
// the deed's fields are never looked at.
void checkBasisDocuments(EntryFindings& out, const BasisDocuments& docs,
                         const BasisSettings& settings, const BasisTexts& texts)
{
    // A copy, so that the signer field set for one rule does not alter the shared texts.
    DeedTexts deedTexts = texts.deeds;
    if (settings.deedSigner)
        deedTexts.signerField = *settings.deedSigner;
    static const BasisKind order[] = {BasisKind::Letters, BasisKind::Deeds,
                                      BasisKind::CourtRulings, BasisKind::Decrees,
                                      BasisKind::Regulations};
    // The order is part of the rule: moving a kind changes which documents have their fields
    // checked when several lists are present.
    for (BasisKind k : order) {
        if (!settings.kinds.contains(k) || !present(docs, k))
            continue;
        // A kind without an entry in rivals gets an empty list and so no finding. Rivals need not
        // be among the allowed kinds, and the break keeps it to one finding however many are
        // filled.
        for (BasisKind rival : settings.rivals.value(k)) {
            if (rival != k && filled(docs, rival)) {
                out.add(settings.head + settings.severalTexts.value(k, texts.severalBases),
                        Category::Kelengkapan);
                break;
            }
        }
        // Confirmed even when a rival was just reported, and also for an empty list. Head and
        // wording can be replaced per kind; otherwise the general head and the built-in text are
        // used.
        out.addPassed(settings.confirmationHeads.value(k, settings.head)
                          + settings.confirmations.value(k, QString::fromUtf8(confirmation(k))),
                      Category::Kelengkapan);
        switch (k) {
        case BasisKind::Letters:
            for (const Letter& l : *docs.letters)
                checkLetterFields(out, l, texts.letters);
            break;
        case BasisKind::Deeds:
            for (const Deed& d : *docs.deeds)
                checkDeedFields(out, d, deedTexts);
            break;
        case BasisKind::CourtRulings:
            for (const CourtRuling& r : *docs.courtRulings)
                checkCourtRulingFields(out, r, texts.courtRulings);
            break;
        case BasisKind::Decrees:
            for (const Decree& d : *docs.decrees)
                checkDecreeFields(out, d, texts.decrees);
            break;
        case BasisKind::Regulations:
            for (const Regulation& r : *docs.regulations)
                checkRegulationFields(out, r, texts.regulations);
            break;
        }
        return;
    }
    // Reached only when no allowed kind has a list at all; an empty list is enough to prevent this
    // finding.
    out.add(settings.head + settings.noneText.value_or(texts.none), Category::Kelengkapan);
}

void checkBasisDocuments(EntryCheck& check, const BasisDocuments& docs,
                         const BasisSettings& settings)
{
    // Uses the basis texts of the check's own text set, so the caller supplies only documents and
    // settings.
    checkBasisDocuments(check.out(), docs, settings, check.textSet().basis);
}

void checkInheritanceBasis(EntryCheck& check, const BasisDocuments& docs)
{
    checkInheritanceBasis(check, docs, check.textSet().basis.inheritanceLetters);
}

// The letter texts are a parameter so that a rule can bring its own wording; the overload above
// passes those of the check's text set.
void checkInheritanceBasis(EntryCheck& check, const BasisDocuments& docs,
                           const LetterTexts& letters)
{
    BasisSettings s;
    s.head = check.out().stemHead(QStringLiteral("Waris ("));
    s.kinds = {BasisKind::Letters, BasisKind::Deeds, BasisKind::CourtRulings};
    // Court rulings need no rivals, since they are reached only when the letter and deed lists are
    // both absent. With deeds and rulings filled and no letter list, deeds are chosen and the
    // ruling is reported as a further basis.
    s.rivals = {{BasisKind::Letters, {BasisKind::CourtRulings, BasisKind::Deeds}},
                {BasisKind::Deeds, {BasisKind::CourtRulings}}};
    s.noneText = QStringLiteral(") tidak memiliki Akta/Amar Pengadilan/Surat");
    // Set explicitly, so the notary's name is required even where the text set names
    // PembuatDokumenId as the signer field.
    s.deedSigner = DeedSigner::NamaNotaris;
    s.confirmations = {{BasisKind::CourtRulings, QStringLiteral(") memiliki amar pengadilan")}};
    // Letters and rulings are replaced in a copy, leaving the text set as it was for the rules
    // that run later.
    BasisTexts texts = check.textSet().basis;
    texts.letters = letters;
    texts.courtRulings = CourtRulingTexts::namedByRulingTypeTexts();
    checkBasisDocuments(check.out(), docs, s, texts);
}
