/*
 * Reads and writes single cells of the current sheet, with rows and columns counted from 1. An
 * operation looks its cell up anew through cell() and works on it inside guarded(). Values and
 * texts pass through asLiteral() on the way, and the row writers put setCellValue() to work column
 * by column.
 */
#include "Excel.h"

#include "Spreadsheet.h"

// The operations on single cells.

QString Excel::asLiteral(const QString &text)
{
    // Excel evaluates a value that starts like a formula or a number; the apostrophe keeps it text.
    const bool evaluated =
        !text.isEmpty() && (text[0].isDigit() || QStringLiteral("=+-@'").contains(text[0]));
    // "=A1" goes out as "'=A1". A leading apostrophe gets a second one, since Excel swallows the
    // first. What isPlainDecimal() accepts stays bare, so that Excel can store it as a number.
    return evaluated && !Spreadsheet::isPlainDecimal(text) ? '\'' + text : text;
}

AutomationRef Excel::cell(int row, int column) const
{
    return AutomationRef(currentSheet).query("Cells(int,int)", row, column);
}

bool Excel::setCellValue(int row, int column, const QString &value)
{
    return guarded([&] {
        const AutomationRef target = cell(row, column);
        target.call("SetValue(const QVariant&)", asLiteral(value));
        // Excel aligns numbers to the right by default, so plain decimals would stand apart from
        // the texts.
        return target.set("HorizontalAlignment", int(XlLeft));
    });
}

bool Excel::setCellText(int row, int column, const QString &text, int kind)
{
    return guarded([&] {
        const AutomationRef target = cell(row, column);
        if (row == 1)
            target.call("SetHorizontalAlignment(const QVariant&)", int(XlCenter));
        // The format has to come before the value. Set afterwards, it would leave a number that
        // Excel has already stored a number.
        if (row == 1 || (kind >= FirstTextKind && kind <= LastTextKind))
            formatAsText(target);
        // An empty text leaves the present value in place, though the formats above still apply.
        if (!text.isEmpty())
            target.call("SetValue(const QVariant&)", asLiteral(text));
        delete target.object();
        return bool(target);
    });
}

void Excel::formatAsText(const AutomationRef &cells)
{
    cells.call("SetNumberFormatLocal(const QVariant&)", QStringLiteral("@"));
}

bool Excel::setCellBold(int row, int column, bool bold)
{
    return guarded([&] { return cell(row, column).query("Font").set("Bold", bold); });
}

bool Excel::setCellBorderColor(int row, int column, QColor colour)
{
    return guarded([&] { return cell(row, column).query("Borders").set("Color", colour); });
}

bool Excel::setCellBackground(int row, int column, QColor colour)
{
    return guarded([&] { return cell(row, column).query("Interior").set("Color", colour); });
}

bool Excel::setCellSize(int row, int column, int width, int height)
{
    return guarded([&] {
        const AutomationRef target = cell(row, column);
        // Excel sizes the whole row and column of the cell. A height of 0 or less leaves the row
        // as it is.
        if (height > 0)
            target.set("RowHeight", height);
        return target.set("ColumnWidth", width);
    });
}

bool Excel::setCellAlignment(int row, int column, int alignment)
{
    return guarded([&] { return cell(row, column).set("HorizontalAlignment", alignment); });
}

bool Excel::setCellWrapText(int row, int column, bool wrap)
{
    return guarded([&] { return cell(row, column).set("WrapText", wrap); });
}

QVariant Excel::cellValue(int row, int column)
{
    return guarded([&] { return readOnce(cell(row, column), "Value2"); });
}

// Deletes the object behind \a cells once the value is out, so callers hand over a temporary
// reference.
QVariant Excel::readOnce(const AutomationRef &cells, const char *property)
{
    const QVariant value = cells.read(property);
    delete cells.object();
    return value;
}

bool Excel::writeHeaderRow(QStringList values)
{
    return writeRow(1, std::move(values));
}

bool Excel::writeRow(int row, QStringList values)
{
    for (int i = 0; i < values.size(); ++i)
        setCellValue(row, i + 1, values.at(i));
    return !values.isEmpty();
}
