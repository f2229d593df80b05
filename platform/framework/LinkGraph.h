#pragma once

#include <QHash>
#include <QSet>

namespace standin {

class DesignElement;

/// Knows which elements are joined, directly or through switches.
class LinkGraph
{
public:
    void add(const DesignElement *first, const DesignElement *second);
    bool joins(const DesignElement *first, const DesignElement *second) const;

private:
    void findNetworks() const;

    QHash<const DesignElement *, QSet<const DesignElement *>> neighbours;
    // A network is a set of switches linked to each other. Found once, at the first question.
    mutable QHash<const DesignElement *, QSet<int>> networksReached;
    mutable bool networksKnown = true;
};

} // namespace standin
