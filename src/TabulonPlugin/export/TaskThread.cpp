/*
 * Runs the pending task once and forgets it before announcing it, so another start without
 * setTask() reports null.
 */
#include "TaskThread.h"

TaskThread::TaskThread() = default;

TaskThread::~TaskThread()
{
    // Qt aborts the program when a running QThread is destroyed.
    wait();
}

void TaskThread::setTask(Task *task)
{
    if (task)
        pendingTask = task;
}

void TaskThread::stopTask()
{
    if (pendingTask)
        pendingTask->stop();
}

void TaskThread::run()
{
    if (pendingTask)
        pendingTask->run();
    finishedTask = pendingTask;
    pendingTask = nullptr;
    emit taskFinished(finishedTask);
}
