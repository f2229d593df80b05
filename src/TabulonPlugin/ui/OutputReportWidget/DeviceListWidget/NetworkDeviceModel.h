#pragma once

#include <QStandardItemModel>

class Element;

/// The devices of one type with IP settings: ID, Type, Name, IP, SubnetMask, Gateway, DNS, Remark.
class NetworkDeviceModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit NetworkDeviceModel(QObject *parent = nullptr);

    /// Appends a row per single device and per group member, in key order.
    void setDevices(const QMap<QString, Element *> &elements);

private:
    void initHeader();
    void addDevice(Element *device);
};
