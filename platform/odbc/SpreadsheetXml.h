#pragma once

#include <QStringList>
#include <QVector>

#include <optional>

/// The XML spreadsheet format: a start, any number of sheets, an end.
namespace odbc::xml {

QByteArray workbookStart();
/// Its size does not depend on the values of \a widths, so it can be overwritten in place.
QByteArray sheetStart(const QString &name, const QVector<int> &widths);
/// A row of text cells; nothing in them counts as a formula or a number.
QByteArray row(const QStringList &texts);
QByteArray sheetEnd();
QByteArray workbookEnd();

/// The column widths, grown where \a row would be cut off.
QVector<int> widened(QVector<int> widths, const QStringList &row);
/// The last part of \a table, which may be a path, made into a name that Excel takes for a sheet.
QString sheetNameFor(const QString &table);
/// The names of the sheets; nothing unless \a workbook is whole and made of the pieces above.
std::optional<QStringList> sheetNames(const QByteArray &workbook);

} // namespace odbc::xml
