#pragma once

#include "Readers.h"

/// Starts the host program on \a design, from \a folder, with the robot of tests/robot as its user.
/// Gives the lines that the robot said; none unless the host exits cleanly.
inline QStringList runHostWithRobot(const QString &design, const QString &folder)
{
    const QString said = runProgram(
        "env", {"--chdir", folder, "QT_QPA_PLATFORM=offscreen", "QT_QPA_GENERIC_PLUGINS=robot",
                "QT_PLUGIN_PATH=" BUILD_DIR "/tests/robot", "ROBOT_FOLDER=" + folder,
                BUILD_DIR "/bin/plotmere", design});
    return said.split('\n', Qt::SkipEmptyParts);
}
