/*
 * Lays out the report's tables cell by cell. Three of the layouts share writeCells(), which marks
 * the table's area, writes and styles the values, and has them confirmed; borders follow only
 * after that. The parameter layout merges cells as it goes, so it collects the rows it expects and
 * marks and confirms them at the end.
 */
#include "ExcelLayouts.h"

#include "CheckedWorkbook.h"
#include "Excel.h"
#include "MarkedTable.h"

// In characters of the standard font, as Excel measures columns.
constexpr int ColumnWidth = 18;
// In points, as Excel measures rows.
constexpr int RowHeight = 20;
const QRgb HeaderGrey = qRgb(136, 136, 136);

/// Writes the texts row by row, calling \a style after each, and stops at a cell that cannot be
/// reached. A value that Excel refused shows only when the texts are read back.
template <typename Style>
static bool writeCells(Excel &excel, const CellRows &rows, const Style &style)
{
    // What an earlier, larger table left over is gone before the first value is written.
    if (!replaceMarkedTable(excel, rows))
        return false;
    for (int row = 1; row <= rows.size(); ++row) {
        const QStringList &texts = rows[row - 1];
        for (int column = 1; column <= texts.size(); ++column) {
            if (!excel.setCellValue(row, column, texts[column - 1]))
                return false;
            style(row, column);
        }
        excel.releaseCells();
    }
    return confirmCells(excel, rows);
}

static void styleHeader(Excel &excel, int column)
{
    excel.setCellSize(1, column, ColumnWidth, RowHeight);
    excel.setCellBold(1, column, true);
    excel.setCellBackground(1, column, HeaderGrey);
}

// Starts at row 1, so the header gets borders too. With 0 columns it changes nothing.
static void styleBody(Excel &excel, int rows, int columns)
{
    const QColor black(0, 0, 0);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            excel.setCellBorderColor(row, column, black);
            excel.setCellAlignment(row, column, Excel::XlLeft);
        }
        excel.releaseCells();
    }
}

bool writeTable(Excel &excel, const CellRows &table, int borderedColumns)
{
    const bool written = writeCells(excel, table, [&](int row, int column) {
        if (row == 1)
            styleHeader(excel, column);
    });
    if (written)
        styleBody(excel, table.size(), borderedColumns);
    return written;
}

bool writeFigureTable(Excel &excel, const CellRows &table)
{
    const int columns = table.value(0).size();
    const bool written = writeCells(excel, table, [&](int row, int column) {
        // Waits for the last header cell. With 5 columns, the calls for columns 1 to 4 return
        // here, and the one for column 5 styles all five labels.
        if (row > 1 || column < columns)
            return;
        for (int label = 1; label <= columns; ++label)
            styleHeader(excel, label);
    });
    if (written)
        styleBody(excel, table.size(), columns);
    return written;
}

bool writePlainTable(Excel &excel, const CellRows &table)
{
    return writeCells(excel, table, [&](int row, int column) {
        excel.setCellSize(row, column, ColumnWidth, RowHeight);
    });
}

bool writeParameters(Excel &excel, const ParameterGroups &groups)
{
    enum Column { Group = 1, Parameter, Values };
    constexpr int GroupWidth = 30;
    constexpr int TextWidth = 36;
    for (const int column : {Group, Parameter, Values})
        excel.setCellSize(1, column, column == Group ? GroupWidth : TextWidth, RowHeight);

    CellRows rows;
    for (const DeviceParameterTreeItem &group : groups) {
        // The sheet row where this group starts: with 3 rows collected so far, it is 4.
        const int first = rows.size() + 1;
        excel.setCellValue(first, Group, group.name);
        for (const DeviceParameterTreeItem &parameter : group.children) {
            const QString values = joinedValues(parameter);
            // A merged range keeps only its upper left value, so the name is expected in the
            // group's first row alone. With first at 4, the first parameter finds 3 rows and takes
            // the name; the next finds 4 and gets an empty text.
            rows.append({rows.size() < first ? group.name : QString(), parameter.name, values});
            excel.setCellValue(rows.size(), Parameter, parameter.name);
            excel.setCellValue(rows.size(), Values, values);
        }
        // A group without parameters still takes a row. Otherwise the merge below would end one
        // row above its start and reach into the previous group.
        if (group.children.isEmpty())
            rows.append(QStringList{group.name});
        if (!excel.mergeCells(first, Group, rows.size(), Group, group.name))
            return false;
        excel.releaseCells();
    }
    // The table's size is known only now. Marking clears cells outside the new table, so the
    // values just written stay.
    return replaceMarkedTable(excel, rows) && confirmCells(excel, rows);
}
