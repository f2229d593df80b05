#pragma once

#include "Workbook.h"
#include "automation/Object.h"

namespace automation::excel {

/// The "Sheets" collection of a workbook.
ObjectPtr sheetsObject(std::shared_ptr<Workbook> workbook);
ObjectPtr sheetObject(std::shared_ptr<Workbook> workbook, Sheet &sheet);

} // namespace automation::excel
