#include "Attributes.h"

#include <algorithm>

namespace standin {

static QHash<QString, int> &keyNumbers()
{
    static QHash<QString, int> numbers;
    return numbers;
}

Attributes::Attributes(const QVariantHash &values)
{
    entries.reserve(size_t(values.size()));
    for (auto value = values.begin(); value != values.end(); ++value) {
        const int number = keyNumbers().value(value.key(), keyNumbers().size());
        keyNumbers().insert(value.key(), number);
        entries.emplace_back(number, value.value());
    }
    std::sort(entries.begin(), entries.end(),
              [](const auto &first, const auto &second) { return first.first < second.first; });
}

const QVariant *Attributes::find(const QString &key) const
{
    const int number = keyNumbers().value(key, -1);
    const auto found = std::partition_point(
        entries.begin(), entries.end(), [&](const auto &entry) { return entry.first < number; });
    return found != entries.end() && found->first == number ? &found->second : nullptr;
}

} // namespace standin
