/*
 * Holds the land-right types on offer and tells at which region level a type is looked up.
 */
#include "search/LandRightTypeOption.h"

#include "search/RegionList.h"

const QList<LandRightTypeOption>& landRightTypes()
{
    static const QList<LandRightTypeOption> types{
        {QStringLiteral("BT1"), QStringLiteral("Hak Milik")},
        {QStringLiteral("BT2"), QStringLiteral("Hak Guna Usaha")},
        {QStringLiteral("BT3"), QStringLiteral("Hak Guna Bangunan")},
        {QStringLiteral("BT4"), QStringLiteral("Hak Pakai")},
        {QStringLiteral("BT5"), QStringLiteral("Hak Pengelolaan")},
        {QStringLiteral("BT8"), QStringLiteral("Wakaf")},
    };
    return types;
}

QString regionLevelForRightType(const QString& label)
{
    // Compares the label, not the code, and exactly: passing "BT2" would give the village level. A
    // label reworded in the list above must be reworded here too.
    if (label == QStringLiteral("Hak Guna Usaha") || label == QStringLiteral("Hak Pengelolaan"))
        return RegionLevel::regency;
    return RegionLevel::village;
}
