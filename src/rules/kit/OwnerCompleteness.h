#pragma once

#include "models/LandRights.h"

#include <QList>
#include <QString>

// The texts of the owner completeness check; owners of rights, prospective owners and wakifs
// differ only in these.
struct OwnerTexts {
    QString personPrefix;   // "Pemilik " + NAMA + " sudah terisi lengkap "
    QString nameOnlyPrefix; // "Pemilik " + NAMA + " sudah terisi lengkap"
    QString legalBodyPrefix;
    QString invalidTypePrefix; // "Tipe pemilik " + NAMA + " (" + code + ") tidak valid"
    QString noName;            // "Nama pemilik belum terisi"
    QString fieldPrefix;       // "Pemilik " + name + ": tempat lahir belum diisi"
    QList<qint64> nameOnlyCodes;
    QString datePrefix = QStringLiteral("Kepemilikan "); // + name + ": tanggal lahir belum diisi"
    // Set: an owner without TIPEPEMILIKID counts as one of an invalid type (its code written as
    // the empty text), and one of an invalid type without NAMA is named by the empty text; unset:
    // both make the check throw.
    bool gapsAsRemarks = false;

    static OwnerTexts rightOwners();
    static OwnerTexts candidateOwners();
    static OwnerTexts wakifs();
    static OwnerTexts mortgageHolders();
    // The holders of a mortgage book's rights: the right owners' texts without code 36, an
    // owner without type a remark rather than a failed run.
    static OwnerTexts mortgageBookHolders();
};

struct OwnerCompleteness {
    bool valid = true;
    QString remarks; // the pieces of every owner, joined without separator
};

// Throws when an owner lacks TIPEPEMILIKID, or has a code of no kind and no NAMA (unless the
// texts take such gaps as remarks).
OwnerCompleteness checkOwnerCompleteness(const QList<Owner>& owners, const OwnerTexts& texts);
