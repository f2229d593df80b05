#pragma once

#include "Attributes.h"

#include <PlotmereFramework/Element.h>

#include <QPointF>

#include <optional>

namespace standin {

/// An element held in memory. One class serves singles and groups, so that whatever a design file
/// calls "plural" really is a PluralElement.
class FRAMEWORK_EXPORT DesignElement final : public PluralElement
{
public:
    /// Becomes the last member of \a group, if one is given.
    DesignElement(QString id, QString type, const QVariantHash &attributes, DesignElement *group);

    QString id() const { return id_; }
    /// Whether the type key starts with \a category, on whole dot-separated parts.
    bool isIn(const QString &category) const;

    QString typeKey() const override { return type; }
    QString name() const override;
    Element *parentElement() const override { return group; }
    QVariant attribute(const QString &key, bool *flag, int *code) const override;
    bool hasAttribute(const QString &key) const override { return attributes.find(key); }
    QList<Element *> elements() const override { return members; }

    /// Where the design file puts the element, if it says.
    std::optional<QPointF> position;

private:
    QString id_;
    QString type;
    Attributes attributes;
    DesignElement *group;
    QList<Element *> members;
};

} // namespace standin
