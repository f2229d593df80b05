#pragma once

#include <QRect>

#include <string>
#include <string_view>

namespace automation::excel {

// A cell is a point and a range a rectangle: x is the column and y the row, both counted from 1.

constexpr QRect WholeSheet(1, 1, 16'384, 1'048'576);

inline qint64 areaOf(const QRect &range)
{
    return qint64(range.width()) * range.height();
}

/// The number of the column whose letters start \a text, as in "AB12"; 0 without any.
int columnIn(std::string_view text);
/// The cell "B3"; a point outside the sheet for any other text.
QPoint parseCell(std::string_view text);
/// The range "A1:B3" or "B3"; a null rectangle for any other text.
QRect parseRange(std::string_view text);

std::string rangeName(const QRect &range);

} // namespace automation::excel
