#pragma once

#include "Object.h"

#include <functional>

namespace automation {

/// Starts a server and gives its application object.
using ServerFactory = std::function<ObjectPtr()>;

/// A new application object of the server registered under \a control; null when there is none.
Q_DECL_EXPORT ObjectPtr startServer(const QString &control);

/// Registers another server under a control name for as long as it lives.
class Q_DECL_EXPORT ServerOverride
{
public:
    /// An empty \a factory makes the server unavailable.
    ServerOverride(const QString &control, ServerFactory factory);
    ~ServerOverride();
    Q_DISABLE_COPY(ServerOverride)

private:
    QString control;
    ServerFactory previous;
};

} // namespace automation
