#include <PlotmereFramework/Services.h>

#include "ElementTypes.h"
#include "Workspace.h"

using standin::workspace;

static QString modelOf(const QString &productKey)
{
    if (productKey.startsWith(ElementCategory::allGroups() + '.'))
        return productKey.section('.', 3, 3);
    if (productKey.startsWith(ElementCategory::allSingles() + '.'))
        return productKey.section('.', 2, 2);
    return productKey;
}

DataFrame *PUBLIC_GRAPHICS::currentDataFrame()
{
    return workspace().currentFrame;
}

QImage PUBLIC_GRAPHICS::capture(const QString &frameId)
{
    return workspace().capture ? workspace().capture(frameId) : QImage();
}

bool PUBLIC_FILTER::getMainDeviceTypeData(TreeItem &tree)
{
    int position = 0;
    for (const QStringList &type : qAsConst(workspace().mainDeviceTypes))
        tree.setData(QStringLiteral("maintype/%1").arg(++position), type);
    return true;
}

bool PUBLIC_FILTER::getDeviceParameterByName(QString &productKey,
                                             QVector<DeviceParameterTreeItem> &groups)
{
    const auto &products = workspace().design.products;
    const auto product = products.constFind(modelOf(productKey));
    if (product == products.constEnd())
        return false;
    groups = *product;
    return true;
}

double PUBLIC_CALCULATE::calculateDiskSize(double bitrate, int hours)
{
    constexpr double BytesPerKilobit = 1000.0 / 8;
    constexpr double SecondsPerHour = 3600;
    constexpr double BytesPerGigabyte = 1e9;
    return bitrate * BytesPerKilobit * SecondsPerHour * hours / BytesPerGigabyte;
}

void FRAMEWORK_API::setPublicData(const QString &key, const QVariant &value)
{
    workspace().publicData.insert(key, value);
}

QVariant FRAMEWORK_API::getPublicData(const QString &key)
{
    return workspace().publicData.value(key, QString());
}

int FRAMEWORK_API::language()
{
    return workspace().design.language;
}

void FRAMEWORK_API::postError(const QString &text)
{
    if (workspace().showError)
        workspace().showError(text);
}
