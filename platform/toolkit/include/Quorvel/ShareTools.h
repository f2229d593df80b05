#pragma once

#include "Export.h"

class QString;
class QWidget;

namespace ShareTools {

/// Writes one line to the debug log.
QUORVEL_EXPORT void debugMessage(const QString &line);
/// Applies the style sheet to \a widget and its children again, after their state has changed.
QUORVEL_EXPORT void reloadStyle(QWidget *widget);

} // namespace ShareTools
