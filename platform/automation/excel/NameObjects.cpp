/*
 * Exposes the defined names of one sheet as a collection that can be counted, read by position and
 * added to. The collection works on a list fetched from the workbook and fetches it again after
 * adding; each name object holds its own copy of a name and its formula. A name leads back to
 * cells by parsing that formula as an absolute reference.
 */
#include "NameObjects.h"

#include "Formulas.h"
#include "RangeObject.h"

namespace automation::excel {
namespace {

class NameObject : public Object
{
public:
    NameObject(std::shared_ptr<Workbook> workbook, const Sheet &owner, DefinedName name)
        : workbook(std::move(workbook))
        , owner(owner)
        , name(std::move(name))
    {
    }

    // Excel also gives a range for several areas, and for a formula that yields one.
    ObjectPtr query(const Request &request) override
    {
        // The formula is the copy taken when this object was made, whereas the sheet is looked up
        // afresh with each query.
        const Reference reference = parseReference(name.formula);
        Sheet *sheet = workbook->sheet(reference.sheet);
        if (!request.is("referstorange") || !sheet || !sheet->cells)
            return nullptr;
        return std::make_shared<RangeObject>(workbook, *sheet, reference.range);
    }

    Answer read(const Request &request) override
    {
        // The owner's name is read at the time of the request and always quoted, giving
        // 'Data'!Total for a name Total on the sheet Data.
        return request.is("name") ? Answer(quotedSheets(owner.name) + '!' + name.name)
                                  : std::nullopt;
    }

private:
    std::shared_ptr<Workbook> workbook;
    const Sheet &owner;
    DefinedName name;
};

/// Lists the names as they were when it was queried, or last added to.
class NamesObject : public Object
{
public:
    // The list is read through the member because the parameter has already been moved from. This
    // relies on the workbook being declared before the names, as members are initialized in that
    // order.
    NamesObject(std::shared_ptr<Workbook> workbook, Sheet &sheet)
        : workbook(std::move(workbook))
        , sheet(sheet)
        , names(this->workbook->namesOf(sheet))
    {
    }

    ObjectPtr query(const Request &request) override
    {
        if (request.is("add"))
            return add(request);
        // Positions count from 1. An argument that is no number converts to 0 and gives null, so
        // an item cannot be fetched by its name.
        const int index = request.argument().toInt();
        if (!request.is("item") || index < 1 || index > names.size())
            return nullptr;
        return std::make_shared<NameObject>(workbook, sheet, names.at(index - 1));
    }

    Answer read(const Request &request) override
    {
        return request.is("count") ? Answer(names.size()) : std::nullopt;
    }

private:
    // Add(Name, RefersTo, Visible), for a hidden name and a range of this sheet.
    ObjectPtr add(const Request &request)
    {
        const auto range = objectIn<RangeObject>(request.argument(1));
        // The range must lie on this very sheet and Visible must equal false; anything else is
        // turned down before the workbook changes.
        if (!range || !range->isOn(sheet) || request.argument(2) != false)
            return nullptr;
        const DefinedName name{request.argument().toString(),
                               referenceText({sheet.name, range->area()})};
        workbook->defineHidden(sheet, name);
        // Without this, the count and the items would still be those from before the addition.
        names = workbook->namesOf(sheet);
        return std::make_shared<NameObject>(workbook, sheet, name);
    }

    std::shared_ptr<Workbook> workbook;
    Sheet &sheet;
    QVector<DefinedName> names;
};

} // namespace

ObjectPtr namesObject(std::shared_ptr<Workbook> workbook, Sheet &sheet)
{
    return std::make_shared<NamesObject>(std::move(workbook), sheet);
}

} // namespace automation::excel
