/*
 * Repairs or drops the tables of a sheet after its cells were edited. updateTables first sorts the
 * entries of the sheet: a table stays when restoreHeader accepts its header and its totals were
 * not written over, otherwise it goes. A second pass then lets the kept tables without totals
 * grow, which needs the ranges of all kept tables. What was edited is learnt from
 * Worksheet::wasWrittenIn.
 */
#include "Tables.h"

#include "Pointers.h"
#include "Unusable.h"

namespace automation::excel {

static QString nameOf(const Part &table)
{
    return table.root().attribute("displayName").value();
}

static QRect rangeOf(Node table)
{
    return parseRange(table.attribute("ref").value());
}

static bool hasTotals(Node table)
{
    return table.attribute("totalsRowCount").as_int() > 0;
}

/// False, with nothing changed, when a header cell holds something other than its column's name.
static bool restoreHeader(Node table, Worksheet &cells)
{
    const QRect range = rangeOf(table);
    if (table.attribute("headerRowCount").as_int(1) == 0
        || !cells.wasWrittenIn({range.topLeft(), range.topRight()}))
        return true;

    // Names are collected first and entered after the loop, so a mismatch in a later column leaves
    // the earlier cells alone.
    std::vector<std::pair<QPoint, QString>> emptied;
    QPoint header = range.topLeft();
    for (const Node column : table.child("tableColumns")) {
        const QString name = decodeText(column.attribute("name").value());
        const QVariant text = cells.values({header, header}).at(0).at(0);
        if (!text.isValid() && WholeSheet.contains(header))
            emptied.emplace_back(header, name);
        else if (text.type() != QVariant::String || text != name)
            return false;
        ++header.rx();
    }
    // The apostrophe has enter() store a text: a column named 2024 would otherwise come back as a
    // number and no longer match.
    for (const auto &[position, name] : emptied)
        cells.enter(position, '\'' + name);
    return true;
}

// Without this, a sum over one of the table's columns would miss the new rows.
static void extendDownwards(Part &table, const Worksheet &cells, const QVector<QRect> &allTables)
{
    const auto joins = [&](const QRect &row) {
        const auto isTaken = [&](const QRect &other) { return other.intersects(row); };
        return cells.wasWrittenIn(row) && cells.countFilled(row) > 0
               && std::none_of(allTables.begin(), allTables.end(), isTaken);
    };
    // If A1:C5 is followed by filled, written rows 6 and 7 and an unwritten row 8, it becomes
    // A1:C7. The ranges from before any growth suffice: of two tables that share a column, the
    // upper one stops at the lower one's first row.
    const QRect before = rangeOf(table.root());
    QRect range = before;
    while (joins({range.left(), range.bottom() + 1, range.width(), 1}))
        range.adjust(0, 0, 0, 1);
    if (range == before)
        return;
    for (const Node node : {table.edit(), table.root().child("autoFilter")})
        setAttribute(node, "ref", rangeName(range).c_str());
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

void updateTables(const Package &package, Part &sheet, Worksheet &cells)
{
    QVector<Part *> kept;
    QVector<QRect> ranges;
    auto relationships = package.relationshipsOf(&sheet);
    for (Node entry = sheet.root().child("tableParts").first_child(), next; entry; entry = next) {
        // Fetched now, because the entry may be gone by the end of this round.
        next = entry.next_sibling();
        const Relationship table = relationships.take(relationshipIdOf(entry));
        if (!table.target)
            continue;
        const Node root = table.target->root();
        const QRect range = rangeOf(root);
        const bool lostTotals =
            hasTotals(root) && cells.wasWrittenIn({range.bottomLeft(), range.bottomRight()});
        if (!lostTotals && restoreHeader(root, cells)) {
            kept << table.target;
            ranges << range;
            continue;
        }
        Package::remove(table);
        removeFromList(entry);
        require(!Pointers(package).mentionTable(nameOf(*table.target)),
                "a table that formulas use was overwritten");
    }
    // Tables with a totals row are left out, as their last row is not data.
    for (Part *table : qAsConst(kept)) {
        if (!hasTotals(table->root()))
            extendDownwards(*table, cells, ranges);
    }
}

} // namespace automation::excel
