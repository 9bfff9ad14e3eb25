#pragma once

#include <QCoroTask>

#include <memory>

struct LandBookRun;

// The book-level rules of the live land-book check, in the order the run applies them. Each
// reads run->detail and appends to run->findings; a defect of the detail throws and fails the
// run.
void checkLandBookLandRights(LandBookRun& run);
void checkLandBookRightDocumentStart(LandBookRun& run);
void checkLandBookRightAgreements(LandBookRun& run);
void checkLandBookActiveRights(LandBookRun& run);
void checkLandBookActiveAgreements(LandBookRun& run);
QCoro::Task<void> checkLandBookActiveBooks(std::shared_ptr<LandBookRun> run);
void checkLandBookMeasurementDocs(LandBookRun& run);
void checkLandBookParcels(LandBookRun& run);
void checkLandBookRegistryForms(LandBookRun& run);

void checkLandBookFirstEntry(LandBookRun& run);
void checkLandBookGrantDecrees(LandBookRun& run);
void checkLandBookDi202(LandBookRun& run);
void checkLandBookWakafTitle(LandBookRun& run);
