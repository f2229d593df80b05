#pragma once

#include <Quorvel/Export.h>

namespace standin {

/// A scale from 0 upwards in round steps: 1, 2 or 5 times a power of ten.
struct QUORVEL_EXPORT ChartScale
{
    /// The finest scale of at most six steps that reaches \a highest.
    static ChartScale reaching(double highest);

    /// Where \a value lies between the bottom, 0, and the top, 1.
    double fraction(double value) const;

    double step;
    int steps;
};

} // namespace standin
