#include "CheckedWorkbook.h"

#include "Excel.h"
#include "Spreadsheet.h"

static bool isLastSheet(Excel &excel, int index, const QString &name)
{
    return excel.sheetCount() == index && excel.sheetName(index) == name;
}

// Only a plain decimal may have become a number: " 007" as 7 or "true" as a truth value has
// changed.
static bool shows(const QVariant &value, const QString &text)
{
    if (value.type() == QVariant::Double)
        return Spreadsheet::isPlainDecimal(text) && value.toDouble() == text.toDouble();
    return value.type() != QVariant::Bool && value.toString() == text;
}

bool useFirstSheet(Excel &excel)
{
    return excel.selectSheet(1) && excel.unhideSheet() && excel.isSheetVisible();
}

bool keepFirstSheetOnly(Excel &excel)
{
    // Excel does not delete the last visible sheet.
    if (!useFirstSheet(excel))
        return false;
    for (int index = excel.sheetCount(); index > 1; --index)
        excel.deleteSheet(excel.sheetName(index));
    return excel.sheetCount() == 1 && excel.selectSheet(1);
}

bool renameFirstSheet(Excel &excel, const QString &name)
{
    excel.renameSheet(excel.sheetName(1), name);
    return excel.sheetName(1) == name && excel.selectSheet(name);
}

bool appendSheet(Excel &excel, const QString &name)
{
    const int index = excel.sheetCount() + 1;
    return excel.addSheet(name) && isLastSheet(excel, index, name) && excel.selectSheet(name);
}

bool confirmCells(Excel &excel, const CellRows &rows)
{
    const int columns = columnCount(rows);
    if (columns == 0)
        return true;

    // One request for the whole table costs next to nothing beside those that wrote it.
    const QVector<QVariantList> values = excel.readRows(rows.size(), columns);
    if (values.size() != rows.size())
        return false;
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            const QString &text = rows[row][column];
            if (shows(values[row].value(column), text))
                continue;
            // Excel makes a date of "May 5" and a truth value of "TRUE", except in a text cell.
            excel.setCellText(row + 1, column + 1, text, Excel::FirstTextKind);
            if (!shows(excel.cellValue(row + 1, column + 1), text))
                return false;
        }
    }
    return true;
}
