/*
 * Offers the top of the Excel object tree: queries lead from the application to its workbooks,
 * from there to one workbook that is new or loaded from a file, and on to its sheets. The workbook
 * object and the sheets it hands out share one Workbook, while the application, the workbook
 * collection and the functions object hold no state. Members are chosen by comparing lower-case
 * names, and an unknown query gives null.
 */
#include "Application.h"

#include "RangeObject.h"
#include "SheetObjects.h"
#include "Unusable.h"

namespace automation::excel {
namespace {

/// Whether \a action succeeded on the file that the request names; a warning says why not.
template <typename Action>
bool withFile(const Request &request, const Action &action)
{
    // The path is the first argument. Only Unusable is turned into false; any other exception
    // passes through to the caller.
    const QString path = request.argument().toString();
    try {
        action(path);
        return true;
    } catch (const Unusable &failure) {
        qWarning("Excel: %s: %s", qUtf8Printable(path), failure.reason);
        return false;
    }
}

class WorkbookObject : public Object
{
public:
    explicit WorkbookObject(std::shared_ptr<Workbook> workbook)
        : workbook(std::move(workbook))
    {
    }

    ObjectPtr query(const Request &request) override
    {
        return request.is("sheets") ? sheetsObject(workbook) : nullptr;
    }

    Answer call(const Request &request) override
    {
        if (!request.is("saveas"))
            return Object::call(request);
        return doneIf(withFile(request, [this](const QString &path) { workbook->save(path); }));
    }

    Answer read(const Request &request) override
    {
        return request.is("saved") ? Answer(workbook->saved) : std::nullopt;
    }

    bool write(const Request &request) override
    {
        if (request.is("saved"))
            workbook->saved = request.argument().toBool();
        // The name alone decides the result, so setting the property to false still counts as a
        // successful write.
        return request.is("saved");
    }

private:
    std::shared_ptr<Workbook> workbook;
};

class WorkbooksObject : public Object
{
public:
    ObjectPtr query(const Request &request) override
    {
        // Stays null for an unknown member and also when loading throws, because the assignment
        // happens only after the constructor has finished. Both cases end in a null object.
        std::shared_ptr<Workbook> workbook;
        if (request.is("add"))
            workbook = std::make_shared<Workbook>();
        else if (request.is("open"))
            withFile(request,
                     [&](const QString &path) { workbook = std::make_shared<Workbook>(path); });
        return workbook ? std::make_shared<WorkbookObject>(workbook) : nullptr;
    }
};

class FunctionsObject : public Object
{
public:
    Answer call(const Request &request) override
    {
        // The range object brings its own workbook along, so this object needs none. An argument
        // of another kind gives no range and so no answer. The count goes out as a double, as
        // Excel's own worksheet functions return it.
        const auto range = objectIn<RangeObject>(request.argument());
        return range && request.is("counta") ? Answer(double(range->countFilled())) : std::nullopt;
    }
};

class ApplicationObject : public Object
{
public:
    ObjectPtr query(const Request &request) override
    {
        if (request.is("worksheetfunction"))
            return std::make_shared<FunctionsObject>();
        return request.is("workbooks") ? std::make_shared<WorkbooksObject>() : nullptr;
    }

    // There is no process to end: a workbook goes with the last object that refers to it.
    Answer call(const Request &request) override { return doneIf(request.is("quit")); }
};

} // namespace

ObjectPtr startApplication()
{
    return std::make_shared<ApplicationObject>();
}

} // namespace automation::excel
