/*
 * Connects the host to the undo histories. The host's calls name a data frame and go to the
 * control, while button clicks arrive at the parameterless slots, which supply the current frame's
 * id and join the same path. Change notices run the other way: the control reads the callback
 * stored here and calls it.
 */
#include "Marrowby.h"

#include "ConnectOrLog.h"
#include "MarrowbyControl.h"
#include "StyleSheet.h"
#include "ui/ActionWidget/ActionWidget.h"

#include <PlotmereFramework/Services.h>

constexpr char SourcePath[] = "..\\..\\..\\src\\Marrowby\\Marrowby";
const QSize UndoWidgetSize(78, 32);

Marrowby::Marrowby(QObject *parent)
    : QObject(parent)
    , control(std::make_unique<MarrowbyControl>(this))
    , undoWidget(new ActionWidget)
    , widgets{undoWidget.data()}
{
    undoWidget->setFixedSize(UndoWidgetSize);
    applyStyleSheet(undoWidget, ":/PluginSkin/Qss/Marrowby/Marrowby.qss");

    connectOrLog(undoWidget, SIGNAL(signalUndo()), this, SLOT(undo()),
                 {SourcePath, "Marrowby::Marrowby", 37});
    connectOrLog(undoWidget, SIGNAL(signalRedo()), this, SLOT(redo()),
                 {SourcePath, "Marrowby::Marrowby", 38});
}

Marrowby::~Marrowby()
{
    // The pointer is null before the steps go, in case one of them calls back as it is deleted.
    control.reset();
    delete undoWidget;
}

QList<QWidget *> Marrowby::actionWidgets()
{
    // The list holds a plain pointer that would dangle once the host destroys the widget, so the
    // guarded pointer decides whether to hand it out.
    return undoWidget ? widgets : QList<QWidget *>();
}

bool Marrowby::updateStyle()
{
    const QList<QWidget *> all = actionWidgets() + toolWidgets();
    for (QWidget *widget : all)
        applyStyleSheet(widget, ":/PluginSkin/Qss/Penlowe/Marrowby.qss");
    return true;
}

bool Marrowby::release()
{
    // The histories survive the release; only the notices to the host stop.
    setChangeCallback(nullptr, nullptr);
    return true;
}

bool Marrowby::act(UndoRequest *request)
{
    return hasControl("Marrowby::act") && control->act(request);
}

bool Marrowby::undo(const QString &frameId)
{
    return hasControl("Marrowby::undo") && control->undo(frameId);
}

bool Marrowby::redo(const QString &frameId)
{
    return hasControl("Marrowby::redo") && control->redo(frameId);
}

bool Marrowby::closeStack(const QString &frameId)
{
    return hasControl("Marrowby::closeStack") && control->closeStack(frameId);
}

InfoStepInformation *Marrowby::informations(const QString &frameId)
{
    return hasControl("Marrowby::informations") ? control->informations(frameId) : nullptr;
}

void Marrowby::setChangeCallback(ChangeCallback callback, void *argument)
{
    changeCallback = callback;
    changeCallbackArg = argument;
}

void Marrowby::undo()
{
    // Without a current frame the click does nothing.
    if (DataFrame *frame = PUBLIC_GRAPHICS::currentDataFrame())
        undo(frame->id());
}

void Marrowby::redo()
{
    if (DataFrame *frame = PUBLIC_GRAPHICS::currentDataFrame())
        redo(frame->id());
}

bool Marrowby::hasControl(const char *operation) const
{
    // A step that calls back while the destructor deletes the histories ends here, with a log line
    // and a refused call.
    if (!control)
        ShareTools::debugMessage(QString(operation) + " NULL CONTROLER!");
    return control != nullptr;
}
