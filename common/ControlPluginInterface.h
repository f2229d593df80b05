#pragma once

#include "Interface.h"

#include <QImage>

/// A plug-in that adds a control to the host. The host finds it with qt_metacast, by this name.
class ControlPluginInterface : public Interface
{
public:
    virtual QImage icon() = 0;
    virtual void setControl(void *control) = 0;
};
