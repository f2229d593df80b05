/*
 * Chooses where the PDF and the picture copies go, with fixed paths on Windows and per-user
 * folders elsewhere.
 */
#include "SystemPaths.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifdef Q_OS_WIN

QString pdfExportPath()
{
    return QStringLiteral("C:\\text.pdf");
}

QString PictureFolder::picturePath()
{
    const QString folder = QStringLiteral("C:\\TMP\\");
    if (!QFile::exists(folder))
        QDir().mkdir(folder);
    return folder + "\\device.png";
}

#else

QString pdfExportPath()
{
    // A new account has no documents folder yet.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(folder);
    return folder + "/text.pdf";
}

QString PictureFolder::picturePath()
{
    // The folder can vanish while this object lives. A new one then takes its place under another
    // name, so ask for the path before each use.
    if (!privateFolder || !QFile::exists(privateFolder->path()))
        privateFolder = std::make_unique<QTemporaryDir>();
    return privateFolder->isValid() ? privateFolder->path() + "/device.png" : QString();
}

#endif

PictureFolder::PictureFolder()
{
    // Called only to create the folder; the path is dropped.
    picturePath();
}

// Defined here because unique_ptr needs the complete QTemporaryDir to delete it.
PictureFolder::~PictureFolder() = default;
