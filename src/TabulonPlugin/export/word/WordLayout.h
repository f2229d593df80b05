#pragma once

#include "design/ProductParameters.h"
#include "export/RecordCells.h"

#include <functional>

class QWord;

// The lines and tables that the Word job and the Word product report write alike.

/// Types \a text and ends its paragraph.
void writeLine(QWord &word, const QString &text);
/// Sets the font for what is typed next.
void setTypingFont(QWord &word, bool bold, int size);

/// Inserts a table with a grid and fills it; the insertion point stays in it. \a widths are those
/// of the first columns.
void writeTable(QWord &word, const CellRows &rows, int columns, const QVector<int> &widths = {});
/// The same with a header row, which gives the number of columns.
void writeTable(QWord &word, const QStringList &header, CellRows rows,
                const QVector<int> &widths = {});
/// Leaves the table for a new paragraph at the end of the document.
void endTable(QWord &word);

/// Inserts a table with a row for each group and each of its parameters; the insertion point stays
/// in it. \a afterParameter is called after each parameter's row.
void writeParameterTable(
    QWord &word, const ParameterGroups &groups, int groupFontSize,
    const std::function<void()> &afterParameter = [] {});
