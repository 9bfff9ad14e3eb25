#pragma once

#include "checks/book/BookCheckState.h"
#include "checks/survey/MeasurementCheck.h"

#include <QObject>

// The check a row tap started has what its steps need: its run has ended and, for a document
// with a picture, that picture has arrived. The evaluation shows before the picture does, and
// the approval of an electronic document refuses to go on without it, as an officer who
// presses on too soon is told.
inline bool checkSettled(const QObject* page)
{
    const auto* state = page ? page->findChild<BookCheckState*>() : nullptr;
    if (!state)
        return true;
    // The measurement pages end their run before they ask for the picture.
    if (const auto* measurement = qobject_cast<const MeasurementCheck*>(state))
        return !measurement->loading
               && (!measurement->hasMapImage || measurement->mapImage().size() >= measurementMapImageMinimum);
    return !state->runPending();
}
