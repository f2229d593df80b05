#include "Sql.h"

#include <QRegularExpression>

namespace odbc {

static bool matches(const QString &text, const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::CaseInsensitiveOption)
        .match(text)
        .hasMatch();
}

static QString listOf(const QString &item, int count)
{
    return QStringLiteral(R"(\(%1(,%1){%2}\))").arg(item, QString::number(count - 1));
}

std::optional<Command> parseStatement(const QString &sql)
{
    // With the names taken out and the blanks dropped, what remains must have a known shape.
    static const QRegularExpression identifier(R"re("((?:[^"]++|"")++)")re");
    QStringList names;
    for (auto found = identifier.globalMatch(sql); found.hasNext();)
        names << found.next().captured(1).replace("\"\"", "\"");
    const QString shape = QString(sql).replace(identifier, "@").simplified().remove(' ');
    if (names.size() < 2 || shape.count('@') != names.size())
        return {};

    const QString table = names.takeFirst();
    const int count = names.size();
    if (matches(shape, "CREATETABLE@" + listOf(R"(@VARCHAR\(\d+\))", count)))
        return Command{Command::CreateTable, table, names};
    if (matches(shape, "INSERTINTO@" + listOf("@", count) + "VALUES" + listOf(R"(\?)", count)))
        return Command{Command::Insert, table, names};
    return {};
}

QString connectionAttribute(const QString &connection, const QString &name)
{
    static const QRegularExpression attribute(
        R"(\G([^=;]+)=(?:\{((?:[^}]++|\}\})*+)\}|(?!\{)([^;]*))(?:;|\z))");
    for (auto found = attribute.globalMatch(connection); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        if (match.captured(1).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return match.captured(2).replace("}}", "}") + match.captured(3);
    }
    return {};
}

} // namespace odbc
