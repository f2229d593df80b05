/*
 * Holds the parts of an .xlsx file and the relationships that connect them. Loading checks that
 * relationships lead to existing parts; adding a part also declares its content type and links it
 * to its source, while removing cuts only the link. Saving then walks the links from the package
 * root and leaves out the parts that have become unreachable. A null source stands for the package
 * itself throughout.
 */
#include "Package.h"

#include "Schema.h"
#include "Unusable.h"

#include <QDir>
#include <QUrl>

namespace automation::excel {

constexpr const char *ContentTypes = "[Content_Types].xml";
constexpr const char *BlankContentTypes =
    "<Types xmlns='" CONTENT_TYPES_NAMESPACE "'>"
    "<Default Extension='rels'"
    " ContentType='application/vnd.openxmlformats-package.relationships+xml'/>"
    "<Default Extension='xml' ContentType='application/xml'/></Types>";
constexpr const char *BlankRelationships = "<Relationships xmlns='" RELATIONSHIPS_NAMESPACE "'/>";

static QString folderOf(const Part *part)
{
    // "xl/workbook.xml" gives "xl/". A name without a slash gives an empty folder, since
    // lastIndexOf() returns -1.
    return part ? part->name().left(part->name().lastIndexOf('/') + 1) : QString();
}

static QString listNameOf(const Part *source)
{
    // The list for "xl/workbook.xml" is "xl/_rels/workbook.xml.rels", and the one for the package
    // itself is "_rels/.rels".
    return folderOf(source) + "_rels/" + (source ? source->name().section('/', -1) : QString())
           + ".rels";
}

static QString overriddenName(Node type)
{
    // Content types write part names with a leading slash, which the parts here do not have.
    return QString::fromUtf8(type.attribute("PartName").value()).mid(1);
}

Package::Package()
    : Package(ZipEntries{{ContentTypes, BlankContentTypes}})
{
}

Package::Package(ZipEntries entries)
{
    for (ZipEntry &entry : entries)
        strays.insert(&insert(std::move(entry)));
    require(find(ContentTypes), "it has no content types");
    // What remains is what no relationship led to from the start, as is usual for the content
    // types themselves. save() keeps these, so that only parts cut off by later edits disappear.
    strays -= reachableParts();

    for (const Part &part : parts) {
        const auto relationships = relationshipsOf(&part);
        for (const QString &id : part.usedIds())
            require(relationships.contains(id), "a relationship is missing");
        // Ids are gathered from the whole package, not per list, so that add() can give out one
        // that no list uses yet.
        for (const Node node : part.root().children("Relationship"))
            takenIds.insert(node.attribute("Id").value());
    }
}

Part &Package::insert(ZipEntry entry)
{
    Part &part = parts.emplace_back(std::move(entry));
    // This must come before the part enters the index, or it would find itself. Keys are in lower
    // case, so names that differ only in case collide. The index keeps a pointer, so parts must
    // stay in place as more are added.
    require(!find(part.name()), "two parts have the same name");
    byName.insert(part.name().toLower(), &part);
    if (part.isXml())
        part.parse(nodeBudget);
    return part;
}

QHash<QString, Relationship> Package::relationshipsOf(const Part *source) const
{
    QHash<QString, Relationship> relationships;
    Part *list = find(listNameOf(source));
    for (const Node node : (list ? list->root() : Node()).children("Relationship")) {
        const QString id = node.attribute("Id").value();
        // The last section alone names the kind, which makes the differing namespaces of the
        // strict and transitional formats equal.
        const QString kind = QString(node.attribute("Type").value()).section('/', -1);
        Part *target = nullptr;
        // Hyperlinks and external targets need not name a part; they keep a null target.
        if (kind != "hyperlink" && qstrcmp(node.attribute("TargetMode").value(), "External") != 0) {
            const QString path = node.attribute("Target").value();
            // Relative targets start at the source's folder: from "xl/worksheets/sheet1.xml",
            // "../drawings/drawing1.xml" leads to "xl/drawings/drawing1.xml". The leading slash
            // serves the path cleaning and is cut off afterwards.
            const QString name =
                QDir::cleanPath(path.startsWith('/') ? path : '/' + folderOf(source) + path).mid(1);
            // The name is tried as written first, then with escapes such as "%20" decoded, as
            // files may use either.
            target = find(name) ? find(name) : find(QUrl::fromPercentEncoding(name.toUtf8()));
            require(target, "a part is missing");
        }
        require(!id.isEmpty() && !kind.isEmpty() && !relationships.contains(id),
                "a relationship is damaged");
        relationships.insert(id, {id, kind, target, list, node});
    }
    return relationships;
}

Relationship Package::related(const Part *source, const char *kind) const
{
    const auto relationships = relationshipsOf(source);
    // The hash has no fixed order, so with several relationships of one kind it is open which of
    // them comes back.
    const auto found = std::find_if(relationships.begin(), relationships.end(),
                                    [&](const Relationship &each) { return each.kind == kind; });
    return found == relationships.end() ? Relationship() : *found;
}

QString Package::contentTypeOf(const Part &part) const
{
    const Node types = find(ContentTypes)->root();
    Node type = types.find_child([&](Node each) { return find(overriddenName(each)) == &part; });
    // Without an entry of its own, the part gets the default for the extension "xml".
    if (!type)
        type = types.find_child_by_attribute("Extension", "xml");
    return type.attribute("ContentType").value();
}

bool Package::declares(const char *contentType) const
{
    const Node type =
        find(ContentTypes)->root().find_child_by_attribute("ContentType", contentType);
    return find(overriddenName(type)) != nullptr;
}

QSet<Part *> Package::reachableParts() const
{
    QSet<Part *> reached;
    // The walk starts from the null source, the package's own list. Parts may refer to each other
    // in circles; following only those not yet reached makes it end. A list is reached through its
    // entries, so one without any is not.
    for (QVector<Part *> pending{nullptr}; !pending.isEmpty();) {
        const auto relationships = relationshipsOf(pending.takeLast());
        for (const Relationship &relationship : relationships) {
            reached.insert(relationship.list);
            if (relationship.target && !reached.contains(relationship.target)) {
                reached.insert(relationship.target);
                pending.append(relationship.target);
            }
        }
    }
    return reached;
}

Relationship Package::add(const Part *source, const char *kind, const QString &stem,
                          const char *contentType, const char *xml)
{
    QString name = stem + ".xml";
    // The bare stem is tried first, then numbered ones. The counter is shared by all stems and
    // never goes back, so numbers may have gaps.
    while (find(folderOf(source) + name))
        name = stem + QString::number(++lastNumber) + ".xml";
    Part &target = insert({(folderOf(source) + name).toUtf8(), xml});
    target.edit();

    Node type = find(ContentTypes)->edit().append_child("Override");
    setAttribute(type, "PartName", qUtf8Printable('/' + target.name()));
    setAttribute(type, "ContentType", contentType);

    QString id;
    // Starting behind the number of taken ids usually finds a free one at once: with rId1, rId2
    // and rId7 taken, it is rId4.
    for (int number = takenIds.size() + 1; id.isEmpty() || takenIds.contains(id); ++number)
        id = "rId" + QString::number(number);
    takenIds.insert(id);
    Part *list = find(listNameOf(source));
    if (!list)
        list = &insert({listNameOf(source).toUtf8(), BlankRelationships});
    Node node = list->edit().append_child("Relationship");
    setAttribute(node, "Id", qUtf8Printable(id));
    setAttribute(node, "Type", (REFERENCE_NAMESPACE "/" + std::string(kind)).c_str());
    // The new part lies in its source's folder, so its bare name is enough as a relative target.
    setAttribute(node, "Target", qUtf8Printable(name));
    return {id, kind, &target, list, node};
}

void Package::remove(const Relationship &relationship)
{
    // An empty relationship, as related() gives when it finds nothing, has no list and is ignored.
    // The target part stays until save() finds that nothing else leads to it.
    if (relationship.list)
        relationship.list->edit().remove_child(relationship.node);
}

void Package::save(const QString &path)
{
    const QSet<Part *> kept = reachableParts() + strays;

    // From the back, so that of two types for one name the one that add() gave stays.
    QSet<Part *> typed;
    Part *types = find(ContentTypes);
    for (Node type = types->root().last_child(), previous; type; type = previous) {
        // The predecessor has to be fetched before the element may be removed.
        previous = type.previous_sibling();
        Part *part = find(overriddenName(type));
        // Drops types of parts that are not saved and repeated types for one part. Defaults name
        // no part and stay.
        if (part && (!kept.contains(part) || typed.contains(part)))
            types->edit().remove_child(type);
        typed.insert(part);
    }

    ZipEntries entries;
    for (Part &part : parts) {
        if (kept.contains(&part))
            entries.push_back(part.toEntry());
    }
    writeZip(path, entries);
}

} // namespace automation::excel
