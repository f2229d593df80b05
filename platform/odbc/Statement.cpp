#include "Statement.h"

namespace odbc {

constexpr Error UnknownStatement{"42000", "Only CREATE TABLE and INSERT are understood"};
constexpr Error MissingParameter{"07002", "A parameter is not bound"};

QString toText(const SQLWCHAR *characters, SQLLEN length)
{
    // Not fromUtf16(), which takes a first character that looks like a byte order mark for one.
    return QString(reinterpret_cast<const QChar *>(characters),
                   length == SQL_NTS ? -1 : int(length));
}

void Statement::prepare(const QString &sql)
{
    command = parseStatement(sql);
    if (!command)
        throw UnknownStatement;
}

void Statement::execute(Workbook &workbook) const
{
    if (!command)
        throw UnknownStatement;
    if (command->kind == Command::CreateTable)
        return workbook.createTable(command->table, command->columns);

    QStringList values;
    for (int number = 1; number <= command->columns.size(); ++number)
        values << parameterText(number);
    workbook.insert(command->table, command->columns, values);
}

QString Statement::parameterText(int number) const
{
    if (!parameters.contains(number))
        throw MissingParameter;
    const Parameter parameter = parameters.value(number);
    const SQLLEN size = parameter.size ? *parameter.size : SQL_NTS;
    if (size == SQL_NULL_DATA)
        return {};
    return toText(parameter.text, size == SQL_NTS ? size : size / SQLLEN(sizeof(SQLWCHAR)));
}

} // namespace odbc
