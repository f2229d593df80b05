#include "OutputFiles.h"

#include "SafeSave.h"

#include <QDir>
#include <QImage>
#include <QUuid>

// A copy, since Qt's rename does not replace a file in one step. It also keeps
// the old file's permissions and refuses one that is read-only.
static bool replaceContent(const QString &path, const QString &sourcePath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    return bytes.size() == source.size() && SafeSave::save(path, bytes);
}

bool OutputFiles::saveBitmap(const QImage &image, const QString &path)
{
    return SafeSave::save(path, [&](QIODevice &file) { return image.save(&file, "BMP"); });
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
