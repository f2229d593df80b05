/*
 * Collects repeated timings in milliseconds and reduces them to medians, which a single slow run
 * hardly moves.
 */
#include "Measurements.h"

#include <algorithm>

void Measurements::add(const QString &name, const QElapsedTimer &timer)
{
    add(name, double(timer.nsecsElapsed()) / 1e6);
}

double Measurements::median(const QString &name) const
{
    QVector<double> values = samples.value(name);
    if (values.isEmpty())
        qFatal("%s was not measured", qPrintable(name));
    std::sort(values.begin(), values.end());
    // Of nine values this is the fifth; of an even count, the upper middle one.
    return values.at(values.size() / 2);
}
