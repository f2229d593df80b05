/*
 * Builds the cells that both device tables share, and links each row to its element through a
 * pointer on the Type cell.
 */
#include "DeviceItems.h"

#include "design/Elements.h"
#include "ui/OutputReportWidget/Tables.h"

QList<QStandardItem *> commonDeviceItems(const QStandardItemModel *model, Element *device)
{
    auto *type =
        new QStandardItem(device->getType(isGroup(device) ? GroupModelLevel : SingleModelLevel));
    type->setEditable(false);
    // The pointer moves with its cell when the table is sorted, so deviceAt needs no separate list
    // of elements.
    type->setData(QVariant::fromValue<void *>(device), ElementRole);
    return {nextSerialItem(model), type,
            new QStandardItem(attributeText(device, AttributeKey::name()))};
}

QStandardItem *remarkItem(Element *device)
{
    return new QStandardItem(attributeText(device, AttributeKey::remark()));
}

Element *deviceAt(const QStandardItemModel *model, int row)
{
    const QVariant element = model->item(row, DeviceColumn::Type)->data(ElementRole);
    return static_cast<Element *>(element.value<void *>());
}
