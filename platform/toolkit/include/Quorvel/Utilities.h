#pragma once

#include "Export.h"

#include <QString>

class QTextCodec;

namespace kelui {

/// The folder of the product pictures, with a trailing slash.
QUORVEL_EXPORT QString GetTargetPath();
/// Decodes \a text with \a codec, or as GBK when that is null.
QUORVEL_EXPORT QString ConvertToUnicode(const char *text, QTextCodec *codec = nullptr);
/// A key that sorts IP addresses numerically: "10.0.0.9" gives "010.000.000.009".
QUORVEL_EXPORT QString IPToFullString(const QString &address);

} // namespace kelui
