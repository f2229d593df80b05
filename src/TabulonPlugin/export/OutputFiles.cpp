#include "OutputFiles.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QUuid>

// QSaveFile::commit() alone overlooks a failure to write out its last buffer.
static bool flushAndCommit(QSaveFile &file)
{
    return file.flush() && file.commit();
}

// A copy through QSaveFile, since Qt's rename does not replace a file in one step. It also keeps
// the old file's permissions and refuses one that is read-only.
static bool replaceContent(const QString &path, const QString &sourcePath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    return bytes.size() == source.size() && OutputFiles::saveBytes(bytes, path);
}

bool OutputFiles::saveBytes(const QByteArray &bytes, const QString &path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
           && flushAndCommit(file);
}

bool OutputFiles::saveBitmap(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "BMP") && flushAndCommit(file);
}

bool OutputFiles::createOrReplace(const QString &path,
                                  const std::function<bool(const QString &)> &create)
{
    const QFileInfo file(path);
    if (!file.exists())
        return create(path);

    const QString freshName = QUuid::createUuid().toRfc4122().toHex() + '.' + file.suffix();
    const QString freshPath = file.dir().filePath(freshName);
    const bool replaced = create(freshPath) && replaceContent(path, freshPath);
    QFile::remove(freshPath);
    return replaced;
}
