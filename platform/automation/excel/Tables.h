#pragma once

#include "Package.h"
#include "Worksheet.h"

namespace automation::excel {

// Ranges that the user has formatted as tables. A table repeats its header and totals cells in a
// part of its own, and Excel takes a difference between the two for damage.

/// The names of the tables on a sheet, case-folded.
QSet<QString> tablesOn(const Package &package, const Part &sheet);

/// Brings the tables in line with the written cells. As in Excel, an emptied header cell gets its
/// name back, and a table takes in the rows written right below it. One whose header or totals
/// were overwritten becomes plain cells; when a formula needs it, this throws Unusable.
void updateTables(const Package &package, Part &sheet, Worksheet &cells);

} // namespace automation::excel
