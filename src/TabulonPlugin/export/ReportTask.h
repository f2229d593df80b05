#pragma once

#include "Task.h"
#include "ui/OutputReportWidget/ExportRecords.h"

/// Which page a job writes.
namespace ReportType {
enum Code { DeviceList = 0, ProductInformation = 1, Storage = 2, Bandwidth = 3 };
}

/// A job that writes the records of one report page into one file.
class ReportTask : public Task
{
public:
    void setDeviceTypeData(const QVector<DeviceTypeInfo> &data);
    void setAccessoryData(const QVector<AccessoryTypeInfo> &data);
    void setProductInfoData(const QVector<ProductInfo> &data);
    void setBandwidthData(const QVector<BandwidthRecord> &data);
    void setStorageData(const QVector<StorageInfo> &data);

    /// One of the ReportType codes. With any other, run() writes nothing.
    void setReportType(int type);
    /// The output path, suffix included.
    void setFileName(const QString &name);
    QString fileName() const { return fileName_; }

protected:
    QVector<ProductInfo> products;
    QVector<DeviceTypeInfo> deviceTypes;
    QVector<BandwidthRecord> bandwidth;
    QVector<StorageInfo> storage;
    QVector<AccessoryTypeInfo> accessories;
    int reportType = ReportType::DeviceList;

private:
    QString fileName_;
};
