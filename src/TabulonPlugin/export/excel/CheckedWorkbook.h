#pragma once

#include "export/RecordCells.h"

class Excel;

// Excel ignores what it refuses without a word, so these steps look at the workbook afterwards.
// Each gives whether it really happened.

/// Makes the first sheet current, and visible.
bool useFirstSheet(Excel &excel);
/// Deletes every sheet but the first, and uses that.
bool keepFirstSheetOnly(Excel &excel);
/// Renames the first sheet and makes it current.
bool renameFirstSheet(Excel &excel, const QString &name);
/// Adds a sheet behind the last and makes it current.
bool appendSheet(Excel &excel, const QString &name);

/// Makes sure that the current sheet shows \a rows from A1 on, after they were written there.
bool confirmCells(Excel &excel, const CellRows &rows);
