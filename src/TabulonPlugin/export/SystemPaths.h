#pragma once

#include <QString>

#include <memory>

class QTemporaryDir;

// The paths that differ between operating systems.

/// Where the bandwidth table's PDF goes: "C:\text.pdf" on Windows, text.pdf in the user's
/// documents folder elsewhere.
QString pdfExportPath();

/// The folder for the picture copies of a Word export: "C:\TMP\" on Windows, elsewhere a private
/// temporary folder that goes with this object.
class PictureFolder
{
public:
    /// Creates the folder if it is missing.
    PictureFolder();
    ~PictureFolder();

    /// The path for a picture copy, creating the folder again if need be; empty without a folder.
    QString picturePath();

private:
    std::unique_ptr<QTemporaryDir> privateFolder;
};
