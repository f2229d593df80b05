#include "Tables.h"

#include "Pointers.h"
#include "Unusable.h"

namespace automation::excel {

static QString nameOf(const Part &table)
{
    return table.root().attribute("displayName").value();
}

static bool isOverwritten(Node table, const Worksheet &cells)
{
    const QRect range = parseRange(table.attribute("ref").value());
    if (table.attribute("totalsRowCount").as_int() > 0
        && cells.wasWrittenIn({range.bottomLeft(), range.bottomRight()}))
        return true;
    if (table.attribute("headerRowCount").as_int(1) == 0
        || !cells.wasWrittenIn({range.topLeft(), range.topRight()}))
        return false;

    QPoint header = range.topLeft();
    for (const Node column : table.child("tableColumns")) {
        const QVariant text = cells.values({header, header}).at(0).at(0);
        if (text.type() != QVariant::String || text != decodeText(column.attribute("name").value()))
            return true;
        ++header.rx();
    }
    return false;
}

QSet<QString> tablesOn(const Package &package, const Part &sheet)
{
    QSet<QString> names;
    const auto relationships = package.relationshipsOf(&sheet);
    for (const Relationship &relationship : relationships) {
        if (relationship.kind == "table" && relationship.target)
            names.insert(nameOf(*relationship.target).toCaseFolded());
    }
    return names;
}

void dissolveOverwrittenTables(const Package &package, Part &sheet, const Worksheet &cells)
{
    auto relationships = package.relationshipsOf(&sheet);
    for (Node entry = sheet.root().child("tableParts").first_child(), next; entry; entry = next) {
        next = entry.next_sibling();
        const Relationship table = relationships.take(relationshipIdOf(entry));
        if (!table.target || !isOverwritten(table.target->root(), cells))
            continue;
        Package::remove(table);
        removeFromList(entry);
        require(!Pointers(package).mentionTable(nameOf(*table.target)),
                "a table that formulas use was overwritten");
    }
}

} // namespace automation::excel
