#pragma once

#include "ControlPluginInterface.h"
#include "MarrowbyInterface.h"

#include <QObject>

#include <memory>

/// The path of a built module: "Marrowby" or "TabulonPlugin".
QString pluginPath(const QString &name);
/// The module's plug-in object, loaded as the host does.
std::unique_ptr<QObject> loadPlugin(const QString &name);

struct UndoPlugin
{
    std::unique_ptr<QObject> object = loadPlugin("Marrowby");
    MarrowbyInterface *api =
        static_cast<MarrowbyInterface *>(object->qt_metacast("MarrowbyInterface"));
};

struct ReportPlugin
{
    std::unique_ptr<QObject> object = loadPlugin("TabulonPlugin");
    ControlPluginInterface *api =
        static_cast<ControlPluginInterface *>(object->qt_metacast("ControlPluginInterface"));

    QWidget *widget() const { return api->toolWidgets().value(0); }
};
