/*
 * Maps control names to factories in one table shared by the process. startServer() runs the
 * factory it finds, while an override swaps an entry and puts the old one back when destroyed, so
 * overrides of one name must end in reverse order.
 */
#include "Servers.h"

#include "excel/Application.h"
#include "word/Application.h"

#include <map>
#include <utility>

namespace automation {

static ServerFactory &factoryOf(const QString &control)
{
    static std::map<QString, ServerFactory> factories = {
        {"excel.application", excel::startApplication},
        {"word.application", word::startApplication},
    };
    // Indexing adds an empty function for an unknown name, which startServer() answers with null.
    return factories[control.toLower()];
}

ObjectPtr startServer(const QString &control)
{
    const ServerFactory &factory = factoryOf(control);
    return factory ? factory() : nullptr;
}

ServerOverride::ServerOverride(const QString &control, ServerFactory factory)
    : control(control)
    , previous(std::exchange(factoryOf(control), std::move(factory)))
{
}

ServerOverride::~ServerOverride()
{
    factoryOf(control) = std::move(previous);
}

} // namespace automation
