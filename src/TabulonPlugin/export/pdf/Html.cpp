/*
 * Builds the pieces of an HTML table as strings, from the inside out: cells go into rows, and rows
 * into table(). Texts are escaped when their cell is made. The row and table functions insert what
 * they get unchanged, so plain text has to pass through cells() or captionCell() first.
 */
#include "Html.h"

static QString row(const QString &alignment, const char *background, const QString &cells)
{
    const QString style =
        background ? QStringLiteral(" style=\"background:%1\"").arg(background) : QString();
    return "<tr" + alignment + style + '>' + cells + "</tr>";
}

QString Html::cells(const QStringList &texts, const char *indent, int columns)
{
    // The division drops the remainder: 3 columns get 33% each. With 0 or less, the width is left
    // to the layout.
    const QString start =
        columns > 0 ? QStringLiteral("<td width=\"%1%\">").arg(100 / columns) : "<td>";
    QString html;
    // The indent is not escaped, so it can hold markup such as "&nbsp;".
    for (const QString &text : texts)
        html += start + indent + text.toHtmlEscaped() + "</td>";
    return html;
}

QString Html::captionCell(const QString &text)
{
    return "<td><label><font size=\"+2\" color=\"black\">" + text.toHtmlEscaped()
           + "</font></label></td>";
}

QString Html::centredRow(const QString &cells, const char *background)
{
    // In Qt's rich text, cells do not inherit the alignment of their row.
    const QString centred = QStringLiteral(" align=\"center\"");
    // Turns <td width="33%"> into <td align="center" width="33%">. Escaped texts hold no "<", so
    // the replacement cannot touch them.
    return row(centred, background, QString(cells).replace("<td", "<td" + centred));
}

QString Html::leftRow(const QString &cells, const char *background)
{
    return row({}, background, cells);
}

QString Html::table(const Frame &frame, const QString &rows)
{
    const QString gap(24, ' ');
    return "<div align='center'>" + gap
           + QStringLiteral("<table width=\"%1%\" border=\"%2\" bordercolor=\"%3\" ")
                 .arg(QString::number(frame.widthPercent), QString::number(frame.border),
                      frame.borderColor)
           + "cellspacing=\"0\" " + gap
           + "cellpadding=\"0\" id=\"FileTabletoo\" style=\"border-collapse:collapse\">" + gap
           + rows + "</table></div>";
}

QString Html::spacer()
{
    return QStringLiteral("<div><br></div>");
}
