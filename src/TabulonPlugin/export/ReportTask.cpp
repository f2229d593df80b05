/*
 * Holds what a report job works on: its records, the page to write and the output path. Each
 * setter replaces the earlier value unchecked, so the job must be filled before run().
 */
#include "ReportTask.h"

void ReportTask::setDeviceTypeData(const QVector<DeviceTypeInfo> &data)
{
    deviceTypes = data;
}

void ReportTask::setAccessoryData(const QVector<AccessoryTypeInfo> &data)
{
    accessories = data;
}

void ReportTask::setProductInfoData(const QVector<ProductInfo> &data)
{
    products = data;
}

void ReportTask::setBandwidthData(const QVector<BandwidthRecord> &data)
{
    bandwidth = data;
}

void ReportTask::setStorageData(const QVector<StorageInfo> &data)
{
    storage = data;
}

void ReportTask::setReportType(int type)
{
    reportType = type;
}

void ReportTask::setFileName(const QString &name)
{
    fileName_ = name;
}
