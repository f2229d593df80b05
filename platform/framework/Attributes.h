#pragma once

#include <QVariant>

#include <vector>

namespace standin {

/// An element's attributes. They lie side by side, under numbers that stand for their keys: the
/// reports read hundreds per recorder, and with a hash each would be a walk across the heap.
class Attributes
{
public:
    explicit Attributes(const QVariantHash &values);

    /// Null when there is no such attribute.
    const QVariant *find(const QString &key) const;

private:
    std::vector<std::pair<int, QVariant>> entries; // By key number.
};

} // namespace standin
