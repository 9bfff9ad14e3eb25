#pragma once

#include <QList>
#include <QString>

// One entry of the land-right type list: the code sent to the service and the label shown.
struct LandRightTypeOption {
    QString code;
    QString label;
};

// The fixed list, in the order offered ("BT6" and "BT7" do not exist).
const QList<LandRightTypeOption>& landRightTypes();

// "kabupaten" for the two rights registered by regency, "desa" for every other label.
QString regionLevelForRightType(const QString& label);
