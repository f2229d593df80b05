#pragma once

#include <QStringList>
#include <QVector>

namespace odbc {

/// Why a call failed, as ODBC reports it. Thrown inside the driver, caught at its entry points.
struct Error
{
    const char *state;
    const char *message;
};

/// A workbook file with one sheet per table. Every change is in the file when its call returns;
/// a call that cannot see to that throws Error.
class Workbook
{
public:
    /// Creates nothing yet, but refuses a file that could not be read or written.
    explicit Workbook(const QString &path);

    /// Adds a sheet whose first row holds the column names.
    void createTable(const QString &name, const QStringList &columns);
    /// Adds a row to the table created last. If it cannot be written, that table goes again, so
    /// that no list that looks complete and is not stays behind.
    void insert(const QString &name, const QStringList &columns, const QStringList &values);

private:
    struct Table
    {
        QString name;
        QStringList columns;
        QString sheet;
        QVector<int> widths;
        qint64 offset = 0; ///< Where its sheet starts in the file.
    };

    QByteArray read() const;
    void dropTable();

    QString path;
    Table table; ///< The one created last.
    qint64 fileSize = 0;
};

} // namespace odbc
