#pragma once

#include "export/AutomationRef.h"

/// One run of Word for one new document. An operation stops at the first automation object that
/// is missing, and one that gives a value then gives an empty one. Rows and columns count from 1;
/// sizes and widths are in points.
class QWord : public QObject
{
    Q_OBJECT
public:
    enum Alignment { AlignCenter, AlignJustify, AlignRight, AlignLeft };

    /// \a parent is the parent of the application object; the wrapper itself has none.
    explicit QWord(QObject *parent = nullptr);
    ~QWord() override;

    /// Starts Word with an empty document. False when the name is empty, its file exists or Word
    /// does not start.
    bool createNewWord(const QString &fileName);
    /// Saves and closes the document and quits Word.
    void close();
    void save();
    /// Saves under the name given to createNewWord(), unless a file has that name by now.
    void saveAs();
    /// Whether saveAs() has made the file.
    bool isSaved() const { return saved; }

    // At the insertion point
    void insertText(const QString &text);
    void insertParagraph();
    void moveToEnd();
    void setFontBold(bool bold);
    void setFontSize(int size);
    void setFontName(const QString &name);
    /// Any \a code but an Alignment sets nothing.
    void setParagraphAlignment(int code);
    void setSelectionRange(int start, int end);
    QString getText();
    /// Inserts a table with a grid and leaves the insertion point in it; a size of 0 inserts none.
    void insertTable(int rows, int columns);
    /// Inserts a table without borders and leaves the insertion point in it.
    void insertPlainTable(int rows, int columns);

    // In the table that holds the insertion point
    void setCellText(int row, int column, const QString &text);
    void setCellBold(int row, int column, bool bold);
    void setCellFontSize(int row, int column, int size);
    /// The picture is in the document, and its file free again, when this returns.
    void insertCellPicture(int row, int column, const QString &path);
    QVariant cellText(int row, int column);
    void setColumnWidth(int column, int width);
    void deleteColumn(int column);
    /// 0 fixed, 1 by the contents, 2 by the window; any other value changes nothing.
    void setTableAutoFit(int behaviour);

    // The document and its window
    /// 0 portrait, 1 landscape.
    void setPageOrientation(int code);
    /// One of Word's view types, 1 to 8.
    void setViewType(int code);
    void setProofingChecks(bool on);
    void setRangeInlineShape(const QString &path);
    /// Leaves alone the values that it does not reach.
    void rangeBounds(int *row, int *column, int *lastRow, int *lastColumn);
    int tableCount();

private:
    AutomationRef selection() const;
    AutomationRef currentTable() const;
    AutomationRef cellRange(int row, int column) const;
    void addTable(int rows, int columns, const QString &style);

    AutomationRef application;
    AutomationRef documents;
    AutomationRef document;
    QString fileName;
    bool saved = false;
};
