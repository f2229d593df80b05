#pragma once

#include "DataFrame.h"
#include "DeviceParameterTreeItem.h"
#include "TreeItem.h"

#include <QImage>

namespace PUBLIC_GRAPHICS {
/// The data frame being edited, or null.
FRAMEWORK_EXPORT DataFrame *currentDataFrame();
/// A picture of the frame's drawing; may be null.
FRAMEWORK_EXPORT QImage capture(const QString &frameId);
} // namespace PUBLIC_GRAPHICS

namespace PUBLIC_FILTER {
/// Puts a list of type key, main type id and display name under "maintype/1" to "maintype/7".
FRAMEWORK_EXPORT bool getMainDeviceTypeData(TreeItem &tree);
/// Fills \a groups with the product's parameter tree; false for an unknown product.
FRAMEWORK_EXPORT bool getDeviceParameterByName(QString &productKey,
                                               QVector<DeviceParameterTreeItem> &groups);
} // namespace PUBLIC_FILTER

namespace PUBLIC_CALCULATE {
/// The GB that one channel fills in \a hours at \a bitrate kbit/s.
FRAMEWORK_EXPORT double calculateDiskSize(double bitrate, int hours);
} // namespace PUBLIC_CALCULATE

namespace FRAMEWORK_API {
FRAMEWORK_EXPORT void setPublicData(const QString &key, const QVariant &value);
/// The value kept under \a key; an empty string when there is none.
FRAMEWORK_EXPORT QVariant getPublicData(const QString &key);
FRAMEWORK_EXPORT int language();
/// Has the host show \a text.
FRAMEWORK_EXPORT void postError(const QString &text);
} // namespace FRAMEWORK_API
