#pragma once

#include "export/RecordCells.h"

class Excel;

// No look at a cell tells an earlier report from what the user has typed since. So each export
// marks its table with a hidden name, which spreadsheet programs keep on those cells as rows come
// and go, and the next export clears nothing but what is marked.

/// Before \a table is written into the current sheet from A1 on, clears the marked cells that it
/// will not overwrite, and moves the mark to its place. False when either did not happen.
bool replaceMarkedTable(Excel &excel, const CellRows &table);
