#pragma once

#include <QStringList>

// The usage help of step 0, one line under the other. The land-book help serves the
// land-book, strata-title and mortgage-book pages.
QStringList landBookHelpLines();
QStringList surveyDocumentHelpLines();
QStringList floorPlanHelpLines();
