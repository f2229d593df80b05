#pragma once

#include "design/ProductParameters.h"
#include "export/RecordCells.h"

class Excel;

// The kinds of sheet in a report. Each is written into the current sheet from A1 on, in place of
// the table marked there, and gives whether every value and the new mark arrived.

/// A table whose first row is its header, with borders around its first \a borderedColumns.
bool writeTable(Excel &excel, const CellRows &table, int borderedColumns);
/// A table with borders all round, whose first row becomes its header once it is complete.
bool writeFigureTable(Excel &excel, const CellRows &table);
/// A table with sizes and no other style.
bool writePlainTable(Excel &excel, const CellRows &table);
/// A row for each parameter, with its group's name merged over the rows of the group.
bool writeParameters(Excel &excel, const ParameterGroups &groups);
