/*
 * Asks the host for its device type tree and copies maintype/1 to maintype/7 into plain records.
 */
#include "MainDeviceTypes.h"

#include <PlotmereFramework/Services.h>

constexpr int MainTypeCount = 7;

QVector<MainDeviceType> mainDeviceTypes()
{
    TreeItem tree;
    PUBLIC_FILTER::getMainDeviceTypeData(tree);

    QVector<MainDeviceType> types;
    for (int number = 1; number <= MainTypeCount; ++number) {
        // value() gives an empty string past the end, so a short entry still yields a record.
        const QStringList entry = tree.data(QString("maintype/%1").arg(number)).toStringList();
        types.append({entry.value(0), entry.value(1), entry.value(2)});
    }
    return types;
}
