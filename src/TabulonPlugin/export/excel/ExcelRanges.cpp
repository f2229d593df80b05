/*
 * Works on blocks of cells in the current sheet: merging, filling, formatting, reading, clearing
 * and naming them. Callers give a block as an address text, as corner positions or as a QRect, and
 * rangeNamed(), rangeBetween() and rangeOf() turn these into Excel ranges. The hidden names at the
 * end let a later export find a block again: setHiddenName() stores its place in the workbook and
 * namedCells() reads it back.
 */
#include "Excel.h"

#include "Spreadsheet.h"

#include <QMessageBox>

// The operations on ranges.

static QString cellName(int row, int column)
{
    return QString::fromStdString(Spreadsheet::cellName(row, column));
}

AutomationRef Excel::rangeNamed(const QString &range) const
{
    return AutomationRef(currentSheet).query("Range(const QVariant&)", range);
}

AutomationRef Excel::rangeBetween(int firstRow, int firstColumn, int lastRow, int lastColumn) const
{
    // ActiveQt accepts arguments written into the call itself. Rows 1 to 3 of columns 1 and 2 give
    // Range("A1","B3").
    const QString call = QStringLiteral("Range(\"%1\",\"%2\")")
                             .arg(cellName(firstRow, firstColumn), cellName(lastRow, lastColumn));
    return AutomationRef(currentSheet).query(call.toLatin1().constData());
}

// Columns are the x and rows the y of the rectangle, whose right and bottom edges belong to it:
// QRect(1, 1, 3, 2) is A1:C2.
AutomationRef Excel::rangeOf(const QRect &cells) const
{
    return rangeBetween(cells.top(), cells.left(), cells.bottom(), cells.right());
}

bool Excel::mergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn,
                       const QString &text)
{
    return guarded([&] {
        const QString name = cellName(firstRow, firstColumn) + ':' + cellName(lastRow, lastColumn);
        const AutomationRef range =
            AutomationRef(currentSheet).query("Range(const QString&)", name);
        range.set("HorizontalAlignment", int(XlLeft));
        range.set("VerticalAlignment", int(XlCenter));
        range.set("WrapText", true);
        range.set("MergeCells", true);
        // Merging keeps the upper left value and drops the others, so the text is set afterwards
        // and replaces what was kept.
        range.call("SetValue(const QVariant&)", asLiteral(text));
        const AutomationRef font = range.query("Font");
        font.set("Bold", true);
        return bool(font);
    });
}

// Unlike mergeCells(), this writes no text; the upper left value stays. Wrapping, rotation and
// indent are all reset, so that earlier formats of the cells do not show in the merged one.
bool Excel::mergeRange(const QString &range)
{
    constexpr int XlContext = -5002;
    return guarded([&] {
        const AutomationRef cells = rangeNamed(range);
        cells.set("HorizontalAlignment", uint(XlCenter));
        cells.set("VerticalAlignment", uint(XlCenter));
        cells.set("WrapText", false);
        cells.set("Orientation", 0);
        cells.set("AddIndent", false);
        cells.set("IndentLevel", 0);
        cells.set("ShrinkToFit", false);
        cells.set("ReadingOrder", uint(XlContext));
        cells.set("MergeCells", true);
        return bool(cells);
    });
}

bool Excel::setRangeValue(const QString &range, const QString &value)
{
    return guarded(
        [&] { return rangeNamed(range).call("SetValue(const QVariant&)", asLiteral(value)); });
}

// The formula skips asLiteral(), which would turn "=SUM(A1:A3)" into plain text.
bool Excel::setRangeFormula(const QString &range, const QString &formula)
{
    return guarded([&] { return rangeNamed(range).set("Formula", formula); });
}

// Positions in brackets are relative to the cell that holds the formula: "=SUM(R[-3]C:R[-1]C)" in
// B5 adds up B2 to B4.
bool Excel::setRangeFormulaR1C1(const QString &range, const QString &formula)
{
    return guarded([&] { return rangeNamed(range).set("FormulaR1C1", formula); });
}

bool Excel::setRangeBold(const QString &range, bool bold)
{
    return guarded([&] { return rangeNamed(range).query("Font").set("Bold", bold); });
}

// One cell is enough to name its row. The rows below move up, so addresses taken earlier no longer
// fit them.
bool Excel::deleteRow(const QString &range)
{
    return guarded([&] { return rangeNamed(range).query("EntireRow").call("Delete"); });
}

// Adds as many rows as the range spans, above it: "A5:A6" pushes the old row 5 down to row 7.
bool Excel::insertRow(const QString &range)
{
    return guarded([&] { return rangeNamed(range).query("EntireRow").call("Insert"); });
}

void Excel::autoFitColumns(const QString &columns)
{
    // Without a sheet there is nothing to fit, and the message below is not shown.
    if (!currentSheet)
        return;
    guarded([&] {
        const QString name = columns.isEmpty() ? QStringLiteral("a:z") : columns;
        if (!AutomationRef(currentSheet).query("Columns(const QString &)", name).call("AutoFit()"))
            QMessageBox::information(nullptr, columns, QStringLiteral("cells fail"));
    });
}

// Gives sizes, not last positions: a used range of B2:D5 has 4 rows and 3 columns. A size that
// Excel does not give keeps the caller's value, so both need one beforehand.
void Excel::usedRangeSize(int &rows, int &columns)
{
    guarded([&] {
        const AutomationRef used = AutomationRef(currentSheet).query("UsedRange()");
        if (const AutomationRef usedColumns = used.query("columns()"))
            columns = usedColumns.read("Count").toInt();
        if (const AutomationRef usedRows = used.query("Rows()"))
            rows = usedRows.read("Count").toInt();
    });
}

QVariantList Excel::readUsedRange(int &rows, int &columns)
{
    usedRangeSize(rows, columns);
    return guarded([&] { return readOnce(rangeBetween(1, 1, rows, columns), "Value").toList(); });
}

// Covers one row more than \a rowCount: 10 gives rows 1 to 11. Call it before the values are
// written, since the format does not turn stored numbers into text.
void Excel::setColumnTextFormat(int column, int rowCount)
{
    guarded([&] {
        const AutomationRef range = rangeBetween(1, column, rowCount + 1, column);
        formatAsText(range);
        delete range.object();
    });
}

bool Excel::writeRowValues(int row, const QVariantList &values)
{
    QVariantList literals;
    // Only strings need the apostrophe; numbers and other types keep their type.
    for (const QVariant &value : values)
        literals << (value.type() == QVariant::String ? asLiteral(value.toString()) : value);
    // The check comes first, since an empty list would ask for a range that ends at column 0.
    return !values.isEmpty() && guarded([&] {
        const AutomationRef range = rangeBetween(row, 1, row, values.size());
        // Wrapped in a QVariant, the list counts as one argument holding the row's values, not as
        // a list of arguments.
        range.call("SetValue2(const QVariantList&)", QVariant(literals));
        delete range.object();
        return bool(range);
    });
}

QVector<QVariantList> Excel::readRows(int rows, int columns)
{
    return guarded([&] {
        const AutomationRef range = rangeBetween(1, 1, rows, columns);
        const QVariant values = range.read("Value2");
        // One cell gives its bare value, several give a list of rows.
        if (range && rows == 1 && columns == 1)
            return QVector<QVariantList>{QVariantList{values}};
        QVector<QVariantList> table;
        const QVariantList list = values.toList();
        for (const QVariant &row : list)
            table << row.toList();
        return table;
    });
}

// Clear removes formats and comments along with the values.
bool Excel::clearCells(const QRect &cells)
{
    return guarded([&] { return rangeOf(cells).call("Clear()"); });
}

// Counted by Excel, since whole columns have too many values to fetch.
bool Excel::isBlank(const QRect &cells)
{
    return guarded([&] {
        QAxObject *range = rangeOf(cells).object();
        QAxObject *functions =
            range ? AutomationRef(application).query("WorksheetFunction").object() : nullptr;
        const QVariant count =
            functions ? functions->dynamicCall("CountA(QVariant)", range->asVariant()) : QVariant();
        // If the range, the functions or the call failed, the count is invalid and the answer is
        // false, so cells that could not be checked do not pass as blank.
        return count.isValid() && count.toInt() == 0;
    });
}

bool Excel::setHiddenName(const QString &name, const QRect &cells)
{
    return guarded([&] {
        QAxObject *range = rangeOf(cells).object();
        if (!range)
            return false;
        const bool visible = false;
        QVariantList arguments{name, range->asVariant(), visible};
        // Excel answers with the new name, and ActiveQt never releases an object that a call gets.
        const AutomationRef names = AutomationRef(currentSheet).query("Names");
        return bool(names.query("Add(QVariant, QVariant, QVariant)", arguments));
    });
}

// Asked for a name that it lacks, Excel raises an error. It lists them as "Sheet1!Name".
static AutomationRef findName(const AutomationRef &names, const QString &name)
{
    for (int index = names.read("Count").toInt(); index > 0; --index) {
        const AutomationRef item = names.query("Item(QVariant)", index);
        // The exclamation mark makes the whole name count: asked for "Table", this passes over
        // "Sheet1!OldTable". Excel ignores case in names too.
        if (item.read("Name").toString().endsWith('!' + name, Qt::CaseInsensitive))
            return item;
    }
    return nullptr;
}

QRect Excel::namedCells(const QString &name)
{
    return guarded([&] {
        const AutomationRef sheet(currentSheet);
        const AutomationRef range = findName(sheet.query("Names"), name).query("RefersToRange");
        const auto count = [&](const char *of) { return range.query(of).read("Count").toInt(); };
        // A name can refer to several blocks or to another sheet, neither of which a rectangle on
        // the current sheet can express.
        if (count("Areas") != 1 || range.query("Worksheet").read("Name") != sheet.read("Name"))
            return QRect();
        // Column and row come first, then width and height: B3:D7 gives QRect(2, 3, 3, 5).
        const QRect cells{range.read("Column").toInt(), range.read("Row").toInt(), count("Columns"),
                          count("Rows")};
        // A number that could not be read turns into 0, which fails one of these tests and gives a
        // null rectangle.
        return cells.left() > 0 && cells.top() > 0 && cells.isValid() ? cells : QRect();
    });
}
