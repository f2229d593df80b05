#pragma once

#include "DesignFrame.h"

#include <PlotmereFramework/DeviceParameterTreeItem.h>

#include <QImage>

#include <functional>
#include <memory>

namespace standin {

/// Everything that a design file holds.
struct Design
{
    int language = 1;
    QHash<QString, QVector<DeviceParameterTreeItem>> products; ///< Parameter groups by model.
    std::vector<std::unique_ptr<DesignFrame>> frames;
};

/// The state from which the framework answers the plug-ins. The host and the tests set it.
struct Workspace
{
    Design design;
    DesignFrame *currentFrame = nullptr;
    QHash<QString, QVariant> publicData;
    std::function<QImage(const QString &frameId)> capture;
    std::function<void(const QString &text)> showError;
    QVector<QStringList> mainDeviceTypes = {
        {"ipc", "1", "IP Camera"},
        {"networkPTZ", "2", "Network PTZ"},
        {"nvr", "3", "NVR"},
        {"analogCamera", "4", "Analog Camera"},
        {"analogPTZ", "5", "Analog PTZ"},
        {"dvr", "6", "DVR"},
        {"switch", "7", "Switch"},
    };
};

/// The one workspace of the process.
FRAMEWORK_EXPORT Workspace &workspace();

} // namespace standin
