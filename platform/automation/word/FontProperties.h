#pragma once

#include "Content.h"
#include "automation/Request.h"

namespace automation::word {

/// Writes the property "Bold" or "Size"; false for any other, and for a size that Word refuses.
inline bool writeFontProperty(Font &font, const Request &request)
{
    constexpr int LargestSize = 1638;
    const double value = request.argument().toDouble();
    if (request.is("bold"))
        font.bold = value != 0;
    else if (request.is("size") && value >= 1 && value <= LargestSize)
        font.halfPoints = qRound(2 * value);
    else
        return false;
    return true;
}

} // namespace automation::word
