/*
 * Fills a four-column table: the constructor sets the headers, and setDevices appends rows after
 * those already present.
 */
#include "AnalogDeviceModel.h"

#include "DeviceItems.h"
#include "design/Elements.h"
#include "ui/OutputReportWidget/Tables.h"

AnalogDeviceModel::AnalogDeviceModel(QObject *parent)
    : QStandardItemModel(parent)
{
    initHeader();
}

void AnalogDeviceModel::initHeader()
{
    appendColumns(this, {tr("ID"), tr("Type"), tr("Name"), tr("Remark")});
}

void AnalogDeviceModel::setDevices(const QMap<QString, Element *> &elements)
{
    const QList<Element *> devices = devicesOf(elements);
    for (Element *device : devices)
        addDevice(device);
}

void AnalogDeviceModel::addDevice(Element *device)
{
    // The cells follow the header order, with the remark in column 3, where
    // DeviceColumn::AnalogRemark expects it.
    appendRow(commonDeviceItems(this, device) << remarkItem(device));
}
