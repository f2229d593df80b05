/*
 * Answers automation requests on a range of cells and on its font, borders and interior, which are
 * the same class with another facet. query() leads from the cells to those facets, to counts and
 * to the sheet. Changes pass through edit(), which refuses deleted and protected sheets and marks
 * the workbook unsaved. write() tries a change of format first, then text, merging and sizes, and
 * returns false for what none of them takes.
 */
#include "RangeObject.h"

#include "SheetObjects.h"

#include <QColor>

namespace automation::excel {

// Excel's own numbers for these alignments, which callers pass, so they cannot be chosen freely.
constexpr int XlLeft = -4131;
constexpr int XlCenter = -4108;
// Reading and writing visit every cell, and a whole sheet has billions.
constexpr qint64 MaxCells = 10'000'000;

namespace {

/// A collection that only tells its size.
class CountObject : public Object
{
public:
    // The size is fixed when the object is made.
    explicit CountObject(int count)
        : count(count)
    {
    }

    Answer read(const Request &request) override
    {
        return request.is("count") ? Answer(count) : std::nullopt;
    }

private:
    int count;
};

} // namespace

// The change of format that a request asks for; none when it asks for no format known here.
static std::optional<Restyle> restyleFor(RangeObject::Facet facet, const Request &request)
{
    const QVariant &value = request.argument();
    if (facet == RangeObject::Cells) {
        // An alignment other than those listed here yields no change, and write() then ends by
        // refusing it.
        if (request.is("horizontalalignment") && value.toInt() == XlLeft)
            return Restyle{Restyle::HorizontalAlignment, Restyle::Left};
        if (request.is("horizontalalignment") && value.toInt() == XlCenter)
            return Restyle{Restyle::HorizontalAlignment, Restyle::Centre};
        if (request.is("verticalalignment") && value.toInt() == XlCenter)
            return Restyle{Restyle::VerticalAlignment, Restyle::Centre};
        if (request.is("wraptext"))
            return Restyle{Restyle::Wrap, value.toBool()};
        if (request.is("numberformatlocal") && value == "@")
            return Restyle{Restyle::NumberFormat, Restyle::Text};
    } else if (facet == RangeObject::Font) {
        // Here and for wrapping, false is a change as well: it switches the format off.
        if (request.is("bold"))
            return Restyle{Restyle::Bold, value.toBool()};
    } else if (request.is("color") && value.type() == QVariant::Color) {
        // Borders and interior get here. The colour must arrive as a QColor; a plain number is not
        // taken.
        return Restyle{facet == RangeObject::Borders ? Restyle::Border : Restyle::Fill,
                       value.value<QColor>().rgb()};
    }
    return std::nullopt;
}

// The sheet is held by reference and must outlive this object, even once deleted: a null entry is
// how the methods notice the deletion.
RangeObject::RangeObject(std::shared_ptr<Workbook> workbook, Sheet &sheet, const QRect &range,
                         Facet facet)
    : workbook(std::move(workbook))
    , sheet(sheet)
    , range(range)
    , facet(facet)
{
}

ObjectPtr RangeObject::query(const Request &request)
{
    // A font, border or interior leads to no further objects.
    if (facet != Cells)
        return nullptr;
    constexpr std::pair<std::string_view, Facet> Facets[] = {
        {"borders", Borders}, {"font", Font}, {"interior", Interior}};
    for (const auto &[name, wanted] : Facets) {
        if (request.is(name))
            return std::make_shared<RangeObject>(workbook, sheet, range, wanted);
    }
    // QRect counts both edges, so B2:D5 has 4 rows and 3 columns. A range is one rectangle, hence
    // one area.
    const std::pair<std::string_view, int> counts[] = {
        {"areas", 1}, {"rows", range.height()}, {"columns", range.width()}};
    for (const auto &[name, count] : counts) {
        if (request.is(name))
            return std::make_shared<CountObject>(count);
    }
    return request.is("worksheet") ? sheetObject(workbook, sheet) : nullptr;
}

Answer RangeObject::call(const Request &request)
{
    if (facet != Cells || !request.is("clear"))
        return Object::call(request);
    Worksheet *cells = edit();
    if (cells)
        cells->clear(range);
    return doneIf(cells);
}

Answer RangeObject::read(const Request &request)
{
    // Protection does not matter for reading; edit() asks about it for changes.
    if (facet != Cells || !sheet.entry)
        return std::nullopt;
    // Nine full columns of 1,048,576 rows make 9,437,184 cells and are read; ten exceed the limit
    // and get no answer.
    if ((request.is("value") || request.is("value2")) && areaOf(range) <= MaxCells)
        return values();
    // In these rectangles y is the row and x is the column.
    if (request.is("row"))
        return range.top();
    if (request.is("column"))
        return range.left();
    return std::nullopt;
}

bool RangeObject::write(const Request &request)
{
    // The size is tested before edit(), so a range that is too large does not mark the workbook
    // unsaved.
    Worksheet *cells = areaOf(range) <= MaxCells ? edit() : nullptr;
    if (!cells)
        return false;
    if (const std::optional<Restyle> change = restyleFor(facet, request)) {
        cells->restyle(range, *change);
        return true;
    }
    // The other facets have nothing to write but formats.
    if (facet != Cells)
        return false;
    if (request.is("value") || request.is("value2") || request.is("formula"))
        return enter(*cells, request.argument());
    // Merging cannot be undone this way: false goes on to resize(), which refuses it.
    if (request.is("mergecells") && request.argument().toBool()) {
        cells->merge(range);
        return true;
    }
    return resize(*cells, request);
}

Worksheet *RangeObject::edit()
{
    // The sheet must have cells if it has an entry. SheetObject::query() checks that before it
    // makes a range.
    if (!sheet.entry || sheet.cells->isProtected())
        return nullptr;
    workbook->saved = false;
    return &*sheet.cells;
}

// One value for one cell, otherwise a list of rows.
QVariant RangeObject::values() const
{
    const QVector<QVariantList> rows = sheet.cells->values(range);
    // A1 alone gives its bare value; A1:C2 gives a list of two lists with three values each.
    return areaOf(range) == 1 ? rows[0][0] : QVariantList(rows.begin(), rows.end());
}

// One text for one cell, which may be a merged one.
bool RangeObject::enter(Worksheet &cells, const QVariant &value)
{
    // Numbers and lists are refused, as is a range of several separate cells.
    if (value.type() != QVariant::String || !cells.isOneCell(range))
        return false;
    const QString text = value.toString();
    // The sheets that a new formula names are those of now.
    if (text.startsWith('='))
        workbook->settle();
    // For a merged range, the top left cell takes the text.
    return cells.enter(range.topLeft(), text);
}

bool RangeObject::resize(Worksheet &cells, const Request &request)
{
    constexpr double MaxRowHeight = 409;
    constexpr double MaxColumnWidth = 255;
    bool isNumber = false;
    const double size = request.argument().toDouble(&isNumber);
    // Zero is allowed. Something that is not a number fails, as do negative sizes and those above
    // the limit.
    const auto isUpTo = [&](double limit) { return isNumber && size >= 0 && size <= limit; };

    if (request.is("rowheight") && isUpTo(MaxRowHeight)) {
        // The size applies to whole rows, whichever columns the range covers; likewise for columns
        // below.
        for (int row = range.top(); row <= range.bottom(); ++row)
            cells.setRowHeight(row, size);
        return true;
    }
    if (request.is("columnwidth") && isUpTo(MaxColumnWidth)) {
        for (int column = range.left(); column <= range.right(); ++column)
            cells.setColumnWidth(column, size);
        return true;
    }
    return false;
}

} // namespace automation::excel
