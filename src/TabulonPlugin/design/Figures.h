#pragma once

#include <QVariant>

#include <limits>

// Numbers as the bandwidth and storage pages read and show them.

/// The value as a number; 0 for what is none, "nan" and "inf" included.
inline double finiteNumber(const QVariant &value)
{
    // Beyond any real figure, and low enough that no sum or product overflows.
    constexpr double Limit = 1e15;
    const double number = value.toDouble();
    return qIsFinite(number) ? qBound(-Limit, number, Limit) : 0;
}

/// The number without its fraction, or the nearest int when it lies beyond their range.
inline int clampedToInt(double number)
{
    using Limits = std::numeric_limits<int>;
    return qIsNaN(number) ? 0 : int(qBound<double>(Limits::min(), number, Limits::max()));
}

/// The value as an int; 0 for what is none. QVariant alone would wrap a large one around.
inline int wholeNumber(const QVariant &value)
{
    const double number = finiteNumber(value);
    if (number == 0 || qAbs(number) >= std::numeric_limits<int>::max())
        return clampedToInt(number);
    return value.toInt();
}

/// One decimal after a point, whatever the locale.
inline QString figureText(double value)
{
    return QString::number(value, 'f', 1);
}
