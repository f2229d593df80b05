#pragma once

#include "Workbook.h"
#include "automation/Object.h"

namespace automation::excel {

/// The "Names" collection of a sheet: the defined names that hold for it alone.
ObjectPtr namesObject(std::shared_ptr<Workbook> workbook, Sheet &sheet);

} // namespace automation::excel
