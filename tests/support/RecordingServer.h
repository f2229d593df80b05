#pragma once

#include "automation/Servers.h"

#include <QStringList>

/// Takes the place of an automation server, agrees to everything and writes down what it is sent,
/// one line each: the object, the kind of request, the text as sent and the typed arguments.
///
///     app query Workbooks
///     Workbooks query Open(const QString&) "a.xlsx"
///     Cells set Bold true
///     Sheets query Add(QVariant) <Item>
///
/// An object goes by the member that yielded it. Texts stand in quotes, lists in brackets, an
/// unsigned number ends in "u" and a colour is "#rrggbb".
class RecordingServer
{
public:
    explicit RecordingServer(const QString &control);

    /// The lines since the last call.
    QStringList take();

    /// Requests whose line contains one of these are written down, then refused.
    QStringList refused;
    /// Requests whose line contains one of these are written down, then throw.
    QStringList throwing;
    /// What reads and calls give, by the start of their line: {"Sheets read Count", 3}. Several
    /// values are given in turn, and the last one from then on.
    QMap<QString, QVariantList> values;
    /// How often the server was started.
    int starts = 0;

private:
    class RecordingObject;

    QStringList lines;
    automation::ServerOverride registration;
};
