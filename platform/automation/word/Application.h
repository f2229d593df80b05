#pragma once

#include "automation/Object.h"

namespace automation::word {

/// Starts the "Word.Application" server, which writes one document at a time and saves it as Rich
/// Text. It has no window.
ObjectPtr startApplication();

} // namespace automation::word
