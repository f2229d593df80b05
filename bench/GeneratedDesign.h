#pragma once

#include <QString>

/// How much a generated design holds.
struct DesignSize
{
    int cameras; ///< IP cameras, in groups.
    int nvrs;    ///< Of 64 channels, with full schedules.
    int models;  ///< Camera models, each with a picture and parameters.
};

/// Writes a design file and its pictures into a new \a folder, and gives the file's path.
QString generateDesign(const QString &folder, DesignSize size);
