#pragma once

#include <QMap>
#include <QStringList>
#include <QVector>

// Workbooks as openpyxl reads and writes them.

struct SheetContents
{
    QString name;
    /// The displayed texts, without the empty cells at the end of a row or the empty rows at the
    /// end of the sheet. A formula shows as "=" and its text.
    QVector<QStringList> rows;
    /// By address, words such as "number bold fill:888888 border:000000 left middle wrap". The
    /// first is "text", "number", "formula" or "empty".
    QMap<QString, QString> cells;
    /// Sorted, such as "chart Data!$A$1", "height 1:20", "hidden", "merge A1:A2",
    /// "result C5:12", "table Stock" and "width A:18".
    QStringList features;

    /// The rows, each as its texts with "|" between them.
    QStringList lines() const;
    /// The addresses of the cells whose description contains \a words, with blanks between them.
    QString cellsWith(const QString &words) const;
};

struct WorkbookContents
{
    /// Why the file is unreadable; empty when it was read.
    QString error;
    /// What openpyxl overlooks and Excel would repair: dangling relationships and content types,
    /// elements out of order, a table that differs from its header cells.
    QStringList flaws;
    QVector<SheetContents> sheets;
    QString activeSheet;
    /// As "Name=Data!$A$1" or, for one sheet, "Data:Name=...". A hidden one ends in " hidden".
    QStringList definedNames;
    QMap<QString, QString> parts; ///< A digest of each file in the package, by its name.

    QStringList sheetNames() const;
    /// The sheet of that name; an empty one when there is none.
    SheetContents sheet(const QString &name) const;
};

/// One result for each path, from one run of the reader.
QVector<WorkbookContents> readWorkbooks(const QStringList &paths);
WorkbookContents readWorkbook(const QString &path);

/// Has openpyxl write a workbook. The Python \a recipe fills it; make_workbook.py says with what.
bool makeWorkbook(const QString &path, const QString &recipe);
