/*
 * Pins the findings that the stored-book owner checks give for wakif owners, for the owners of a
 * land right and for the candidate owners of an agreement. Each case starts from the book that
 * soundStoredBook() builds, changes the owners or the links around them, runs one check into a
 * local list and compares the whole list. Every expectation holds exactly one Finding, so gaps of
 * several owners have to arrive joined in a single message.
 */
#include "checks/stored/StoredRunnerFixture.h"

#include "checks/stored/StoredBookRules.h"

#include <gtest/gtest.h>

namespace {

// Builds an owner that is complete by default; each false flag leaves one field out, so a case can
// name exactly what is missing. For example, storedOwner(1, "Ani", false) has no TEMPATLAHIR, and
// the wakif check answers "tempat lahir belum diisi".
Owner storedOwner(qint64 code, const char* name, bool place = true, bool date = true, bool seat = true)
{
    Owner o;
    o.TIPEPEMILIKID = code;
    // A null name leaves NAMA as the Owner starts out, rather than assigning a string made from
    // null. The candidate test relies on this for its owner without a name.
    if (name)
        o.NAMA = QString::fromUtf8(name);
    if (place)
        o.TEMPATLAHIR = QStringLiteral("Bogor");
    if (date)
        o.TANGGALLAHIR = QStringLiteral("1980-01-01T00:00:00");
    if (seat)
        o.KOTA = QStringLiteral("Bogor");
    return o;
}

// Every expectation carries 0 as its last value, also where the sink is built with 4.
Finding storedOwnerFinding(const QString& message, Category category, bool passed)
{
    return Finding(message, category, passed, 0);
}

// Head of the failed message for the Konversi entry. The parts for the owners follow with no
// separator between them, which is why expected texts run together, as in "sudah terisi
// lengkapWakif Ani".
const QString storedInvalidHead = QStringLiteral("Masih ditemukan data pemilik pada catatan Konversi yang tidak valid: ");

TEST(StoredOwnerChecks, WakifOwnersByCase)
{
    const CipherSettings storedCipher;
    struct Case {
        const char* name;
        QList<Owner> owners;
        Finding expected;
    };
    const auto K = Category::Kelengkapan;
    // A complete owner adds nothing while all pass, but is listed as "sudah terisi lengkap" once
    // another owner fails. Codes 5 and 36 are rejected as types, a missing code is printed as "-",
    // and code 12 passes without a birthplace. For code 3 the gaps are worded as seat and founding
    // date. An empty owner list passes.
    const QList<Case> cases{
        {"a complete person", {storedOwner(1, "Ani")},
         storedOwnerFinding(QStringLiteral("Data pemilik pada catatan Konversi sudah valid"), K, true)},
        {"a person without birthplace", {storedOwner(1, "Ani", false)},
         storedOwnerFinding(storedInvalidHead + "Wakif Ani: tempat lahir belum diisi", K, false)},
        {"a named owner, then a person without birthplace", {storedOwner(2, "Badu"), storedOwner(1, "Ani", false)},
         storedOwnerFinding(storedInvalidHead + "Pemilik Badu sudah terisi lengkapWakif Ani: tempat lahir belum diisi", K, false)},
        {"code 12 without birthplace", {storedOwner(12, "Ani", false)},
         storedOwnerFinding(QStringLiteral("Data pemilik pada catatan Konversi sudah valid"), K, true)},
        {"code 5", {storedOwner(5, "Ani")},
         storedOwnerFinding(storedInvalidHead + "Tipe wakif Ani (5) tidak valid", K, false)},
        {"code 36 is no name-only code here", {storedOwner(36, "Ani")},
         storedOwnerFinding(storedInvalidHead + "Tipe wakif Ani (36) tidak valid", K, false)},
        {"a body without seat and founding date", {storedOwner(3, "Yayasan", true, false, false)},
         storedOwnerFinding(storedInvalidHead + "Wakif Yayasan: tempat kedudukan belum diisiKepemilikan Yayasan: tanggal pendirian belum diisi", K, false)},
        {"an owner without type code", {[] { Owner o = storedOwner(1, "Ani"); o.TIPEPEMILIKID.reset(); return o; }()},
         storedOwnerFinding(storedInvalidHead + "Tipe wakif Ani (-) tidak valid", K, false)},
        {"no owners", {}, storedOwnerFinding(QStringLiteral("Data pemilik pada catatan Konversi sudah valid"), K, true)},
    };
    for (const Case& c : cases) {
        // A fresh book per case keeps one row's owners out of the next. The owners go into the
        // first land right, which has to belong to the entry with sequence 0, because that number
        // is all the check is told.
        LandBookDetail d = soundStoredBook();
        (*d.rawHakAtasTanah)[0].RAWPEMILIK = c.owners;
        QList<Finding> out;
        checkStoredLandBookWakifOwners(d, FindingSink{&out, 4}, 0);
        // Comparing the whole list also catches an extra finding, such as a second one for the two
        // gaps of Yayasan.
        EXPECT_EQ(out, QList<Finding>{c.expected}) << c.name;
    }
}

TEST(StoredOwnerChecks, WakifEntryOfAnotherSequenceKeepsSequenceZero)
{
    const CipherSettings storedCipher;
    // Entry e4 has sequence 4 and the appended right carries the same id, so the check has to
    // reach the second right and leave the first aside. The message then names WAKAF instead of
    // Konversi.
    LandBookDetail d = soundStoredBook({entry(QStringLiteral("e4"), 4, QStringLiteral("WAKAF"))});
    *d.rawHakAtasTanah += landRight(QStringLiteral("e4"));
    (*d.rawHakAtasTanah)[1].RAWPEMILIK = QList<Owner>{storedOwner(1, "Ani")};
    QList<Finding> out;
    checkStoredLandBookWakifOwners(d, FindingSink{&out, 4}, 4);
    EXPECT_EQ(out, QList<Finding>{storedOwnerFinding(QStringLiteral("Data pemilik pada catatan WAKAF sudah valid"),
                                                     Category::Kelengkapan, true)});
    // No land right made by the entry: one failed finding, not a failed run.
    out.clear();
    // Takes away the right appended above. Entry e4 itself remains, so the check finds the entry
    // but no right linked to it.
    d.rawHakAtasTanah->removeLast();
    checkStoredLandBookWakifOwners(d, FindingSink{&out, 4}, 4);
    EXPECT_EQ(out, QList<Finding>{storedOwnerFinding(QStringLiteral("Data wakif pada catatan WAKAF tidak ditemukan"),
                                                     Category::Kelengkapan, false)});
}

TEST(StoredOwnerChecks, RightOwnersByCase)
{
    const CipherSettings storedCipher;
    struct Case {
        const char* name;
        // Receives the book and a copy of its first right. Changes to the right reach the check
        // through that copy, while changes to the entry go into the book.
        std::function<void(LandBookDetail&, LandRight&)> change;
        Finding expected;
    };
    const auto K = Category::Kelengkapan;
    const auto Y = Category::Sistem;
    // With TANPAPENERBITAN set and no PEMILIKID, the first entry passes with "belum ditentukan",
    // but the same right under URUTAN 2 fails. A right without certificate that does have an owner
    // fails too. Code 11 needs no more than a name, and code 4 is not a valid type here.
    const QList<Case> cases{
        {"no linked entry", [](LandBookDetail&, LandRight& r) { r.HAKATASTANAHID = serviceId(QStringLiteral("x")); },
         storedOwnerFinding(QStringLiteral("Hak atas tanah tidak berelasi dengan catatan"), Y, false)},
        {"a right without certificate and without owner ids",
         [](LandBookDetail& d, LandRight& r) {
             (*d.rawCatatan)[0].TANPAPENERBITAN = 1;
             r.PEMILIKID.reset();
         },
         storedOwnerFinding(QStringLiteral("Pemilik K2 belum ditentukan"), Y, true)},
        {"a right without certificate that has an owner",
         [](LandBookDetail& d, LandRight&) { (*d.rawCatatan)[0].TANPAPENERBITAN = 1; },
         storedOwnerFinding(QStringLiteral("K2 memiliki pemilik"), Y, false)},
        {"a later right without certificate and owner ids",
         [](LandBookDetail& d, LandRight& r) {
             (*d.rawCatatan)[0].TANPAPENERBITAN = 1;
             (*d.rawCatatan)[0].URUTAN = 2;
             r.PEMILIKID.reset();
         },
         storedOwnerFinding(QStringLiteral("Hak atas tanah tidak memiliki pemilik"), Y, false)},
        {"owner id but an empty owner list", [](LandBookDetail&, LandRight& r) { r.RAWPEMILIK = QList<Owner>{}; },
         storedOwnerFinding(QStringLiteral("Hak atas tanah tidak memiliki pemilik"), Y, false)},
        {"Ani without birthplace and birth date",
         [](LandBookDetail&, LandRight& r) { r.RAWPEMILIK = QList<Owner>{storedOwner(1, "Ani", false, false)}; },
         storedOwnerFinding(storedInvalidHead + "Pemilik Ani: tempat lahir belum diisiKepemilikan Ani: tanggal lahir belum diisi", K, false)},
        {"code 11 with only a name",
         [](LandBookDetail&, LandRight& r) { r.RAWPEMILIK = QList<Owner>{storedOwner(11, "Ani", false, false, false)}; },
         storedOwnerFinding(QStringLiteral("Data pemilik pada catatan Konversi sudah valid"), K, true)},
        {"code 4", [](LandBookDetail&, LandRight& r) { r.RAWPEMILIK = QList<Owner>{storedOwner(4, "Ani")}; },
         storedOwnerFinding(storedInvalidHead + "Tipe pemilik Ani (4) tidak valid", K, false)},
    };
    for (const Case& c : cases) {
        LandBookDetail d = soundStoredBook();
        LandRight right = d.rawHakAtasTanah->first();
        c.change(d, right);
        QList<Finding> out;
        checkStoredLandBookRightOwners(d, FindingSink{&out, 0}, right);
        EXPECT_EQ(out, QList<Finding>{c.expected}) << c.name;
    }
}

// The steps share one agreement and each builds on the fields left by the one before, so their
// order matters.
TEST(StoredOwnerChecks, CandidateOwnersByCase)
{
    const CipherSettings storedCipher;
    // An entry without a type is called "Tanpa tipe" in messages. The double space in the first
    // expected text is part of the wording.
    LandBookDetail d = soundStoredBook({entry(QStringLiteral("e1"), 1, std::nullopt)});
    LandRightAgreement a;
    a.PERJANJIANHAKATASTANAHID = serviceId(QStringLiteral("e1"));
    a.PEMILIKID = serviceId(QStringLiteral("calon"));
    // Sees the book by reference but starts a new list on each call, so findings do not pile up
    // between steps.
    auto candidatesOf = [&d](const LandRightAgreement& agreement) {
        QList<Finding> out;
        checkStoredLandBookCandidateOwners(d, FindingSink{&out, 0}, agreement);
        return out;
    };
    EXPECT_EQ(candidatesOf(a), QList<Finding>{storedOwnerFinding(QStringLiteral("Tanpa tipe  tidak memiliki pemilik"),
                                                                 Category::Kelengkapan, false)});
    // The second owner lacks both name and seat: the missing name is reported first, then "Anonim"
    // stands in for it in the seat message.
    a.RAWCALONPEMILIK = QList<Owner>{storedOwner(2, "Badu"), storedOwner(3, nullptr, true, true, false)};
    EXPECT_EQ(candidatesOf(a),
              QList<Finding>{storedOwnerFinding(
                  QStringLiteral("Masih ditemukan data pemilik pada catatan Tanpa tipe yang tidak valid: Calon pemilik Badu "
                                 "sudah terisi lengkapNama calon pemilik belum terisiCalon pemilik Anonim: tempat kedudukan belum diisi"),
                  Category::Kelengkapan, false)});
    a.RAWCALONPEMILIK = QList<Owner>{storedOwner(1, "Ani")};
    EXPECT_EQ(candidatesOf(a), QList<Finding>{storedOwnerFinding(QStringLiteral("Data calon pemilik pada catatan Tanpa tipe sudah valid"),
                                                                 Category::Kelengkapan, true)});
    // The candidate list is still filled here, so a missing PEMILIKID is enough to fail, and in
    // category Sistem instead of Kelengkapan.
    a.PEMILIKID.reset();
    EXPECT_EQ(candidatesOf(a), QList<Finding>{storedOwnerFinding(QStringLiteral("Perjanjian hak atas tanah tidak memiliki calon pemilik"),
                                                                 Category::Sistem, false)});
    // PEMILIKID is still absent, yet only the missing link is reported: the link to an entry is
    // judged before the owner id.
    a.PERJANJIANHAKATASTANAHID = serviceId(QStringLiteral("x"));
    EXPECT_EQ(candidatesOf(a), QList<Finding>{storedOwnerFinding(QStringLiteral("Perjanjian hak atas tanah tidak berelasi dengan catatan"),
                                                                 Category::Sistem, false)});
}

} // namespace
