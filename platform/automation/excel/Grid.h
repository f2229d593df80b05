#pragma once

#include "Address.h"
#include "Xml.h"

#include <map>
#include <vector>

namespace automation::excel {

struct Cell
{
    QPoint position;
    int format = 0; ///< Changes often, and reaches the element only with Grid::storeFormats().
    Node node;
};

/// Finds and adds the row, column and cell elements of a worksheet, keeping them in order.
class Grid
{
public:
    /// Gives rows and cells the addresses that a file may leave out. Throws Unusable when they
    /// are out of order, or name a format beyond \a formatCount.
    Grid(Node worksheet, int formatCount);
    Q_DISABLE_COPY(Grid)

    /// The cells in \a range that have an element.
    std::vector<Cell> cellsIn(const QRect &range) const;
    /// From A1 to the last row and column that have a cell.
    QRect extent() const;

    /// The cell, until the next is added or removed. A new one has its row's or column's format.
    Cell &cell(QPoint position);
    void remove(QPoint position);
    Node row(int number) { return rowAt(number).node; }
    /// An element for this column alone, split off one that covers several.
    Node column(int number);
    void storeFormats();

private:
    struct Row
    {
        Node node;
        std::vector<Cell> cells;
    };
    struct ColumnFormat
    {
        int first, last, format;
    };

    Row &rowAt(int number);
    int inheritedFormat(Node row, int column) const;

    Node data;
    std::map<int, Row> rows;
    std::pair<int, Row *> lastRow; ///< Requests come row by row.
    std::vector<ColumnFormat> columnFormats;
};

} // namespace automation::excel
