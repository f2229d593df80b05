#pragma once

#include "Element.h"

#include <QMap>

/// The elements of one drawing.
class FRAMEWORK_EXPORT DataFrame
{
public:
    virtual ~DataFrame() = default;

    virtual QString id() const = 0;

    /// The elements under a category key such as "device.nvr", by id. A group counts once.
    virtual QMap<QString, Element *> elements(const QString &category) const = 0;
    /// The same as elements().
    virtual QMap<QString, Element *> data(const QString &category) const = 0;
    /// Any element, group members too; null for an unknown id.
    virtual Element *element(const QString &id) const = 0;

    /// Single devices and group members, by id.
    virtual QMap<QString, Element *> devices() const = 0;
    virtual int countDevice() const = 0;

    /// Whether a link joins the two, directly or through switches.
    virtual bool isLinked(Element *first, Element *second) const = 0;
};
