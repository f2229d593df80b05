/*
 * Turns export records into rows of cell texts, keeping the records' order. The two device lists
 * go through numbered(), which puts a row number in front, while the other tables go out without
 * one. Cells hold text alone, so several values share a cell and a count becomes digits here.
 */
#include "RecordCells.h"

CellRows networkCells(const QVector<DeviceRow> &devices)
{
    CellRows rows;
    for (const DeviceRow &device : devices) {
        rows.append({device.type, device.name, device.ip, device.subnetMask, device.gateway,
                     device.dns, device.remark});
    }
    return numbered(std::move(rows));
}

CellRows analogCells(const QVector<DeviceRow> &devices)
{
    CellRows rows;
    for (const DeviceRow &device : devices)
        rows.append({device.type, device.name, device.remark});
    return numbered(std::move(rows));
}

CellRows accessoryCells(const QVector<AccessoryTypeInfo> &types)
{
    CellRows rows;
    // The types are flattened into one table, so a type without cameras leaves no trace in it.
    for (const AccessoryTypeInfo &type : types) {
        for (const AccessoryRow &camera : type.rows) {
            // Two lenses A and B become "A;B". A camera with none gets an empty text, so that its
            // row still has six cells.
            rows.append({camera.type, camera.name, camera.ip, camera.mount.join(';'),
                         camera.housing.join(';'), camera.lens.join(';')});
        }
    }
    return rows;
}

CellRows productCells(const QVector<ProductInfo> &products)
{
    CellRows rows;
    for (const ProductInfo &product : products)
        rows.append({product.mainTypeName, product.type, QString::number(product.number)});
    return rows;
}

CellRows bandwidthCells(const QVector<BandwidthRecord> &records)
{
    CellRows rows;
    for (const BandwidthRecord &nvr : records)
        rows.append({nvr.name, nvr.ip, nvr.liveView, nvr.record, nvr.playback, nvr.total});
    return rows;
}

CellRows storageCells(const QVector<StorageInfo> &records)
{
    CellRows rows;
    for (const StorageInfo &nvr : records)
        rows.append({nvr.name, nvr.ip, nvr.size});
    return rows;
}

CellRows numbered(CellRows rows)
{
    // Index 0 gets "1", and an empty table stays empty.
    for (int row = 0; row < rows.size(); ++row)
        rows[row].prepend(QString::number(row + 1));
    return rows;
}

int columnCount(const CellRows &rows)
{
    // Rows may differ in length, so the longest decides. Without rows this stays 0, which
    // confirmCells() takes as nothing to check.
    int columns = 0;
    for (const QStringList &texts : rows)
        columns = qMax(columns, texts.size());
    return columns;
}
