#pragma once

// The fixed texts of the file format. They are macros so that they join into other literals.

#define OPEN_XML "http://schemas.openxmlformats.org/"
#define SPREADSHEET_NAMESPACE OPEN_XML "spreadsheetml/2006/main"
#define CONTENT_TYPES_NAMESPACE OPEN_XML "package/2006/content-types"
#define RELATIONSHIPS_NAMESPACE OPEN_XML "package/2006/relationships"
/// The namespace of "r:id", and the start of every relationship type.
#define REFERENCE_NAMESPACE OPEN_XML "officeDocument/2006/relationships"
#define SPREADSHEET_TYPE "application/vnd.openxmlformats-officedocument.spreadsheetml."
#define WORKBOOK_TYPE SPREADSHEET_TYPE "sheet.main+xml"
