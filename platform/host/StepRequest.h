#pragma once

#include <PlotmereFramework/UndoRequest.h>

namespace standin {

/// Carries one step to the undo plug-in.
class StepRequest final : public UndoRequest
{
public:
    StepRequest(QString frameId, UndoStep *step)
        : frameId_(std::move(frameId))
        , step_(step)
    {
    }

    QString frameId() const override { return frameId_; }
    UndoStep *step() const override { return step_; }

private:
    QString frameId_;
    UndoStep *step_;
};

} // namespace standin
