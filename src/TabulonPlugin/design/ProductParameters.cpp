/*
 * Fetches a product's parameter groups from the host, and selects and joins them for display.
 */
#include "ProductParameters.h"

#include <PlotmereFramework/Services.h>

ParameterGroups parametersOf(QString productKey)
{
    ParameterGroups groups;
    PUBLIC_FILTER::getDeviceParameterByName(productKey, groups);
    return groups;
}

ParameterGroups groupsShown(const ParameterGroups &groups, int language)
{
    // mid(1) leaves out the first group and gives an empty list when there is none.
    return language == 0 ? groups.mid(1) : groups;
}

QString joinedValues(const DeviceParameterTreeItem &parameter)
{
    QString text = terminatedValues(parameter, QStringLiteral(";"));
    // Values A and B arrive as "A;B;" and become "A;B"; an empty text stays empty.
    text.chop(1);
    return text;
}

QString terminatedValues(const DeviceParameterTreeItem &parameter, const QString &terminator)
{
    QString text;
    for (const DeviceParameterTreeItem &value : parameter.children)
        text += value.name + terminator;
    return text;
}
