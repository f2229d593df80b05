#pragma once

#include <QString>

#include <algorithm>
#include <pugixml.hpp>
#include <string_view>

namespace automation::excel {

using Node = pugi::xml_node;
using Names = std::initializer_list<std::string_view>;

inline bool isOneOf(std::string_view name, Names names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// The name without its namespace prefix.
std::string_view localName(std::string_view name);

/// Calls \a visit for every element below \a root, in document order.
template <typename Visit>
void forEachElement(Node root, const Visit &visit)
{
    root.find_node([&](Node node) {
        if (node.type() == pugi::node_element)
            visit(node);
        return false;
    });
}

template <typename Value>
void setAttribute(Node node, const char *name, const Value &value)
{
    pugi::xml_attribute attribute = node.attribute(name);
    (attribute ? attribute : node.append_attribute(name)).set_value(value);
}

/// The child called \a name. A missing one is added behind the children that the schema puts
/// \a before it: Excel takes any other order for damage.
Node ensureChild(Node parent, const char *name, Names before = {});
/// Takes \a node out of its list, and the list with it if that is then empty, as the schema asks.
void removeFromList(Node node);

/// The element's "r:id", whatever the prefix; empty without one.
QString relationshipIdOf(Node node);

/// \a prologue, then the element as XML.
QByteArray toXml(Node node, const char *prologue = "");

/// \a text as a workbook stores it, with "_x0001_" for what XML cannot hold.
QByteArray encodeText(const QString &text);
QString decodeText(const char *stored);
/// The text of a shared or inline string, whether in one piece or in formatted runs.
QString stringIn(Node item);

} // namespace automation::excel
