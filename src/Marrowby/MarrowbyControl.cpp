/*
 * Finds the history for a frame id and passes the operation to it; the histories report their
 * changes back through here to the plug-in's callback.
 */
#include "MarrowbyControl.h"

#include "Marrowby.h"
#include "UndoStack.h"

#include <PlotmereFramework/UndoRequest.h>

constexpr int UndoDepth = 10000;

MarrowbyControl::MarrowbyControl(Marrowby *plugin)
    : plugin(plugin)
{
}

MarrowbyControl::~MarrowbyControl()
{
    // A change reported while the histories are deleted must not reach the plug-in, which is
    // itself being destroyed.
    plugin = nullptr;
    qDeleteAll(stacks);
}

bool MarrowbyControl::act(UndoRequest *request)
{
    if (!request)
        return false;
    const QString frameId = request->frameId();
    UndoStep *step = request->step();
    return step && stack(frameId)->push(step);
}

bool MarrowbyControl::undo(const QString &frameId)
{
    return stack(frameId)->undo();
}

bool MarrowbyControl::redo(const QString &frameId)
{
    return stack(frameId)->redo();
}

bool MarrowbyControl::closeStack(const QString &frameId)
{
    // Once the history is taken out, the next use of the id starts an empty one.
    UndoStack *closed = stacks.take(frameId);
    if (!closed)
        return false;
    // The host may be closing the frame from within one of this history's steps.
    closed->deleteLater();
    closed->setParent(&closedStacks);
    return true;
}

InfoStepInformation *MarrowbyControl::informations(const QString &frameId)
{
    return stack(frameId)->informations();
}

UndoStack *MarrowbyControl::stack(const QString &frameId)
{
    // The reference is to the map's own slot, so assigning it stores the new history; even an undo
    // for an unknown frame creates one.
    UndoStack *&history = stacks[frameId];
    if (!history)
        history = new UndoStack(UndoDepth, frameId, this);
    return history;
}

void MarrowbyControl::onStackChanged(UndoStack *)
{
    if (plugin && plugin->changeCallback && plugin->changeCallbackArg)
        plugin->changeCallback(plugin->changeCallbackArg);
}
