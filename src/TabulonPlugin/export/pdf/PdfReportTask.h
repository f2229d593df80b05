#pragma once

#include "export/ReportTask.h"

/// A job that prints a table of texts to a PDF file. It reads none of the record lists, and its
/// status never changes.
class PdfReportTask : public ReportTask
{
public:
    /// The table to print, header row first. The first cell of a row is its label.
    void setTableData(const QVector<QStringList> &table);
    /// What run() prints. A table with more columns than a page has room for continues in
    /// further tables below, each with the labels again.
    QString tableHtml() const;

    void run() override;

protected:
    QVector<QStringList> tableData; ///< The rows without their labels.

private:
    QString columnsHtml(int first, int count) const;

    QStringList labels;
};
