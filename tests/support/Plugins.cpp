/*
 * Locates modules in the build directory and instantiates them; one that cannot be loaded ends the
 * test program with the loader's reason.
 */
#include "Plugins.h"

#include <QPluginLoader>

QString pluginPath(const QString &name)
{
    return BUILD_DIR "/plugins/" + name + ".so";
}

std::unique_ptr<QObject> loadPlugin(const QString &name)
{
    QPluginLoader loader(pluginPath(name));
    std::unique_ptr<QObject> object(loader.instance());
    if (!object)
        qFatal("%s", qPrintable(loader.errorString()));
    return object;
}
