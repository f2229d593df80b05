#include "Workbook.h"

#include "SafeSave.h"
#include "SpreadsheetXml.h"

#include <QFileInfo>

#include <utility>

namespace odbc {

constexpr Error Unreadable{"HY000", "The file is no workbook that this driver can read"};
constexpr Error Unwritable{"HY000", "The workbook cannot be written"};
constexpr Error ChangedMeanwhile{"HY000", "The workbook was changed or removed meanwhile"};
constexpr Error TableExists{"42S01", "The table exists already"};
constexpr Error OtherTable{"HYC00", "Rows go only into all columns of the table created last"};

constexpr QIODevice::OpenMode InPlace =
    QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered;

static QStringList sheetsOf(const QByteArray &workbook)
{
    if (const auto names = xml::sheetNames(workbook))
        return *names;
    throw Unreadable;
}

static bool writeAt(QFile &file, qint64 offset, const QByteArray &bytes)
{
    return file.seek(offset) && file.write(bytes) == bytes.size();
}

Workbook::Workbook(const QString &path)
    : path(QFileInfo(path).absoluteFilePath())
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (path.isEmpty() || !folder.isDir() || !folder.isWritable())
        throw Unwritable;
    sheetsOf(read());
}

void Workbook::createTable(const QString &name, const QStringList &columns)
{
    QByteArray bytes = read();
    const QString sheet = xml::sheetNameFor(name);
    if (sheetsOf(bytes).contains(sheet, Qt::CaseInsensitive))
        throw TableExists;

    const int offset = bytes.size() - xml::workbookEnd().size();
    const QVector<int> widths = xml::widened({}, columns);
    bytes.insert(offset, xml::sheetStart(sheet, widths) + xml::row(columns) + xml::sheetEnd());
    if (!SafeSave::save(path, bytes))
        throw Unwritable;

    table = {name, columns, sheet, widths, offset};
    fileSize = bytes.size();
}

// Saving the whole file for each row would take quadratic time. The table is the file's last, so
// the row overwrites the closing tags and brings them along again.
void Workbook::insert(const QString &name, const QStringList &columns, const QStringList &values)
{
    if (name != table.name || columns != table.columns)
        throw OtherTable;
    QFile file(path);
    if (file.size() != fileSize)
        throw ChangedMeanwhile;

    const QByteArray row = xml::row(values);
    const QByteArray closing = xml::sheetEnd() + xml::workbookEnd();
    table.widths = xml::widened(table.widths, values);
    if (!file.open(InPlace) || !writeAt(file, fileSize - closing.size(), row + closing)
        || !writeAt(file, table.offset, xml::sheetStart(table.sheet, table.widths))) {
        dropTable();
        throw Unwritable;
    }
    fileSize += row.size();
}

/// The file's bytes; those of a workbook without sheets when there is no file.
QByteArray Workbook::read() const
{
    QFile file(path);
    if (!file.exists())
        return xml::workbookStart() + xml::workbookEnd();
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw Unreadable;
    return file.readAll();
}

// This only shortens the file, so it works on a full disk too.
void Workbook::dropTable()
{
    const qint64 offset = std::exchange(table, {}).offset;
    QFile file(path);
    if (offset == xml::workbookStart().size())
        file.remove();
    else if (file.open(InPlace) && writeAt(file, offset, xml::workbookEnd()))
        file.resize(file.pos());
}

} // namespace odbc
