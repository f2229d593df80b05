#include "MarkedTable.h"

#include "Excel.h"

// Saved workbooks hold this name.
constexpr char MarkName[] = "TabulonReportTable";

static bool clear(Excel &excel, const QRect &cells)
{
    return cells.isEmpty() || (excel.clearCells(cells) && excel.isBlank(cells));
}

/// Clears what \a marked has below and to the right of \a table, which starts at A1.
static bool clearAround(Excel &excel, const QRect &table, const QRect &marked)
{
    QRect below = marked;
    below.setTop(table.bottom() + 1);
    QRect beside = marked;
    beside.setLeft(table.right() + 1);
    beside.setBottom(qMin(marked.bottom(), table.bottom()));
    return clear(excel, below) && clear(excel, beside);
}

bool replaceMarkedTable(Excel &excel, const CellRows &table)
{
    const QRect cells(1, 1, columnCount(table), table.size());
    if (cells.isEmpty())
        return true;

    // A table that is out of the way was moved there to be kept.
    const QRect marked = excel.namedCells(MarkName);
    if (marked.intersects(cells) && !clearAround(excel, cells, marked))
        return false;
    return excel.setHiddenName(MarkName, cells) && excel.namedCells(MarkName) == cells;
}
