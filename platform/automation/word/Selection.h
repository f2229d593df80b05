#pragma once

#include "Document.h"
#include "automation/Object.h"

namespace automation::word {

/// Word's "Selection": types and formats at the insertion point, and yields the table around it.
ObjectPtr selectionObject(const DocumentPtr &document);

/// Whether \a argument is the "Range" of a selection.
bool isInsertionPoint(const QVariant &argument);

} // namespace automation::word
