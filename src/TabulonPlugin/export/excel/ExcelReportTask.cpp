/*
 * Fills a workbook with the report type at hand and saves it only if it is complete. run() picks
 * the export, and exportWith() opens the file, lets the export's function write the sheets, and
 * saves. The sheet writers answer with a bool and are chained so that the first failure stops the
 * rest and leads to discarding the changes. The outcome ends up in the status, which decides
 * whether success() is emitted.
 */
#include "ExcelReportTask.h"

#include "CheckedWorkbook.h"
#include "Excel.h"
#include "ExcelLayouts.h"
#include "SheetNames.h"

#include <PlotmereFramework/Services.h>

#include <algorithm>
#include <objbase.h>

static bool writeFigures(Excel &excel, const CellRows &table)
{
    return useFirstSheet(excel) && writeFigureTable(excel, table);
}

ExcelReportTask::ExcelReportTask()
{
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
}

void ExcelReportTask::run()
{
    // Clears the outcome of an earlier run, so that a type without a case below does not count as
    // written.
    setWritten(false);
    switch (reportType) {
    case ReportType::DeviceList:
        exportDeviceList();
        break;
    case ReportType::ProductInformation:
        exportProductInfo();
        break;
    case ReportType::Storage:
        exportStorage();
        break;
    case ReportType::Bandwidth:
        exportBandwidth();
        break;
    }
    if (status() == Written)
        emit success();
}

template <typename Write>
void ExcelReportTask::exportWith(const Write &write)
{
    Excel excel(QString(), nullptr);
    // The order matters: a step runs only if those before it worked, so an incomplete report never
    // gets as far as save().
    const bool written = !excel.initFailed() && excel.open(fileName()) && write(excel)
                         && excel.save() && excel.isSaved();
    if (!written)
        excel.discardChanges();
    setWritten(written);
}

void ExcelReportTask::exportDeviceList()
{
    exportWith([this](Excel &excel) {
        SheetNames names;
        // A workbook needs at least one sheet, so one stays. The first device type renames it, and
        // the others append theirs.
        bool sound = keepFirstSheetOnly(excel);
        for (int i = 0; sound && i < deviceTypes.size(); ++i) {
            const DeviceTypeInfo &type = deviceTypes.at(i);
            // Two types named "Camera" get the sheets "Camera" and "Camera (2)".
            const QString name = names.take(type.typeName);
            sound =
                (i == 0 ? renameFirstSheet(excel, name) : appendSheet(excel, name))
                && (type.network ? writeNetworkTable(type, excel) : writeAnalogTable(type, excel));
        }
        return sound && writeAccessorySheet(excel);
    });
}

void ExcelReportTask::exportProductInfo()
{
    // Asked once, so that all product sheets use the same language.
    const int language = FRAMEWORK_API::language();
    exportWith([&](Excel &excel) {
        SheetNames names;
        const auto writeProduct = [&](const ProductInfo &product) {
            return appendSheet(excel, names.take(product.type))
                   && writeParameters(excel, groupsShown(parametersOf(product.key), language));
        };
        // The summary takes its name first, so a product type of the same name gets the number.
        // Without products, the summary alone makes a complete report.
        return keepFirstSheetOnly(excel) && renameFirstSheet(excel, names.take(tr("Device List")))
               && writeProductSummary(excel)
               && std::all_of(products.cbegin(), products.cend(), writeProduct);
    });
}

void ExcelReportTask::exportStorage()
{
    exportWith([this](Excel &excel) { return writeFigures(excel, storageCells(storage)); });
}

void ExcelReportTask::exportBandwidth()
{
    exportWith([this](Excel &excel) { return writeFigures(excel, bandwidthCells(bandwidth)); });
}

bool ExcelReportTask::writeNetworkTable(const DeviceTypeInfo &type, Excel &excel)
{
    constexpr int Columns = 8;
    // The headers go in front as row 1, the row that writeTable() styles as the header.
    return writeTable(excel, CellRows{type.headers} + networkCells(type.rows), Columns);
}

bool ExcelReportTask::writeAnalogTable(const DeviceTypeInfo &type, Excel &excel)
{
    constexpr int Columns = 4;
    return writeTable(excel, CellRows{type.headers} + analogCells(type.rows), Columns);
}

bool ExcelReportTask::writeAccessorySheet(Excel &excel)
{
    // The names come from the workbook itself, so that a first sheet which no device type has
    // renamed counts as taken too.
    SheetNames names;
    for (int index = excel.sheetCount(); index > 0; --index)
        names.take(excel.sheetName(index));
    const QStringList header{tr("Device Type"), tr("Device Name"), tr("IP Address"),
                             tr("Bracket"),     tr("Housing"),     tr("Lens")};
    // The header is still styled; only the borders are left out.
    constexpr int BorderedColumns = 0;
    return appendSheet(excel, names.take(tr("Accessory")))
           && writeTable(excel, CellRows{header} + accessoryCells(accessories), BorderedColumns);
}

bool ExcelReportTask::writeProductSummary(Excel &excel)
{
    const QStringList header{tr("Main Type"), tr("Device Name"), tr("Device Number")};
    return writePlainTable(excel, CellRows{header} + productCells(products));
}
