#pragma once

#include "Content.h"

namespace automation::word {

/// The picture in a file, whatever its suffix, ready to be embedded; null when it holds no image.
std::shared_ptr<const Picture> readPicture(const QString &path);

/// \a size, shrunk in proportion if it does not fit within \a bounds.
QSize shrunkToFit(QSize size, QSize bounds);

} // namespace automation::word
