/*
 * Hands workbook paths to Python scripts and turns the JSON that they print into plain structures
 * for tests. A missing field becomes an empty value, except the error, which then says that there
 * was no answer. One run of the script serves a whole list of paths, and the answers are matched
 * to them by position.
 */
#include "WorkbookReader.h"

#include "Readers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

static QByteArray runScript(const QString &name, const QStringList &arguments)
{
    return runProgram(SystemPython, QStringList{SOURCE_DIR "/tests/support/" + name} + arguments);
}

static QStringList textsIn(const QJsonValue &array)
{
    return array.toVariant().toStringList();
}

static QMap<QString, QString> mapIn(const QJsonValue &value)
{
    QMap<QString, QString> map;
    const QJsonObject object = value.toObject();
    for (auto entry = object.begin(); entry != object.end(); ++entry)
        map.insert(entry.key(), entry->toString());
    return map;
}

static SheetContents sheetIn(const QJsonValue &json)
{
    SheetContents sheet{
        json["name"].toString(), {}, mapIn(json["cells"]), textsIn(json["features"])};
    const QJsonArray rows = json["rows"].toArray();
    for (const QJsonValue &row : rows)
        sheet.rows << textsIn(row);
    return sheet;
}

static WorkbookContents workbookIn(const QJsonValue &json)
{
    WorkbookContents workbook;
    // The script has to give a string here, an empty one for a file that it could read. The
    // default appears when there is none, as when the script printed nothing.
    workbook.error = json["error"].toString("the reader gave no answer");
    workbook.flaws = textsIn(json["flaws"]);
    workbook.activeSheet = json["active"].toString();
    workbook.definedNames = textsIn(json["names"]);
    workbook.parts = mapIn(json["parts"]);
    const QJsonArray sheets = json["sheets"].toArray();
    for (const QJsonValue &sheet : sheets)
        workbook.sheets << sheetIn(sheet);
    return workbook;
}

QStringList SheetContents::lines() const
{
    QStringList lines;
    for (const QStringList &row : rows)
        lines << row.join('|');
    return lines;
}

// The words must stand together in the description, in its order. The addresses come sorted as
// text, "A10" before "A2".
QString SheetContents::cellsWith(const QString &words) const
{
    QStringList addresses;
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        if (cell->contains(words))
            addresses << cell.key();
    }
    return addresses.join(' ');
}

QStringList WorkbookContents::sheetNames() const
{
    QStringList names;
    for (const SheetContents &sheet : sheets)
        names << sheet.name;
    return names;
}

SheetContents WorkbookContents::sheet(const QString &name) const
{
    // An unknown name has the index -1, for which value() gives a default-made sheet.
    return sheets.value(sheetNames().indexOf(name));
}

QVector<WorkbookContents> readWorkbooks(const QStringList &paths)
{
    const QJsonDocument answers = QJsonDocument::fromJson(runScript("read_workbooks.py", paths));
    QVector<WorkbookContents> workbooks;
    // Counts the paths, not the answers, so that short or invalid JSON still gives one result for
    // each path. readWorkbook relies on it.
    for (int i = 0; i < paths.size(); ++i)
        workbooks << workbookIn(answers[i]);
    return workbooks;
}

WorkbookContents readWorkbook(const QString &path)
{
    return readWorkbooks({path}).constFirst();
}

bool makeWorkbook(const QString &path, const QString &recipe)
{
    return !runScript("make_workbook.py", {path, recipe}).isEmpty();
}
