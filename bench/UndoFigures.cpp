/*
 * Compares the plug-in's undo history with QUndoStack, in time and in memory. The steps do
 * nothing, so the figures show the cost of keeping a history and not that of any edit. Both sides
 * record, undo and redo the same numbers of steps with the same text.
 */
#include "UndoFigures.h"

#include "Memory.h"
#include "Plugins.h"
#include "host/StepRequest.h"

#include <QUndoStack>

namespace {

constexpr int Recorded = 100'000;
constexpr int Depth = 10'000;

QString caption()
{
    return QStringLiteral("Move Front door");
}

class IdleStep : public UndoStep
{
public:
    void redo() override {}
    void undo() override {}
    QString text() const override { return caption(); }
};

void record(MarrowbyInterface *plugin, const QString &frameId, int steps)
{
    for (int i = 0; i < steps; ++i) {
        // The request lives for one call on the stack, while the step is allocated because the
        // history takes it over.
        standin::StepRequest request(frameId, new IdleStep);
        plugin->act(&request);
    }
}

} // namespace

void timeUndo(Measurements &times)
{
    const UndoPlugin plugin;
    times.time("undo", [&] {
        const QString frameId = "frame";
        record(plugin.api, frameId, Recorded);
        for (int i = 0; i < Depth; ++i)
            plugin.api->undo(frameId);
        for (int i = 0; i < Depth; ++i)
            plugin.api->redo(frameId);
    });

    QUndoStack stack;
    // QUndoStack accepts a limit only while it is empty. This one leaves just as many commands as
    // are undone below.
    stack.setUndoLimit(Depth);
    times.time("QUndoStack", [&] {
        for (int i = 0; i < Recorded; ++i)
            stack.push(new QUndoCommand(caption()));
        for (int i = 0; i < Depth; ++i)
            stack.undo();
        for (int i = 0; i < Depth; ++i)
            stack.redo();
    });
}

void measureUndoMemory(Measurements &figures)
{
    const UndoPlugin plugin;
    record(plugin.api, "frame", 20'000);
    figures.add("20,000 steps", memoryKilobytes("VmRSS") / 1024.0);
    // Added to the same history, which brings it from 20,000 to 1,000,000 steps.
    record(plugin.api, "frame", 980'000);
    figures.add("1,000,000 steps", memoryKilobytes("VmRSS") / 1024.0);
}
