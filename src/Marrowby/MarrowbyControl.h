#pragma once

#include <QMap>
#include <QObject>

class InfoStepInformation;
class Marrowby;
class UndoRequest;
class UndoStack;

/// Keeps one undo history per data frame and tells the host when one has changed.
class MarrowbyControl
{
public:
    explicit MarrowbyControl(Marrowby *plugin);
    /// Deletes the histories that are left, open or closed, with their steps.
    virtual ~MarrowbyControl();

    /// Records the request's step; false, with nothing changed, without a request or a step.
    bool act(UndoRequest *request);
    bool undo(const QString &frameId);
    bool redo(const QString &frameId);
    /// Drops the frame's history, which the event loop then deletes; false when there is none.
    bool closeStack(const QString &frameId);
    /// Never null.
    InfoStepInformation *informations(const QString &frameId);

    /// The frame's history, created on first use.
    UndoStack *stack(const QString &frameId);
    /// Calls the host's change callback.
    void onStackChanged(UndoStack *stack);

private:
    Q_DISABLE_COPY(MarrowbyControl)

    QMap<QString, UndoStack *> stacks;
    Marrowby *plugin;
    /// The parent of the closed histories. The event loop may not get to them before the library
    /// is unloaded, and their code with it.
    QObject closedStacks;
};
