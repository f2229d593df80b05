#pragma once

#include "Package.h"
#include "Worksheet.h"

namespace automation::excel {

// Ranges that the user has formatted as tables. A table repeats its header and totals cells in a
// part of its own, and Excel takes a difference between the two for damage.

/// The names of the tables on a sheet, case-folded.
QSet<QString> tablesOn(const Package &package, const Part &sheet);

/// Turns the tables whose header or totals were overwritten into plain cells. Throws Unusable
/// when a formula needs such a table.
void dissolveOverwrittenTables(const Package &package, Part &sheet, const Worksheet &cells);

} // namespace automation::excel
