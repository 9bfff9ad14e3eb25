#pragma once

#include "models/FieldTable.h"
#include "models/SurveyDetails.h"

// A stored version and the answer that carries it, for any document family: Detail is the
// family's detail record, read from "konten" by readRecord<Detail> (its field table, or an
// explicit specialisation of readRecord<Detail> where a detail needs more than a table).
template <class Detail>
struct StoredDataBlock {
    Detail konten;
    QString id; // the block id

    bool operator==(const StoredDataBlock&) const = default;
};

template <class Detail>
struct Schema<StoredDataBlock<Detail>> {
    using R = StoredDataBlock<Detail>;
    static constexpr const char* name = "StoredDataBlock";
    static constexpr auto fields = fieldList(
        tested("_id", kind::requiredText),
        tested("versi", kind::requiredText),
        readOnly("konten", &R::konten, kind::requiredRecord<Detail>),
        tested("group_id", kind::requiredText),
        tested("dokumen", kind::requiredText),
        readOnly("id", &R::id, kind::requiredText),
        tested("created_at", kind::dateObject),
        tested("updated_at", kind::dateObject)
    );
};

// The answer {"data", "err", "message"} of the stored-version request; only "data" is kept.
template <class Detail>
struct StoredDocumentDetail {
    StoredDataBlock<Detail> data;

    bool operator==(const StoredDocumentDetail&) const = default;
};

template <class Detail>
struct Schema<StoredDocumentDetail<Detail>> {
    using R = StoredDocumentDetail<Detail>;
    static constexpr const char* name = "StoredDocumentDetail";
    static constexpr auto fields = fieldList(
        tested("err", kind::requiredFlag),
        tested("message", kind::requiredText),
        readOnly("data", &R::data, kind::requiredRecord<StoredDataBlock<Detail>>)
    );
};

template <class Detail>
StoredDocumentDetail<Detail> parseStoredDetail(const QJsonObject& answer)
{
    return readRecord<StoredDocumentDetail<Detail>>(answer);
}

// The same from the answer's JSON text.
template <class Detail>
StoredDocumentDetail<Detail> parseStoredDetail(const QByteArray& answer)
{
    return readRecordFromText<StoredDocumentDetail<Detail>>(answer, "StoredDocumentDetail");
}

template <class Detail>
StoredDataBlock<Detail> parseStoredBlock(const QJsonObject& data)
{
    return readRecord<StoredDataBlock<Detail>>(data);
}

StoredDocumentDetail<SurveyDocumentDetail> parseSurveyDocumentStoredDetail(const QJsonObject& answer);
StoredDataBlock<SurveyDocumentDetail> parseSurveyDocumentStoredBlock(const QJsonObject& data);
StoredDocumentDetail<FloorPlanDetail> parseFloorPlanStoredDetail(const QJsonObject& answer);
StoredDataBlock<FloorPlanDetail> parseFloorPlanStoredBlock(const QJsonObject& data);

// The version block that goes with a draft, a draft document or a conformity statement.
// `konten` is the detail as its family's writer wrote it (e.g. encodeFloorPlanDetail), nested
// in place when the block is written.
struct VersionBlock {
    QString dokumen; // "Buku Tanah", "Rumah Susun", "Surat Ukur", "Gambar Denah", ...
    QByteArray konten;
    QString id;
    QString versi; // a text, never a number
    QString group_id;

    bool operator==(const VersionBlock&) const = default;
};

namespace kind {
// JSON text put in place as it is; an empty text stands for null.
struct RawJson {
    using Value = QByteArray;
    static Value read(const JsonIn& v);
    static void write(JsonWriter& w, const Value& json);
};
inline constexpr RawJson rawJson{};
} // namespace kind

template <>
struct Schema<VersionBlock> {
    using R = VersionBlock;
    static constexpr const char* name = "VersionBlock";
    static constexpr auto fields = fieldList(
        writeOnly("dokumen", &R::dokumen, kind::requiredText),
        writeOnly("konten", &R::konten, kind::rawJson),
        writeOnly("id", &R::id, kind::requiredText),
        writeOnly("versi", &R::versi, kind::requiredText),
        writeOnly("group_id", &R::group_id, kind::requiredText)
    );
};
Q_DECLARE_TYPEINFO(VersionBlock, Q_RELOCATABLE_TYPE);

QByteArray encodeVersionBlock(const VersionBlock& block);
// The form in which every operation sends a block: a JSON array holding that one block.
QByteArray encodeVersionBlockArray(const VersionBlock& block);
