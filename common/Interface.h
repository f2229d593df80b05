#pragma once

#include <QList>
#include <QString>

class QWidget;

/// What the host asks of every plug-in. The order of the operations is part of the contract.
class Interface
{
public:
    virtual ~Interface() = default;

    // The host may keep these past unloading, so none is a QStringLiteral, which lies in the
    // library.
    virtual QString vendor() = 0;
    virtual QString pluginName() = 0;
    virtual QString pluginKey() = 0;
    virtual QString version() = 0;

    /// Widgets for the host's tool bar. They stay the plug-in's.
    virtual QList<QWidget *> toolWidgets() = 0;
    /// Widgets for the host's action area. They stay the plug-in's.
    virtual QList<QWidget *> actionWidgets() = 0;

    /// The host's skin has changed.
    virtual bool updateStyle() = 0;
    /// The host is about to let go of the plug-in.
    virtual bool release() = 0;
};
