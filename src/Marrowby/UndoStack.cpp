/*
 * Keeps the steps in a map by position: undo may go down to base, redo up to top. Push, undo and
 * redo end by copying the counters into the host's view and notifying the control.
 */
#include "UndoStack.h"

#include "MarrowbyControl.h"

#include <PlotmereFramework/UndoStep.h>

UndoStack::UndoStack(int maxCount, const QString &frameId, MarrowbyControl *control)
    : maxCount(maxCount)
    , id_(frameId)
    , control(control)
{
}

UndoStack::~UndoStack()
{
    clear();
}

bool UndoStack::push(UndoStep *step)
{
    ++serial;
    // This must come before the index moves: with index 3 and top 5 it deletes steps 4 and 5, and
    // the new step becomes 4.
    discardRedoBranch();
    top = ++index;
    // With a maxCount of 10000, step 10001 sets the base to 1, so step 1 is deleted and can no
    // longer be undone.
    base = qMax(0, index - maxCount);
    steps.insert(steps.constEnd(), top, step);
    info.insert(info.constEnd(), top, step->text());
    discardUpToBase();
    publishChange();
    return true;
}

bool UndoStack::undo()
{
    UndoStep *step = index > base ? steps.value(index) : nullptr;
    if (!step)
        return false;
    step->undo();
    --index;
    publishChange();
    return true;
}

bool UndoStack::redo()
{
    UndoStep *step = index < top ? steps.value(index + 1) : nullptr;
    if (!step)
        return false;
    step->redo();
    ++index;
    publishChange();
    return true;
}

void UndoStack::clear()
{
    qDeleteAll(steps);
    steps.clear();
}

// The texts stay in the host's view until later steps overwrite them.
void UndoStack::discardRedoBranch()
{
    for (int position = index + 1; position <= top; ++position)
        delete steps.take(position);
}

// Keeps the memory of a long-lived history bounded.
void UndoStack::discardUpToBase()
{
    while (!steps.isEmpty() && steps.firstKey() <= base) {
        delete steps.first();
        steps.erase(steps.begin());
    }
    while (!info.isEmpty() && info.firstKey() <= base)
        info.erase(info.begin());
}

void UndoStack::publishChange()
{
    // The serial counts pushes only, so undo and redo publish a new index under the same serial.
    info.serial = serial;
    info.index = index;
    info.base = base;
    info.changeSerial = serial;
    if (control)
        control->onStackChanged(this);
}
