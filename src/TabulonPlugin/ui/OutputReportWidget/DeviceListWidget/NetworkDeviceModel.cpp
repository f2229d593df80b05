/*
 * Fills an eight-column table in which the four address columns carry a sort key besides their
 * text. The constructor sets the headers, and setDevices appends a row per device.
 */
#include "NetworkDeviceModel.h"

#include "DeviceItems.h"
#include "design/Elements.h"
#include "ui/OutputReportWidget/Tables.h"

#include <Quorvel/IpStandardItem.h>
#include <Quorvel/Utilities.h>

// The cell shows the address as entered, while the full form under SortKeyRole is what
// DeviceListWidget sorts these columns by.
static QStandardItem *addressItem(Element *device, const QString &key)
{
    const QString address = attributeText(device, key);
    auto *item = new kelui::IpStandardItem(address);
    item->setData(kelui::IPToFullString(address), SortKeyRole);
    return item;
}

NetworkDeviceModel::NetworkDeviceModel(QObject *parent)
    : QStandardItemModel(parent)
{
    initHeader();
}

void NetworkDeviceModel::initHeader()
{
    appendColumns(this, {tr("ID"), tr("Type"), tr("Name"), tr("IP"), tr("SubnetMask"),
                         tr("Gateway"), tr("DNS"), tr("Remark")});
}

void NetworkDeviceModel::setDevices(const QMap<QString, Element *> &elements)
{
    const QList<Element *> devices = devicesOf(elements);
    for (Element *device : devices)
        addDevice(device);
}

void NetworkDeviceModel::addDevice(Element *device)
{
    QList<QStandardItem *> items = commonDeviceItems(this, device);
    // The keys stand in the order of the headers and of DeviceColumn::Network. A change in one
    // place has to be made in all three.
    for (const QString &key : {AttributeKey::ip(), QStringLiteral("network/subnetmask"),
                               QStringLiteral("network/gateway"), QStringLiteral("network/dns")})
        items << addressItem(device, key);
    appendRow(items << remarkItem(device));
}
