/*
 * Supplies the result operations with the ids, findings and version block of the document on a
 * measurement page. It keeps no document itself: each call asks the callbacks in the inputs again
 * and works on what they return at that moment. Calls that need the document throw
 * ResultDataMissing when none is loaded, and those that need an edition also throw when none is
 * open-ended.
 */
#include "checks/survey/MeasurementResultSource.h"

#include "checks/survey/MeasurementRules.h"

namespace {

std::optional<ActiveEdition> latestOf(const MeasurementView& view)
{
    const std::optional<QString> id = lastCurrentEditionId(view.editions);
    if (!id)
        return std::nullopt;
    // lastCurrentEditionId() gives only the id, so the edition is looked up again for its issue
    // count, with the same open-ended condition.
    for (const MeasurementEdition& e : view.editions)
        if (!e.validUntil && e.id == id)
            return ActiveEdition{*id, e.issuedElectronically};
    return std::nullopt;
}

} // namespace

std::optional<ActiveEdition> latestActiveEdition(const SurveyDocumentDetail& detail)
{
    return latestOf(measurementView(detail));
}

std::optional<ActiveEdition> latestActiveEdition(const FloorPlanDetail& detail)
{
    return latestOf(measurementView(detail));
}

MeasurementResultSource::MeasurementResultSource(MeasurementResultInputs inputs)
    : m_inputs(std::move(inputs))
{
}

namespace {

// Borrows the page's document for the length of one call. At least one pointer must be set, which
// loadedMeasurement() ensures: without a survey, the floor plan is dereferenced unchecked.
struct LoadedMeasurement {
    const SurveyDocumentDetail* survey = nullptr;
    const FloorPlanDetail* floorPlan = nullptr;

    const MeasurementDocument& header() const
    {
        return survey ? survey->rawDokumenPengukuran : floorPlan->rawDokumenPengukuran;
    }
    ActiveEdition edition() const
    {
        const std::optional<ActiveEdition> e = survey ? latestActiveEdition(*survey) : latestActiveEdition(*floorPlan);
        if (!e)
            throw ResultDataMissing("dokumen tidak memiliki edisi yang aktif");
        return *e;
    }
};

LoadedMeasurement loadedMeasurement(const MeasurementResultInputs& inputs)
{
    LoadedMeasurement m;
    // When the survey callback is given and returns null, the floor-plan callback is not tried and
    // the document counts as not loaded.
    if (inputs.surveyDetail)
        m.survey = inputs.surveyDetail();
    else if (inputs.floorPlanDetail)
        m.floorPlan = inputs.floorPlanDetail();
    if (!m.survey && !m.floorPlan)
        throw ResultDataMissing("dokumen belum dimuat");
    return m;
}

} // namespace

QString MeasurementResultSource::resultId() const
{
    return loadedMeasurement(m_inputs).header().DOKUMENPENGUKURANID;
}

QString MeasurementResultSource::statementRequestId() const
{
    return loadedMeasurement(m_inputs).edition().id;
}

QList<Finding> MeasurementResultSource::sortedFindings()
{
    // The callback points at the page's own list, so the page takes on the sorted order as well;
    // the caller gets a copy.
    QList<Finding>* findings = m_inputs.findings();
    *findings = sortedBySequence(*findings);
    return *findings;
}

QMap<qint64, QString> MeasurementResultSource::remarks() const
{
    return m_inputs.remarks();
}

QString MeasurementResultSource::blockEntryId()
{
    return statementRequestId();
}

bool MeasurementResultSource::hasMapImage() const
{
    return m_inputs.hasMapImage();
}

VersionBlock MeasurementResultSource::versionBlock(VersionUse use, qint64 versionCount)
{
    const LoadedMeasurement m = loadedMeasurement(m_inputs);
    const ActiveEdition edition = m.edition();
    VersionBlock block;
    if (m.survey)
        block.dokumen = QStringLiteral("Surat Ukur");
    else
        block.dokumen = use == VersionUse::Draft ? QStringLiteral("GambarDenah") : QStringLiteral("Gambar Denah");
    block.konten = m.survey ? encodeSurveyDocumentDetail(*m.survey) : encodeFloorPlanDetail(*m.floorPlan);
    block.id = edition.id;
    // A draft save ends in ".1" only for an issue count of exactly 1: with versionCount 3, a count
    // of 1 gives "3.1" and a count of 0 or 2 gives "3.0".
    const bool issued = use == VersionUse::Draft || (use == VersionUse::DraftSave && edition.issuedElectronically == 1);
    block.versi = QString::number(versionCount) + (issued ? QStringLiteral(".1") : QStringLiteral(".0"));
    block.group_id = m.header().DOKUMENPENGUKURANID;
    return block;
}
