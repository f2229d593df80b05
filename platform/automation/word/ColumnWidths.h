#pragma once

#include "Content.h"

namespace automation::word {

/// The widths of the table's columns, which together fit between the page's margins. Columns
/// without a width of their own share what the others leave, by what their texts need.
std::vector<int> columnWidths(const Table &table);

} // namespace automation::word
