#include "PdfReportTask.h"

#include "Html.h"
#include "PdfPrinter.h"
#include "export/RecordCells.h"

#include <QTextDocument>
#include <QTextTable>

// At this size, a portrait page has room for the labels and four IP addresses, each on one line.
constexpr int FontPoints = 9;
constexpr int ColumnsPerTable = 4;
constexpr Html::Frame PageWideGrid{100, 1, Html::GridColor};

// Figures that a page break parts from their header could be taken for another recorder's.
static void repeatHeaderRows(QTextDocument &document)
{
    const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    for (QTextFrame *frame : frames) {
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            QTextTableFormat format = table->format();
            format.setHeaderRowCount(1);
            table->setFormat(format);
        }
    }
}

void PdfReportTask::setTableData(const QVector<QStringList> &table)
{
    tableData = table;
    labels.clear();
    for (QStringList &row : tableData)
        labels << (row.isEmpty() ? QString() : row.takeFirst());
}

QString PdfReportTask::tableHtml() const
{
    const int columns = columnCount(tableData);
    const int count = qMin(columns, ColumnsPerTable);
    QString html = columnsHtml(0, count);
    for (int first = count; first < columns; first += count)
        html += Html::spacer() + columnsHtml(first, count);
    return html;
}

void PdfReportTask::run()
{
    // No child of the job, which belongs to another thread when a TaskThread runs it.
    QTextDocument document;
    document.setDefaultFont(QFont(document.defaultFont().family(), FontPoints));
    document.setHtml(tableHtml());
    repeatHeaderRows(document);
    PdfPrinter().print(document, fileName());
}

QString PdfReportTask::columnsHtml(int first, int count) const
{
    const auto cellsOf = [&](int row) {
        QStringList texts{labels.value(row)};
        for (int column = first; column < first + count; ++column)
            texts << tableData.value(row).value(column);
        return Html::cells(texts, "", texts.size());
    };
    QString rows = Html::centredRow(cellsOf(0), Html::HeaderColor);
    for (int row = 1; row < tableData.size(); ++row)
        rows += Html::centredRow(cellsOf(row));
    return Html::table(PageWideGrid, rows);
}
