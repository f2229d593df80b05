#include "DesignFrame.h"

#include "ElementTypes.h"

namespace standin {

DesignFrame::DesignFrame(QString id)
    : id_(std::move(id))
{
}

DesignElement *DesignFrame::add(const QString &id, const QString &type,
                                const QVariantHash &attributes, DesignElement *group)
{
    if (byId.contains(id))
        return nullptr;
    DesignElement *element = &storage.emplace_back(id, type, attributes, group);
    byId.insert(id, element);
    if (!group)
        topLevel.push_back(element);
    return element;
}

bool DesignFrame::link(const QString &firstId, const QString &secondId)
{
    const DesignElement *first = byId.value(firstId);
    const DesignElement *second = byId.value(secondId);
    if (!first || !second)
        return false;
    links_.emplace_back(first, second);
    graph.add(first, second);
    return true;
}

QMap<QString, Element *> DesignFrame::elements(const QString &category) const
{
    QMap<QString, Element *> found;
    for (DesignElement *element : topLevel) {
        if (element->isIn(category))
            found.insert(element->id(), element);
    }
    return found;
}

QMap<QString, Element *> DesignFrame::data(const QString &category) const
{
    return elements(category);
}

QMap<QString, Element *> DesignFrame::devices() const
{
    QMap<QString, Element *> found = elements(ElementCategory::allSingles());
    const QMap<QString, Element *> groups = elements(ElementCategory::allGroups());
    for (Element *group : groups) {
        const QList<Element *> members = static_cast<DesignElement *>(group)->elements();
        for (Element *member : members)
            found.insert(static_cast<DesignElement *>(member)->id(), member);
    }
    return found;
}

bool DesignFrame::isLinked(Element *first, Element *second) const
{
    return graph.joins(static_cast<DesignElement *>(first), static_cast<DesignElement *>(second));
}

} // namespace standin
