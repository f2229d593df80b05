#pragma once

#include <QStringList>
#include <QVector>

// What the report pages hand to the export jobs: texts as the pages show them, in the pages' order.

/// One row of the Product Information page.
struct ProductInfo
{
    int mainTypeId = -1;
    QString mainTypeName;
    QString key;     ///< The product key, under which the framework knows the parameters.
    QString type;    ///< The model.
    QString picture; ///< The full path.
    int number = 0;
};

/// One device. Types without IP settings fill type, name and remark only.
struct DeviceRow
{
    QString type;
    QString name;
    QString ip;
    QString subnetMask;
    QString gateway;
    QString dns;
    QString remark;
    bool network = false;
};

/// The table of one device type.
struct DeviceTypeInfo
{
    int mainTypeId = -1;
    QString typeName;
    bool network = false; ///< Eight columns instead of four.
    QStringList headers;  ///< The ID column first.
    QVector<DeviceRow> rows;
};

/// One camera that has accessories.
struct AccessoryRow
{
    QString type;
    QString name;
    QString ip;
    QStringList mount;
    QStringList housing;
    QStringList lens;
};

/// The accessories of one camera type.
struct AccessoryTypeInfo
{
    int mainTypeId = -1;
    QString typeName;
    bool network = false;
    QVector<AccessoryRow> rows;
};

/// One column of the bandwidth table. The first of a list holds the row labels.
struct BandwidthRecord
{
    QString name;
    QString ip;
    QString liveView;
    QString record;
    QString playback;
    QString total;
};

/// One column of the storage table. The first of a list holds the row labels.
struct StorageInfo
{
    QString name;
    QString ip;
    QString size; ///< With its unit.
};
