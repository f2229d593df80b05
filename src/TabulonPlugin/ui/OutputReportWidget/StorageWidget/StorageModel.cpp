/*
 * Builds the storage table sideways: the row labels go in first as column 0, and a column per
 * recorder follows from column 1 on.
 */
#include "StorageModel.h"

#include "design/Figures.h"
#include "ui/OutputReportWidget/Tables.h"

constexpr double GigabytesPerTerabyte = 1000;

StorageModel::StorageModel(QObject *parent)
    : QStandardItemModel(parent)
{
    initHeader();
}

void StorageModel::initHeader()
{
    appendReadOnlyColumn(this, QString(), {tr("IP"), tr("StorageSize")});
}

void StorageModel::addStorage(const StorageRow &row)
{
    const double gigabytes = row.size.toDouble();
    // A text of 1000 is already divided, to 1, while 999 keeps its text as passed in.
    const QString size = gigabytes >= GigabytesPerTerabyte
                             ? figureText(gigabytes / GigabytesPerTerabyte) + tr(" TB")
                             : row.size + tr(" GB");
    appendReadOnlyColumn(this, row.name, {row.ip, size});
}
