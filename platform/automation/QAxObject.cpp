/*
 * Implements QAxObject on top of server objects held by shared pointer. A call packs its signature
 * and arguments into a short-lived Request, passes it to the object and unpacks the answer. A
 * refusal is logged and yields null, an invalid value or false; a handle without an object yields
 * the same in silence.
 */
#include <QAxObject>

#include "Servers.h"

using automation::Answer;
using automation::ObjectPtr;
using automation::Request;

static void warnRefused(const char *signature)
{
    qWarning("QAxObject: \"%s\" was refused", signature);
}

// An empty answer is a refusal and is logged. An answer that holds an invalid QVariant comes from
// a method without a value and passes quietly.
static QVariant valueOf(Answer answer, const char *signature)
{
    if (answer)
        return std::move(*answer);
    warnRefused(signature);
    return {};
}

QAxObject::QAxObject(QObject *parent)
    : QObject(parent)
{
}

QAxObject::QAxObject(const QString &control, QObject *parent)
    : QObject(parent)
{
    setControl(control);
}

QAxObject::~QAxObject() = default;

bool QAxObject::setControl(const QString &control)
{
    object = automation::startServer(control);
    if (!object)
        qWarning("QAxObject: no server is registered as \"%s\"", qUtf8Printable(control));
    return !isNull();
}

QVariant QAxObject::asVariant() const
{
    return object ? QVariant::fromValue(object) : QVariant();
}

template <typename... Arguments>
QAxObject *QAxObject::query(const char *signature, const Arguments &...arguments)
{
    if (!object)
        return nullptr;
    ObjectPtr found = object->query(Request(signature, arguments...));
    if (!found) {
        warnRefused(signature);
        return nullptr;
    }
    // Looks at the last child alone: a run of equal queries shares one handle, but another object
    // in between leads to a new one.
    if (found->sharesHandle() && !children().isEmpty()) {
        auto *last = qobject_cast<QAxObject *>(children().last());
        if (last && last->object == found)
            return last;
    }
    // Created without a parent, because the constructor would send the child event before the flag
    // could be cleared. The parent set below owns the handle and deletes it at the latest with
    // itself.
    auto *child = new QAxObject;
    // Nobody listens, and an export would send two events for each of its 320,000 objects.
    child->d_ptr->sendChildEvents = false;
    child->setParent(this);
    child->object = std::move(found);
    return child;
}

template <typename... Arguments>
QVariant QAxObject::call(const char *signature, const Arguments &...arguments)
{
    return object ? valueOf(object->call(Request(signature, arguments...)), signature) : QVariant();
}

QAxObject *QAxObject::querySubObject(const char *signature, const QVariant &first,
                                     const QVariant &second)
{
    return query(signature, first, second);
}

QAxObject *QAxObject::querySubObject(const char *signature, QList<QVariant> &arguments)
{
    return query(signature, arguments);
}

QVariant QAxObject::dynamicCall(const char *signature, const QVariant &first,
                                const QVariant &second)
{
    return call(signature, first, second);
}

QVariant QAxObject::dynamicCall(const char *signature, QList<QVariant> &arguments)
{
    return call(signature, arguments);
}

// QObject::property() is not virtual, so a call through a QObject pointer does not get here.
QVariant QAxObject::property(const char *name) const
{
    return object ? valueOf(object->read(Request(name)), name) : QVariant();
}

bool QAxObject::setProperty(const char *name, const QVariant &value)
{
    if (!object)
        return false;
    const bool accepted = object->write(Request(name, value));
    if (!accepted)
        warnRefused(name);
    return accepted;
}
