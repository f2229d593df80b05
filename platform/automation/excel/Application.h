#pragma once

#include "automation/Object.h"

namespace automation::excel {

/// The application object of "Excel.Application". The server edits .xlsx packages in place, so
/// what it knows nothing about, such as charts and pictures, survives.
ObjectPtr startApplication();

} // namespace automation::excel
