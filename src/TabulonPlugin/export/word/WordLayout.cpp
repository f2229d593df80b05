/*
 * Writes the lines and tables that Word exports share, using the edit operations of QWord. A table
 * is inserted at the insertion point and filled while the insertion point stays in it. Callers
 * that go on writing text have to call endTable() first, or the text would land in a cell. The
 * functions keep no state of their own; the font and the position live in the Word document.
 */
#include "WordLayout.h"

#include "QWord.h"

namespace {

enum ParameterColumn { NameColumn = 1, ValueColumn = 2, ParameterColumns = 2 };
constexpr int NameWidth = 180;
constexpr int ValueWidth = 260;
constexpr int ParameterFontSize = 10;

void startTable(QWord &word, int rows, int columns, const QVector<int> &widths)
{
    word.insertTable(rows, columns);
    // Columns beyond the widths keep the width they were inserted with: a single width for six
    // columns sets the first only.
    for (int column = 0; column < widths.size(); ++column)
        word.setColumnWidth(column + 1, widths.at(column));
}

void writeCell(QWord &word, int row, int column, bool bold, int fontSize, const QString &text)
{
    word.setCellBold(row, column, bold);
    word.setCellFontSize(row, column, fontSize);
    word.setCellText(row, column, text);
}

} // namespace

void writeLine(QWord &word, const QString &text)
{
    word.insertText(text);
    word.insertParagraph();
}

void setTypingFont(QWord &word, bool bold, int size)
{
    word.setFontBold(bold);
    word.setFontSize(size);
}

void writeTable(QWord &word, const CellRows &rows, int columns, const QVector<int> &widths)
{
    startTable(word, rows.size(), columns, widths);
    // Word counts cells from 1, so the first text of the first row goes to cell (1, 1). A row with
    // fewer texts than columns leaves its last cells empty.
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList &texts = rows.at(row);
        for (int column = 0; column < texts.size(); ++column)
            word.setCellText(row + 1, column + 1, texts.at(column));
    }
}

void writeTable(QWord &word, const QStringList &header, CellRows rows, const QVector<int> &widths)
{
    // The rows are a copy, so the caller's list does not get the header.
    rows.prepend(header);
    writeTable(word, rows, header.size(), widths);
}

void endTable(QWord &word)
{
    word.moveToEnd();
    word.insertParagraph();
}

void writeParameterTable(QWord &word, const ParameterGroups &groups, int groupFontSize,
                         const std::function<void()> &afterParameter)
{
    // The table gets its full size at the start, so this count has to match the loop that fills
    // it. Groups with 3 and 2 parameters need (1 + 3) + (1 + 2) = 7 rows.
    int rows = 0;
    for (const DeviceParameterTreeItem &group : groups)
        rows += 1 + group.children.size();
    startTable(word, rows, ParameterColumns, {NameWidth, ValueWidth});

    int row = 0;
    for (const DeviceParameterTreeItem &group : groups) {
        // Only the first cell of a pair moves on to the next row; the second one is written beside
        // it.
        writeCell(word, ++row, NameColumn, true, groupFontSize, group.name);
        writeCell(word, row, ValueColumn, true, groupFontSize, QString());
        setTypingFont(word, false, ParameterFontSize);
        for (const DeviceParameterTreeItem &parameter : group.children) {
            writeCell(word, ++row, NameColumn, true, ParameterFontSize, parameter.name);
            writeCell(word, row, ValueColumn, false, ParameterFontSize,
                      terminatedValues(parameter, QStringLiteral("; ")));
            afterParameter();
        }
    }
}
