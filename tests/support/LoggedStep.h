#pragma once

#include "MarrowbyInterface.h"
#include "host/StepRequest.h"

#include <functional>

/// An undo step that tells a listener what happens to it: "undo", "redo" or "delete".
class LoggedStep : public UndoStep
{
public:
    using Listener = std::function<void(const QString &event)>;

    /// Records a new step with the plug-in.
    static bool record(MarrowbyInterface *plugin, const QString &frameId, const QString &caption,
                       Listener listener)
    {
        standin::StepRequest request(frameId, new LoggedStep(caption, std::move(listener)));
        return plugin->act(&request);
    }

    ~LoggedStep() override { listener("delete"); }
    void redo() override { listener("redo"); }
    void undo() override { listener("undo"); }
    QString text() const override { return caption; }

private:
    LoggedStep(QString caption, Listener listener)
        : caption(std::move(caption))
        , listener(std::move(listener))
    {
    }

    QString caption;
    Listener listener;
};
