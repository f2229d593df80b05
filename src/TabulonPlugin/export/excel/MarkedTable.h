#pragma once

#include "export/RecordCells.h"

class Excel;

// No look at a cell tells an earlier report from what the user has typed since. So each export
// marks its table with a hidden name, which spreadsheet programs keep on those cells as rows come
// and go, and the next export clears nothing but what is marked. Every sheet gets a mark, since
// the user can make any of them the first, which the next export keeps.

/// For a \a table that takes the current sheet from A1 on, clears the marked cells outside it, and
/// moves the mark to its place. False when either did not happen.
bool replaceMarkedTable(Excel &excel, const CellRows &table);
