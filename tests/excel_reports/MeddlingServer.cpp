/*
 * Puts a GoBetween in front of the Excel server and of each object that it hands out. Every
 * request goes through pass, which refuses it, changes it or hands it on to the real object.
 */
#include "MeddlingServer.h"

using namespace automation;

class MeddlingServer::GoBetween : public Object
{
public:
    GoBetween(MeddlingServer &server, ObjectPtr real)
        : server(server)
        , real(std::move(real))
    {
    }

    ObjectPtr query(const Request &request) override
    {
        const ObjectPtr found = pass(request, &Object::query);
        // Wrapped as well, or requests to the objects found would go round the checks.
        return found ? std::make_shared<GoBetween>(server, found) : nullptr;
    }

    Answer call(const Request &request) override { return pass(request, &Object::call); }
    Answer read(const Request &request) override { return pass(request, &Object::read); }

    // With ActiveQt, setting a property succeeds whatever the server makes of it.
    bool write(const Request &request) override
    {
        pass(request, &Object::write);
        return true;
    }

private:
    template <typename Result>
    Result pass(const Request &request, Result (Object::*member)(const Request &))
    {
        const QString text = request.argument().toString();
        // Any text contains the empty string, so without this test an empty refused would stop
        // everything.
        if (!server.refused.isEmpty()
            && (request.signature() + (' ' + text)).contains(server.refused))
            return {};

        QVariantList arguments;
        for (int i = 0; i < request.count(); ++i) {
            // The real server must get its own objects back, not their wrappers.
            const auto object = objectIn<GoBetween>(request.argument(i));
            arguments << (object ? QVariant::fromValue(object->real) : request.argument(i));
        }
        if (!text.isEmpty() && text == server.takenForDate) {
            // Cleared at once, so that a second try at the same text gets through.
            server.takenForDate.clear();
            arguments[0] = "45782";
        }
        return (*real.*member)(Request(request.signature(), arguments));
    }

    MeddlingServer &server;
    ObjectPtr real;
};

// The real server is started before the override takes its name. The order of the two members in
// the class ensures this.
MeddlingServer::MeddlingServer()
    : application(startServer("Excel.Application"))
    , registration("Excel.Application",
                   [this] { return std::make_shared<GoBetween>(*this, application); })
{
}
