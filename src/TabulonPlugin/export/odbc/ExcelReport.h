#pragma once

#include <QObject>
#include <QSqlDatabase>

class DataFrame;

/// Writes a frame's material list into an .xls workbook through ODBC, without starting Excel.
/// Call open(), then write() once.
class ExcelReport : public QObject
{
    Q_OBJECT
public:
    ExcelReport();

    /// Connects to the workbook \a name + \a suffix + ".xls". The table will be named \a name.
    bool open(const QString &name, const QString &suffix);
    /// Creates the table and gives it one row per device; false unless every row is stored.
    bool write(DataFrame *frame);

private:
    QString identifier(const QString &name) const;

    QSqlDatabase database;
    QString tableName;
};
