#pragma once

#include "export/ReportTask.h"

class Excel;

/// Writes a report page into an Excel workbook: a new one, or the existing file, changed in
/// place. Unless the whole report could be written, the file stays as it was.
class ExcelReportTask : public ReportTask
{
    Q_OBJECT
public:
    /// Prepares COM for the calling thread.
    ExcelReportTask();

    /// Emits success() once the workbook is saved.
    void run() override;

private:
    void exportDeviceList();
    void exportProductInfo();
    void exportStorage();
    void exportBandwidth();

    /// Opens the workbook, has \a write fill it, saves it if that succeeded, and sets the status.
    template <typename Write>
    void exportWith(const Write &write);

    bool writeNetworkTable(const DeviceTypeInfo &type, Excel &excel);
    bool writeAnalogTable(const DeviceTypeInfo &type, Excel &excel);
    bool writeAccessorySheet(Excel &excel);
    bool writeProductSummary(Excel &excel);
};
