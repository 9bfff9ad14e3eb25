#include "search/SearchDialogDefinition.h"

#include "search/RegionList.h"

#include <QMap>

bool SearchDialogDefinition::has(SearchInput input) const
{
    for (const SearchInputDefinition& in : inputs)
        if (in.input == input)
            return true;
    return false;
}

namespace {

using In = SearchInput;

const QString regionLabel = QStringLiteral("Nama Desa");
const QString archiveHint = QStringLiteral("Pilih desa sesuai arsip");
const QString nibWarning = QStringLiteral("Nib harus diisi");

SearchDialogDefinition landBookNibLike(const QString& name)
{
    return {name, 200,
            {{In::Nib, QStringLiteral("Nib Elektronik"), QStringLiteral("Isi Nib Elektronik (contoh: 1-10)")}},
            QStringLiteral("Cari Nib Elektronik"), nibWarning, {In::Nib}, {}, true};
}

SearchDialogDefinition measurementNib(const QString& name, const QString& button)
{
    return {name, 200, {{In::Nib, QString(), QStringLiteral("Nomor Nib")}}, button, nibWarning, {In::Nib}, {}, true};
}

SearchDialogDefinition measurementNumber(const QString& name, const QString& numberHint, const QString& yearHint,
                                   const QString& button, QStringList loads, bool serverNotice)
{
    return {name,
            340,
            {{In::Region, regionLabel, archiveHint}, {In::Number, QString(), numberHint}, {In::Year, QString(), yearHint}},
            button,
            QStringLiteral("Wilayah , nomor dan tahun harus diisi"),
            {In::Region, In::Year, In::Number},
            std::move(loads),
            serverNotice};
}

QMap<SearchDialogKind, SearchDialogDefinition> makeDefinitions()
{
    const SearchInputDefinition rightNumber{In::Number, QStringLiteral("Nomor Hak"), QStringLiteral("Isi Nomor Hak (contoh: 1-10)")};
    const SearchInputDefinition bookRegion{In::Region, regionLabel, QStringLiteral("Pilih desa sesuai buku tanah")};
    QMap<SearchDialogKind, SearchDialogDefinition> definitions;
    definitions[SearchDialogKind::LandBook] = {
        QStringLiteral("LandBookSearchDialog"), 320,
        {{In::RightType, QStringLiteral("Jenis Hak"), QStringLiteral("Pilih jenis hak")}, bookRegion, rightNumber},
        QStringLiteral("Cari Buku Tanah"), QStringLiteral("Jenis hak, wilayah dan nomor harus diisi"),
        {In::Region, In::RightType, In::Number}, {RegionLevel::village}, true};
    definitions[SearchDialogKind::StrataBook] = {
        QStringLiteral("StrataBookSearchDialog"), 320, {bookRegion, rightNumber},
        QStringLiteral("Cari Buku Tanah"), QStringLiteral("Wilayah dan nomor harus diisi"),
        {In::Region, In::Number}, {RegionLevel::village}, true};
    definitions[SearchDialogKind::FloorPlan] = measurementNumber(
        QStringLiteral("FloorPlanSearchDialog"), QStringLiteral("Nomor Gambar Denah"),
        QStringLiteral("Tahun Gambar Denah"), QStringLiteral("Cari Gambar Denah"), {RegionLevel::village}, true);
    // The survey dialog offers villages and then regencies, and keeps quiet about server errors.
    definitions[SearchDialogKind::SurveyDocument] = measurementNumber(
        QStringLiteral("SurveyDocumentSearchDialog"), QStringLiteral("Nomor Surat Ukur"),
        QStringLiteral("Tahun Surat Ukur"), QStringLiteral("Cari Surat Ukur"),
        {RegionLevel::village, RegionLevel::regency}, false);
    definitions[SearchDialogKind::MortgageBook] = {
        QStringLiteral("MortgageBookSearchDialog"), 260,
        {{In::Number, QString(), QStringLiteral("Nomor Hak Tanggungan")},
         {In::Year, QString(), QStringLiteral("Tahun Hak Tanggungan")}},
        QStringLiteral("Cari Hak Tanggungan"), QStringLiteral("Nomor dan tahun harus diisi"),
        {In::Year, In::Number}, {}, true};
    definitions[SearchDialogKind::LandBookNib] = landBookNibLike(QStringLiteral("LandBookNibSearchDialog"));
    definitions[SearchDialogKind::StrataBookNib] = landBookNibLike(QStringLiteral("StrataBookNibSearchDialog"));
    definitions[SearchDialogKind::FloorPlanNib] =
        measurementNib(QStringLiteral("FloorPlanNibSearchDialog"), QStringLiteral("Cari Gambar Denah"));
    definitions[SearchDialogKind::SurveyDocumentNib] =
        measurementNib(QStringLiteral("SurveyDocumentNibSearchDialog"), QStringLiteral("Cari Surat Ukur"));
    return definitions;
}

} // namespace

const SearchDialogDefinition& searchDialogDefinition(SearchDialogKind kind)
{
    static const QMap<SearchDialogKind, SearchDialogDefinition> definitions = makeDefinitions();
    return definitions.find(kind).value();
}
