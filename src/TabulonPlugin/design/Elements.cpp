/*
 * Reads attributes by key and resolves elements to devices, so that callers can treat a group and
 * a single device alike.
 */
#include "Elements.h"

#include "ElementTypes.h"

QVariant attributeOf(Element *element, const QString &key)
{
    // The call takes both, but neither is read afterwards.
    bool flag = false;
    int code = 0;
    return element->attribute(key, &flag, &code);
}

QString attributeText(Element *element, const QString &key)
{
    return attributeOf(element, key).toString();
}

bool isGroup(Element *element)
{
    return element->getType(0) == ElementType::Plural;
}

QList<Element *> devicesOf(Element *element)
{
    // The cast relies on isGroup() having matched the type.
    if (isGroup(element))
        return static_cast<PluralElement *>(element)->elements();
    return {element};
}

QList<Element *> devicesOf(const QMap<QString, Element *> &elements)
{
    QList<Element *> devices;
    for (Element *element : elements)
        devices += devicesOf(element);
    return devices;
}
