/*
 * Holds the row a measurement search yields, the table that ties service keys to it, and the
 * object that runs the searches. A JSON object is read into a row, and the row is then turned into
 * a tile for the list. The search object keeps the found rows and a kind flag set at construction.
 */
#pragma once

#include "models/FieldTable.h"
#include "search/SearchRowTile.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>

#include <optional>

// One measurement document or floor plan found by a search.
struct MeasurementDocumentSearchRow {
    QString documentId; // DOKUMENPENGUKURANID, the service's enciphered id
    // From here on the members are optional, so an absent value stays distinct from an empty text;
    // only the id is required.
    std::optional<QString> documentType;
    std::optional<QString> fullNumber;
    std::optional<QString> validUntil;
    std::optional<QString> validatedOn;
    std::optional<QString> processStatus;

    bool operator==(const MeasurementDocumentSearchRow&) const = default;
};

template <>
struct Schema<MeasurementDocumentSearchRow> {
    using R = MeasurementDocumentSearchRow;
    static constexpr const char* name = "MeasurementDocumentSearchRow";
    // The readOnly entries name the member that takes the value; the tested ones give a key and a
    // kind but no member, so the row keeps nothing of them.
    static constexpr auto fields = fieldList(
        readOnly("DOKUMENPENGUKURANID", &R::documentId, kind::requiredText),
        readOnly("TIPEDOKUMENID", &R::documentType, kind::text),
        readOnly("NOMORLENGKAP", &R::fullNumber, kind::text),
        readOnly("VALIDSAMPAI", &R::validUntil, kind::dateText),
        readOnly("TANGGALVALIDASI", &R::validatedOn, kind::text),
        readOnly("STATUSPROSES", &R::processStatus, kind::text),
        tested("VALIDSEJAK", kind::text),
        tested("PRODUK", kind::text),
        tested("PKID", kind::text),
        tested("TANGGALENTRI", kind::text),
        tested("WILAYAHID", kind::text),
        tested("NOMOR", kind::text),
        tested("TIPEPENOMORAN", kind::text),
        tested("VALIDATOR", kind::text),
        tested("STATUSHAPUS", kind::text),
        tested("TAHUN", kind::integer)
    );
};
// Lets QList move rows as raw memory, which is right only while every member is itself
// relocatable.
Q_DECLARE_TYPEINFO(MeasurementDocumentSearchRow, Q_RELOCATABLE_TYPE);

MeasurementDocumentSearchRow parseMeasurementDocumentSearchRow(const QJsonObject& object);
SearchRowTile measurementDocumentSearchRowTile(const MeasurementDocumentSearchRow& row);

// The search road of the measurement-document page and, with floorPlan set, of the
// floor-plan page (document type "GD", strata units by NIB).
class MeasurementDocumentSearch : public QObject {
    Q_OBJECT
public:
    explicit MeasurementDocumentSearch(bool floorPlan, QObject* parent = nullptr);

    // The searches pass the address of this list to the fetch, so it must stay a member of the
    // guarded object.
    QList<MeasurementDocumentSearchRow> rows;

    // findSurveyDocs / findFloorPlans
    QCoro::Task<void> findDocuments(QString regionId, QString year, QString number);
    // findSurveyDocsByNib / findFloorPlansByNib
    QCoro::Task<void> findDocumentsByNib(QString nib);

private:
    bool m_floorPlan;
};
