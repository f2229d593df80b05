#pragma once

#include <PlotmereFramework/DeviceParameterTreeItem.h>

#include <QStringList>

/// A product's parameter groups, each with its parameters and their values.
using ParameterGroups = QVector<DeviceParameterTreeItem>;

/// The parameter groups of a product; none when the framework does not know it.
ParameterGroups parametersOf(QString productKey);
/// The groups that reports show in \a language: code 0 leaves out the first.
ParameterGroups groupsShown(const ParameterGroups &groups, int language);

/// The parameter's values with ";" between them.
QString joinedValues(const DeviceParameterTreeItem &parameter);
/// The parameter's values with \a terminator after each.
QString terminatedValues(const DeviceParameterTreeItem &parameter, const QString &terminator);
