#include "SpreadsheetXml.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace odbc::xml {

constexpr int LongestSheetName = 31;

// Column widths in points, generous for the readers' default font.
constexpr int CellMargin = 10;
constexpr int NarrowCharacter = 6;
constexpr int WideCharacter = 10;
constexpr int WidestColumn = 1300;
constexpr int WidthDigits = 4;

// XML has no way to write most control characters, and readers turn bare line ends into blanks.
static QByteArray escaped(const QString &text)
{
    QString result;
    const QString markupFree = text.toHtmlEscaped();
    for (const QChar character : markupFree) {
        if (character == '\t' || character == '\n' || character == '\r')
            result += QStringLiteral("&#%1;").arg(character.unicode());
        else if (character < ' ' || character.unicode() > QChar::ReplacementCharacter)
            result += QChar::ReplacementCharacter;
        else
            result += character;
    }
    return result.toUtf8();
}

QByteArray workbookStart()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<?mso-application progid="Excel.Sheet"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"
 xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">
)";
}

QByteArray sheetStart(const QString &name, const QVector<int> &widths)
{
    QByteArray start = "<Worksheet ss:Name=\"" + escaped(name) + "\"><Table>\n";
    for (int width : widths)
        start += "<Column ss:Width=\"" + QByteArray::number(width).rightJustified(WidthDigits, '0')
                 + "\"/>\n";
    return start;
}

QByteArray row(const QStringList &texts)
{
    QByteArray cells;
    for (const QString &text : texts)
        cells += "<Cell><Data ss:Type=\"String\">" + escaped(text) + "</Data></Cell>";
    return "<Row>" + cells + "</Row>\n";
}

QByteArray sheetEnd()
{
    return "</Table></Worksheet>\n";
}

QByteArray workbookEnd()
{
    return "</Workbook>\n";
}

QVector<int> widened(QVector<int> widths, const QStringList &row)
{
    widths.resize(row.size());
    for (int column = 0; column < row.size(); ++column) {
        int width = CellMargin;
        for (const QChar character : row[column])
            width += character.isLower() || character.isDigit() || character.isSpace()
                         ? NarrowCharacter
                         : WideCharacter;
        widths[column] = qBound(widths[column], width, WidestColumn);
    }
    return widths;
}

QString sheetNameFor(const QString &table)
{
    QString name = table.section('/', -1).section('\\', -1).left(LongestSheetName);
    if (name.isEmpty())
        return QStringLiteral("Sheet1");
    if (name.at(name.size() - 1).isHighSurrogate())
        name.chop(1);
    static const QRegularExpression refused(R"([:?*\[\]\x00-\x1f\x{fffe}\x{ffff}]|^'|'\z)");
    return name.replace(refused, "_");
}

std::optional<QStringList> sheetNames(const QByteArray &workbook)
{
    if (!workbook.startsWith(workbookStart()) || !workbook.endsWith(workbookEnd()))
        return {};
    QStringList names;
    QXmlStreamReader reader(workbook);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement
            && reader.name() == QLatin1String("Worksheet"))
            names << reader.attributes().value("ss:Name").toString();
    }
    return reader.hasError() ? std::nullopt : std::optional(names);
}

} // namespace odbc::xml
