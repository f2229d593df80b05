#pragma once

#include "Request.h"

#include <memory>
#include <optional>

namespace automation {

class Object;
using ObjectPtr = std::shared_ptr<Object>;

/// The value of a call or of a property; none when the server refuses.
using Answer = std::optional<QVariant>;

/// One object of a server. It refuses whatever a subclass does not answer.
class Q_DECL_EXPORT Object
{
public:
    virtual ~Object() = default;

    /// The object that a member yields; null to refuse.
    virtual ObjectPtr query(const Request &request);
    /// Runs a method. As with COM, "SetFoo" with one argument writes the property "Foo".
    virtual Answer call(const Request &request);
    virtual Answer read(const Request &request);
    /// Gives a property the request's argument; false to refuse.
    virtual bool write(const Request &request);

    /// Whether queries in a row that yield this object share one QAxObject. That saves memory for
    /// an object that callers ask for without end and never delete; it suits no other.
    virtual bool sharesHandle() const { return false; }

protected:
    /// The answer of a method that gives no value.
    static Answer doneIf(bool succeeded) { return succeeded ? Answer(QVariant()) : Answer(); }
};

} // namespace automation

Q_DECLARE_METATYPE(automation::ObjectPtr)

namespace automation {

/// The server object that QAxObject::asVariant() put into \a argument, if it is a \a T.
template <typename T>
std::shared_ptr<T> objectIn(const QVariant &argument)
{
    return std::dynamic_pointer_cast<T>(argument.value<ObjectPtr>());
}

} // namespace automation
