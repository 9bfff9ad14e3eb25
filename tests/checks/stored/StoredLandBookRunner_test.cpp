/*
 * Runs the stored-version check over land books built in memory and compares the findings it
 * gives, with a fresh sound book as the starting point. A test changes that book, passes it to
 * storedRunOf or straight to a StoredLandBookValidator, and then looks at the finding texts, their
 * order or the whole findings. The first tests settle what the steps report, also when a list is
 * absent from the version. The later ones settle how a run behaves: its own result list, its
 * pauses for the event loop, and the thread on which the version is freed.
 */
#include "checks/stored/StoredRunnerFixture.h"

#include <QThread>
#include <QTimer>

#include <QElapsedTimer>

#include <atomic>
#include <limits>

#include <gtest/gtest.h>

namespace {

// Builds an expected finding from a UTF-8 literal. Sequence 0 is the default because the book
// steps report under it; the one expected finding that differs, the relation of the right to its
// entry, passes -1.
Finding storedRunnerFinding(const char* message, Category category, bool passed, qint64 sequence = 0)
{
    return Finding(QString::fromUtf8(message), category, passed, sequence);
}

// Compares the complete list, so a finding that is added, lost, moved or given another category or
// sequence fails the test. The sound book is not free of failed findings: the three about the
// signer of the GS/SU belong to its normal result.
TEST(StoredLandBookRunner, SoundBookGivesEveryBookStepInOrder)
{
    // A named object, so it lives until the test ends; an unnamed temporary would be destroyed
    // before the book is built.
    const CipherSettings storedCipher;
    const auto S = Category::Struktur;
    const auto K = Category::Kelengkapan;
    const QList<Finding> expected{
        storedRunnerFinding("Indeks catatan sudah berurutan", S, true),
        storedRunnerFinding("Hak atas tanah berelasi dengan catatan, yaitu catatan Konversi (31 Januari 2020 - Sekarang)", K, true, -1),
        storedRunnerFinding("Hanya satu hak atas tanah masih aktif", S, true),
        storedRunnerFinding("Buku Tanah No. Seri: A1 (31 Januari 2020 -  sekarang) berelasi dengan catatan, yaitu catatan Konversi", S, true),
        storedRunnerFinding("Hanya ada satu buku tanah yang aktif", S, true),
        storedRunnerFinding("Buku tanah hanya memiliki satu dokumen pengukuran yang masih berlaku", S, true),
        storedRunnerFinding("Buku tanah memiliki satu surat ukur yang masih berlaku", S, true),
        storedRunnerFinding("Penandatangan GS/SU pada sertipikat tidak terisi", S, false),
        storedRunnerFinding("Tanggal penandatangan GS/SU pada sertipikat tidak terisi", S, false),
        storedRunnerFinding("Jabatan penandatangan GS/SU pada sertipikat tidak terisi", S, false),
        storedRunnerFinding("Buku tanah masih berlaku hanya memiliki satu persil", S, true),
        storedRunnerFinding("Data pemilik pada catatan Konversi sudah valid", K, true),
        storedRunnerFinding("Catatan pertama sudah terisi", S, true),
        storedRunnerFinding("Catatan pertama memiliki bukutanah", K, true),
        storedRunnerFinding("Asal hak telah terisi yaitu: Konversi", K, true),
    };
    EXPECT_EQ(storedRunOf(soundStoredBook()), expected);
}

// Shorthand for an entry that follows the opening entry 0. A null type would become a null string
// here, not an absent one, so the cases about an entry without a type call entry() with
// std::nullopt instead.
RegisterEntry storedLater(const char* name, qint64 sequence, const char* type)
{
    return entry(QString::fromUtf8(name), sequence, QString::fromUtf8(type));
}

// Ends the validity of the right's document, which makes the run treat the book as no longer in
// force; the findings then quote this day as 31 Januari 2024. The records in rawBukuTanah stay as
// they are. rawDokumenHak must hold a value.
void makeStoredBookDead(LandBookDetail& d)
{
    d.rawDokumenHak->VALIDSAMPAI = QStringLiteral("2024-01-31T00:00:00");
}

// Gives the first right its type and the document its end date, the two values the end-date step
// weighs together. The list of rights must hold at least one right.
void setStoredEnd(LandBookDetail& d, const char* rightType, const char* end)
{
    (*d.rawHakAtasTanah)[0].TIPE = QString::fromUtf8(rightType);
    // A null end leaves the fixture's value alone, which is how the case without an end gets its
    // finding.
    if (end)
        d.rawDokumenHak->BERAKHIRHAK = QString::fromUtf8(end);
}

// Only the start of the message: the run adds the type of the ending entry as that entry spells
// it, so "Pemecahan" and "PEMECAHAN" give different texts.
const QString storedKills = QStringLiteral("Buku tanah masih berlaku namun ada catatan yang mematikan buku tanah ini yaitu ");
const QString storedOver100 = QStringLiteral("Tanggal berakhirnya melebihi 100 tahun");
const QString storedRepeatedEnding = QStringLiteral("Terdapat catatan pendaftaran yang mematikan hak berkali kali");

// Each case names a change to the sound book, the messages that must then appear and those that
// must not; other messages are not judged. The last two cases belong together: with two entries
// numbered 0 the entry without a type gets no finding of its own, while with a single entry 0 the
// same kind of entry is reported.
TEST(StoredLandBookRunner, BookStepsByCase)
{
    const CipherSettings storedCipher;
    // The end-date cases show how the right's type decides. For Hak Guna Usaha, 2200-06-15 is
    // reported as more than 100 years away, but 9999-12-31, 2200-12-15 and 2200-03-31 are not:
    // month 12 or day 31 is enough on its own. Hak Guna Bangunan has no such exception, so
    // 9999-12-31 is reported there.
    const QList<StoredRunCase<LandBookDetail>> cases{
        {"sequences 0, 1, 2 are in order",
         [](LandBookDetail& d) { *d.rawCatatan += {storedLater("e1", 1, "CATATAN"), storedLater("e2", 2, "CATATAN")}; },
         {"Indeks catatan sudah berurutan"}, {"Indeks catatan belum berurutan"}},
        {"sequences 0, 1, 3 are not",
         [](LandBookDetail& d) { *d.rawCatatan += {storedLater("e1", 1, "CATATAN"), storedLater("e3", 3, "CATATAN")}; },
         {"Indeks catatan belum berurutan"}, {}},
        {"Hak Guna Usaha ending in June 2200",
         [](LandBookDetail& d) { setStoredEnd(d, "Hak Guna Usaha", "2200-06-15T00:00:00"); }, {storedOver100}, {}},
        {"Hak Guna Usaha ending on the last day of 9999",
         [](LandBookDetail& d) { setStoredEnd(d, "Hak Guna Usaha", "9999-12-31T00:00:00"); }, {}, {storedOver100}},
        {"Hak Guna Usaha ending in any December",
         [](LandBookDetail& d) { setStoredEnd(d, "Hak Guna Usaha", "2200-12-15T00:00:00"); }, {}, {storedOver100}},
        {"Hak Guna Usaha ending on a 31st",
         [](LandBookDetail& d) { setStoredEnd(d, "Hak Guna Usaha", "2200-03-31T00:00:00"); }, {}, {storedOver100}},
        {"Hak Guna Bangunan ending on the last day of 9999",
         [](LandBookDetail& d) { setStoredEnd(d, "Hak Guna Bangunan", "9999-12-31T00:00:00"); }, {storedOver100}, {}},
        {"Hak Guna Bangunan without an end",
         [](LandBookDetail& d) { setStoredEnd(d, "Hak Guna Bangunan", nullptr); },
         {"Tanggal berakhirnya hak belum terisi"}, {}},
        {"Hak Milik with an end",
         [](LandBookDetail& d) { setStoredEnd(d, "Hak Milik", "2050-01-01T00:00:00"); },
         {"Buku tanah ini seharusnya tidak memiliki tanggal berakhirnya hak"}, {}},
        {"a live book split by its entry 1",
         [](LandBookDetail& d) { *d.rawCatatan += storedLater("e1", 1, "Pemecahan"); }, {storedKills + "Pemecahan"}, {}},
        {"a live book names the first ending entry that was not restored",
         [](LandBookDetail& d) {
             // This entry comes first and would end the book, but its restored status makes the
             // run pass over it, so the message names entry 2.
             RegisterEntry restored = storedLater("e1", 1, "PEMECAHAN");
             restored.STATUSPEMULIHAN = QStringLiteral("1");
             *d.rawCatatan += {restored, storedLater("e2", 2, "PENGGABUNGAN")};
         },
         {storedKills + "PENGGABUNGAN"}, {storedKills + "PEMECAHAN"}},
        {"a live book changed by an entry that opened no book record",
         [](LandBookDetail& d) { *d.rawCatatan += storedLater("e1", 1, "PERUBAHAN HAK"); },
         {storedKills + "PERUBAHAN HAK", "Buku tanah masih berlaku"}, {}},
        {"a dead book with only its opening entry",
         [](LandBookDetail& d) { makeStoredBookDead(d); }, {"Buku tanah tidak memiliki catatan pendaftaran"}, {}},
        {"a dead book without an ending entry",
         [](LandBookDetail& d) {
             // The extra entry matters: with the opening entry alone a dead book is reported as
             // having no registration entry, and only with a later one does the run report that
             // none of them ends the book.
             makeStoredBookDead(d);
             *d.rawCatatan += storedLater("e1", 1, "JUAL BELI");
         },
         {"Buku tanah tidak berlaku sejak 31 Januari 2024 tetapi tidak ditemukan catatan yang mematikan"}, {}},
        {"a dead book ended by a split",
         [](LandBookDetail& d) {
             // The same dead book as before, but PEMECAHAN is a type that ends a book, so the end
             // on 31 Januari 2024 is explained.
             makeStoredBookDead(d);
             *d.rawCatatan += storedLater("e1", 1, "PEMECAHAN");
         },
         {"Buku tanah tidak berlaku sejak 31 Januari 2024"}, {}},
        {"a dead book renewed",
         [](LandBookDetail& d) {
             // A renewal takes a dead book out of all three dead-book messages, the one for an
             // explained end included.
             makeStoredBookDead(d);
             *d.rawCatatan += storedLater("e1", 1, "PEMBARUAN HAK");
         },
         {},
         {"Buku tanah tidak berlaku sejak 31 Januari 2024", "Buku tanah tidak memiliki catatan pendaftaran",
          "Buku tanah tidak berlaku sejak 31 Januari 2024 tetapi tidak ditemukan catatan yang mematikan"}},
        {"two entries that end the book, one of them restored",
         [](LandBookDetail& d) {
             // These are the same two entries as in the live case above. A restored entry is
             // passed over when the ending entry is named, yet it still counts towards the
             // repeated ending, so one book gives both findings.
             RegisterEntry restored = storedLater("e1", 1, "PEMECAHAN");
             restored.STATUSPEMULIHAN = QStringLiteral("1");
             *d.rawCatatan += {restored, storedLater("e2", 2, "PENGGABUNGAN")};
         },
         {storedRepeatedEnding}, {}},
        {"a waqf and a change of right are no repeated ending",
         [](LandBookDetail& d) { *d.rawCatatan += {storedLater("e1", 1, "WAKAF"), storedLater("e2", 2, "PERUBAHAN HAK")}; },
         {}, {storedRepeatedEnding}},
        {"a parent right without its entry type",
         [](LandBookDetail& d) { d.rawHakInduk = QList<RightsDocument>{RightsDocument{}}; },
         {"Catatan Hak Induk Tidak Memiliki Tipe"}, {}},
        {"no parent-right list",
         [](LandBookDetail& d) { d.rawHakInduk.reset(); }, {"Indeks catatan sudah berurutan"},
         {"Catatan Hak Induk Tidak Memiliki Tipe"}},
        {"two entries 0: no entry rule runs",
         [](LandBookDetail& d) {
             *d.rawCatatan += {entry(QStringLiteral("e0b"), 0, QStringLiteral("Konversi")),
                               entry(QStringLiteral("e2"), 2, std::nullopt)};
         },
         {"Catatan ke 0 tidak ditemukan"}, {"Tipe catatan tidak boleh kosong"}},
        {"one entry 0: every later entry goes through the table",
         [](LandBookDetail& d) { *d.rawCatatan += entry(QStringLiteral("e1"), 1, std::nullopt); },
         {"Tipe catatan tidak boleh kosong"}, {"Catatan ke 0 tidak ditemukan"}},
    };
    for (const StoredRunCase<LandBookDetail>& c : cases) {
        // A new book for each case keeps one case's change out of the next.
        LandBookDetail d = soundStoredBook();
        c.change(d);
        expectStoredRunCase(c, messages(storedRunOf(std::move(d))));
    }
}

// Document type BT8 adds a check of the wakifs to that of the right owners. Both give the same
// text, so the test can tell them apart only by position: the sound book has this message once,
// directly before the first-entry message, and here it must stand there twice.
TEST(StoredLandBookRunner, WaqfOwnersComeAfterTheOwnersAndBeforeTheFirstEntry)
{
    const CipherSettings storedCipher;
    LandBookDetail d = soundStoredBook();
    d.rawDokumenHak->TIPEDOKUMENID = QStringLiteral("BT8");
    const QStringList got = messages(storedRunOf(std::move(d)));
    const qsizetype owners = got.indexOf(QStringLiteral("Data pemilik pada catatan Konversi sudah valid"));
    // indexOf gives -1 when the text is absent, and the offsets below would then read the wrong
    // findings, so the test stops here.
    ASSERT_GE(owners, 0);
    // The right owners and the wakifs of the same right: both pass, one after the other.
    EXPECT_EQ(got.at(owners + 1), QStringLiteral("Data pemilik pada catatan Konversi sudah valid"));
    EXPECT_EQ(got.at(owners + 2), QStringLiteral("Catatan pertama sudah terisi"));
}

// A version without a list the run reads gives one finding for it, skips only the steps that
// read it, and shows the rest (the run used to throw and show nothing).
TEST(StoredLandBookRunner, VersionWithoutAListGivesItsFindingAndTheRestRuns)
{
    const CipherSettings storedCipher;
    using Drop = void (*)(LandBookDetail&);
    // Each of these texts stands for one step: its presence shows that the step ran, its absence
    // that the step was skipped.
    const QString registryForms = QStringLiteral("Daftar isian belum diinput");
    const QString owners = QStringLiteral("Data pemilik pada catatan Konversi sudah valid");
    const QString firstEntry = QStringLiteral("Catatan pertama sudah terisi");
    const QString parcel = QStringLiteral("Buku tanah masih berlaku hanya memiliki satu persil");
    const QString oneRight = QStringLiteral("Hanya satu hak atas tanah masih aktif");
    // Comes from the rule for the BLOKIR entry added below, whose record the version does not
    // hold. It therefore shows that the run still reached the later entries.
    const QString blocked = QStringLiteral("Data catatan BLOKIR (1) tidak ditemukan pada blok data");
    // One list taken away and its effect. Steps named in neither still nor skipped are not judged
    // by the case: dropping rawCatatan, for instance, says nothing here about the parcel step.
    struct MissingListCase {
        const char* name;
        Drop drop;
        const char* missing;
        QStringList still;   // steps that do not read the list
        QStringList skipped; // steps that do
    };
    // A step may need several lists. The first-entry step is skipped without rawCatatan,
    // rawBukuTanah or rawDokumenHak, but still runs without rawHakAtasTanah or rawPersil.
    const QList<MissingListCase> drops{
        {"rawCatatan", [](LandBookDetail& d) { d.rawCatatan.reset(); }, "Blok data tidak memuat daftar catatan",
         {oneRight, registryForms}, {firstEntry, blocked, "Indeks catatan sudah berurutan"}},
        {"rawHakAtasTanah", [](LandBookDetail& d) { d.rawHakAtasTanah.reset(); },
         "Blok data tidak memuat daftar hak atas tanah", {parcel, firstEntry}, {oneRight, owners}},
        {"rawBukuTanah", [](LandBookDetail& d) { d.rawBukuTanah.reset(); }, "Blok data tidak memuat daftar buku tanah",
         {oneRight, parcel, owners, blocked}, {"Hanya ada satu buku tanah yang aktif", firstEntry}},
        {"rawPersil", [](LandBookDetail& d) { d.rawPersil.reset(); }, "Blok data tidak memuat daftar persil",
         {oneRight, owners, firstEntry, blocked}, {parcel}},
        {"rawDokumenHak", [](LandBookDetail& d) { d.rawDokumenHak.reset(); }, "Blok data tidak memuat daftar dokumen hak",
         {"Indeks catatan sudah berurutan", registryForms, owners, blocked}, {oneRight, parcel, firstEntry}},
    };
    for (const MissingListCase& c : drops) {
        LandBookDetail d = soundStoredBook({storedLater("e1", 1, "BLOKIR")});
        // The sound book does not give the registry-form message. Removing the forms makes it
        // appear, so it can serve as the mark of a step that still runs.
        d.rawDIDokumen.reset();
        c.drop(d);
        const QList<Finding> got = storedRunOf(std::move(d));
        const QStringList texts = messages(got);
        const QString missing = QString::fromUtf8(c.missing);
        // Exactly one, although several steps may read the same absent list.
        EXPECT_EQ(texts.count(missing), 1) << c.name;
        // The count above sees only the text; this also holds the category, the failed state and
        // sequence 0.
        EXPECT_TRUE(got.contains(Finding(missing, Category::Struktur, false, 0))) << c.name;
        for (const QString& m : c.still)
            EXPECT_TRUE(texts.contains(m)) << c.name << ": " << m.toStdString();
        for (const QString& m : c.skipped)
            EXPECT_FALSE(texts.contains(m)) << c.name << ": " << m.toStdString();
    }
    // The optional lists may all be absent.
    LandBookDetail d = soundStoredBook();
    // Of the five lists dropped together, three leave a message of their own, checked below. For
    // rawHakInduk and rawPerjanjianHakAtasTanah it is enough that the run reaches its end.
    d.rawSuratUkur.reset();
    d.rawDokumenPengukuran.reset();
    d.rawDIDokumen.reset();
    d.rawHakInduk.reset();
    d.rawPerjanjianHakAtasTanah.reset();
    const QStringList got = messages(storedRunOf(std::move(d)));
    EXPECT_TRUE(got.contains(QStringLiteral("Buku tanah tidak memiliki surat ukur")));
    EXPECT_TRUE(got.contains(QStringLiteral("Buku tanah tidak memiliki dokumen pengukuran")));
    EXPECT_TRUE(got.contains(QStringLiteral("Daftar isian belum diinput")));
}

// Uses one validator for two versions in a row. If the second run added to the findings of the
// first, workingFindings() would hold both sets.
TEST(StoredLandBookRunner, EachRunHasItsOwnList)
{
    const CipherSettings storedCipher;
    StoredLandBookValidator validator;
    validator.now = storedTestNow;
    const QList<Finding> first = await(validator.checkStoredLandBookVersion(std::make_shared<LandBookDetail>(soundStoredBook())));
    LandBookDetail dead = soundStoredBook();
    makeStoredBookDead(dead);
    const QList<Finding> second = await(validator.checkStoredLandBookVersion(std::make_shared<LandBookDetail>(dead)));
    // Compared after the second run, so it also shows that the list already handed out was not
    // changed by it.
    EXPECT_EQ(first, storedRunOf(soundStoredBook()));
    EXPECT_EQ(validator.workingFindings(), second);
    EXPECT_TRUE(messages(second).contains(QStringLiteral("Buku tanah tidak memiliki catatan pendaftaran")));
}

// The run lets the UI loop turn between its steps, and a run cut into the smallest slices makes
// the same findings in the same order as one that never pauses.
TEST(StoredLandBookRunner, SlicedRunLetsTheLoopTurnAndKeepsItsFindings)
{
    const CipherSettings storedCipher;
    QList<RegisterEntry> later;
    const QStringList types{QStringLiteral("PEMECAHAN"), QStringLiteral("JUAL BELI"), QStringLiteral("CATATAN"),
                            QStringLiteral("WAKAF"), QStringLiteral("PEMBARUAN HAK"), QStringLiteral("BLOKIR")};
    // Index i % 6 walks through the six types twice: entry 1 is JUAL BELI, entry 5 BLOKIR, entry 6
    // PEMECAHAN, entry 7 JUAL BELI again. The qPrintable buffers live until the end of the
    // statement, long enough for storedLater to copy them.
    for (int i = 1; i <= 12; ++i)
        later.append(storedLater(qPrintable(QStringLiteral("s%1").arg(i)), i, qPrintable(types[i % types.size()])));
    LandBookDetail book = soundStoredBook(later);
    book.rawHakAtasTanah->append(landRight(QStringLiteral("s1")));

    // Runs a copy of the same book with the given slice length and counts the turns of the event
    // loop meanwhile. The copy keeps one run from changing the input of the other.
    const auto runWithSlice = [&](qint64 sliceMs, int* turns) {
        StoredLandBookValidator validator;
        validator.now = storedTestNow;
        validator.sliceMs = sliceMs;
        QTimer ticks;
        // A timer with interval 0 fires whenever the loop gets to process events, so its timeouts
        // count the turns.
        ticks.setInterval(0);
        QObject::connect(&ticks, &QTimer::timeout, [turns] { ++*turns; });
        ticks.start();
        return await(validator.checkStoredLandBookVersion(std::make_shared<LandBookDetail>(book)));
    };
    int unslicedTurns = 0;
    // A slice this long is not used up, so the run has no cause to pause; a slice of 0 is used up
    // at once and makes it pause wherever it may.
    const QList<Finding> unsliced = runWithSlice(std::numeric_limits<qint64>::max(), &unslicedTurns);
    int slicedTurns = 0;
    const QList<Finding> sliced = runWithSlice(0, &slicedTurns);
    EXPECT_EQ(sliced, unsliced);
    // Makes sure the equal lists are long enough for a changed order to show. The bound on turns
    // below rests on the twelve later entries, each with a pause of its own.
    ASSERT_GT(unsliced.size(), 20);
    // One pause after the book rules, one after each owner check, one after each entry started.
    EXPECT_GE(slicedTurns, 12);
}

// The version, held to the end by the run and its routines, is freed off the UI thread once the
// run has ended (freeing a large one there held the window).
TEST(StoredLandBookRunner, TheVersionIsFreedOnAWorkerOnceTheRunEnds)
{
    const CipherSettings storedCipher;
    QList<RegisterEntry> later;
    for (int i = 1; i <= 6; ++i)
        later.append(storedLater(qPrintable(QStringLiteral("f%1").arg(i)), i, "JUAL BELI"));
    // Written by the deleter on whichever thread drops the last reference and read by the waiting
    // loop here, hence atomic. It is declared outside the block because the deleter may run after
    // the block has ended.
    std::atomic<QThread*> freedOn = nullptr;
    bool ended = false;
    {
        std::shared_ptr<LandBookDetail> version(new LandBookDetail(soundStoredBook(later)), [&](LandBookDetail* d) {
            freedOn = QThread::currentThread();
            delete d;
        });
        StoredLandBookValidator validator;
        validator.now = storedTestNow;
        // The version is moved in so that the test keeps no reference. With one left here, the
        // block's end could be what frees it, on this very thread.
        const QList<Finding> found = await(validator.checkStoredLandBookVersion(std::move(version)));
        ended = !found.isEmpty();
    }
    ASSERT_TRUE(ended);
    QElapsedTimer waited;
    waited.start();
    // The run's end does not mean the version is freed yet, so the loop keeps turning until the
    // deleter has reported or the time limit is reached.
    while (!freedOn && waited.elapsed() < kHangGuardMs)
        spin(5);
    ASSERT_TRUE(freedOn) << "the version was never freed";
    EXPECT_NE(freedOn, QThread::currentThread());
}

} // namespace
