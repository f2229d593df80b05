#include "ExcelReport.h"

#include "design/MaterialList.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

static QString attributeValue(QString text)
{
    return '{' + text.replace('}', "}}") + '}';
}

static bool hasUnit(const QString &text, bool (*test)(QChar))
{
    return std::any_of(text.begin(), text.end(), test);
}

// Braces do not protect every file name. A null character would end the connection string early,
// and Qt takes a string that holds ".dsn" anywhere for the name of a data source file. unixODBC
// reads only the low byte of each character, so that U+597D, say, closes the braces and lets what
// follows set an attribute.
static bool reachesDriverIntact(const QString &name)
{
    const bool setsAttribute =
        hasUnit(name, [](QChar unit) { return unit.cell() == '}' && unit.row() != 0; })
        && hasUnit(name, [](QChar unit) { return unit.cell() == '='; });
    return !setsAttribute && !name.contains(QChar::Null)
           && !name.contains(".dsn", Qt::CaseInsensitive);
}

static bool insertRow(QSqlQuery &insert, const QStringList &row)
{
    // A null string would be stored as NULL, not as an empty text.
    for (const QString &text : row)
        insert.addBindValue(text.isNull() ? QString("") : text);
    return insert.exec();
}

ExcelReport::ExcelReport() = default;

bool ExcelReport::open(const QString &name, const QString &suffix)
{
    database = QSqlDatabase::addDatabase("QODBC", "excelexport");
    const QString connection =
        QStringLiteral("DRIVER={Microsoft Excel Driver (*.xls)};DSN=;FIRSTROWHASNAMES=1;"
                       "READONLY=FALSE;CREATE_DB=%1;DBQ=%2")
            .arg(attributeValue(name + ".xls"), attributeValue(name + suffix + ".xls"));
    if (!database.isValid() || !reachesDriverIntact(name + suffix))
        return false;

    database.setDatabaseName(connection);
    if (!database.open())
        return false;
    tableName = name;
    return true;
}

bool ExcelReport::write(DataFrame *frame)
{
    // Without a connection of its own, a query would run on the host's default one.
    if (!frame || !database.isOpen())
        return false;

    QStringList columns;
    for (const QString &caption :
         {tr("Product Model"), tr("Product Name"), tr("Amount"), tr("Accessories")})
        columns << identifier(caption);
    const QString table = identifier(tableName);
    const QString type = QStringLiteral(" VARCHAR(64)");

    QSqlQuery query(database);
    if (!query.prepare("CREATE TABLE " + table + " (" + columns.join(type + ", ") + type + ')')
        || !query.exec()
        || !query.prepare("INSERT INTO " + table + " (" + columns.join(", ")
                          + ") VALUES (?, ?, ?, ?)"))
        return false;

    const QVector<QStringList> rows = materialRows(frame);
    const bool stored = std::all_of(rows.begin(), rows.end(),
                                    [&](const QStringList &row) { return insertRow(query, row); });
    query.clear();
    database.close();
    return stored;
}

// escapeIdentifier() lets a name that starts or ends with a quote pass as it is and splits one at
// its dots, so it is only asked how the driver quotes.
QString ExcelReport::identifier(const QString &name) const
{
    const QChar quote = database.driver()->escapeIdentifier("x", QSqlDriver::TableName).at(0);
    return quote + QString(name).replace(quote, QString(2, quote)) + quote;
}
