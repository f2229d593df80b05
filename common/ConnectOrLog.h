#pragma once

#include <Quorvel/ShareTools.h>

#include <QObject>

/// Where a connection is made, as the host's log names it. Paths and line numbers are fixed
/// labels, not __FILE__ and __LINE__, so that a log line means the same in every build.
struct ConnectionSite
{
    const char *sourcePath;
    const char *function;
    int line;
};

/// Connects by signal and slot name. A failure is logged and the caller carries on.
inline void connectOrLog(const QObject *sender, const char *signal, const QObject *receiver,
                         const char *slot, const ConnectionSite &site)
{
    if (QObject::connect(sender, signal, receiver, slot))
        return;
    ShareTools::debugMessage(QStringLiteral("connect failure! %1:%2 in %3")
                                 .arg(site.sourcePath, QString::number(site.line), site.function));
}
