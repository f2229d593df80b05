#pragma once

#include <QString>
#include <QVector>

/// One of the host's main device types. What the host leaves out is empty.
struct MainDeviceType
{
    QString key; ///< A device type key, such as "ipc".
    QString id;  ///< A number, as text.
    QString displayName;
};

/// The host's main device types, always seven, in its order.
QVector<MainDeviceType> mainDeviceTypes();
