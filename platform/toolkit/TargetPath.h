#pragma once

#include <Quorvel/Export.h>

class QString;

namespace standin {

/// Makes kelui::GetTargetPath() answer with \a folder.
QUORVEL_EXPORT void setTargetFolder(const QString &folder);

} // namespace standin
