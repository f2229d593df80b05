#pragma once

#include "ui/OutputReportWidget/ExportRecords.h"

// The export records as rows of cell texts, the same in a workbook and in a document.

using CellRows = QVector<QStringList>;

/// Row number, type, name, IP, subnet mask, gateway, DNS and remark of each device.
CellRows networkCells(const QVector<DeviceRow> &devices);
/// Row number, type, name and remark of each device.
CellRows analogCells(const QVector<DeviceRow> &devices);
/// Type, name, IP, brackets, housings and lenses of each camera, across all types.
CellRows accessoryCells(const QVector<AccessoryTypeInfo> &types);
/// Main type, model and count of each product.
CellRows productCells(const QVector<ProductInfo> &products);
/// The six texts of each record, the label record included.
CellRows bandwidthCells(const QVector<BandwidthRecord> &records);
/// The three texts of each record, the label record included.
CellRows storageCells(const QVector<StorageInfo> &records);

/// The rows, each with its number in front, counted from 1.
CellRows numbered(CellRows rows);
/// The length of the longest row.
int columnCount(const CellRows &rows);
