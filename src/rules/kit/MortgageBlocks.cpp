/*
 * Supplies the mortgage text presets and checks what an entry's record says about its mortgage:
 * linked land rights, right holders, signer, deed, documents and book record. The longest path is
 * checkMortgageLandRightLinks, which judges the links and then runs one step per mortgage right.
 * In each step checkMortgageRightHolders judges the holders before the right's own fields are
 * tested. Steps write to lists of their own, which are joined in a fixed order once all have
 * ended. Wording that differs between families comes from the check's text set, labels mainly from
 * the settings.
 */
#include "rules/kit/MortgageBlocks.h"

#include "rules/kit/AwaitAll.h"
#include "rules/kit/EntryTexts.h"
#include "rules/kit/OwnerSource.h"

#include <exception>
#include <vector>

MortgageHolderTexts MortgageHolderTexts::live()
{
    return {OwnerTexts::mortgageHolders(), QStringLiteral("Data pemilik pada catatan "),
            QStringLiteral("Masih ditemukan data pemilik pada catatan "),
            QStringLiteral(" tidak memiliki pemilik"), QStringLiteral("pemilik")};
}

MortgageHolderTexts MortgageHolderTexts::stored()
{
    MortgageHolderTexts t = live();
    // Without this text an empty holder list does not end the holder check early; it goes on to
    // the completeness check like any other list.
    t.noOwners.reset();
    return t;
}

MortgageLinkTexts MortgageLinkTexts::live()
{
    // The texts begin with ")" because the label before them ends in " (" and URUTAN: TIPE "X"
    // with URUTAN 5 gives "X (5) tidak memiliki nilai". They are matched to the members by
    // position, so their order must follow the struct.
    return {QStringLiteral(") tidak memiliki hak atas tanah"),
            QStringLiteral(") tidak terikat hak atas tanah"),
            QStringLiteral(") terikat dengan satu hak atas tanah"),
            QStringLiteral(") terikat dengan beberapa hak atas tanah"),
            QStringLiteral(") tidak memiliki record hak tanggungan"),
            QStringLiteral(") tidak memiliki tipe mata uang"),
            QStringLiteral(") tidak memiliki nilai"),
            QStringLiteral(") tidak memiliki tanggal permulaan")};
}

MortgageLinkTexts MortgageLinkTexts::stored()
{
    MortgageLinkTexts t = live();
    t.severalAfterLabel = true;
    return t;
}

MortgageSignerTexts MortgageSignerTexts::live()
{
    return {QStringLiteral(") belum dilengkapi jabatan penandatangan"),
            QStringLiteral(") belum dilengkapi pejabat penandatangan")};
}

MortgageDeedTexts MortgageDeedTexts::live()
{
    return {QStringLiteral(") tidak memiliki akta"), QStringLiteral(") harus terisi"),
            QStringLiteral(") lebih dari satu"), QStringLiteral(") belum terisi"),
            QStringLiteral(") belum dilengkapi nama PPAT")};
}

MortgageTexts MortgageTexts::live()
{
    return {MortgageHolderTexts::live(), MortgageLinkTexts::live(), MortgageSignerTexts::live(),
            MortgageDeedTexts::live()};
}

MortgageTexts MortgageTexts::stored()
{
    // Signer and deed wording is shared with the live set; holders and links have stored presets
    // of their own.
    return {MortgageHolderTexts::stored(), MortgageLinkTexts::stored(), MortgageSignerTexts::live(),
            MortgageDeedTexts::live()};
}

QString mortgageLabel(const EntryFindings& out, const std::optional<QString>& stem)
{
    // Both forms leave the bracket open after URUTAN, so the text that follows has to close it.
    return stem ? out.stemHead(*stem) : out.head();
}

CountedLinkTexts CountedLinkTexts::mortgageRights()
{
    // The last two texts enclose the number of live links: with 3 of them the message ends in ")
    // terikat dengan 3 hak tanggungan".
    return {QStringLiteral(") tidak memiliki hak tanggungan"),
            QStringLiteral(") tidak terikat hak tanggungan"), QStringLiteral(") terikat dengan "),
            QStringLiteral(" hak tanggungan")};
}

QCoro::Task<void> checkLandBookMortgageHolders(EntryCheck check, MortgageRight right,
                                               std::optional<QString> typeText,
                                               std::function<void(const QList<Owner>&)> file,
                                               std::shared_ptr<QList<Finding>> sink)
{
    // Copied before the call because typeText is moved away in the same argument list.
    const std::optional<QString> noHolders = typeText;
    auto holders = checkMortgageRightHolders(std::move(check), std::move(right), std::move(typeText),
                                             noHolders, std::move(file), std::move(sink));
    co_await std::move(holders);
}

// Judges the holders of one right and leaves one finding in the sink on every path that returns.
// Holders are fetched by the right's two owner ids or taken from the copy kept with the right. A
// failed fetch, a missing copy or, where the text set has a wording for it, an empty list ends the
// check before completeness is judged.
QCoro::Task<void> checkMortgageRightHolders(EntryCheck check, MortgageRight right,
                                           std::optional<QString> typeText,
                                           std::optional<QString> noHoldersText,
                                           std::function<void(const QList<Owner>&)> file,
                                           std::shared_ptr<QList<Finding>> sink)
{
    const MortgageHolderTexts& texts = check.textSet().mortgage.holders;
    // Holder findings carry SEQUENCE 0, not the entry's URUTAN as the tests of the right do.
    const FindingSink out{sink.get(), 0};
    std::optional<QList<Owner>> holders;
    if (check.owners.isFetched()) {
        auto fetch = fetchOwners(check.owners.service, right.PEMILIKID, right.PEMILIKBERSAMAID);
        holders = co_await std::move(fetch);
        if (!holders) {
            out.add(fetchFailureText(texts.failureWord), Category::Sistem);
            co_return;
        }
    } else if (right.RAWPEMILIK) {
        holders = right.RAWPEMILIK;
    } else {
        // The version was kept without this right's holders: say so and go on with the check.
        out.add(QStringLiteral("Data pemilik hak tanggungan pada catatan ")
                    + typeText.value_or(QStringLiteral("Tanpa tipe"))
                    + QStringLiteral(" tidak ditemukan pada blok data"),
                Category::Kelengkapan);
        co_return;
    }
    if (holders->isEmpty() && texts.noOwners) {
        out.add(noHoldersText.value_or(QStringLiteral("Tanpa tipe ")) + *texts.noOwners,
                Category::Kelengkapan);
        co_return;
    }
    // Filing comes before the judgement, so incomplete holders are handed over too. Kept holders
    // are not filed again.
    if (check.owners.isFetched() && file)
        file(*holders);
    const OwnerCompleteness judged = checkOwnerCompleteness(*holders, texts.owners);
    const QString type = typeText.value_or(QStringLiteral("Tanpa tipe"));
    // A valid list still leaves a finding, marked as passed; an invalid one names its gaps in the
    // remarks.
    if (judged.valid)
        out.add(texts.validPrefix + type + QStringLiteral(" sudah valid"), Category::Kelengkapan, true);
    else
        out.add(texts.invalidPrefix + type + QStringLiteral(" yang tidak valid: ") + judged.remarks,
                Category::Kelengkapan);
}

namespace {

// One mortgage right: its holders into `holderSink`, then the routine's own tests into `sink`.
QCoro::Task<void> runMortgageRightStep(EntryCheck check, MortgageRight right,
                                       MortgageLinkSettings settings, HolderFiling filing,
                                       qsizetype index, std::shared_ptr<QList<Finding>> holderSink,
                                       std::shared_ptr<QList<Finding>> sink)
{
    std::function<void(const QList<Owner>&)> file;
    // The wrapper adds the right's index, which tells the receiver whose holders these are.
    // Without a filing function it stays empty, and the holder check tests for that.
    if (filing)
        file = [filing, index](const QList<Owner>& holders) { filing(index, holders); };
    // A per-right function, when set, decides the wording for a right without holders; the other
    // messages keep holderTypeText.
    const std::optional<QString> noHolders =
        settings.noHoldersTypeOf ? settings.noHoldersTypeOf(right) : settings.holderTypeText;
    // Check and right are passed as copies, not moved, since the tests after the wait still read
    // them.
    auto holders = checkMortgageRightHolders(check, right, settings.holderTypeText, noHolders,
                                             file, holderSink);
    co_await std::move(holders);
    if (!settings.tests)
        co_return;
    const MortgageStepTests& t = *settings.tests;
    const MortgageLinkTexts& texts = check.textSet().mortgage.links;
    const FindingSink out{sink.get(), check.out().sequence()};
    const QString label = check.out().stemHead(t.label);
    if (t.currency && !right.TIPEMATAUANGID)
        out.add(label + texts.currency, Category::Struktur);
    if (t.value && !right.NILAI)
        out.add(label + texts.value, Category::Struktur);
    // The book is asked whether it is electronic when the start date is absent and its test is on.
    // With no such function set the book counts as not electronic, and the gap is reported.
    if (t.startDate && !right.VALIDSEJAK
        && !(check.electronicCertificateBook && check.electronicCertificateBook()))
        out.add(label + texts.startDate, Category::Struktur);
}

} // namespace

// Goes from the link list to the rights, and ends at the first stage that settles the matter: no
// list, no live link, several live links where one is expected, or a missing rights list that
// counts as passed. Past these, the rights are checked and a passed finding about the binding
// closes the block, even when single rights had failing findings.
QCoro::Task<void> checkMortgageLandRightLinks(EntryCheck check,
                                             std::optional<QList<MortgagedLandRight>> links,
                                             std::optional<QList<MortgageRight>> rights,
                                             MortgageLinkSettings settings, HolderFiling filing)
{
    EntryFindings& out = check.out();
    const MortgageLinkTexts& texts = check.textSet().mortgage.links;
    const QString label = mortgageLabel(out, settings.label);
    const std::optional<CountedLinkTexts> counted = settings.counted;
    // An absent list is a failure for routines that count their links and a passed finding for the
    // others.
    if (!links) {
        if (counted)
            out.add(label + counted->absent, Category::Struktur);
        else
            out.addPassed(label + texts.noLinks, Category::Struktur);
        co_return;
    }
    // Links with STATUSHAPUS absent, "0" and "1" count as two live ones; the empty text counts as
    // deleted here.
    const auto live = std::count_if(links->begin(), links->end(), [](const MortgagedLandRight& l) {
        return isNotDeletedRecord(l.STATUSHAPUS);
    });
    if (live == 0) {
        out.add(label + (counted ? counted->unbound : texts.unbound), Category::Struktur);
        co_return;
    }
    // Counting routines accept any number of live links above zero, so several is a finding for
    // the others alone.
    if (live > 1 && !counted) {
        const bool afterLabel = texts.severalAfterLabel || settings.severalAfterLabel;
        out.add((afterLabel ? label : out.head()) + texts.several, Category::Struktur);
        co_return;
    }
    if (!rights && settings.recordLabel) {
        const QString noRecord = out.stemHead(*settings.recordLabel) + texts.noRecord;
        // When a missing record fails, the block goes on: the list is then taken as empty, no step
        // runs, and the closing passed finding is still added.
        if (!settings.missingRecordFails) {
            out.addPassed(noRecord, Category::Struktur);
            co_return;
        }
        out.add(noRecord, Category::Struktur);
    }
    // Without a rights list (routines without the record test) no step runs, as for an empty one.
    const QList<MortgageRight> all = rights.value_or(QList<MortgageRight>{});
    // Fetched holders: each right's holder finding and tests together, right by right.
    const bool holdersFirst = !check.owners.isFetched();
    std::vector<std::shared_ptr<QList<Finding>>> holderFound;
    std::vector<std::shared_ptr<QList<Finding>>> found;
    std::vector<QCoro::Task<void>> steps;
    for (qsizetype i = 0; i < all.size(); ++i) {
        // Each step gets its own list, so the order of the findings follows the rights and not
        // which request ends first. With fetched holders both pointers name the same list, which
        // is then appended once, in the second loop below.
        found.push_back(std::make_shared<QList<Finding>>());
        holderFound.push_back(holdersFirst ? std::make_shared<QList<Finding>>() : found.back());
        steps.push_back(runMortgageRightStep(check, all[i], settings, filing, i,
                                             holderFound.back(), found.back()));
    }
    // A failed step ends the block after the others, keeping what every step found.
    std::exception_ptr failure;
    // The exception is held back rather than let through, because the findings in the step lists
    // would otherwise be lost to the entry.
    try {
        auto every = awaitAll(std::move(steps));
        co_await std::move(every);
    } catch (...) {
        failure = std::current_exception();
    }
    // For two rights with kept holders the order is holders 1, holders 2, tests 1, tests 2; with
    // fetched holders it is holders 1, tests 1, holders 2, tests 2.
    if (holdersFirst)
        for (const auto& f : holderFound)
            out.sink().list->append(*f);
    for (const auto& f : found)
        out.sink().list->append(*f);
    // Rethrown after the lists are joined but before the closing finding, so a failed block never
    // reports its links as passed.
    if (failure)
        std::rethrow_exception(failure);
    if (counted)
        out.addPassed(label + counted->bound + QString::number(live) + counted->boundEnd,
                      Category::Struktur);
    else
        out.addPassed((settings.oneLabel ? out.stemHead(*settings.oneLabel) : label) + texts.one,
                      Category::Struktur);
}

// Without a book entry there is one finding and nothing else is tested. Otherwise date, position
// and signer are tested independently, so up to three findings can come from one entry.
void checkMortgageBookEntrySigner(EntryCheck& check, const std::optional<RegisterEntry>& bookEntry,
                                  const MortgageSignerSettings& settings)
{
    EntryFindings& out = check.out();
    if (!bookEntry) {
        out.add(mortgageLabel(out, settings.absentLabel) + settings.absentEnding, Category::Struktur);
        return;
    }
    const MortgageSignerTexts& texts = check.textSet().mortgage.signer;
    const QString label = mortgageLabel(out, settings.signerLabel);
    // An exemption lifts all three tests unless the settings rule it out; positionAlwaysTested
    // keeps the position test even for an exempt entry.
    const auto exempt = [&check, &settings] { return !settings.neverExempt && check.exempt(); };
    if (!exempt() && !bookEntry->TANGGALPENERBITAN)
        out.add(label + settings.dateEnding, Category::Kelengkapan);
    if ((settings.positionAlwaysTested || !exempt()) && !bookEntry->NAMAPEJABATPENERBITAN)
        out.add(label + texts.position, Category::Kelengkapan);
    if (!exempt() && !bookEntry->NAMAPEGAWAIPENERBITAN)
        out.add(label + texts.signer, Category::Kelengkapan);
}

// An absent list, an empty list and more than one deed each end the check with a single finding.
// With exactly one deed the tests below run on independently and collect every gap.
void checkMortgageEntryDeed(EntryCheck& check, const std::optional<QList<Deed>>& deeds,
                            const MortgageDeedSettings& s, bool ppatListPresent)
{
    EntryFindings& out = check.out();
    const MortgageDeedTexts& t = check.textSet().mortgage.deed;
    if (!deeds) {
        out.add(out.stemHead(s.absentLabel) + t.absent, Category::Kelengkapan);
        return;
    }
    if (deeds->isEmpty()) {
        out.add(out.stemHead(s.emptyLabel) + t.empty, Category::Kelengkapan);
        return;
    }
    if (deeds->size() > 1) {
        out.add(out.stemHead(s.severalLabel) + t.several, Category::Struktur);
        return;
    }
    // This gap does not end the check: the deed's own fields are still tested.
    if (s.ppatTested && !ppatListPresent)
        out.add(out.head() + t.ppatMissing, Category::Kelengkapan);
    const Deed& deed = deeds->first();
    if (isMissingText(deed.NOMOR))
        out.add(out.stemHead(s.numberLabel) + t.fieldMissing, Category::Kelengkapan);
    if (isMissingText(deed.TANGGAL))
        out.add(out.stemHead(s.dateLabel) + t.fieldMissing, Category::Kelengkapan);
    // A makerField that is set overrides maker. Any value of it other than NamaNotaris has
    // PEMBUATDOKUMENID tested instead of the notary's name.
    const bool notary = s.makerField ? *s.makerField == DeedSigner::NamaNotaris
                                     : s.maker == MortgageDeedMaker::Notary;
    if (isMissingText(notary ? deed.NAMANOTARIS : deed.PEMBUATDOKUMENID))
        out.add(out.stemHead(s.makerLabel) + t.fieldMissing, Category::Kelengkapan);
    const QString type = deed.TIPE.value_or(QString());
    // The stored type is upper-cased before comparing, so expectedType must be in upper case to
    // match at all. An absent TIPE is always a mismatch, and the message then ends after its fixed
    // text.
    if (!deed.TIPE || type.toUpper() != s.expectedType)
        out.add(s.mismatch + type, Category::Struktur);
}

void checkMortgageDocumentLink(EntryCheck& check, bool documentsPresent,
                               const std::optional<QString>& label)
{
    EntryFindings& out = check.out();
    // Documents that are present leave no finding, not even a passed one.
    if (!documentsPresent)
        out.add(mortgageLabel(out, label) + QStringLiteral(") tidak terikat dengan hak tanggungannya"),
                Category::Struktur);
}

void checkMortgageBookRecordLink(EntryCheck& check, bool bookPresent,
                                 const MortgageBookRecordTexts& texts)
{
    EntryFindings& out = check.out();
    // Unlike the document link, this check leaves a finding either way, each with its own label.
    if (bookPresent)
        out.addPassed(out.stemHead(texts.presentLabel) + QStringLiteral(") telah terisi"), Category::Struktur);
    else
        out.add(out.stemHead(texts.label) + texts.absentEnding, Category::Struktur);
}
