#pragma once

#include <QList>
#include <QString>

#include <optional>

enum class RowMark { Blue, Green, Red };

// What a mark tells, in the words a screen reader says for it: its colour alone tells nothing,
// and the same colour tells different things on different kinds' rows.
namespace MarkMeaning {
inline const QString revalidated = QStringLiteral("sudah divalidasi ulang");
inline const QString validated = QStringLiteral("sudah divalidasi");
inline const QString neverValidated = QStringLiteral("belum pernah divalidasi");
inline const QString electronic = QStringLiteral("dokumen elektronik");
inline const QString notElectronic = QStringLiteral("bukan dokumen elektronik");
} // namespace MarkMeaning

// A mark with what it tells.
struct TileMark {
    RowMark colour;
    QString meaning;
};

// What one tile of a check page's result list shows; each document kind builds its own.
struct SearchRowTile {
    RowMark leading = RowMark::Red;
    QString title;
    QString subtitle;
    std::optional<RowMark> trailing; // a mark, or none when the tile shows trailingText
    QString trailingText;
    // What the marks tell (MarkMeaning), said in their place.
    QString leadingMeaning;
    QString trailingMeaning;

    void setLeading(const TileMark& mark)
    {
        leading = mark.colour;
        leadingMeaning = mark.meaning;
    }
    void setTrailing(const TileMark& mark)
    {
        trailing = mark.colour;
        trailingMeaning = mark.meaning;
    }
};

// "Masih Berlaku" without an end of validity, else "Tidak Berlaku (" + the date + ")".
QString validityText(const std::optional<QString>& validUntil);

// An ISO date or date-time text as "dd MMMM yyyy" in Indonesian; other text unchanged.
QString indonesianDate(const QString& isoText);

// Blue when revalidated, else green when validated, else red.
TileMark validationMark(const std::optional<QString>& validatedOn, const std::optional<QString>& revalidatedOn);

// Green for an electronic document, red otherwise (the comparison is exact).
TileMark electronicMark(const std::optional<QString>& processStatus);

// One book found by a land-book, strata-title or mortgage-book search; dates are plain texts
// here and rows are never written out. The kinds differ only in their keys (their field
// tables), so one shape serves them all, told apart by a tag.
template <class Tag>
struct BookSearchRow {
    QString documentId; // the service's enciphered id (DOKUMENHAKID, DOKUMENHTID)
    std::optional<QString> number;
    std::optional<QString> validUntil;
    std::optional<QString> validatedOn;
    std::optional<QString> revalidatedOn;
    std::optional<QString> processStatus; // "Elektronik" marks an electronic book

    bool operator==(const BookSearchRow&) const = default;
};

// The tile of a book row (land book, strata-title book, mortgage book): validation mark,
// number, validity and the electronic mark.
template <class Row>
SearchRowTile bookSearchRowTile(const Row& row)
{
    SearchRowTile tile;
    tile.setLeading(validationMark(row.validatedOn, row.revalidatedOn));
    tile.title = row.number.value_or(QString());
    tile.subtitle = validityText(row.validUntil);
    tile.setTrailing(electronicMark(row.processStatus));
    return tile;
}

// The tiles of a result list, in its order.
template <class Row, class MakeTile>
QList<SearchRowTile> tilesOf(const QList<Row>& rows, MakeTile makeTile)
{
    QList<SearchRowTile> tiles;
    tiles.reserve(rows.size());
    for (const Row& row : rows)
        tiles.append(makeTile(row));
    return tiles;
}
