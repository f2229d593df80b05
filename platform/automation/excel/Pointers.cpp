/*
 * Finds the places in a package's XML that refer to cells, sheets or tables, and changes them when
 * sheets or tables are renamed or go away. The constructor sorts nodes of the reachable parts into
 * three lists, and the methods then work on those lists without another walk. The nodes are
 * handles into the parts' trees, so the elements must still exist when a method runs.
 * followPositions() does the same for places in the workbook part that name a sheet by position or
 * id.
 */
#include "Pointers.h"

namespace automation::excel {

Pointers::Pointers(const Package &package)
{
    const QSet<Part *> parts = package.reachableParts();
    for (Part *part : parts) {
        // What a link to another workbook names is in that workbook.
        if (localName(part->root().name()) == "externalLink")
            continue;
        forEachElement(part->root(), [&](Node node) {
            const std::string_view name = localName(node.name());
            // A link or pivot source with a relationship id is left out, since its target is given
            // by that relationship.
            if (isOneOf(name, {"f", "formula", "formula1", "formula2", "definedName",
                               "calculatedColumnFormula", "totalsRowFormula"}))
                formulas.push_back({part, node});
            else if (name == "hyperlink" && relationshipIdOf(node).isEmpty())
                links.push_back({part, node});
            else if (name == "worksheetSource" && relationshipIdOf(node).isEmpty())
                pivotSources.push_back({part, node});
        });
    }
}

void Pointers::follow(const Renaming &renaming)
{
    // The place is a pugixml handle, so assigning to the copy writes into the tree. A part counts
    // as edited only if a text really changes; otherwise it keeps its bytes.
    const auto update = [](Part *part, auto place, const QString &before, const QString &after) {
        if (after != before && !after.isEmpty()) {
            part->edit();
            place = qUtf8Printable(after);
        }
    };
    for (const auto &[part, node] : formulas)
        update(part, node.text(), node.text().get(), renamed(node.text().get(), renaming));
    for (const auto &[part, node] : links) {
        const pugi::xml_attribute location = node.attribute("location");
        update(part, location, location.value(), renamed(location.value(), renaming));
    }
    // A pivot table whose source is deleted lives on from its own copy of the data.
    for (const auto &[part, node] : pivotSources) {
        const QString sheet = node.attribute("sheet").value();
        // The map is looked up by case-folded old name. A sheet that is not in it gives an empty
        // string, which update() ignores.
        update(part, node.attribute("sheet"), sheet, renaming.sheets.value(sheet.toCaseFolded()));
    }
}

bool Pointers::mentionTable(const QString &name) const
{
    // A trial renaming that holds nothing but this table: a formula that would come out different
    // mentions it. Nothing is written.
    const Renaming loss{{}, {name.toCaseFolded()}};
    const auto inFormula = [&](const Pointer &formula) {
        const QString text = formula.node.text().get();
        return renamed(text, loss) != text;
    };
    const auto asSource = [&](const Pointer &source) {
        return name.compare(source.node.attribute("name").value(), Qt::CaseInsensitive) == 0;
    };
    return std::any_of(formulas.begin(), formulas.end(), inFormula)
           || std::any_of(pivotSources.begin(), pivotSources.end(), asSource);
}

void Pointers::dropStaleResults()
{
    const auto isInCell = [](Node formula) { return qstrcmp(formula.parent().name(), "c") == 0; };
    // Marking takes a pass of its own. If A1 is =B1 and B1 names another sheet, a single pass
    // would reach A1 while the part was still unedited and leave its old result.
    for (const auto &[part, node] : formulas) {
        if (isInCell(node) && !part->isEdited() && looksBeyondItsSheet(node.text().get()))
            part->edit();
    }
    for (const auto &[part, node] : formulas) {
        if (isInCell(node) && part->isEdited()) {
            node.parent().remove_child("v");
            // These two attributes describe the value just removed.
            node.parent().remove_attribute("t");
            node.parent().remove_attribute("vm");
        }
    }
}

void followPositions(Node workbook, const QVector<int> &newPositions, int firstVisible)
{
    for (Node name = workbook.child("definedNames").first_child(), next; name; name = next) {
        // Fetched first, because the name may be gone by the end of the round.
        next = name.next_sibling();
        if (pugi::xml_attribute owner = name.attribute("localSheetId")) {
            // With new positions {0, -1, 1}, a name local to sheet 2 moves to 1, and one local to
            // sheet 1 is removed. An index outside the list counts as deleted too.
            owner = newPositions.value(owner.as_int(), -1);
            if (owner.as_int() < 0)
                removeFromList(name);
        }
    }
    for (Node view : workbook.child("bookViews")) {
        // A view without activeTab reads as tab 0, the format's default.
        const int active = newPositions.value(view.attribute("activeTab").as_int(), -1);
        setAttribute(view, "activeTab", active < 0 ? firstVisible : active);
        view.remove_attribute("firstSheet");
    }
    const Node sheets = workbook.child("sheets");
    // These views name a sheet by id, which does not shift with position, so only an id no longer
    // in the list is replaced.
    for (const Node view : workbook.child("customWorkbookViews")) {
        if (!sheets.find_child_by_attribute("sheetId", view.attribute("activeSheetId").value()))
            setAttribute(view, "activeSheetId", sheets.first_child().attribute("sheetId").value());
    }
}

} // namespace automation::excel
