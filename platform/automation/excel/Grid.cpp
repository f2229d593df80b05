/*
 * Keeps an index of a worksheet's rows and cells beside their XML elements, so that lookups are
 * binary searches and new elements land in file order. The constructor checks the order that those
 * searches depend on, and later additions and removals change index and XML together. Cell formats
 * are the exception: they change in the index and must be stored before the XML is written out.
 */
#include "Grid.h"

#include "Spreadsheet.h"
#include "Unusable.h"

namespace automation::excel {

constexpr const char *Damaged = "a sheet is damaged";

// The first cell that is not left of the column.
template <typename Cells>
static auto cellFrom(Cells &cells, int column)
{
    // The binary search needs cells sorted by column, which readCells() checks and cell()
    // preserves.
    return std::partition_point(cells.begin(), cells.end(),
                                [&](const Cell &cell) { return cell.position.x() < column; });
}

static int checkedFormat(pugi::xml_attribute format, int formatCount)
{
    bool isNumber = true;
    // A missing attribute means format 0, while text that is no number is refused.
    const int number = format ? QByteArray(format.value()).toInt(&isNumber) : 0;
    require(isNumber && number >= 0 && number < formatCount, Damaged);
    return number;
}

static std::vector<Cell> readCells(Node row, int number, int formatCount)
{
    std::vector<Cell> cells;
    for (Node cell : row.children("c")) {
        const int previous = cells.empty() ? 0 : cells.back().position.x();
        // A cell without an address follows its predecessor: after C5 comes D5, and the first in a
        // row is in column A.
        if (!cell.attribute("r"))
            cell.prepend_attribute("r") = Spreadsheet::cellName(number, previous + 1).c_str();
        const QPoint position = parseCell(cell.attribute("r").value());
        // Demanding a strictly greater column rules out duplicates as well as disorder.
        require(WholeSheet.contains(position) && position.x() > previous && position.y() == number,
                Damaged);
        cells.push_back({position, checkedFormat(cell.attribute("s"), formatCount), cell});
    }
    return cells;
}

Grid::Grid(Node worksheet, int formatCount)
    : data(worksheet.child("sheetData"))
{
    require(data, Damaged);
    int previous = 0;
    for (Node row : data.children("row")) {
        const int number = row.attribute("r").as_int(previous + 1);
        require(number > previous && number <= WholeSheet.bottom(), Damaged);
        setAttribute(row, "r", number);
        row.remove_attribute("spans"); // A hint that is wrong once a cell is added.
        checkedFormat(row.attribute("s"), formatCount);
        // Rows arrive in ascending order, so the hint at the end makes each insertion cheap.
        rows.emplace_hint(rows.end(), number, Row{row, readCells(row, number, formatCount)});
        previous = number;
    }

    for (const Node span : worksheet.child("cols").children("col")) {
        const ColumnFormat columns{span.attribute("min").as_int(), span.attribute("max").as_int(),
                                   checkedFormat(span.attribute("style"), formatCount)};
        require(columns.first > 0 && columns.first <= columns.last, Damaged);
        // Format 0 is what inheritedFormat() falls back to anyway.
        if (columns.format != 0)
            columnFormats.push_back(columns);
    }
}

std::vector<Cell> Grid::cellsIn(const QRect &range) const
{
    std::vector<Cell> found;
    for (auto row = rows.lower_bound(range.top());
         row != rows.end() && row->first <= range.bottom(); ++row) {
        const std::vector<Cell> &cells = row->second.cells;
        // These are copies: a format changed in the result does not reach the grid, although the
        // nodes still refer to the real elements.
        found.insert(found.end(), cellFrom(cells, range.left()),
                     cellFrom(cells, range.right() + 1));
    }
    return found;
}

QRect Grid::extent() const
{
    QRect extent(1, 1, 1, 1);
    for (const auto &[number, row] : rows) {
        if (!row.cells.empty())
            extent |= QRect(row.cells.back().position, QSize(1, 1));
    }
    return extent;
}

Cell &Grid::cell(QPoint position)
{
    Row &row = rowAt(position.y());
    const auto next = cellFrom(row.cells, position.x());
    if (next != row.cells.end() && next->position == position)
        return *next;
    // The new element goes directly behind its left neighbour, or to the front of the row, and so
    // stays ahead of an extension list that may close the row.
    Node node = next == row.cells.begin() ? row.node.prepend_child("c")
                                          : row.node.insert_child_after("c", std::prev(next)->node);
    node.append_attribute("r") = Spreadsheet::cellName(position.y(), position.x()).c_str();
    // Inserting may move the row's other cells in memory, which is why a reference returned
    // earlier no longer holds.
    return *row.cells.insert(next, {position, inheritedFormat(row.node, position.x()), node});
}

void Grid::remove(QPoint position)
{
    Row &row = rowAt(position.y());
    // cell() adds the cell if it is missing, so the erase below has one to find. The row element
    // stays, even when it is left empty.
    row.node.remove_child(cell(position).node);
    row.cells.erase(cellFrom(row.cells, position.x()));
}

void Grid::storeFormats()
{
    for (const auto &[number, row] : rows) {
        for (const Cell &cell : row.cells)
            setAttribute(cell.node, "s", std::to_string(cell.format).c_str());
    }
}

int Grid::inheritedFormat(Node row, int column) const
{
    // The row's format counts only with this flag, and then wins over that of the column.
    if (row.attribute("customFormat").as_bool())
        return row.attribute("s").as_int();
    for (const ColumnFormat &columns : columnFormats) {
        if (columns.first <= column && column <= columns.last)
            return columns.format;
    }
    return 0;
}

Grid::Row &Grid::rowAt(int number)
{
    // The remembered pointer stays valid because map entries do not move and rows are not erased.
    // It starts as number 0 with a null pointer, so callers must count rows from 1.
    if (lastRow.first == number)
        return *lastRow.second;
    auto row = rows.lower_bound(number);
    if (row == rows.end() || row->first != number) {
        Node node = row == rows.end() ? data.append_child("row")
                                      : data.insert_child_before("row", row->second.node);
        node.append_attribute("r") = number;
        row = rows.emplace_hint(row, number, Row{node, {}});
        // A table filled row by row tends to have rows of equal length; reserving that length
        // avoids repeated growth.
        if (lastRow.second)
            row->second.cells.reserve(lastRow.second->cells.size());
    }
    lastRow = {number, &row->second};
    return row->second;
}

Node Grid::column(int number)
{
    // The names listed are the elements that the worksheet schema places before "cols".
    Node list =
        ensureChild(data.parent(), "cols", {"sheetPr", "dimension", "sheetViews", "sheetFormatPr"});
    const auto first = [](Node span) { return span.attribute("min").as_int(); };
    const auto last = [](Node span) { return span.attribute("max").as_int(); };
    Node span =
        list.find_child([&](Node each) { return first(each) <= number && number <= last(each); });
    if (!span) {
        const Node next = list.find_child([&](Node each) { return first(each) > number; });
        span = next ? list.insert_child_before("col", next) : list.append_child("col");
    } else {
        // Asking for column 4 of an element covering 2 to 6 leaves a copy for 2 to 3 before it and
        // one for 5 to 6 behind it. The copies keep width and style. The element's own bounds must
        // change last, since both copies and both tests read them.
        if (first(span) < number)
            setAttribute(list.insert_copy_before(span, span), "max", number - 1);
        if (last(span) > number)
            setAttribute(list.insert_copy_after(span, span), "min", number + 1);
    }
    setAttribute(span, "min", number);
    setAttribute(span, "max", number);
    return span;
}

} // namespace automation::excel
