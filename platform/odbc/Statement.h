#pragma once

#include "Sql.h"
#include "Workbook.h"

#include <QMap>

#include <sqlext.h>

namespace odbc {

/// An ODBC string of \a length characters, or up to its terminator for SQL_NTS.
QString toText(const SQLWCHAR *characters, SQLLEN length);

/// A prepared statement with its parameters. What fails throws Error.
class Statement
{
public:
    /// Where the application keeps a wide text and its size in bytes. Both are read on execution.
    struct Parameter
    {
        const SQLWCHAR *text;
        const SQLLEN *size;
    };

    void prepare(const QString &sql);
    /// Parameters count from 1.
    void bind(int number, Parameter parameter) { parameters.insert(number, parameter); }
    void unbind(int number) { parameters.remove(number); }
    void execute(Workbook &workbook) const;

private:
    QString parameterText(int number) const;

    std::optional<Command> command;
    QMap<int, Parameter> parameters;
};

} // namespace odbc
