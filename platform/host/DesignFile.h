#pragma once

#include <QString>

namespace standin {

/// Why a design file cannot be read.
struct DesignError
{
    QString line; ///< One line that names the file and the place.
};

/// Makes the design in \a path the framework's, with its first frame current and its folder the
/// target folder. Throws DesignError, and then changes nothing.
void openDesignFile(const QString &path);

} // namespace standin
