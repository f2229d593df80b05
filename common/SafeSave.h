#pragma once

#include <QSaveFile>

#include <functional>

/// Write-then-commit: a file gets the whole of its new content, or stays as it was, with nothing
/// left beside it.
namespace SafeSave {

/// Saves what \a write puts into the device. It need not check its writes, and gives false for a
/// failure of its own.
inline bool save(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    // On a full disk, QSaveFile takes a large write that falls short for a good one...
    class File : public QSaveFile
    {
        qint64 writeData(const char *data, qint64 size) override
        {
            const qint64 written = QSaveFile::writeData(data, size);
            if (written != size)
                cancelWriting();
            return written;
        }
    } file;
    file.setFileName(path);
    // ...and commit() overlooks a failure to write out the last buffer.
    return file.open(QIODevice::WriteOnly) && write(file) && file.flush() && file.commit();
}

inline bool save(const QString &path, const QByteArray &bytes)
{
    return save(path, [&](QIODevice &file) { return file.write(bytes) == bytes.size(); });
}

} // namespace SafeSave
