/*
 * Offers a workbook's sheets to automation, as a collection and one by one. The collection finds a
 * sheet by name or position, or adds one, and wraps it in a new SheetObject, which leads on to
 * ranges and names. Changes are handed to the Workbook, which both classes share. A sheet object
 * may outlast its sheet: once the entry is null, it refuses what is asked of it.
 */
#include "SheetObjects.h"

#include "NameObjects.h"
#include "RangeObject.h"

namespace automation::excel {
namespace {

// Excel's own numbers, which callers compare with and pass.
constexpr int XlSheetVisible = -1;
constexpr int XlSheetHidden = 0;

// The cells of Cells(row, column), Range("A1:B2") or Range("A1", "B2"); null for anything else.
QRect requestedRange(const Request &request)
{
    if (request.is("cells")) {
        // The request gives the row first, while QPoint takes the column as x: Cells(3, 2) becomes
        // the point (2, 3), which is B3.
        const QPoint cell(request.argument(1).toInt(), request.argument(0).toInt());
        return WholeSheet.contains(cell) ? QRect(cell, cell) : QRect();
    }
    if (!request.is("range"))
        return {};
    QByteArray text = request.argument(0).toByteArray();
    // Two corners are joined into one text, so "A1" and "B2" are parsed as "A1:B2".
    if (request.count() > 1)
        text += ':' + request.argument(1).toByteArray();
    // Dollar signs only matter when formulas are copied, so "$A$1" is read as "A1".
    return parseRange(text.replace('$', "").constData());
}

// One sheet of a workbook. Several of these may stand for the same sheet, as they hold a reference
// and no state of their own.
class SheetObject : public Object
{
public:
    SheetObject(std::shared_ptr<Workbook> workbook, Sheet &sheet)
        : workbook(std::move(workbook))
        , sheet(sheet)
    {
    }

    /// The sheet of \a owner that was passed as \a argument; null for anything else.
    static Sheet *in(const QVariant &argument, const Workbook &owner)
    {
        // A sheet of another open workbook is turned down, because moveBefore() and addBefore()
        // place sheets relative to one of their own.
        const auto object = objectIn<SheetObject>(argument);
        return object && object->workbook.get() == &owner && object->sheet.entry ? &object->sheet
                                                                                 : nullptr;
    }

    ObjectPtr query(const Request &request) override
    {
        // A sheet without cells has no ranges or names here, but can still be renamed, moved or
        // deleted.
        if (!sheet.entry || !sheet.cells)
            return nullptr;
        if (const QRect range = requestedRange(request); !range.isNull())
            return std::make_shared<RangeObject>(workbook, sheet, range);
        return request.is("names") ? namesObject(workbook, sheet) : nullptr;
    }

    Answer call(const Request &request) override
    {
        if (request.is("delete"))
            return doneIf(sheet.entry && workbook->remove(sheet));
        if (request.is("move")) {
            // The argument is the sheet to move in front of. Without a valid one nothing moves.
            Sheet *next = in(request.argument(), *workbook);
            return doneIf(sheet.entry && next && workbook->moveBefore(sheet, *next));
        }
        return Object::call(request);
    }

    Answer read(const Request &request) override
    {
        if (!sheet.entry)
            return std::nullopt;
        if (request.is("visible"))
            return sheet.isVisible() ? XlSheetVisible : XlSheetHidden;
        return request.is("name") ? Answer(sheet.name) : std::nullopt;
    }

    bool write(const Request &request) override
    {
        if (!sheet.entry)
            return false;
        // Sheets can be shown but not hidden: any other number is refused.
        if (request.is("visible"))
            return request.argument().toInt() == XlSheetVisible && workbook->show(sheet);
        return request.is("name") && workbook->rename(sheet, request.argument().toString());
    }

private:
    std::shared_ptr<Workbook> workbook;
    // Must stay valid after the sheet is deleted, since its entry is tested then.
    Sheet &sheet;
};

class SheetsObject : public Object
{
public:
    explicit SheetsObject(std::shared_ptr<Workbook> workbook)
        : workbook(std::move(workbook))
    {
    }

    ObjectPtr query(const Request &request) override
    {
        // Adding needs a sheet of this workbook to go in front of; otherwise the result is null.
        Sheet *sheet = nullptr;
        if (request.is("item"))
            sheet = item(request.argument());
        else if (Sheet *next = SheetObject::in(request.argument(), *workbook);
                 next && request.is("add"))
            sheet = workbook->addBefore(*next);
        return sheet ? std::make_shared<SheetObject>(workbook, *sheet) : nullptr;
    }

    Answer read(const Request &request) override
    {
        return request.is("count") ? Answer(workbook->sheets().size()) : std::nullopt;
    }

private:
    Sheet *item(const QVariant &key) const
    {
        // A text is taken as a name even if it looks like a number: "2" is the sheet called 2,
        // while the number 2 is the second sheet.
        if (key.type() == QVariant::String)
            return workbook->sheet(key.toString());
        // Positions count from 1, so 1 reads index 0. Zero, negative numbers and those past the
        // end give null.
        return key.toInt() > 0 ? workbook->sheets().value(key.toInt() - 1) : nullptr;
    }

    std::shared_ptr<Workbook> workbook;
};

} // namespace

ObjectPtr sheetsObject(std::shared_ptr<Workbook> workbook)
{
    return std::make_shared<SheetsObject>(std::move(workbook));
}

// Lets other files, such as RangeObject.cpp for "worksheet", make a sheet object without seeing
// its class.
ObjectPtr sheetObject(std::shared_ptr<Workbook> workbook, Sheet &sheet)
{
    return std::make_shared<SheetObject>(std::move(workbook), sheet);
}

} // namespace automation::excel
