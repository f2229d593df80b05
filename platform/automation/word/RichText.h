#pragma once

#include "Content.h"

namespace automation::word {

/// Saves \a blocks in Rich Text Format. After a failure, \a path is as it was before.
bool saveRichText(const std::vector<Block> &blocks, const QString &path);

} // namespace automation::word
