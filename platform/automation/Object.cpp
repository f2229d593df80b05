/*
 * Supplies the refusals that subclasses override, and turns setter calls into property writes.
 */
#include "Object.h"

#include <cstring>

namespace automation {

ObjectPtr Object::query(const Request &)
{
    return nullptr;
}

Answer Object::call(const Request &request)
{
    constexpr std::string_view Setter = "set";
    if (request.count() != 1 || request.member().substr(0, Setter.size()) != Setter)
        return std::nullopt;
    // Past the spaces and "Set", "SetVisible(bool)" leaves "Visible(bool)", which Request reads as
    // the property "visible".
    const char *name = request.signature() + std::strspn(request.signature(), " ");
    return doneIf(write(Request(name + Setter.size(), request.argument())));
}

Answer Object::read(const Request &)
{
    return std::nullopt;
}

bool Object::write(const Request &)
{
    return false;
}

} // namespace automation
