#pragma once

#include <QHash>
#include <QVariant>

/// Values under slash-separated keys.
class TreeItem
{
public:
    /// The value under \a key; invalid when there is none.
    QVariant data(const QString &key) const { return values.value(key); }
    void setData(const QString &key, const QVariant &value) { values.insert(key, value); }

private:
    QHash<QString, QVariant> values;
};
