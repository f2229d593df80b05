#pragma once

#include "ui/OutputReportWidget/ExportRecords.h"

#include <QHash>
#include <QWidget>

#include <memory>

class Element;
class QAbstractButton;
class QButtonGroup;
class QStandardItemModel;

namespace Ui {
class DeviceListWidget;
}

/// The Device List page: a button per main device type, and a table of that type's devices.
class DeviceListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceListWidget(QWidget *parent = nullptr);
    ~DeviceListWidget() override;

    /// One record per button, its rows in the order in which its table was last sorted.
    QVector<DeviceTypeInfo> getDeviceListData() const;
    /// One record per camera type that has cameras with accessories.
    QVector<AccessoryTypeInfo> getAccessoryData() const;

    /// Shows the table of a device type key, sorted by ID.
    void setCurrentModel(const QString &type);

private slots:
    void onSelectionChanged();
    void onSortTableNetwork(int index);
    void onSortTableAnalog(int index);

private:
    void initModels();
    void initUI();
    void setNetworkColumnWidths();
    void setAnalogColumnWidths();

    DeviceTypeInfo deviceTypeInfo(const QAbstractButton *button) const;
    AccessoryTypeInfo accessoryTypeInfo(const QAbstractButton *button) const;
    static QVector<DeviceRow> deviceRows(const QStandardItemModel *model, bool network);
    static QVector<AccessoryRow> accessoryRows(const QStandardItemModel *model, bool network);
    static bool hasAccessory(const AccessoryRow &camera);

    std::unique_ptr<Ui::DeviceListWidget> ui;
    QHash<QString, QStandardItemModel *> models; // By type key; none without a data frame.
    QStandardItemModel *currentModel = nullptr;
    QButtonGroup *typeButtons = nullptr;
};
