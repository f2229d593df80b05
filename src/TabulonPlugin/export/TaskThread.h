#pragma once

#include "Task.h"

#include <QThread>

/// Runs one task on a thread of its own. It holds no lock: call nothing while it runs.
class TaskThread : public QThread
{
    Q_OBJECT
public:
    TaskThread();
    /// Waits for the thread, so that a receiver of taskFinished() may delete it.
    ~TaskThread() override;

    /// The task for the next start; null is ignored. The caller keeps the task alive until it has
    /// handled taskFinished().
    void setTask(Task *task);
    /// Asks the pending task, if any, to stop.
    void stopTask();

    void run() override;

signals:
    /// Emitted on the thread at the end of every run; \a task is null when none was pending.
    void taskFinished(Task *task);

private:
    Task *pendingTask = nullptr;
    Task *finishedTask = nullptr;
};
