#pragma once

#include "automation/Servers.h"

/// The real Excel server behind a go-between that refuses or changes some requests.
class MeddlingServer
{
public:
    MeddlingServer();

    /// Requests are refused when their signature and first argument, with a blank between them,
    /// contain this.
    QString refused;
    /// The first time that this text is entered, the cell gets a number, as if it were a date.
    QString takenForDate;

private:
    class GoBetween;

    automation::ObjectPtr application;
    automation::ServerOverride registration;
};
