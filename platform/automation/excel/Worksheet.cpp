/*
 * Reads and edits the cells of a sheet directly in its XML nodes. Each edit that touches values
 * also leaves a trace: written and cleared tell where, while overwrittenArrays and
 * overwrittenFormulas keep what empty() took away from formulas that reach beyond one cell. Before
 * saving, mendFormulas() uses these traces to repair shared formulas or refuse broken arrays, and
 * prepareForSaving() then updates the extent, formats and merges. Formats are numbers from Styles,
 * held in the grid's cells until that step.
 */
#include "Worksheet.h"

#include "Formulas.h"
#include "Spreadsheet.h"
#include "Unusable.h"

#include <optional>

namespace automation::excel {

// The cell's value; none when it is damaged.
static std::optional<QVariant> valueOf(Node cell, const QStringList &sharedStrings)
{
    const std::string_view type = cell.attribute("t").as_string("n");
    if (type == "inlineStr")
        return stringIn(cell.child("is"));
    const QByteArray stored = cell.child_value("v");
    // An empty value is not damage: a formula without a stored result reads as an empty cell.
    if (stored.isEmpty())
        return QVariant();

    bool isNumber = false;
    if (type == "n") {
        const double number = stored.toDouble(&isNumber);
        if (isNumber && qIsFinite(number))
            return number;
    } else if (type == "s") {
        const int index = stored.toInt(&isNumber);
        if (isNumber && index >= 0 && index < sharedStrings.size())
            return sharedStrings[index];
    } else if (type == "b") {
        return cell.child("v").text().as_bool();
    } else if (isOneOf(type, {"str", "e", "d"})) {
        // Text results of formulas, errors such as #DIV/0! and ISO dates are all handed out as
        // text.
        return decodeText(stored);
    }
    return std::nullopt;
}

static QRect rangeOf(Node node)
{
    return parseRange(node.attribute("ref").value());
}

static bool isArray(Node formula)
{
    return formula && isOneOf(formula.attribute("t").value(), {"array", "dataTable"});
}

// The text must not be empty, as its first and last characters are read, and the cell must have
// been emptied, as the type is appended without looking for an older one.
static void setText(Node cell, const QString &text)
{
    cell.append_attribute("t") = "inlineStr";
    Node node = cell.append_child("is").append_child("t");
    if (text.front().isSpace() || text.back().isSpace() || text.contains('\n'))
        node.append_attribute("xml:space") = "preserve";
    node.text() = encodeText(text).constData();
}

Worksheet::Worksheet(Part &part, Styles &styles, const QStringList &sharedStrings)
    : part(part)
    , styles(styles)
    , sharedStrings(sharedStrings)
    , grid(part.root(), styles.count())
    , protected_(part.root().child("sheetProtection").attribute("sheet").as_bool())
{
    // Damage is refused here, before any edit.
    for (const Cell &cell : grid.cellsIn(WholeSheet))
        require(valueOf(cell.node, sharedStrings).has_value(), "a value is damaged");
    for (const Node merge : part.root().child("mergeCells").children("mergeCell"))
        require(rangeOf(merge).isValid(), "a merged range is damaged");
}

QVector<QVariantList> Worksheet::values(const QRect &range) const
{
    // The rows start out full of invalid values, so places for which the grid has no cell need no
    // further step.
    QVector<QVariantList> rows(range.height(), QVector<QVariant>(range.width()).toList());
    for (const Cell &cell : grid.cellsIn(range)) {
        // In B2:D4, cell C4 lands in row 2, column 1 of the result.
        const QPoint place = cell.position - range.topLeft();
        rows[place.y()][place.x()] = valueOf(cell.node, sharedStrings).value_or(QVariant());
    }
    return rows;
}

int Worksheet::countFilled(const QRect &range) const
{
    const std::vector<Cell> cells = grid.cellsIn(range);
    // A cell that only carries a format has no child nodes and does not count.
    return int(std::count_if(cells.begin(), cells.end(),
                             [](const Cell &cell) { return cell.node.first_child(); }));
}

bool Worksheet::wasWrittenIn(const QRect &range) const
{
    // written is a single rectangle around all entries: after writing A1 and C3, B2 is reported
    // too. cleared is exact.
    return written.intersects(range) || cleared.intersects(range);
}

bool Worksheet::isOneCell(const QRect &range) const
{
    // A merge has to match the range exactly; a part of one is not one cell.
    return areaOf(range) == 1
           || part.root()
                  .child("mergeCells")
                  .find_child_by_attribute("ref", rangeName(range).c_str());
}

bool Worksheet::enter(QPoint position, const QString &text)
{
    constexpr int MaxLength = 32'767;
    const bool marked = text.startsWith('\'');
    const QString content = marked ? text.mid(1) : text;
    // The apostrophe does not count towards the length, and a refusal comes before anything is
    // changed.
    if (content.size() > MaxLength)
        return false;

    written |= QRect(position, position);
    Cell &cell = grid.cell(position);
    empty(cell);
    restyle(cell, {Restyle::MarkedAsText, marked});
    if (content.isEmpty())
        return true;
    // An apostrophe or a text format turns evaluation off. So 12 becomes a number, but '12 the
    // text 12, and a lone = stays a text.
    const auto isEvaluated = [&] { return !marked && !styles.isText(cell.format); };
    if (content.startsWith('=') && content.size() > 1 && isEvaluated())
        cell.node.append_child("f").text() = encodeText(content.mid(1)).constData();
    else if (Spreadsheet::isPlainDecimal(content) && isEvaluated())
        setNumber(cell, content);
    else
        setText(cell.node, content);
    return true;
}

void Worksheet::setNumber(Cell &cell, const QString &text)
{
    // The general format drops zeros behind the point, and gives longer numbers an exponent.
    constexpr int MaxGeneralLength = 11;
    // For 1.50 the point is at 1 and the length 4, so two decimals are kept. 42 gets the general
    // format, while a whole number of twelve digits gets a format with no decimals.
    const int point = text.indexOf('.');
    if (point < 0 && text.size() <= MaxGeneralLength)
        restyle(cell, {Restyle::NumberFormat, Restyle::General});
    else
        restyle(cell, {Restyle::Decimals, uint(point < 0 ? 0 : text.size() - point - 1)});
    cell.node.append_child("v").text() = text.toLatin1().constData();
}

void Worksheet::empty(const Cell &cell)
{
    part.edit();
    Node node = cell.node;
    const Node formula = node.child("f");
    // Of the cells that share a formula, only the one that defines it holds the text; the others
    // refer to it by si. Text and position are saved before the node goes, or mendFormulas() could
    // not rebuild the others.
    if (isArray(formula))
        overwrittenArrays += rangeOf(formula);
    else if (formula && formula.attribute("si") && formula.text())
        overwrittenFormulas.insert(formula.attribute("si").as_int(),
                                   {formula.text().get(), cell.position});
    node.remove_children();
    if (node.first_attribute() == node.last_attribute())
        return; // A new cell has nothing but its address.
    // These describe the old value and would misread the new one. The address and format stay.
    for (const char *aboutValue : {"t", "cm", "vm"})
        node.remove_attribute(aboutValue);
}

// Does not add to written, since the values stay the same and neither tables nor merges need to
// react.
void Worksheet::restyle(const QRect &range, Restyle change)
{
    part.edit();
    for (int row = range.top(); row <= range.bottom(); ++row) {
        for (int column = range.left(); column <= range.right(); ++column)
            restyle(grid.cell({column, row}), change);
    }
}

void Worksheet::restyle(Cell &cell, Restyle change)
{
    cell.format = styles.changed(cell.format, change);
}

// Removes the entries of a list, such as the merges, whose range passes the test.
template <typename Test>
static void removeRanges(Node list, const Test &test)
{
    for (Node entry = list.first_child(), next; entry; entry = next) {
        next = entry.next_sibling();
        if (test(rangeOf(entry)))
            removeFromList(entry);
    }
}

void Worksheet::clear(const QRect &range)
{
    cleared += range;
    for (const Cell &cell : grid.cellsIn(range)) {
        // Emptied before it leaves the grid, so that its array or shared formula is recorded.
        empty(cell);
        grid.remove(cell.position);
    }
    // Merges and links that reach outside the range are kept.
    for (const char *list : {"mergeCells", "hyperlinks"})
        removeRanges(part.edit().child(list),
                     [&](const QRect &each) { return range.contains(each); });
}

void Worksheet::merge(const QRect &range)
{
    if (areaOf(range) == 1)
        return;
    // Counts as writing, because the values outside the first cell are lost. That first cell is
    // the top left one, even when it is empty and another has a value.
    written |= range;
    // Merged ranges must not overlap, so older ones that touch this range give way.
    removeRanges(part.root().child("mergeCells"),
                 [&](const QRect &other) { return other.intersects(range); });
    for (const Cell &cell : grid.cellsIn(range)) {
        if (cell.position != range.topLeft())
            empty(cell);
    }
    Node list =
        ensureChild(part.edit(), "mergeCells",
                    {"sheetData", "sheetCalcPr", "sheetProtection", "protectedRanges", "scenarios",
                     "autoFilter", "sortState", "dataConsolidate", "customSheetViews"});
    // The number of entries is about to change, and the attribute is optional.
    list.remove_attribute("count");
    list.append_child("mergeCell").append_attribute("ref") = rangeName(range).c_str();
}

void Worksheet::setRowHeight(int row, double points)
{
    part.edit();
    Node node = grid.row(row);
    setAttribute(node, "ht", QByteArray::number(points).constData());
    // Marks the height as set by hand; otherwise Excel may fit the row to its content.
    setAttribute(node, "customHeight", 1);
    node.remove_attribute("hidden");
}

void Worksheet::setColumnWidth(int column, double characters)
{
    part.edit();
    Node node = grid.column(column);
    setAttribute(node, "width", QByteArray::number(characters).constData());
    setAttribute(node, "customWidth", 1);
    node.remove_attribute("hidden");
}

void Worksheet::prepareForSaving()
{
    // A sheet without edits keeps its part as it was read.
    if (!part.isEdited())
        return;
    setAttribute(ensureChild(part.edit(), "dimension", {"sheetPr"}), "ref",
                 rangeName(grid.extent()).c_str());
    grid.storeFormats();
    uncoverValues();
}

// Merged cells show their first value only, and would hide what was written into the others.
void Worksheet::uncoverValues()
{
    // Counts down the written area not yet covered by a merge. Separate merges cannot cover more
    // than all of it: with four written cells, two merges over the same four would leave -4 and
    // are refused. This also bounds the cells looked at below.
    qint64 unmerged = areaOf(written);
    removeRanges(part.root().child("mergeCells"), [&](const QRect &range) {
        unmerged -= areaOf(range & written);
        require(unmerged >= 0, "merged ranges overlap");
        const std::vector<Cell> cells = grid.cellsIn(range & written);
        return std::any_of(cells.begin(), cells.end(), [&](const Cell &cell) {
            return cell.node.first_child() && cell.position != range.topLeft();
        });
    });
}

void Worksheet::mendFormulas()
{
    if (!part.isEdited())
        return;
    // If only C1 of an array in C1:C3 was overwritten, C2:C3 remains after the subtraction and the
    // save is refused. Overwriting or clearing all three leaves nothing.
    constexpr const char *PartOfArray = "part of an array formula was overwritten";
    // An array's formula is in its first cell; without it, the others would keep stale results.
    require((overwrittenArrays - written - cleared).isEmpty(), PartOfArray);
    // A long formula shared by many cells is copied into each, so the total length of the copies
    // is limited.
    qint64 room = MaxUnpackedBytes;
    for (const Cell &cell : grid.cellsIn(WholeSheet)) {
        Node formula = cell.node.child("f");
        if (!formula)
            continue;
        // The next calculation would put its results over what was written.
        require(!isArray(formula) || !wasWrittenIn(rangeOf(formula)), PartOfArray);

        const auto shared = overwrittenFormulas.constFind(formula.attribute("si").as_int(-1));
        if (shared != overwrittenFormulas.constEnd()) {
            room -= shared->text.size();
            require(room >= 0, "it is too large");
            // Without its attributes the formula no longer refers to the lost one. The text is
            // shifted by the distance between the cells: A2*2 from B2 becomes A5*2 in B5.
            formula.remove_attributes();
            formula.text() = qUtf8Printable(moved(shared->text, cell.position - shared->origin));
        }
    }
}

} // namespace automation::excel
