#pragma once

#include "Export.h"

#include <QList>
#include <QVariant>

/// One thing on a drawing. Elements belong to their data frame.
class FRAMEWORK_EXPORT Element
{
public:
    virtual ~Element() = default;

    /// One dot-separated part of the type key, counted from 0; empty beyond the last.
    QString getType(int level) const;

    /// The product key, as in "device.nvr.NR-16" or "plural.device.ipc.DC-200".
    virtual QString typeKey() const = 0;
    virtual QString name() const = 0;
    /// The element through which this one is linked; may be null.
    virtual Element *parentElement() const = 0;
    /// The value under \a key; invalid when there is none. Callers hand in a false \a flag and a
    /// zero \a code.
    virtual QVariant attribute(const QString &key, bool *flag, int *code) const = 0;
    virtual bool hasAttribute(const QString &key) const = 0;
};

/// A group of like devices: an element whose type key starts with "plural".
class FRAMEWORK_EXPORT PluralElement : public Element
{
public:
    /// The members, in order.
    virtual QList<Element *> elements() const = 0;
};
