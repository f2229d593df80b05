#pragma once

#include "Content.h"
#include "automation/Object.h"

namespace automation::word {

/// Word's "Table", with its columns and cells; null without a table.
ObjectPtr tableObject(const TablePtr &table);

} // namespace automation::word
