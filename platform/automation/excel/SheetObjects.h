#pragma once

#include "Workbook.h"
#include "automation/Object.h"

namespace excel {

/// The "Sheets" collection of a workbook.
automation::ObjectPtr sheetsObject(std::shared_ptr<Workbook> workbook);

} // namespace excel
