#pragma once

#include <QStandardItemModel>

class Element;

/// The devices of one type without IP settings: ID, Type, Name, Remark.
class AnalogDeviceModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit AnalogDeviceModel(QObject *parent = nullptr);

    /// Appends a row per single device and per group member, in key order.
    void setDevices(const QMap<QString, Element *> &elements);

private:
    void initHeader();
    void addDevice(Element *device);
};
