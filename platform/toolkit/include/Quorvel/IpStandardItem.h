#pragma once

#include "Export.h"

#include <QStandardItem>

namespace kelui {

/// An item whose text sorts as an IP address: 10.0.0.9 before 10.0.0.10.
class QUORVEL_EXPORT IpStandardItem : public QStandardItem
{
public:
    explicit IpStandardItem(const QString &text);

    int type() const override;
    void setData(const QVariant &value, int role = Qt::UserRole + 1) override;
    bool operator<(const QStandardItem &other) const override;

private:
    const QString &sortKey() const;

    mutable QString cachedKey;
};

} // namespace kelui
