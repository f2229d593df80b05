/*
 * Turns the bytes of a package file into an XML tree and back. parse() first runs the bytes
 * through a strict reader, which also charges the node budget and gathers relationship ids, and
 * then builds the pugixml tree and drops the prefix of the format's own namespace. edit() sets a
 * flag that nothing here clears, and toEntry() goes by it to write either the tree or the bytes
 * that came in.
 */
#include "Part.h"

#include "Schema.h"
#include "Unusable.h"

#include <QXmlStreamReader>

namespace automation::excel {

// Makes one of the format's namespaces the default one, where the root binds it to a prefix.
static void dropPrefix(Node root)
{
    const auto attributes = root.attributes();
    const auto binding = std::find_if(attributes.begin(), attributes.end(), [](auto attribute) {
        return QByteArray(attribute.name()).startsWith("xmlns:")
               && isOneOf(attribute.value(), {SPREADSHEET_NAMESPACE, CONTENT_TYPES_NAMESPACE,
                                              RELATIONSHIPS_NAMESPACE});
    });
    if (binding == attributes.end())
        return;
    // With xmlns:x bound to the spreadsheet namespace, x:row becomes row; elements under other
    // prefixes keep their names.
    const std::string prefix = std::string(localName(binding->name())) + ':';
    const std::string_view uri = binding->value();
    forEachElement(root.parent(), [&](Node element) {
        const std::string name = element.name();
        if (name.compare(0, prefix.size(), prefix) != 0)
            return;
        element.set_name(name.c_str() + prefix.size());
        // The bare name needs a matching default namespace. Once the root has it, an element
        // declares it again only where its parent's own xmlns is another.
        if (element.parent().attribute("xmlns").as_string(root.attribute("xmlns").value()) != uri)
            setAttribute(element, "xmlns", uri.data());
    });
}

Part::Part(ZipEntry entry)
    : entry(std::move(entry))
{
}

bool Part::isXml() const
{
    const QByteArray name = entry.name.toLower();
    return name.endsWith(".xml") || name.endsWith(".rels");
}

void Part::parse(int &nodeBudget)
{
    // Comes before the tree is built, so that an oversized part is refused before it takes that
    // memory.
    check(nodeBudget);
    require(document.load_buffer(entry.bytes.constData(), size_t(entry.bytes.size()),
                                 pugi::parse_default | pugi::parse_ws_pcdata_single),
            "a part is not XML");
    dropPrefix(root());
}

// pugixml lets through much that other readers refuse, and that would be saved again.
void Part::check(int &nodeBudget)
{
    QXmlStreamReader reader(entry.bytes);
    while (!reader.atEnd()) {
        require(reader.readNext() != QXmlStreamReader::DTD, "a part has a document type");
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        // An element with three attributes costs 4. The caller's variable is counted down, so
        // parts parsed with the same one share its limit.
        nodeBudget -= 1 + attributes.size();
        require(nodeBudget >= 0, "it is too large");
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (attribute.namespaceUri() == QLatin1String(REFERENCE_NAMESPACE)
                && !attribute.value().isEmpty())
                usedIds_.insert(attribute.value().toString());
        }
    }
    // Malformed input also ends the loop, so the two endings are told apart here.
    require(!reader.hasError(), "a part is not well-formed XML");
}

Node Part::edit()
{
    edited = true;
    return root();
}

ZipEntry Part::toEntry() const
{
    constexpr const char *Declaration =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    return edited ? ZipEntry{entry.name, toXml(root(), Declaration)} : entry;
}

} // namespace automation::excel
