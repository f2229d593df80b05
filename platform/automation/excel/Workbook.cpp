/*
 * Holds a workbook as its package plus an index of sheets by order, name and id. The constructors
 * fill the index through load() and adopt(), and edits change the XML list and the index together.
 * Positions and names that other parts refer to are left behind by those edits; settle() compares
 * the order and names with its last snapshot and brings them up to date in one go. save() first
 * repairs formulas, then settles, adjusts the tables and finishes the sheets, in that order.
 */
#include "Workbook.h"

#include "Pointers.h"
#include "Schema.h"
#include "Spreadsheet.h"
#include "Tables.h"
#include "Unusable.h"

namespace automation::excel {

constexpr const char *StylesType = SPREADSHEET_TYPE "styles+xml";
constexpr const char *BlankWorkbook =
    "<workbook xmlns='" SPREADSHEET_NAMESPACE "' xmlns:r='" REFERENCE_NAMESPACE "'>"
    "<bookViews><workbookView/></bookViews><sheets/></workbook>";
constexpr const char *BlankWorksheet =
    "<worksheet xmlns='" SPREADSHEET_NAMESPACE "'><sheetData/></worksheet>";

static bool isValidName(const QString &name)
{
    for (int i = 0; i < name.size(); ++i) {
        if (!Spreadsheet::isAllowedInSheetName(name, i))
            return false;
    }
    return !name.isEmpty() && name.size() <= Spreadsheet::MaxSheetNameLength;
}

// A missing state means visible; hidden and veryHidden both count as not visible.
bool Sheet::isVisible() const
{
    return qstrcmp(entry.attribute("state").as_string("visible"), "visible") == 0;
}

// False for a null part, so the target of a relationship that was not found can be passed in
// directly.
static bool hasRoot(const Part *part, Names names)
{
    return part && isOneOf(part->root().name(), names)
           && qstrcmp(part->root().attribute("xmlns").value(), SPREADSHEET_NAMESPACE) == 0;
}

Workbook::Workbook()
{
    package.add(nullptr, "officeDocument", "xl/workbook", WORKBOOK_TYPE, BlankWorkbook);
    // load() accepts an empty list of sheets, which lets append() add the first one afterwards.
    // For a file, the other constructor checks that there is at least one.
    load();
    append();
}

Workbook::Workbook(const QString &path)
    : package(readZip(path))
{
    load();
    require(!order.isEmpty(), "it has no sheets");
}

// The order matters: adopt() hands the styles and shared texts to each worksheet, whose
// constructor checks its cells against them at once. Both must be complete before the first sheet
// is read.
void Workbook::load()
{
    part = package.related(nullptr, "officeDocument").target;
    require(hasRoot(part, {"workbook"}) && package.contentTypeOf(*part) == WORKBOOK_TYPE,
            "it is no workbook");

    Part *stylesPart = package.related(part, "styles").target;
    // Styles that have lost their relationship may be in use all the same: they get no second set.
    if (!stylesPart && !package.declares(StylesType))
        stylesPart = package.add(part, "styles", "styles", StylesType, Styles::Blank).target;
    require(hasRoot(stylesPart, {"styleSheet"}), "the styles are damaged");
    styles.emplace(*stylesPart);

    if (const Part *strings = package.related(part, "sharedStrings").target) {
        require(hasRoot(strings, {"sst"})
                    && package.contentTypeOf(*strings) == SPREADSHEET_TYPE "sharedStrings+xml",
                "the texts are damaged");
        for (const Node item : strings->root().children("si"))
            sharedStrings << stringIn(item);
    }

    const auto relationships = package.relationshipsOf(part);
    QSet<const Part *> sheetParts;
    for (const Node entry : part->root().child("sheets").children("sheet")) {
        const Relationship relationship = relationships.value(relationshipIdOf(entry));
        // Each sheet edits its part through its own Worksheet, and two of them on one part would
        // not know of each other's changes.
        require(!sheetParts.contains(relationship.target), "two sheets share their cells");
        sheetParts.insert(relationship.target);
        Sheet &sheet = adopt(entry, relationship);
        // The first snapshot for settle(). Sheets from append() are not entered here, so the next
        // settle() sees them as a difference.
        settled.append({&sheet, sheet.name});
    }
}

Sheet &Workbook::adopt(Node entry, const Relationship &relationship)
{
    const QString name = decodeText(entry.attribute("name").value());
    const uint id = entry.attribute("sheetId").as_uint();
    // hasRoot comes first because it fails on a null target, which the conditions after it
    // dereference.
    require(hasRoot(relationship.target, {"worksheet", "chartsheet", "dialogsheet"})
                && relationship.kind == relationship.target->root().name() && isValidName(name)
                && !sheet(name) && id > 0,
            "the list of sheets is damaged");

    // A deque keeps its elements in place when it grows at the end, so the pointers in order,
    // byName and settled stay valid. Deleted sheets remain in it too.
    Sheet &sheet = storage.emplace_back();
    sheet.name = name;
    sheet.entry = entry;
    sheet.relationship = relationship;
    if (relationship.kind == "worksheet")
        sheet.cells.emplace(*relationship.target, *styles, sharedStrings);
    order.append(&sheet);
    byName.insert(name.toCaseFolded(), &sheet);
    takenIds.insert(id);
    return sheet;
}

Sheet &Workbook::append()
{
    // With ids 1 and 3 taken by two sheets, the search starts at 3 and settles on 4, giving Sheet4
    // if that name is free. Ids of deleted sheets stay in takenIds and are not used again.
    auto id = uint(storage.size() + 1);
    const auto name = [&] { return "Sheet" + QString::number(id); };
    while (takenIds.contains(id) || sheet(name()))
        ++id;
    const Relationship relationship =
        package.add(part, "worksheet", "worksheets/" + name().toLower(),
                    SPREADSHEET_TYPE "worksheet+xml", BlankWorksheet);

    Node entry = part->edit().child("sheets").append_child("sheet");
    setAttribute(entry, "name", qUtf8Printable(name()));
    setAttribute(entry, "sheetId", id);
    // The r:id below needs its prefix bound; a workbook that binds another prefix, or none, gets
    // the declaration on the entry itself.
    if (qstrcmp(part->root().attribute("xmlns:r").value(), REFERENCE_NAMESPACE) != 0)
        setAttribute(entry, "xmlns:r", REFERENCE_NAMESPACE);
    setAttribute(entry, "r:id", qUtf8Printable(relationship.id));
    return adopt(entry, relationship);
}

bool Workbook::isLocked() const
{
    return part->root().child("workbookProtection").attribute("lockStructure").as_bool();
}

int Workbook::firstVisible(const Sheet *except) const
{
    const auto found = std::find_if(order.begin(), order.end(), [&](const Sheet *sheet) {
        return sheet != except && sheet->isVisible();
    });
    return found == order.end() ? -1 : int(found - order.begin());
}

Sheet *Workbook::addBefore(Sheet &next)
{
    if (isLocked())
        return nullptr;
    Sheet &sheet = append();
    // This also clears the saved flag, which append() leaves alone so that a new workbook counts
    // as saved.
    moveBefore(sheet, next);
    return &sheet;
}

bool Workbook::moveBefore(Sheet &sheet, Sheet &next)
{
    // Moving a sheet before itself succeeds without marking the workbook as changed.
    if (isLocked() || &sheet == &next)
        return !isLocked();
    part->edit().child("sheets").insert_move_before(sheet.entry, next.entry);
    // The place of next is looked up after the removal, which may have shifted it. Moving A before
    // C in A, B, C leaves B, C, and inserting at 1 gives B, A, C.
    order.remove(order.lastIndexOf(&sheet));
    order.insert(order.lastIndexOf(&next), &sheet);
    saved = false;
    return true;
}

bool Workbook::rename(Sheet &sheet, const QString &name)
{
    // The default value lets a free name pass, and a name that the sheet already holds passes as
    // well, so data can become Data.
    if (isLocked() || !isValidName(name) || byName.value(name.toCaseFolded(), &sheet) != &sheet)
        return false;
    // Removed before the insertion, since a change of case alone gives both names the same key.
    byName.remove(sheet.name.toCaseFolded());
    byName.insert(name.toCaseFolded(), &sheet);
    sheet.name = name;
    setAttribute(sheet.entry, "name", encodeText(name).constData());
    saved = false;
    return true;
}

bool Workbook::remove(Sheet &sheet)
{
    // At least one other visible sheet has to remain.
    if (isLocked() || firstVisible(&sheet) < 0)
        return false;
    Package::remove(sheet.relationship);
    // The null entry marks the sheet as deleted. Its name and relationship are kept, because
    // settle() still needs them to find the references and tables that are lost.
    removeFromList(std::exchange(sheet.entry, Node()));
    order.remove(order.lastIndexOf(&sheet));
    byName.remove(sheet.name.toCaseFolded());
    saved = false;
    return true;
}

bool Workbook::show(Sheet &sheet)
{
    // Showing a sheet that is already visible succeeds even in a locked workbook.
    if (isLocked() && !sheet.isVisible())
        return false;
    sheet.entry.remove_attribute("state");
    saved = false;
    return true;
}

std::vector<Node> Workbook::nameEntries(Sheet &sheet)
{
    // localSheetId is a position in the list, so it can be compared with the current order only
    // once pending moves and deletions are settled. For a listed sheet, names of the whole
    // workbook drop out, as their missing id reads as -1. The entries are collected so that a
    // caller can remove them while looping.
    settle();
    const int position = order.indexOf(&sheet);
    std::vector<Node> entries;
    for (const Node entry : part->root().child("definedNames").children("definedName")) {
        if (entry.attribute("localSheetId").as_int(-1) == position)
            entries.push_back(entry);
    }
    return entries;
}

QVector<DefinedName> Workbook::namesOf(Sheet &sheet)
{
    QVector<DefinedName> names;
    for (const Node entry : nameEntries(sheet))
        names.append({entry.attribute("name").value(), decodeText(entry.text().get())});
    return names;
}

void Workbook::defineHidden(Sheet &sheet, const DefinedName &name)
{
    for (const Node entry : nameEntries(sheet)) {
        if (name.name.compare(entry.attribute("name").value(), Qt::CaseInsensitive) == 0)
            removeFromList(entry);
    }
    // The listed elements are those that precede definedNames in the order the format prescribes.
    Node entry = ensureChild(part->edit(), "definedNames",
                             {"sheets", "functionGroups", "externalReferences"})
                     .append_child("definedName");
    setAttribute(entry, "name", qUtf8Printable(name.name));
    setAttribute(entry, "localSheetId", order.indexOf(&sheet));
    setAttribute(entry, "hidden", 1);
    entry.text() = encodeText(name.formula).constData();
    saved = false;
}

void Workbook::settle()
{
    QHash<const Sheet *, int> positions;
    decltype(settled) current;
    for (Sheet *sheet : qAsConst(order)) {
        positions.insert(sheet, current.size());
        current.append({sheet, sheet->name});
    }
    if (current == settled)
        return;

    Renaming renaming;
    QVector<int> newPositions;
    const auto before = std::exchange(settled, current);
    // Builds a map from old position to new, with -1 for a deleted sheet. If A, B, C became C, A,
    // the result is 1, -1, 0. Several renames of one sheet since the last snapshot count as one,
    // from the first name to the last, and an empty new name stands for deletion.
    for (const auto &[sheet, oldName] : before) {
        newPositions.append(positions.value(sheet, -1));
        if (!sheet->entry)
            renaming.lostTables += tablesOn(package, *sheet->relationship.target);
        if (!sheet->entry || sheet->name != oldName)
            renaming.sheets.insert(oldName.toCaseFolded(), sheet->entry ? sheet->name : QString());
    }
    followPositions(part->edit(), newPositions, std::max(firstVisible(), 0));
    // Moving or adding sheets changes no name in a formula, so the pass over the package is
    // skipped then.
    if (!renaming.sheets.isEmpty())
        Pointers(package).follow(renaming);

    // The file's properties may list the sheets once more.
    if (Part *properties = package.related(nullptr, "extended-properties").target) {
        for (const char *list : {"HeadingPairs", "TitlesOfParts"})
            properties->edit().remove_child(properties->root().find_child(
                [&](Node node) { return localName(node.name()) == list; }));
    }
}

void Workbook::save(const QString &path)
{
    // Excel builds the chain anew, and takes an entry without a formula for damage.
    Package::remove(package.related(part, "calcChain"));
    // Runs before settle(), so that sheet names in the formulas written here are followed as well.
    for (Sheet *sheet : qAsConst(order)) {
        if (sheet->cells)
            sheet->cells->mendFormulas();
    }
    settle();
    for (Sheet *sheet : qAsConst(order)) {
        if (!sheet->cells)
            continue;
        // Restoring a header enters cells, so this has to precede the step that derives the
        // sheet's extent and merges from them.
        updateTables(package, *sheet->relationship.target, *sheet->cells);
        sheet->cells->prepareForSaving();
    }
    Pointers(package).dropStaleResults();
    // Has Excel calculate all formulas when it opens the file.
    setAttribute(ensureChild(part->edit(), "calcPr",
                             {"sheets", "functionGroups", "externalReferences", "definedNames"}),
                 "fullCalcOnLoad", 1);
    package.save(path);
    // Reached only when nothing threw, so a failed save still leaves the workbook marked as
    // changed.
    saved = true;
}

} // namespace automation::excel
