#include "LinkGraph.h"

#include "DesignElement.h"
#include "ElementTypes.h"

#include <QVector>

namespace standin {

static bool isSwitch(const DesignElement *element)
{
    return element->isIn(ElementCategory::singles(ElementType::Switch))
           || element->isIn(ElementCategory::groups(ElementType::Switch));
}

void LinkGraph::add(const DesignElement *first, const DesignElement *second)
{
    neighbours[first].insert(second);
    neighbours[second].insert(first);
    networksKnown = false;
}

bool LinkGraph::joins(const DesignElement *first, const DesignElement *second) const
{
    if (neighbours.value(first).contains(second))
        return true;
    if (!networksKnown)
        findNetworks();
    return first != second
           && networksReached.value(first).intersects(networksReached.value(second));
}

void LinkGraph::findNetworks() const
{
    networksReached.clear();
    QSet<const DesignElement *> seen;
    int network = 0;
    for (auto start = neighbours.keyBegin(); start != neighbours.keyEnd(); ++start) {
        if (seen.contains(*start) || !isSwitch(*start))
            continue;
        ++network;
        seen.insert(*start);
        for (QVector<const DesignElement *> pending{*start}; !pending.isEmpty();) {
            const QSet<const DesignElement *> linked = neighbours.value(pending.takeLast());
            for (const DesignElement *element : linked) {
                networksReached[element].insert(network);
                if (!seen.contains(element) && isSwitch(element)) {
                    seen.insert(element);
                    pending.append(element);
                }
            }
        }
    }
    networksKnown = true;
}

} // namespace standin
