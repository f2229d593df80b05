#include <Quorvel/IpStandardItem.h>

#include <Quorvel/Utilities.h>

namespace kelui {

constexpr int IpItemType = QStandardItem::UserType + 1;

IpStandardItem::IpStandardItem(const QString &text)
    : QStandardItem(text)
{
}

int IpStandardItem::type() const
{
    return IpItemType;
}

void IpStandardItem::setData(const QVariant &value, int role)
{
    cachedKey.clear();
    QStandardItem::setData(value, role);
}

bool IpStandardItem::operator<(const QStandardItem &other) const
{
    if (other.type() == IpItemType)
        return sortKey() < static_cast<const IpStandardItem &>(other).sortKey();
    return sortKey() < IPToFullString(other.text());
}

const QString &IpStandardItem::sortKey() const
{
    if (cachedKey.isNull())
        cachedKey = IPToFullString(text());
    return cachedKey;
}

} // namespace kelui
