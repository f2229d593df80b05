/*
 * Loads the libraries of a folder in name order and keeps the objects that offer one of two known
 * interfaces, with a line of text for each file that failed. The destructor releases the
 * interfaces while their objects still exist; the objects are deleted after it, with the members.
 */
#include "PluginSet.h"

#include "ControlPluginInterface.h"

#include <QDir>
#include <QLibrary>
#include <QPluginLoader>

namespace standin {

PluginSet::PluginSet(const QString &folder)
{
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        if (QLibrary::isLibrary(file.fileName()))
            load(file.absoluteFilePath());
    }
}

PluginSet::~PluginSet()
{
    for (Interface *plugin : interfaces_)
        plugin->release();
}

void PluginSet::load(const QString &path)
{
    const QString failure = "The plug-in " + QFileInfo(path).fileName() + " was not loaded: ";
    QPluginLoader loader(path);
    std::unique_ptr<QObject> object(loader.instance());
    if (!object) {
        failures_ << failure + loader.errorString();
        return;
    }

    // The cast from a void pointer must name the very type asked for here, or the address could be
    // wrong.
    if (void *undo = object->qt_metacast("MarrowbyInterface")) {
        undoService_ = static_cast<MarrowbyInterface *>(undo);
        interfaces_.push_back(undoService_);
    } else if (void *control = object->qt_metacast("ControlPluginInterface")) {
        interfaces_.push_back(static_cast<ControlPluginInterface *>(control));
    } else {
        failures_ << failure + "it offers no interface of this host.";
        return;
    }
    objects.push_back(std::move(object));
}

} // namespace standin
