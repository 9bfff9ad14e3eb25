/*
 * Checks the mortgage-book entries that alter a recorded mortgage right: a data change, a roya,
 * four creditor changes and two transfers proven by letters. The creditor changes run through one
 * coroutine and differ only in a row of texts; the two transfers share one letter check in the
 * same way. Each check writes its verdicts to the findings behind check.out(). Where land-right
 * links are judged, that task is awaited before the signer and deed checks, so the verdicts keep a
 * fixed order. The coroutines own their arguments by value, while the plain checks borrow theirs
 * by reference.
 */
#include "rules/mortgage/MortgageBookEntryRules.h"

#include "models/BookDetails.h"
#include "rules/kit/ChangeBlocks.h"
#include "rules/kit/EntryBlocks.h"
#include "rules/kit/MortgageBlocks.h"

namespace {

// Begins with the closing bracket because the stems it is joined to end in " (", with the entry's
// number between them.
const QString kOnMortgageBook = QStringLiteral(") tidak memiliki catatan pada Buku Tanah HT");
const QString kIssueDateOnMortgageBook =
    QStringLiteral(") belum dilengkapi tanggal penerbitan pada Buku Tanah Hak Tanggungannya");

// The type of the book's first entry with the id; none when that entry has no type or the
// book has no such entry (either is named "Tanpa tipe").
std::optional<QString> mortgageBookEntryType(const EntryCheck& check, const QString& id)
{
    // Reads the handle as a MortgageBookDetail, so the check passed in must belong to a mortgage
    // book.
    const RegisterEntry* e = check.firstBookEntry(check.book.as<MortgageBookDetail>().rawCatatan, id);
    return e ? e->TIPE : std::nullopt;
}

// The link rules: every live link counts, the holders of every mortgage right of the record
// are fetched together; the verdict names the entry, a right without holders the entry that
// made it.
QCoro::Task<void> checkMortgageChangeLinks(EntryCheck check,
                                           std::optional<QList<MortgagedLandRight>> links,
                                           std::optional<QList<MortgageRight>> rights,
                                           QString stem, HolderFiling filing)
{
    MortgageLinkSettings settings;
    settings.label = stem;
    settings.counted = CountedLinkTexts::mortgageRights();
    settings.holderTypeText = mortgageBookEntryType(check, check.entry().CATATANID);
    const EntryCheck& lookup = check;
    // Capturing the reference by value copies the whole EntryCheck, so the callback stays valid
    // after settings has been moved away. HAKTANGGUNGANID serves as an entry id here: the book
    // entry with that id is the one that made the right.
    settings.noHoldersTypeOf = [lookup](const MortgageRight& right) {
        return mortgageBookEntryType(lookup, right.HAKTANGGUNGANID);
    };
    // From here on links, rights, settings and filing are moved from and must not be read again,
    // so settings has to be complete before this call.
    auto linked = checkMortgageLandRightLinks(check, std::move(links), std::move(rights),
                                              std::move(settings), std::move(filing));
    co_await std::move(linked);
}

// The one deed of a mortgage change; its maker read from PEMBUATDOKUMENID whoever made it.
MortgageDeedSettings mortgageChangeDeed(const QString& noDeed, const QString& word,
                                        const QString& maker, const char* type,
                                        const QString& mismatch)
{
    // Builds the labels from two words, since the finding for a missing deed may name something
    // other than the deed. For cessie, noDeed "Catatan Cessie" gives "Catatan Cessie (", while
    // word "Cessie" gives "Akta Cessie (" and "Nomor Akta Cessie (".
    MortgageDeedSettings deed;
    deed.absentLabel = noDeed + QStringLiteral(" (");
    deed.emptyLabel = QStringLiteral("Akta ") + word + QStringLiteral(" (");
    // Copied from emptyLabel, so it must stay below that line; no deed in the list and too many
    // deeds open with the same words.
    deed.severalLabel = deed.emptyLabel;
    deed.numberLabel = QStringLiteral("Nomor Akta ") + word + QStringLiteral(" (");
    deed.dateLabel = QStringLiteral("Tanggal Akta ") + word + QStringLiteral(" (");
    deed.makerLabel = maker + QStringLiteral(" (");
    // Set to Notary for the PPAT deed of a data change too; the maker label passed in is what
    // tells the two apart in the findings.
    deed.maker = MortgageDeedMaker::Notary;
    deed.makerField = DeedSigner::PembuatDokumenId;
    deed.expectedType = QString::fromLatin1(type);
    deed.mismatch = mismatch;
    return deed;
}

// The texts by which a creditor change differs from the others.
struct CreditorChangeTexts {
    // Kept without the opening bracket, which checkMortgageCreditorChange adds; the labels inside
    // deed already end in it.
    QString stem;     // S
    QString recorded; // Q
    MortgageDeedSettings deed;
};

// Judges the forms, the links, the signer and then the deed. The arguments are taken by value
// because checkCreditorChangeOf returns this task at once, and its own locals are gone while the
// coroutine may still be suspended.
QCoro::Task<void> checkMortgageCreditorChange(EntryCheck check, CessieRawRecord record,
                                              CreditorChangeTexts texts)
{
    EntryFindings& out = check.out();
    checkRegistryFormListPresent(out, record.rawDaftarIsian, out.head());
    const QString stem = texts.stem + QStringLiteral(" (");
    // The record's lists are copied here, not moved, because record is read again after the await.
    auto links = checkMortgageChangeLinks(check, record.rawHTHat, record.rawHakTanggungan, stem,
                                          holderFilingOf<CessieRawRecord>(check));
    co_await std::move(links);
    // For a merger the braces hold "Merger (", the missing-entry text, "Catatan Merger (" and the
    // issue-date text; they are matched by position.
    checkMortgageBookEntrySigner(check, record.rawCatatan,
                                 {stem, kOnMortgageBook, texts.recorded + QStringLiteral(" ("),
                                  kIssueDateOnMortgageBook});
    checkMortgageEntryDeed(check, record.rawAkta, texts.deed);
}

// Inheritance and court orders: the texts of their letters.
struct TransferLetterTexts {
    QString noLetter; // stem + URUTAN + the rest
    QString noLetterEnd;
    // Used for a list that is present but empty: "Surat waris (" with URUTAN 3 becomes "Surat
    // waris (3) harus terisi".
    QString emptyStem;
    QString number; // opening + URUTAN + ") belum terisi"
    QString date;
    QString maker;
    // Must be in upper case, since the letter's type is upper-cased before the comparison.
    const char* type;
    QString mismatch;    // stem + URUTAN + mismatchEnd + the letter's TIPE
    QString mismatchEnd;
};

// Judges the forms first, whatever the state of the letters. An absent list and an empty list get
// different findings and both end the check; otherwise each letter is judged by itself, so two
// letters of a wrong type give two mismatch findings.
void checkMortgageTransferLetters(EntryCheck& check, const LelangRawRecord& record,
                                  const TransferLetterTexts& t)
{
    EntryFindings& out = check.out();
    checkRegistryFormListPresent(out, record.rawDaftarIsian, out.head());
    if (!record.rawSurat) {
        out.add(out.stemHead(t.noLetter) + t.noLetterEnd, Category::Kelengkapan);
        return;
    }
    if (record.rawSurat->isEmpty()) {
        out.add(out.stemHead(t.emptyStem) + QStringLiteral(") harus terisi"), Category::Kelengkapan);
        return;
    }
    LetterTexts fields;
    fields.number = t.number;
    fields.date = t.date;
    fields.signer = t.maker;
    fields.capacity = QStringLiteral("Surat belum memiliki selaku (");
    const QString expected = QString::fromLatin1(t.type);
    for (const Letter& letter : *record.rawSurat) {
        checkLetterFields(out, letter, fields);
        // A letter without a type is of the empty type.
        const QString type = letter.TIPE.value_or(QString());
        // Case is ignored in the comparison, but the finding quotes the type as recorded. With
        // "LCOU" expected, "lcou" passes, and "Sk" on entry 3 gives "Tipe Putusan Pengadilan (3)
        // tidak sesuai, seharusnya LCOU tetapi terdata Sk".
        if (type.toUpper() != expected)
            out.add(out.stemHead(t.mismatch) + t.mismatchEnd + type, Category::Struktur);
    }
}

} // namespace

// Shares the link, signer and deed blocks with the creditor changes, but first demands that the
// entry made no live right and ends with the link to the book record.
QCoro::Task<void> checkMortgageBookEntryPerubahanData(EntryCheck check, HakTanggunganRawRecord record)
{
    EntryFindings& out = check.out();
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    // Already ends in the bracket, as checkMortgageChangeLinks expects; nothing adds one later on
    // this path.
    const QString stem = QStringLiteral("Hak Tanggungan (");
    auto links = checkMortgageChangeLinks(check, record.rawHTHat, record.rawHakTanggungan, stem,
                                          holderFilingOf<HakTanggunganRawRecord>(check));
    co_await std::move(links);
    checkMortgageBookEntrySigner(check, record.rawCatatanHT,
                                 {stem, QStringLiteral(") tidak memiliki catatan pertama pada Buku Tanah HT"),
                                  QStringLiteral("Buku Tanah Hak Tanggungan ("), kIssueDateOnMortgageBook});
    MortgageDeedSettings deed = mortgageChangeDeed(
        QStringLiteral("Hak Tanggungan"), QStringLiteral("Hak Tanggungan"),
        QStringLiteral("PPAT pembuat Akta Hak Tanggungan"), "AKTA HAK TANGGUNGAN",
        QStringLiteral("Tipe Akta Hak Tanggungan tidak sesuai, seharusnya Akta Hak Tanggungan tetapi terdata "));
    checkMortgageEntryDeed(check, record.rawAkta, deed);
    // Passes on only whether the book record is present; its contents are not read here.
    checkMortgageBookRecordLink(check, record.rawBukuTanahHT.has_value(),
                                {stem, QStringLiteral(") tidak memiliki Buku Tanah Hak Tanggungan"),
                                 QStringLiteral("Buku Tanah Hak Tanggungan (")});
}

// Needs no fetch in its own steps and so is a plain function. Most gaps are reported and the check
// goes on; only an absent link list ends it early, which also leaves out the verdict on the
// related note.
void checkMortgageBookEntryRoya(EntryCheck& check, const RoyaRawRecord& record)
{
    EntryFindings& out = check.out();
    if (!record.rawSurat)
        out.add(out.head() + QStringLiteral(") tidak memiliki surat roya"), Category::Struktur);
    checkRegistryFormListPresent(out, record.rawDaftarIsian, out.head());
    checkEntryHasNoRight(check, out.head(), LiveRecordRule::AbsentOrZero);
    const QString stem = out.stemHead(QStringLiteral("Roya ("));
    if (!record.rawHTHat) {
        out.add(stem + QStringLiteral(") tidak terikat ke hak tanggungan"), Category::Struktur);
        return;
    }
    // none_of is true for an empty list, so no links and nothing but deleted links get the same
    // finding. One live link among several deleted ones is enough to avoid it.
    if (std::none_of(record.rawHTHat->begin(), record.rawHTHat->end(),
                     [](const MortgagedLandRight& l) { return isNotDeletedRecord(l.STATUSHAPUS); }))
        out.add(stem + QStringLiteral(") tidak terikat hak tanggungan"), Category::Struktur);
    const QString noted = out.stemHead(QStringLiteral("Catatan Roya ("));
    // Gives a verdict either way: a present relation is recorded as passed, not passed over in
    // silence.
    if (record.rawCatatanRelasi)
        out.addPassed(noted + QStringLiteral(") terikat catatan hak tanggungan"), Category::Struktur);
    else
        out.add(noted + QStringLiteral(") tidak terikat catatan hak tanggungan"), Category::Struktur);
}

namespace {

// The texts by which the four creditor changes differ, as their table gives them.
struct CreditorChangeRow {
    // The fields are plain pointers to literals; checkCreditorChangeOf turns them into QString
    // when an entry is checked.
    const char* stem;     // S
    const char* recorded; // Q
    const char* noDeed;
    const char* word;     // A
    const char* maker;
    // Held apart from word because it can't always be derived from it: the merger row has the word
    // "Merger" but the type "AKTA PELEBURAN".
    const char* type;
    const char* mismatch;
};

const CreditorChangeRow kGantiNama{"Ganti Nama Pemegang Hak Tanggungan", "Catatan Ganti Nama Pemegang Hak Tanggungan",
                                   "Ganti Nama", "Ganti Nama", "Notaris pembuat Akta Ganti Nama", "AKTA GANTI NAMA",
                                   "Tipe Akta Ganti Nama tidak sesuai, seharusnya Akta Ganti Nama tetapi terdata "};
const CreditorChangeRow kMerger{"Merger", "Catatan Merger", "Merger", "Merger", "Notaris pembuat Akta Merger",
                                "AKTA PELEBURAN",
                                "Tipe Akta Peleburan tidak sesuai, seharusnya Akta Peleburan tetapi terdata "};
const CreditorChangeRow kSubrogasi{"Subrogasi", "Catatan Subrogasi", "Subrogasi", "Subrogasi",
                                   "Notaris pembuat Akta Subrogasi", "AKTA SUBROGASI",
                                   "Tipe Akta Subrogasi tidak sesuai, seharusnya Akta Subrogasi tetapi terdata "};
const CreditorChangeRow kCessie{"Cessie", "Catatan Cessie", "Catatan Cessie", "Cessie", "Notaris pembuat Akta Cessie",
                                "AKTA CESSIE", "Tipe Akta Cessie tidak sesuai, seharusnya Akta Cessie tetapi terdata "};

// Not a coroutine itself: it reads the row in full, moves everything into the coroutine and
// returns its task, so the row reference isn't needed after the return.
QCoro::Task<void> checkCreditorChangeOf(EntryCheck check, CessieRawRecord record, const CreditorChangeRow& row)
{
    CreditorChangeTexts texts{QString::fromUtf8(row.stem), QString::fromUtf8(row.recorded),
                              mortgageChangeDeed(QString::fromUtf8(row.noDeed), QString::fromUtf8(row.word),
                                                 QString::fromUtf8(row.maker), row.type,
                                                 QString::fromUtf8(row.mismatch))};
    return checkMortgageCreditorChange(std::move(check), std::move(record), std::move(texts));
}

} // namespace

QCoro::Task<void> checkMortgageBookEntryGantiNamaPemegangHakTanggungan(EntryCheck check,
                                                                       CessieRawRecord record)
{
    return checkCreditorChangeOf(std::move(check), std::move(record), kGantiNama);
}

QCoro::Task<void> checkMortgageBookEntryMergerHakTanggungan(EntryCheck check, CessieRawRecord record)
{
    return checkCreditorChangeOf(std::move(check), std::move(record), kMerger);
}

QCoro::Task<void> checkMortgageBookEntrySubrogasi(EntryCheck check, CessieRawRecord record)
{
    return checkCreditorChangeOf(std::move(check), std::move(record), kSubrogasi);
}

QCoro::Task<void> checkMortgageBookEntryCessie(EntryCheck check, CessieRawRecord record)
{
    return checkCreditorChangeOf(std::move(check), std::move(record), kCessie);
}

void checkMortgageBookEntryPewarisanHakTanggungan(EntryCheck& check, const LelangRawRecord& record)
{
    // Nine values matched by position to TransferLetterTexts. Eight are QString, so two swapped
    // texts would still compile. The expected type also stands inside the last text, and both must
    // change together.
    checkMortgageTransferLetters(check, record,
                                 {QStringLiteral("Peralihan Karena Waris ("), QStringLiteral(") tidak memiliki surat waris"),
                                  QStringLiteral("Surat waris ("), QStringLiteral("Nomor surat waris ("),
                                  QStringLiteral("Tanggal surat waris ("), QStringLiteral("Pembuat surat waris ("),
                                  "SURAT KETERANGAN WARISAN", QStringLiteral("Tipe catatan waris ("),
                                  QStringLiteral(") tidak sesuai, seharusnya SURAT KETERANGAN WARISAN tetapi terdata ")});
}

void checkMortgageBookEntryPutusanPengadilan(EntryCheck& check, const LelangRawRecord& record)
{
    checkMortgageTransferLetters(check, record,
                                 {QStringLiteral("Peralihan Karena Putusan Pengadilan ("),
                                  QStringLiteral(") tidak memiliki Putusan Pengadilan"),
                                  QStringLiteral("Putusan Pengadilan ("), QStringLiteral("Nomor Putusan Pengadilan ("),
                                  QStringLiteral("Tanggal Putusan Pengadilan ("),
                                  QStringLiteral("Pejabat Pembuat Putusan Pengadilan ("), "LCOU",
                                  QStringLiteral("Tipe Putusan Pengadilan ("),
                                  QStringLiteral(") tidak sesuai, seharusnya LCOU tetapi terdata ")});
}
