#include "DesignElement.h"

QString Element::getType(int level) const
{
    const QString key = typeKey();
    int start = 0;
    for (; level > 0; --level) {
        start = key.indexOf('.', start) + 1;
        if (start == 0)
            return {};
    }
    const int end = key.indexOf('.', start);
    return key.mid(start, end < 0 ? -1 : end - start);
}

namespace standin {

DesignElement::DesignElement(QString id, QString type, const QVariantHash &attributes,
                             DesignElement *group)
    : id_(std::move(id))
    , type(std::move(type))
    , attributes(attributes)
    , group(group)
{
    if (group)
        group->members.append(this);
}

bool DesignElement::isIn(const QString &category) const
{
    return type.startsWith(category)
           && (type.size() == category.size() || type.at(category.size()) == '.');
}

QString DesignElement::name() const
{
    return attribute(QStringLiteral("base/text"), nullptr, nullptr).toString();
}

QVariant DesignElement::attribute(const QString &key, bool *, int *) const
{
    const QVariant *value = attributes.find(key);
    return value ? *value : QVariant();
}

} // namespace standin
