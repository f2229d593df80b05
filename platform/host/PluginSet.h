#pragma once

#include "MarrowbyInterface.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace standin {

/// The plug-ins of one folder, loaded for as long as it lives.
class PluginSet
{
public:
    explicit PluginSet(const QString &folder);
    /// Releases and deletes the plug-in objects.
    ~PluginSet();

    const std::vector<Interface *> &interfaces() const { return interfaces_; }
    /// Null when no plug-in offers it.
    MarrowbyInterface *undoService() const { return undoService_; }
    /// One line per file that did not load.
    QStringList failures() const { return failures_; }

private:
    void load(const QString &path);

    std::vector<std::unique_ptr<QObject>> objects;
    std::vector<Interface *> interfaces_;
    MarrowbyInterface *undoService_ = nullptr;
    QStringList failures_;
};

} // namespace standin
