#include "TableObject.h"

#include "FontProperties.h"
#include "Pictures.h"
#include "SimpleObjects.h"

namespace automation::word {
namespace {

using CellPtr = std::shared_ptr<Cell>;

/// The index for a \a number counted from 1, if it is one of \a count.
std::optional<size_t> indexOf(const QVariant &number, size_t count)
{
    const size_t index = size_t(number.toInt()) - 1;
    return index < count ? std::optional(index) : std::nullopt;
}

bool addPicture(Cell &cell, const QString &path)
{
    if (cell.picture)
        return false;
    cell.picture = readPicture(path);
    return cell.picture != nullptr;
}

/// Word's "Cell", and its "Range" as well: the caller keeps both of every cell that it fills.
class CellObject : public Object, public std::enable_shared_from_this<CellObject>
{
public:
    explicit CellObject(CellPtr cell)
        : cell(std::move(cell))
    {
    }

    ObjectPtr query(const Request &request) override
    {
        if (request.is("range"))
            return shared_from_this();
        if (request.is("font")) {
            return writtenObject([cell = cell](const Request &request) {
                return writeFontProperty(cell->font, request);
            });
        }
        if (request.is("inlineshapes")) {
            return calledObject([cell = cell](const Request &request) {
                return request.is("addpicture") && addPicture(*cell, request.argument().toString());
            });
        }
        return nullptr;
    }

    bool write(const Request &request) override
    {
        if (!request.is("text"))
            return request.is("bold") && writeFontProperty(cell->font, request);
        cell->text = request.argument().toString();
        cell->picture.reset();
        return true;
    }

private:
    CellPtr cell;
};

class TableObject : public Object
{
public:
    explicit TableObject(TablePtr table)
        : table(std::move(table))
    {
    }

    ObjectPtr query(const Request &request) override
    {
        if (request.is("cell"))
            return cellObject(request.argument(0), request.argument(1));
        return request.is("columns") ? columnObject(request.argument()) : nullptr;
    }

    bool write(const Request &request) override
    {
        const QString style = request.argument().toString();
        const bool grid = style == QStringLiteral("网格型");
        if (!request.is("style") || (!grid && style != "none"))
            return false;
        table->bordered = grid;
        return true;
    }

    bool sharesHandle() const override { return true; }

private:
    ObjectPtr cellObject(const QVariant &rowNumber, const QVariant &columnNumber) const
    {
        const auto row = indexOf(rowNumber, table->rows());
        const auto column = indexOf(columnNumber, table->columns());
        if (!row || !column)
            return nullptr;
        return std::make_shared<CellObject>(
            CellPtr(table, &table->cells[*row * table->columns() + *column]));
    }

    ObjectPtr columnObject(const QVariant &number) const
    {
        constexpr int LargestWidth = 1584;
        const auto column = indexOf(number, table->columns());
        if (!column)
            return nullptr;
        return writtenObject([table = table, column](const Request &request) {
            const double points = request.argument().toDouble();
            const bool accepted = request.is("width") && points >= 1 && points <= LargestWidth;
            if (accepted)
                table->widths[*column] = qRound(points * TwipsPerPoint);
            return accepted;
        });
    }

    TablePtr table;
};

} // namespace

ObjectPtr tableObject(const TablePtr &table)
{
    return table ? std::make_shared<TableObject>(table) : nullptr;
}

} // namespace automation::word
