#pragma once

#include <QStandardItemModel>

class Element;

// What the analog and the network device model have in common.

namespace DeviceColumn {
/// Both models start with these.
enum Common { Id, Type, Name };
enum Analog { AnalogRemark = Name + 1 };
enum Network { Ip = Name + 1, SubnetMask, Gateway, Dns, NetworkRemark };
} // namespace DeviceColumn

enum DeviceRole {
    SortKeyRole = Qt::UserRole + 1, ///< On the IP-like cells.
    ElementRole = Qt::UserRole + 2, ///< On the Type cell: the row's element, as void *.
};

/// The ID, Type and Name items of the row that \a model gets next.
QList<QStandardItem *> commonDeviceItems(const QStandardItemModel *model, Element *device);
QStandardItem *remarkItem(Element *device);

/// The element from which a row was built.
Element *deviceAt(const QStandardItemModel *model, int row);
