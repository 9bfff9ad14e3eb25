#pragma once

#include "models/FieldTable.h"
#include "search/SearchRowTile.h"

#include <QCoroTask>
#include <QObject>

// One land book found by a search.
using LandBookSearchRow = BookSearchRow<struct LandBookTag>;

template <>
struct Schema<LandBookSearchRow> {
    using R = LandBookSearchRow;
    static constexpr const char* name = "LandBookSearchRow";
    static constexpr auto fields = fieldList(
        readOnly("DOKUMENHAKID", &R::documentId, kind::requiredText),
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
        tested("TANGGALPERPANJANGAN", kind::text),
        tested("TANGGALPEMBARUAN", kind::text),
        tested("STATUSHAPUS", kind::text),
        tested("KETERANGAN", kind::text),
        readOnly("STATUSPROSES", &R::processStatus, kind::text)
    );
};
Q_DECLARE_TYPEINFO(LandBookSearchRow, Q_RELOCATABLE_TYPE);

// Throws ModelError for a row of the wrong shape.
LandBookSearchRow parseLandBookSearchRow(const QJsonObject& object);

// The search road of the land-book page: the rows of the last search and the two searches.
class LandBookSearch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QList<LandBookSearchRow> searchRows;

    QCoro::Task<void> findLandBooks(QString regionId, QString rightTypeCode, QString number);
    QCoro::Task<void> findLandBooksByNib(QString nib);
};
