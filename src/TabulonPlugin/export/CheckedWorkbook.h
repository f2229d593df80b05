#pragma once

#include "RecordCells.h"

#include <QVariant>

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

/// Tells whether a report can have written a row with these values.
using RowTest = bool (*)(const QVariantList &values);

/// Before \a table is written over an earlier export with the same header, blanks the rows of
/// that export which would remain below it.
bool clearLeftoverRows(Excel &excel, const CellRows &table, RowTest isReportRow);
