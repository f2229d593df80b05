#pragma once

#include <PlotmereFramework/Element.h>

/// The attribute keys that more than one page reads.
namespace AttributeKey {
inline QString name()
{
    return QStringLiteral("base/text");
}
inline QString ip()
{
    return QStringLiteral("network/ip");
}
inline QString remark()
{
    return QStringLiteral("information/remark");
}
} // namespace AttributeKey

/// The element's value under \a key; invalid when it has none.
QVariant attributeOf(Element *element, const QString &key);
/// The element's value under \a key as text; empty when it has none.
QString attributeText(Element *element, const QString &key);

bool isGroup(Element *element);
/// The devices that an element stands for: a group's members, or the element itself.
QList<Element *> devicesOf(Element *element);
/// The devices that the elements stand for, in key order.
QList<Element *> devicesOf(const QMap<QString, Element *> &elements);

/// The levels of Element::getType() at which the model stands.
enum ModelLevel { SingleModelLevel = 2, GroupModelLevel = 3 };
