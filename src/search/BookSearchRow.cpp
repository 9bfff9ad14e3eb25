/*
 * Reads one search answer object into a BookSearchRow and lays that row out as a list tile.
 * Reading is strict, so a row with a member of the wrong type throws before a tile can be made.
 * Fields that are absent stay unset until the tile is built.
 */
#include "search/BookSearchRow.h"

#include "search/AnswerReading.h"

BookSearchRow readBookSearchRow(const QJsonObject& object, const QString& idKey, const QStringList& keys)
{
    BookSearchRow row;
    row.documentId = AnswerReading::requiredText(object, idKey);
    // The results are dropped on purpose: the calls only make a non-text member throw, in the
    // order of keys.
    for (const QString& key : keys)
        AnswerReading::optionalText(object, key);
    row.number = AnswerReading::optionalText(object, QStringLiteral("NOMOR"));
    row.validUntil = AnswerReading::optionalText(object, QStringLiteral("VALIDSAMPAI"));
    row.validatedOn = AnswerReading::optionalText(object, QStringLiteral("TANGGALVALIDASI"));
    row.revalidatedOn = AnswerReading::optionalText(object, QStringLiteral("TANGGALREVALIDASI"));
    row.processStatus = AnswerReading::optionalText(object, QStringLiteral("STATUSPROSES"));
    return row;
}

SearchRowTile bookSearchRowTile(const BookSearchRow& row)
{
    SearchRowTile tile;
    tile.leading = validationMark(row.validatedOn, row.revalidatedOn);
    tile.title = row.number.value_or(QString());
    tile.subtitle = validityText(row.validUntil);
    tile.trailing = electronicMark(row.processStatus);
    return tile;
}
