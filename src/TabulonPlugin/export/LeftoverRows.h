#pragma once

#include "RecordCells.h"

#include <QVariant>

#include <functional>

class Excel;

// Exporting a short table over a long one would leave rows that look like part of the report.

/// Is shown the rows of an old table from the top down, and tells whether the report can have
/// written each, as against a note or a total that the user typed below it.
using RowTest = std::function<bool(const QVariantList &values)>;

RowTest deviceRowTest();
RowTest productRowTest();
RowTest storageRowTest();
RowTest bandwidthRowTest();

/// Before \a table is written over an earlier export with the same header, blanks the rows of
/// that export which would remain below it. False when they could not be blanked.
bool clearLeftoverRows(Excel &excel, const CellRows &table, const RowTest &isReportRow);
