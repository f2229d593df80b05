#pragma once

#include "InfoStepInformation.h"
#include "Interface.h"

class UndoRequest;

/// The undo service. The host finds it with qt_metacast, by this name.
///
/// A step's undo() and redo() must not call act(), undo() or redo() for the step's own frame: that
/// history is in the middle of a move, and could delete the running step.
class MarrowbyInterface : public Interface
{
public:
    using ChangeCallback = void (*)(void *);

    /// Records the request's step without running it. The history takes the step, not the request.
    virtual bool act(UndoRequest *request) = 0;
    /// Takes one step of that frame back; false when there is none.
    virtual bool undo(const QString &frameId) = 0;
    /// Applies the step last taken back again; false when there is none.
    virtual bool redo(const QString &frameId) = 0;
    /// Drops the frame's history; false when it has none.
    virtual bool closeStack(const QString &frameId) = 0;
    /// A live view of the frame's history, valid until that history is closed.
    virtual InfoStepInformation *informations(const QString &frameId) = 0;
    /// Has \a callback called with \a argument after every change, when neither is null.
    virtual void setChangeCallback(ChangeCallback callback, void *argument) = 0;
};
