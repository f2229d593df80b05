#pragma once

#include <QString>

#include <functional>

class QImage;

/// Ways to write a file that leave an older one of that name untouched when they fail.
namespace OutputFiles {

bool saveBitmap(const QImage &image, const QString &path);

/// Gives \a path the content that \a create writes. \a create is always handed a name that no file
/// has yet, and says whether it succeeded.
bool createOrReplace(const QString &path, const std::function<bool(const QString &)> &create);

} // namespace OutputFiles
