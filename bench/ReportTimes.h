#pragma once

#include "Measurements.h"
#include "ReportDriver.h"

/// Opens the report dialog on \a design, sorts its Device List and exports every page, all through
/// the loaded plug-in. Adds the times "open", "sort" and, as in "storageBtn.doc", each export's.
/// Gives the rows of the Device List.
TextRows timeReports(const QString &design, Measurements &times);

/// Has bare Qt and libxlsxwriter do the like with \a rows: adds "bare fill", "bare sort" and
/// "libxlsxwriter".
void timeReportReferences(const TextRows &rows, Measurements &times);
