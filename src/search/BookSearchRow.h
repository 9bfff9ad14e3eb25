#pragma once

#include "search/SearchRowTile.h"

#include <QJsonObject>
#include <QStringList>

#include <optional>

// One book found by a land-book, strata-title or mortgage-book search; dates are plain texts.
struct BookSearchRow {
    QString documentId; // the service's enciphered id, sent back re-enciphered
    std::optional<QString> number;
    std::optional<QString> validUntil;
    std::optional<QString> validatedOn;
    std::optional<QString> revalidatedOn;
    std::optional<QString> processStatus; // "Elektronik" marks an electronic book
};

// Reads a row whose id sits under idKey; every key of keys (in order) must be a text or absent.
// Throws UnreadableAnswer otherwise.
BookSearchRow readBookSearchRow(const QJsonObject& object, const QString& idKey, const QStringList& keys);

// The tile of the land-book and strata-title lists (marks both sides).
SearchRowTile bookSearchRowTile(const BookSearchRow& row);
