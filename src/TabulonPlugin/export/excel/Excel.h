#pragma once

#include "export/AutomationRef.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QStringList>

/// Drives Excel through automation. Rows, columns and sheets count from 1. No exception gets out:
/// an operation that meets one, or misses an object, gives false, null, 0 or an empty value.
/// Excel answers neither calls nor the setting of a property, so true means that they were sent.
class Excel : public QObject
{
public:
    enum Alignment { XlLeft = -4131, XlCenter = -4108 };
    enum Kind { FirstTextKind = 7, LastTextKind = 12 };

    /// Starts Excel, as a child of \a parent, and opens \a fileName if that exists.
    Excel(const QString &fileName, QObject *parent);
    ~Excel() override;

    /// Whether Excel could not be started; the user has been told.
    bool initFailed() const { return failed; }
    /// Opens the file, or begins a workbook that save() will give this name.
    QAxObject *open(const QString &name);
    bool save();
    bool saveAs(const QString &name);
    /// Whether the file is there and Excel holds no change that it lacks.
    bool isSaved();
    /// Keeps Excel from offering to save the workbook when it quits.
    bool discardChanges();
    /// Quits Excel and releases every object.
    void close();

    bool setVisible(bool visible);
    bool disableScreenUpdating();
    bool enableScreenUpdating();

    // Sheets. Selecting, renaming or deleting one makes it the current sheet; adding does not.
    int sheetCount();
    QString sheetName(int index);
    QAxObject *selectSheet(const QString &name);
    QAxObject *selectSheet(int index);
    bool renameSheet(const QString &oldName, const QString &newName);
    bool deleteSheet(const QString &name);
    bool deleteSheetsExcept(const QString &name);
    /// Adds a sheet behind the last.
    QAxObject *addSheet(const QString &name);
    /// Shows the current sheet if it is hidden.
    bool unhideSheet();
    bool isSheetVisible();
    /// Releases the objects that operations on the current sheet have queried so far. They
    /// otherwise stay until close(), four for each cell of a report.
    void releaseCells();

    // Cells of the current sheet. A plain decimal becomes a number, any other text stays text.
    /// Writes the value and aligns it left.
    bool setCellValue(int row, int column, const QString &value);
    /// Writes the text; in row 1, and for the text kinds, into a cell formatted as text.
    bool setCellText(int row, int column, const QString &text, int kind);
    bool setCellBold(int row, int column, bool bold);
    bool setCellBorderColor(int row, int column, QColor colour);
    bool setCellBackground(int row, int column, QColor colour);
    /// Sizes the cell's column and, with a \a height above 0, its row.
    bool setCellSize(int row, int column, int width, int height);
    bool setCellAlignment(int row, int column, int alignment);
    bool setCellWrapText(int row, int column, bool wrap);
    QVariant cellValue(int row, int column);
    bool writeHeaderRow(QStringList values);
    bool writeRow(int row, QStringList values);

    // Ranges of the current sheet. A range text reads "A1:C3".
    /// Makes one cell of the range, with \a text in bold.
    bool mergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn,
                    const QString &text);
    bool mergeRange(const QString &range);
    bool setRangeValue(const QString &range, const QString &value);
    bool setRangeFormula(const QString &range, const QString &formula);
    bool setRangeFormulaR1C1(const QString &range, const QString &formula);
    bool setRangeBold(const QString &range, bool bold);
    bool deleteRow(const QString &range);
    bool insertRow(const QString &range);
    /// Fits the columns "c:f" to their contents; all from A to Z with an empty text.
    void autoFitColumns(const QString &columns);
    void usedRangeSize(int &rows, int &columns);
    QVariantList readUsedRange(int &rows, int &columns);
    /// Formats a column's header and the \a rowCount rows below it as text.
    void setColumnTextFormat(int column, int rowCount);
    bool writeRowValues(int row, const QVariantList &values);

    /// The values from A1 on, row by row, in one request.
    QVector<QVariantList> readRows(int rows, int columns);

    // Rectangles of cells on the current sheet: x is the column and y the row.
    /// Removes values and formats.
    bool clearCells(const QRect &cells);
    /// Whether Excel says that none of the cells holds anything.
    bool isBlank(const QRect &cells);
    /// Defines \a name for the current sheet alone, or defines it anew.
    bool setHiddenName(const QString &name, const QRect &cells);
    /// What such a name stands for; null unless that is one rectangle on the current sheet.
    QRect namedCells(const QString &name);

private:
    /// What \a operation gives, or its type's empty value when the server throws.
    template <typename Operation>
    static auto guarded(const Operation &operation) -> decltype(operation())
    {
        try {
            return operation();
        } catch (...) {
            return decltype(operation())();
        }
    }

    /// The text in the form in which Excel takes it for no formula, date or other number.
    static QString asLiteral(const QString &text);
    static void formatAsText(const AutomationRef &cells);
    /// Reads the property and releases the object.
    static QVariant readOnce(const AutomationRef &cells, const char *property);
    bool setScreenUpdating(bool enabled);
    AutomationRef cell(int row, int column) const;
    AutomationRef rangeNamed(const QString &range) const;
    AutomationRef rangeBetween(int firstRow, int firstColumn, int lastRow, int lastColumn) const;
    AutomationRef rangeOf(const QRect &cells) const;

    QPointer<QAxObject> application; ///< Its parent may delete it, and the others with it.
    QPointer<QAxObject> workbooks;
    QPointer<QAxObject> workbook;
    QPointer<QAxObject> sheets;
    QPointer<QAxObject> currentSheet;
    QString fileName;
    bool failed = false;
};
