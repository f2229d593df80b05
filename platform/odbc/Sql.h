#pragma once

#include <QStringList>

#include <optional>

namespace odbc {

constexpr char IdentifierQuote = '"';

/// One of the two statements that the driver knows, with every name in quotes:
///
///     CREATE TABLE "table" ("a" VARCHAR(64), "b" VARCHAR(64))
///     INSERT INTO "table" ("a", "b") VALUES (?, ?)
struct Command
{
    enum Kind { CreateTable, Insert };

    Kind kind;
    QString table;
    QStringList columns;
};

/// What \a sql asks for; nothing unless the whole text is one known statement.
std::optional<Command> parseStatement(const QString &sql);

/// The value of an attribute in a connection string, without its braces; empty when the string
/// lacks it or is malformed. Of repeated attributes the first counts.
QString connectionAttribute(const QString &connection, const QString &name);

} // namespace odbc
