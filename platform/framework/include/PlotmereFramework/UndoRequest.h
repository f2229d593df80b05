#pragma once

#include "UndoStep.h"

/// Asks for a step to be recorded. The order of the operations is part of the contract.
class UndoRequest
{
public:
    /// For the host's own use.
    virtual int kind() const { return 0; }
    /// The data frame that the step belongs to.
    virtual QString frameId() const = 0;
    /// The step, which the receiver takes over.
    virtual UndoStep *step() const = 0;

protected:
    ~UndoRequest() = default;
};
