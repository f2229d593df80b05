#pragma once

#include "Files.h"

/// This process's resident memory: "VmRSS" for what it has now, "VmHWM" for the most it has had.
inline int memoryKilobytes(const char *field)
{
    return QString(readFile("/proc/self/status"))
        .section(field, 1)
        .simplified()
        .section(' ', 1, 1)
        .toInt();
}
