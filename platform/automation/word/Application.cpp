/*
 * Answers the requests of a late-bound client that writes a document. The application holds at
 * most one document together with its selection, and activate() replaces both. Document handles
 * keep the application alive and remember which document they were made for, so that one left over
 * from a closed document can be told from a current one.
 */
#include "Application.h"

#include "RichText.h"
#include "Selection.h"
#include "SimpleObjects.h"
#include "TableObject.h"

namespace automation::word {
namespace {

class Application : public Object, public std::enable_shared_from_this<Application>
{
public:
    ObjectPtr query(const Request &request) override;
    Answer call(const Request &request) override;
    bool write(const Request &request) override;

    void activate(const DocumentPtr &next);

    DocumentPtr document;

private:
    ObjectPtr selection;
};

class DocumentObject : public Object
{
public:
    // Expects an open document, which Application::query() checks before making a handle.
    explicit DocumentObject(const std::shared_ptr<Application> &application)
        : application(application)
        , document(application->document)
    {
    }

    ObjectPtr query(const Request &request) override
    {
        if (!request.is("tables"))
            return nullptr;
        // The callback shares ownership of the document, so a collection that the client holds on
        // to stays valid after closing.
        return queriedObject([document = document](const Request &request) -> ObjectPtr {
            if (!request.is("add") || !isInsertionPoint(request.argument(0)))
                return nullptr;
            return tableObject(
                document->addTable(request.argument(1).toInt(), request.argument(2).toInt()));
        });
    }

    Answer call(const Request &request) override
    {
        // A handle whose document was closed or replaced gets no answer, so it can neither save
        // nor close its successor.
        if (document != application->document)
            return std::nullopt;
        if (request.is("saveas"))
            return doneIf(saveRichText(document->blocks(), request.argument().toString()));

        // Closing with a true argument is refused and leaves the document open. Otherwise it is
        // dropped without being saved.
        const bool closes = request.is("close") && !request.argument().toBool();
        if (closes)
            application->activate(nullptr);
        return doneIf(closes);
    }

private:
    std::shared_ptr<Application> application;
    DocumentPtr document;
};

ObjectPtr Application::query(const Request &request)
{
    if (request.is("selection"))
        return selection;
    if (request.is("activedocument") && document)
        return std::make_shared<DocumentObject>(shared_from_this());
    if (!request.is("documents"))
        return nullptr;
    // shared_from_this() needs an application owned by a shared_ptr, as startApplication() makes
    // it. A second document is refused until the first is closed.
    return calledObject([self = shared_from_this()](const Request &request) {
        const bool adds = request.is("add") && !self->document;
        if (adds)
            self->activate(std::make_shared<Document>());
        return adds;
    });
}

Answer Application::call(const Request &request)
{
    // Quitting only drops the document. The object goes on working, and another document can be
    // added.
    if (request.is("quit"))
        activate(nullptr);
    return doneIf(request.is("quit"));
}

bool Application::write(const Request &request)
{
    // Only switching these off succeeds, as there is nothing that could be shown.
    return (request.is("visible") || request.is("displayalerts")) && !request.argument().toBool();
}

// The selection is made anew with each document, so the two cannot get out of step.
void Application::activate(const DocumentPtr &next)
{
    document = next;
    selection = next ? selectionObject(next) : nullptr;
}

} // namespace

ObjectPtr startApplication()
{
    return std::make_shared<Application>();
}

} // namespace automation::word
