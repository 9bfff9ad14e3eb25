#pragma once

#include "documents/BookResultSource.h"
#include "models/SurveyDetails.h"

#include <functional>

// What the result operations read of a measurement page, as the page holds it. Exactly one of
// the two details is given: it names the kind.
struct MeasurementResultInputs {
    std::function<const SurveyDocumentDetail*()> surveyDetail;
    std::function<const FloorPlanDetail*()> floorPlanDetail;
    std::function<QList<Finding>*()> findings;
    std::function<QMap<qint64, QString>()> remarks;
    std::function<bool()> hasMapImage;
};

// The result source of the survey-document and floor-plan pages. "ID" is the document's
// DOKUMENPENGUKURANID, except in the statement request, which names the latest active edition;
// the version blocks name that edition and are grouped under the document.
class MeasurementResultSource : public ResultSource {
public:
    explicit MeasurementResultSource(MeasurementResultInputs inputs);

    QString resultId() const override;
    QList<Finding> sortedFindings() override;
    QMap<qint64, QString> remarks() const override;
    QString blockEntryId() override;
    VersionBlock versionBlock(VersionUse use, qint64 versionCount) override;
    QString statementRequestId() const override;
    bool hasMapImage() const override;

private:
    MeasurementResultInputs m_inputs;
};

// Of the editions without VALIDSAMPAI, ordered by VALIDSEJAK as text (editions without one
// last), the last: its id and its electronic-issue count; none without such an edition.
struct ActiveEdition {
    QString id;
    qint64 issuedElectronically = 0;
};
std::optional<ActiveEdition> latestActiveEdition(const SurveyDocumentDetail& detail);
std::optional<ActiveEdition> latestActiveEdition(const FloorPlanDetail& detail);
