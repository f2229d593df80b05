#pragma once

#include <QString>

/// One change that the host has made and can take back. The order of the operations is part of
/// the contract.
class UndoStep
{
public:
    virtual ~UndoStep() = default;

    // Neither may have the undo service record, undo or redo a step of the same frame.
    virtual void redo() = 0;
    virtual void undo() = 0;
    /// For the host's own use.
    virtual int kind() const { return 0; }
    /// The step's caption.
    virtual QString text() const = 0;
};
