#pragma once

namespace automation::excel {

/// Thrown while a workbook is opened or saved, when no sound file can come of it.
struct Unusable
{
    const char *reason;
};

inline void require(bool condition, const char *reasonOtherwise)
{
    if (!condition)
        throw Unusable{reasonOtherwise};
}

} // namespace automation::excel
