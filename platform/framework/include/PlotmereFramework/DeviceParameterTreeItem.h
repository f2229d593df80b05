#pragma once

#include <QString>
#include <QVector>

/// A node of a product's parameter tree: a group, one of its parameters, or one of their values.
struct DeviceParameterTreeItem
{
    QString name;
    QVector<DeviceParameterTreeItem> children;
};
