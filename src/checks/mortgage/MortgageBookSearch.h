#pragma once

#include "models/FieldTable.h"
#include "search/SearchRowTile.h"

#include <QCoroTask>
#include <QObject>

// One mortgage book found by a search.
using MortgageBookSearchRow = BookSearchRow<struct MortgageBookTag>;

template <>
struct Schema<MortgageBookSearchRow> {
    using R = MortgageBookSearchRow;
    static constexpr const char* name = "MortgageBookSearchRow";
    static constexpr auto fields = fieldList(
        readOnly("DOKUMENHTID", &R::documentId, kind::requiredText),
        tested("WILAYAHID", kind::text),
        tested("TIPEDOKUMENID", kind::text),
        readOnly("NOMOR", &R::number, kind::text),
        tested("VALIDSEJAK", kind::text),
        readOnly("VALIDSAMPAI", &R::validUntil, kind::text),
        tested("PRODUK", kind::text),
        tested("PKID", kind::text),
        tested("TANGGALENTRI", kind::text),
        tested("BERAKHIRHAK", kind::text),
        readOnly("TANGGALVALIDASI", &R::validatedOn, kind::text),
        readOnly("TANGGALREVALIDASI", &R::revalidatedOn, kind::text),
        tested("STATUSHAPUS", kind::text),
        readOnly("STATUSPROSES", &R::processStatus, kind::text)
    );
};
Q_DECLARE_TYPEINFO(MortgageBookSearchRow, Q_RELOCATABLE_TYPE);

MortgageBookSearchRow parseMortgageBookSearchRow(const QJsonObject& object);

// Its tile shows the process status as text where the other books show a mark (also over the
// frame's copy of the rows, which a saved book leaves).
template <class Row>
SearchRowTile mortgageBookSearchRowTile(const Row& row)
{
    SearchRowTile tile = bookSearchRowTile(row);
    tile.trailing.reset();
    tile.trailingMeaning.clear();
    tile.trailingText = row.processStatus.value_or(QString());
    return tile;
}

// The search road of the mortgage-book page.
class MortgageBookSearch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QList<MortgageBookSearchRow> rows;

    QCoro::Task<void> findMortgageBooks(QString year, QString number);
};
