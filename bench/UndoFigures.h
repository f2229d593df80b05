#pragma once

#include "Measurements.h"

/// Records 100,000 steps, undoes 10,000 and redoes them: adds "undo" for the plug-in and
/// "QUndoStack" for Qt's own.
void timeUndo(Measurements &times);

/// Adds the process's megabytes after "20,000 steps" and after "1,000,000 steps".
void measureUndoMemory(Measurements &figures);
