#pragma once

#include "DesignElement.h"
#include "LinkGraph.h"

#include <PlotmereFramework/DataFrame.h>

#include <deque>
#include <vector>

namespace standin {

/// A data frame held in memory.
class FRAMEWORK_EXPORT DesignFrame final : public DataFrame
{
public:
    using Link = std::pair<const DesignElement *, const DesignElement *>;

    explicit DesignFrame(QString id);
    Q_DISABLE_COPY(DesignFrame)

    /// Adds an element, as a member of \a group if one is given. Null when the id is taken.
    DesignElement *add(const QString &id, const QString &type, const QVariantHash &attributes = {},
                       DesignElement *group = nullptr);
    /// Links two elements. False when an id is unknown.
    bool link(const QString &firstId, const QString &secondId);

    /// The elements that are no group's members, in the order they were added.
    const std::vector<DesignElement *> &topLevelElements() const { return topLevel; }
    const std::vector<Link> &links() const { return links_; }

    QString id() const override { return id_; }
    QMap<QString, Element *> elements(const QString &category) const override;
    QMap<QString, Element *> data(const QString &category) const override;
    Element *element(const QString &id) const override { return byId.value(id); }
    QMap<QString, Element *> devices() const override;
    int countDevice() const override { return devices().size(); }
    bool isLinked(Element *first, Element *second) const override;

private:
    QString id_;
    std::deque<DesignElement> storage;
    std::vector<DesignElement *> topLevel;
    QHash<QString, DesignElement *> byId;
    std::vector<Link> links_;
    LinkGraph graph;
};

} // namespace standin
