#include "ChartScale.h"

#include <algorithm>
#include <cmath>

namespace standin {

ChartScale ChartScale::reaching(double highest)
{
    constexpr int MostSteps = 6;
    constexpr double Limit = 1e300; // Leaves room for rounding the top up.

    highest = highest > 0 ? std::clamp(highest, 1 / Limit, Limit) : 1;
    const double finest = highest / MostSteps;
    const double power = std::pow(10, std::floor(std::log10(finest)));
    double step = 10 * power;
    for (const int factor : {5, 2, 1}) {
        if (factor * power >= finest)
            step = factor * power;
    }
    return {step, int(std::ceil(highest / step))};
}

double ChartScale::fraction(double value) const
{
    return value > 0 ? std::min(value / (step * steps), 1.0) : 0;
}

} // namespace standin
