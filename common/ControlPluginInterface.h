#pragma once

#include "Interface.h"

#include <QImage>

/// A plug-in that adds a control to the host. The host finds it with qt_metacast, by this name.
///
/// The host must not destroy the Reports widget while its dialog is open, be it with the widget's
/// parent or with the plug-in: the dialog is that widget's child, but lives on the stack.
class ControlPluginInterface : public Interface
{
public:
    virtual QImage icon() = 0;
    virtual void setControl(void *control) = 0;
};
