#pragma once

#include "maps/ui/FittedPicture.h"

// The map image of a measurement document; a graphic for assistive technology, named by the page.
class MeasurementPicture : public FittedPicture {
    Q_OBJECT
public:
    MeasurementPicture(const QByteArray& imageBytes, const QString& name, QWidget* parent = nullptr);
};
