/*
 * Supplies defaults that do nothing, so status() stays NotWritten unless a subclass overrides
 * run().
 */
#include "Task.h"

Task::Task() = default;

void Task::run() {}

void Task::stop() {}
